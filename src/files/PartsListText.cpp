/*
 * Turns the bytes of a parts list into UTF-8 text and settles which character separates its
 * values. Decode fixes the encoding first, from a byte order mark or from whether the bytes are
 * valid UTF-8, and then searches the decoded text: a sep= line decides, else the first line that
 * shows a separator. Text that is already UTF-8 is kept as a view, so the caller's bytes must
 * outlive the object.
 */
#include "PartsListText.h"

#include "shared/CodePage.h"
#include "shared/TextFileCode.h"

namespace korvan {

std::variant<PartsListText, std::string> PartsListText::Decode(std::string_view bytes) {
    PartsListText decoded;
    if (const Utf16Mark mark = Utf16MarkOf(bytes); mark != Utf16Mark::None) {
        auto text = Utf16ToUtf8(bytes.substr(2), mark == Utf16Mark::LittleEndian);
        if (!text)
            return std::string("the file starts as UTF-16 text but is not UTF-16 throughout. "
                               "Save the parts list again from the spreadsheet.");
        decoded.owned_ = std::move(*text);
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
    // A doubled quote inside a quoted value flips the state twice and so changes nothing. A line
    // without a separator, such as a title, does not end the search.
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
