#include "PartsListText.h"

#include "shared/CodePage.h"

#include <cerrno>
#include <iconv.h>

namespace korvan {
namespace {

// UTF-16 text in the given byte order as UTF-8, by the C library's iconv;
// nothing when the bytes are not UTF-16 throughout.
bool Utf16ToUtf8(std::string_view bytes, const char* code, std::string& text) {
    const iconv_t converter = iconv_open("UTF-8", code);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    // A UTF-16 unit becomes at most three UTF-8 bytes; a pair, four.
    text.resize(bytes.size() / 2 * 3);
    char* in = const_cast<char*>(bytes.data()); // iconv does not write to it
    std::size_t inLeft = bytes.size();
    char* out = text.data();
    std::size_t outLeft = text.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0)
        return false;
    text.resize(text.size() - outLeft);
    return true;
}

} // namespace

std::variant<PartsListText, std::string> PartsListText::Decode(std::string_view bytes) {
    PartsListText decoded;
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    if (littleEndian || bytes.starts_with("\xFE\xFF")) {
        if (!Utf16ToUtf8(bytes.substr(2), littleEndian ? "UTF-16LE" : "UTF-16BE", decoded.owned_))
            return std::string("the file starts as UTF-16 text but is not UTF-16 throughout. "
                               "Save the parts list again from the spreadsheet.");
        decoded.converted_ = true;
    } else {
        if (bytes.starts_with(Utf8Mark))
            bytes.remove_prefix(Utf8Mark.size());
        decoded.bytes_ = bytes;
        if (!IsUtf8(bytes)) {
            decoded.owned_ = Windows1252ToUtf8(bytes);
            decoded.converted_ = true;
        }
    }
    decoded.takeSeparatorLine();
    if (decoded.separator_ == 0)
        decoded.findSeparator();
    return decoded;
}

// A spreadsheet writes `sep=;` as the first line so that its own import
// takes the right separator; the line holds nothing else.
void PartsListText::takeSeparatorLine() {
    const std::string_view text = this->text();
    const std::string_view start = text.substr(0, 4);
    if (start != "sep=" && start != "SEP=" && start != "Sep=")
        return;
    if (text.size() < 5 || text[4] == '"' || text[4] == '\r' || text[4] == '\n')
        return;
    const std::string_view rest = text.substr(5);
    std::size_t lineEnd = 0;
    if (rest.starts_with("\r\n"))
        lineEnd = 2;
    else if (rest.starts_with("\r") || rest.starts_with("\n"))
        lineEnd = 1;
    else if (!rest.empty())
        return;
    separator_ = text[4];
    skipped_ = 5 + lineEnd;
    firstLine_ = 2;
}

void PartsListText::findSeparator() {
    bool quoted = false;
    bool comma = false, semicolon = false;
    for (char c : text()) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\t')
            return void(separator_ = '\t');
        else if (!quoted && c == ';')
            semicolon = true;
        else if (!quoted && c == ',')
            comma = true;
        else if (!quoted && (c == '\n' || c == '\r') && (comma || semicolon))
            break;
    }
    separator_ = semicolon ? ';' : ',';
}

} // namespace korvan
