#include "TextWrap.h"

namespace korvan {

namespace {

bool Fits(const std::string& text, float width, const DrawingSurface& surface) {
    return surface.textWidth(text) <= width;
}

// The length of the longest start of `rest` that fits after `lead`, at least
// one whole character so that the wrapping always moves on.
std::size_t FittingPrefix(const std::string& lead, const std::string& rest, float width,
                          const DrawingSurface& surface) {
    std::size_t fit = 0;
    std::size_t blank = std::string::npos;
    for (std::size_t end = 1; end <= rest.size(); ++end) {
        // Never split a UTF-8 character.
        if (end < rest.size() && (static_cast<unsigned char>(rest[end]) & 0xC0) == 0x80)
            continue;
        if (!Fits(lead + rest.substr(0, end), width, surface))
            break;
        fit = end;
        if (end < rest.size() && rest[end] == ' ')
            blank = end;
    }
    if (fit == rest.size())
        return fit;
    if (blank != std::string::npos && blank > 0)
        return blank;
    if (fit > 0)
        return fit;
    std::size_t one = 1;
    while (one < rest.size() && (static_cast<unsigned char>(rest[one]) & 0xC0) == 0x80)
        ++one;
    return one;
}

} // namespace

std::vector<std::string> WrapText(const std::string& line, float width,
                                  const DrawingSurface& surface, const std::string& indent) {
    if (Fits(line, width, surface))
        return {line};
    std::vector<std::string> lines;
    std::string rest = line;
    std::string lead;
    while (!rest.empty()) {
        const std::size_t take = FittingPrefix(lead, rest, width, surface);
        lines.push_back(lead + rest.substr(0, take));
        rest.erase(0, take);
        // The blank a line was broken at starts no line.
        const std::size_t text = rest.find_first_not_of(' ');
        rest.erase(0, text == std::string::npos ? rest.size() : text);
        // An indent wider than the column would never leave room for text.
        lead = Fits(indent + "W", width, surface) ? indent : "";
    }
    return lines;
}

std::vector<std::string> WrapLines(const std::vector<std::string>& lines, float width,
                                   const DrawingSurface& surface, const std::string& indent) {
    std::vector<std::string> wrapped;
    for (const std::string& line : lines) {
        std::vector<std::string> parts = WrapText(line, width, surface, indent);
        wrapped.insert(wrapped.end(), parts.begin(), parts.end());
    }
    return wrapped;
}

} // namespace korvan
