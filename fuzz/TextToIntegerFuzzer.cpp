// TextToInteger against a slow model written straight from its rules: the
// text is cut into tokens (sign, digit, group, decimal), checked against the
// number's grammar and converted with exact decimal arithmetic.
#include "shared/TextToInteger.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

const korvan::NumberSeparators Notations[] = {
    {",", "."},            // English
    {".", ","},            // German
    {"\xE2\x80\xAF", ","}, // French: narrow no-break space
    {"\xC2\xA0", ","},     // no-break space
    {"'", "."},            // Swiss
};

enum class Token { Sign, Digit, Group, Decimal, Other };

struct Piece {
    Token token;
    char character;
};

std::vector<Piece> Tokens(std::string_view text, const korvan::NumberSeparators& notation) {
    std::vector<Piece> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (text.substr(at).starts_with(notation.decimal)) {
            pieces.push_back({Token::Decimal, c});
            at += notation.decimal.size();
        } else if (text.substr(at).starts_with(notation.group)) {
            pieces.push_back({Token::Group, c});
            at += notation.group.size();
        } else if (c >= '0' && c <= '9') {
            pieces.push_back({Token::Digit, c});
            ++at;
        } else if (c == '+' || c == '-') {
            pieces.push_back({Token::Sign, c});
            ++at;
        } else {
            pieces.push_back({Token::Other, c});
            ++at;
        }
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::int16_t> Model(std::string_view text, const korvan::NumberSeparators& notation) {
    const auto pieces = Tokens(Trim(text), notation);
    std::size_t at = 0;
    bool negative = false;
    if (at < pieces.size() && pieces[at].token == Token::Sign) {
        negative = pieces[at++].character == '-';
    }
    std::string whole;
    std::string fraction;
    // Whole part: digits, a group only with a digit on either side.
    for (; at < pieces.size(); ++at) {
        if (pieces[at].token == Token::Digit) {
            whole += pieces[at].character;
        } else if (pieces[at].token == Token::Group && !whole.empty() && at + 1 < pieces.size() &&
                   pieces[at + 1].token == Token::Digit) {
            continue;
        } else {
            break;
        }
    }
    if (at < pieces.size() && pieces[at].token == Token::Decimal) {
        for (++at; at < pieces.size() && pieces[at].token == Token::Digit; ++at) {
            fraction += pieces[at].character;
        }
    }
    if (at != pieces.size() || (whole.empty() && fraction.empty())) {
        return std::nullopt;
    }
    // Exact: drop leading zeros; more than five digits is out of range.
    whole.erase(0, whole.find_first_not_of('0') == std::string::npos
                       ? whole.size()
                       : whole.find_first_not_of('0'));
    if (whole.size() > 5) {
        return std::nullopt;
    }
    long value = whole.empty() ? 0 : std::stol(whole);
    const std::string half = "5" + std::string(fraction.empty() ? 0 : fraction.size() - 1, '0');
    if (!fraction.empty() && (fraction > half || (fraction == half && value % 2 == 1))) {
        ++value;
    }
    if (negative) {
        value = -value;
    }
    if (value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto& notation = Notations[data[0] % std::size(Notations)];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (korvan::TextToInteger(text, notation) != Model(text, notation)) {
        std::abort();
    }
    return 0;
}
