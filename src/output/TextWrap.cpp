#include "TextWrap.h"

namespace korvan {

namespace {

bool Fits(const std::string& text, float width, const DrawingSurface& surface) {
    return surface.textWidth(text) <= width;
}

std::size_t CharacterEnd(const std::string& text, std::size_t at) {
    // Never split a UTF-8 character: continuation bytes start with 10.
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

// The length of the longest start of `rest` that fits after `lead`: up to a
// blank when one fits, else as many characters as fit, and at least one whole
// character so that the wrapping always moves on. Blanks are tried first, so
// a line costs a few measurements, not one per character.
std::size_t FittingPrefix(const std::string& lead, const std::string& rest, float width,
                          const DrawingSurface& surface) {
    if (Fits(lead + rest, width, surface))
        return rest.size();
    std::size_t best = 0;
    for (std::size_t blank = rest.find(' ', 1); blank != std::string::npos;
         blank = rest.find(' ', blank + 1)) {
        if (!Fits(lead + rest.substr(0, blank), width, surface))
            break;
        best = blank;
    }
    if (best > 0)
        return best;
    std::size_t fit = 0;
    for (std::size_t end = CharacterEnd(rest, 1); end <= rest.size();
         end = CharacterEnd(rest, end + 1)) {
        if (!Fits(lead + rest.substr(0, end), width, surface))
            break;
        fit = end;
        if (end == rest.size())
            break;
    }
    return fit > 0 ? fit : CharacterEnd(rest, 1);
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
