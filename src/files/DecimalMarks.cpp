/*
 * Finds out whether a list writes its fractions with a point or a comma. ReadWithMark reads a
 * number under one assumed mark, and MarkShown tries both and learns something only when exactly
 * one succeeds. DecimalMarkSurvey gathers these findings value by value; its mark() is meant to be
 * asked after the values were taken, and falls back on the list's separator when they showed
 * nothing.
 */
#include "DecimalMarks.h"

#include <algorithm>

namespace korvan {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// True for empty text too, which lets ReadWithMark accept "5." and ".5".
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

// The whole part's digits without their group marks: a first group of one to
// three digits not starting with 0, then groups of three.
std::optional<std::string> Ungrouped(std::string_view whole, char group) {
    if (whole.find(group) == std::string_view::npos)
        return AllDigits(whole) ? std::optional<std::string>(whole) : std::nullopt;
    std::string digits;
    std::size_t start = 0;
    // With '.' as the group mark, "1.200.000" passes as "1", "200" and "000" and gives "1200000".
    // A mark at the very end leaves an empty last group, which is refused.
    for (bool first = true;; first = false) {
        const std::size_t end = std::min(whole.find(group, start), whole.size());
        const std::string_view digitGroup = whole.substr(start, end - start);
        const bool fits =
            first ? !digitGroup.empty() && digitGroup.size() <= 3 && digitGroup.front() != '0'
                  : digitGroup.size() == 3;
        if (!fits || !AllDigits(digitGroup))
            return std::nullopt;
        digits += digitGroup;
        if (end == whole.size())
            return digits;
        start = end + 1;
    }
}

} // namespace

// The distance from the last digit to rend() is the length up to and including that digit; without
// a digit it is 0 and the result is empty.
std::string_view NumberPart(std::string_view value) {
    const auto last = std::find_if(value.rbegin(), value.rend(), IsDigit);
    return value.substr(0, static_cast<std::size_t>(value.rend() - last));
}

std::optional<std::string> ReadWithMark(std::string_view number, char decimal) {
    const char group = decimal == ',' ? '.' : ',';
    std::string read;
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        read = number.front() == '-' ? "-" : "";
        number.remove_prefix(1);
    }
    const std::size_t mark = number.find(decimal);
    const std::string_view fraction =
        mark == std::string_view::npos ? std::string_view() : number.substr(mark + 1);
    const auto whole = Ungrouped(number.substr(0, mark), group);
    // A second decimal mark, or a group mark after the decimal one, lands in the fraction and
    // fails the digit test. The last condition refuses a lone sign or mark.
    if (!whole || !AllDigits(fraction) || (whole->empty() && fraction.empty()))
        return std::nullopt;
    read += *whole;
    if (mark != std::string_view::npos)
        read += "." + std::string(fraction);
    return read;
}

DecimalMark MarkShown(std::string_view number) {
    if (number.find_first_of(".,") == std::string_view::npos)
        return DecimalMark::Either; // most values: nothing to tell
    const bool point = ReadWithMark(number, '.').has_value();
    const bool comma = ReadWithMark(number, ',').has_value();
    // "1.200" reads both ways, as 1.200 or 1200, and tells nothing; "1,5" reads only with the
    // comma, because "5" is no group of three.
    return point == comma ? DecimalMark::Either : point ? DecimalMark::Point : DecimalMark::Comma;
}

void DecimalMarkSurvey::take(std::string_view value) {
    switch (MarkShown(NumberPart(value))) {
    case DecimalMark::Point:
        point_ = true;
        break;
    case DecimalMark::Comma:
        comma_ = true;
        break;
    case DecimalMark::Either:
        break;
    }
}

DecimalMark DecimalMarkSurvey::mark(char separator) const {
    if (point_ != comma_)
        return point_ ? DecimalMark::Point : DecimalMark::Comma;
    // The flags are equal here, so a set point_ means that both marks were seen.
    if (point_)
        return DecimalMark::Either;
    return separator == ';'   ? DecimalMark::Comma
           : separator == ',' ? DecimalMark::Point
                              : DecimalMark::Either;
}

} // namespace korvan
