#include "CutStyleFile.h"

#include "shared/DecimalText.h"
#include "shared/FileAccess.h"
#include "shared/LeadingNumber.h"
#include "shared/TextFileCode.h"

#include <charconv>

namespace korvan {

namespace {

// A style file holds three short lines; anything much larger is not one.
constexpr std::size_t MaxFileBytes = 4096;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

const char* FirstCutWord(FirstCut firstCut) {
    switch (firstCut) {
    case FirstCut::AlongHeight:
        return "along-height";
    case FirstCut::AlongWidth:
        return "along-width";
    case FirstCut::Any:
        break;
    }
    return "any";
}

// One `name = value` line into the style; the reason when it is wrong.
std::optional<std::string> ReadLine(std::string_view line, CutStyle& style) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return "it is not \"name = value\"";
    }
    const std::string_view name = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    const std::string quoted = "\"" + std::string(value) + "\"";
    if (name == "stages") {
        if (value != "2" && value != "3" && value != "any") {
            return "the stages must be 2, 3 or any; they are " + quoted;
        }
        style.stages = value == "any" ? 0 : value[0] - '0';
    } else if (name == "first-cut") {
        if (value != "along-height" && value != "along-width" && value != "any") {
            return "the first cut must be along-height, along-width or any; it is " + quoted;
        }
        style.firstCut = value == "along-height"  ? FirstCut::AlongHeight
                         : value == "along-width" ? FirstCut::AlongWidth
                                                  : FirstCut::Any;
    } else if (name == "trim") {
        const auto trim = ReadTrim(value);
        if (!trim) {
            return "the trim must be a number of mm from 0 to 16383; it is " + quoted;
        }
        style.trim = *trim;
    } else {
        return "\"" + std::string(name) + "\" is not stages, first-cut or trim";
    }
    return std::nullopt;
}

} // namespace

std::optional<double> ReadTrim(std::string_view text) {
    std::string point(Trimmed(text));
    for (char& c : point) {
        if (c == ',') {
            c = '.';
        }
    }
    const auto number = ParseDecimalText(point, {"", "."});
    const double trim = LeadingNumber(point);
    if (!number || number->negative || trim > MaxTrim) {
        return std::nullopt;
    }
    return trim;
}

std::string TrimText(double trim) {
    // The shortest digits that read back as the same number, never with an
    // exponent: 0.00001, not 1e-05. Every double's fixed form fits.
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, trim, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

std::string CutStyleText(const CutStyle& style) {
    return "stages = " + (style.stages == 0 ? std::string("any") : std::to_string(style.stages)) +
           "\nfirst-cut = " + FirstCutWord(style.firstCut) + "\ntrim = " + TrimText(style.trim) +
           "\n";
}

std::variant<CutStyle, std::string> ReadCutStyleText(std::string_view bytes) {
    const std::optional<std::string> decoded = TextFileToUtf8(bytes);
    if (!decoded) {
        return std::string("The file starts as UTF-16 text but is not UTF-16 throughout.");
    }
    std::string_view text = *decoded;
    if (text.find('\0') != std::string_view::npos) {
        return std::string("The file holds NUL bytes: it is not text.");
    }
    CutStyle style;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (line.empty()) {
            continue;
        }
        if (auto problem = ReadLine(line, style)) {
            return "Line " + std::to_string(number) + ": " + *problem + ".";
        }
    }
    return style;
}

std::variant<CutStyle, UserMessage> LoadCutStyleFile(const std::filesystem::path& path,
                                                     const std::string& refusedNote) {
    const std::string title = "Korvan File Loading";
    const std::string file = "File " + PathText(path) + "\r\n";
    const auto bytes = ReadWholeFile(path, MaxFileBytes);
    if (!bytes) {
        return UserMessage{"Cannot read the cutting style\r\n" + file +
                               "It is missing, unreadable, not a file or larger than 4 KB.\r\n" +
                               refusedNote,
                           title};
    }
    auto read = ReadCutStyleText(*bytes);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        return UserMessage{
            "Cannot use the cutting style\r\n" + file + *problem + "\r\n" + refusedNote, title};
    }
    return std::get<CutStyle>(read);
}

} // namespace korvan
