#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// Reads the quoted-line text format one field at a time. Blanks before a field
// are skipped; a field that begins with a double quote ends at the next double
// quote; any other field ends at the next comma or line end and loses its
// blanks at both ends. Blanks are spaces and tabs. Whatever follows a closing
// quote up to the next comma or line end is dropped. Line ends may be CR LF,
// LF or a lone CR. A quote that never closes gives no field. The bytes are
// taken as they are: code page conversion is the caller's business.
class QuotedLineReader {
public:
    explicit QuotedLineReader(std::string_view bytes) : bytes_(bytes) {}

    // The next field's value, or nothing when no field is left.
    std::optional<std::string> next();

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

// Appends one value as a line of its own: a double quote, the value unchanged,
// a double quote, CR LF.
void AppendQuotedLine(std::string& out, std::string_view value);

// True when the value can be written as a quoted line and read back unchanged:
// no double quote and no line break inside it.
bool FitsQuotedLine(std::string_view value);

// True when the value can be written in double quotes and read back
// unchanged, its line breaks included: no double quote inside it.
bool FitsQuotes(std::string_view value);

} // namespace korvan
