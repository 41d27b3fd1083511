/*
 * Turns typed text into a 16-bit integer in two stages. ParseDecimalText splits it into a sign and
 * two strings of digits, and TextToInteger then rounds and checks the range. Because the digits
 * stay text until then, their number has no limit, and DecimalText::equals can compare them
 * exactly.
 */
#include "TextToInteger.h"

#include "DecimalText.h"

#include <algorithm>

namespace korvan {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An empty separator never matches. The offset may equal the text's length but not exceed it, or
// substr throws.
bool StartsWith(std::string_view text, std::size_t at, std::string_view part) {
    return !part.empty() && text.substr(at).starts_with(part);
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The whole part's magnitude, saturated well above the 16-bit range so that
// hundreds of digits cannot overflow.
long Magnitude(std::string_view digits) {
    constexpr long Saturated = 1'000'000;
    long value = 0;
    for (char c : digits) {
        // Capping at every step keeps the product near ten million at most, which fits even a
        // 32-bit long.
        value = std::min(Saturated, value * 10 + (c - '0'));
    }
    return value;
}

// Whether the fraction rounds the magnitude up: above one half always, an
// exact half only when that makes the result even.
bool RoundsUp(std::string_view fraction, long magnitude) {
    // The first digit settles everything but a leading 5: less is below one half, more is above
    // it.
    if (fraction.empty() || fraction.front() < '5') {
        return false;
    }
    if (fraction.front() > '5') {
        return true;
    }
    // A 5 followed only by zeros is the exact half: 2.5 stays 2, 3.5 becomes 4, while 2.501
    // becomes 3.
    const bool exactHalf =
        std::all_of(fraction.begin() + 1, fraction.end(), [](char c) { return c == '0'; });
    return !exactHalf || magnitude % 2 == 1;
}

} // namespace

bool DecimalText::equals(unsigned value) const {
    // A negative zero still equals 0.
    if (value != 0 && negative) {
        return false;
    }
    // Leading zeros are dropped and an empty whole part counts as 0, so "007.00" equals 7 and ".0"
    // equals 0.
    const auto significant = wholeDigits.find_first_not_of('0');
    const std::string whole =
        significant == std::string::npos ? "0" : wholeDigits.substr(significant);
    const bool noFraction = fractionDigits.find_first_not_of('0') == std::string::npos;
    return noFraction && whole == std::to_string(value);
}

std::optional<DecimalText> ParseDecimalText(std::string_view text,
                                            const NumberSeparators& separators) {
    text = TrimBlanks(text);
    DecimalText number;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        number.negative = text[at] == '-';
        ++at;
    }
    // Group sizes are not checked: with the default separators "1,5" reads as 15. A separator
    // without a digit on both sides ends the whole part.
    while (at < text.size()) {
        if (IsDigit(text[at])) {
            number.wholeDigits += text[at++];
        } else if (StartsWith(text, at, separators.group) && !number.wholeDigits.empty() &&
                   at + separators.group.size() < text.size() &&
                   IsDigit(text[at + separators.group.size()])) {
            at += separators.group.size(); // only between two digits
        } else {
            break;
        }
    }
    if (StartsWith(text, at, separators.decimal)) {
        at += separators.decimal.size();
        while (at < text.size() && IsDigit(text[at])) {
            number.fractionDigits += text[at++];
        }
    }
    // The whole text must be used up, so "12mm" fails. One side of the decimal separator may be
    // empty, as in "5." or ".5", but not both.
    if (at != text.size() || (number.wholeDigits.empty() && number.fractionDigits.empty())) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::int16_t> TextToInteger(std::string_view text,
                                          const NumberSeparators& separators) {
    const auto number = ParseDecimalText(text, separators);
    if (!number) {
        return std::nullopt;
    }
    long magnitude = Magnitude(number->wholeDigits);
    if (RoundsUp(number->fractionDigits, magnitude)) {
        ++magnitude;
    }
    const long value = number->negative ? -magnitude : magnitude;
    // The check follows the rounding: 32767.5 rounds to 32768 and is refused, while -32768.5
    // rounds to the even -32768 and is kept.
    if (value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

} // namespace korvan
