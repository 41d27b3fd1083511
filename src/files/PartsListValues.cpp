#include "PartsListValues.h"

#include "PartsListColumns.h"
#include "shared/DecimalText.h"
#include "shared/FoldedText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace korvan {
namespace {

constexpr int MaxPieces = 10000; // what PROCESS places at most

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A value taken apart into its number and what follows its last digit.
struct NumberAndUnit {
    std::string_view number;
    std::string unit;
};

NumberAndUnit SplitUnit(std::string_view value) {
    const auto last = std::find_if(value.rbegin(), value.rend(), IsDigit);
    const std::size_t end = static_cast<std::size_t>(value.rend() - last);
    std::string_view unit = value.substr(end);
    while (!unit.empty() && (unit.front() == ' ' || unit.front() == '\t'))
        unit.remove_prefix(1);
    return {value.substr(0, end), std::string(unit)};
}

// A blank or a no-break space with a digit somewhere before it.
bool BlankBetweenDigits(std::string_view number) {
    for (std::string_view blank : {" ", "\t", "\u00A0", "\u202F"}) {
        const std::size_t at = number.find(blank);
        if (at != std::string_view::npos &&
            std::any_of(number.begin(), number.begin() + static_cast<long>(at), IsDigit))
            return true;
    }
    return false;
}

// "1200" and "1.2" for "1,200": the two readings of a possible thousands
// separator, the second without its trailing zeros.
std::string Readings(std::string_view number) {
    const std::size_t comma = number.find(',');
    std::string grouped =
        std::string(number.substr(0, comma)) + std::string(number.substr(comma + 1));
    std::string decimal =
        std::string(number.substr(0, comma)) + "." + std::string(number.substr(comma + 1));
    while (decimal.back() == '0')
        decimal.pop_back();
    if (decimal.back() == '.')
        decimal.pop_back();
    return grouped + " or " + decimal;
}

// One comma with one to three digits before it, not starting with 0, and
// three after, as a thousands separator stands ("0,125" is a fraction).
bool CouldBeGrouped(std::string_view number) {
    if (!number.empty() && (number.front() == '-' || number.front() == '+'))
        number.remove_prefix(1);
    const std::size_t comma = number.find(',');
    return comma >= 1 && comma <= 3 && number.front() != '0' && number.size() == comma + 4 &&
           std::all_of(number.begin(), number.end(), [](char c) { return IsDigit(c) || c == ','; });
}

// The number in mm as text with a decimal point, `shift` places moved.
std::optional<std::string> Shifted(std::string_view number, int shift) {
    std::string text(number);
    std::replace(text.begin(), text.end(), ',', '.');
    auto parsed = ParseDecimalText(text, {"", "."});
    if (!parsed)
        return std::nullopt;
    std::string fraction = parsed->fractionDigits;
    fraction.resize(std::max(fraction.size(), static_cast<std::size_t>(shift)), '0');
    return std::string(parsed->negative ? "-" : "") + parsed->wholeDigits +
           fraction.substr(0, static_cast<std::size_t>(shift)) + "." +
           fraction.substr(static_cast<std::size_t>(shift)) + "0";
}

std::vector<std::string> FoldedAll(const std::vector<std::string_view>& words) {
    std::vector<std::string> folded;
    for (std::string_view word : words)
        folded.push_back(Folded(word));
    return folded;
}

bool IsOneOf(const std::string& key, const std::vector<std::string>& words) {
    return std::find(words.begin(), words.end(), key) != words.end();
}

} // namespace

std::optional<std::string> PartsListValues::unclearMarks(std::string_view value,
                                                         std::string_view number) const {
    const auto commas = std::count(number.begin(), number.end(), ',');
    const auto points = std::count(number.begin(), number.end(), '.');
    std::string reason;
    if (BlankBetweenDigits(number))
        reason = " has a blank between digits";
    else if (commas > 0 && points > 0)
        reason = " has both a point and a comma";
    else if (commas > 1)
        reason = " has more than one comma";
    else if (points > 1)
        reason = " has more than one point";
    else if (separator_ == ',' && CouldBeGrouped(number))
        reason = " could be " + Readings(number);
    else
        return std::nullopt;
    return Quoted(value) + reason + "; write it without a thousands separator.";
}

std::variant<int, std::string> PartsListValues::quantity(std::string_view text,
                                                         const char* beyond) const {
    const NumberAndUnit parts = SplitUnit(text);
    if (auto unclear = unclearMarks(text, parts.number))
        return *unclear;
    const auto shifted = parts.unit.empty() ? Shifted(parts.number, 0) : std::nullopt;
    const auto number = shifted ? ParseDecimalText(*shifted, {"", "."}) : std::nullopt;
    if (!number || number->negative ||
        number->fractionDigits.find_first_not_of('0') != std::string::npos)
        return "the quantity " + Quoted(text) + " is not a whole number of 0 or more.";
    const auto value = TextToInteger(*shifted, {"", "."});
    if (!value || *value > MaxPieces)
        return "the quantity " + std::string(text) + " is more than the 10000 " + beyond;
    return int{*value};
}

std::variant<int, std::string> PartsListValues::size(std::string_view text, const char* what,
                                                     int shift) const {
    const NumberAndUnit parts = SplitUnit(text);
    const auto unitShift = parts.unit.empty() ? std::optional<int>(shift) : UnitShift(parts.unit);
    if (unitShift && *unitShift < 0)
        return std::string("the ") + what + " " + Quoted(text) + " is in " + parts.unit +
               "; write sizes in mm, cm or m.";
    if (auto unclear = unitShift ? unclearMarks(text, parts.number) : std::nullopt)
        return *unclear;
    const auto shifted = unitShift ? Shifted(parts.number, *unitShift) : std::nullopt;
    if (!shifted)
        return std::string("the ") + what + " " + Quoted(text) + " is not a number.";
    const auto value = TextToInteger(*shifted, {"", "."});
    if (!value || *value < 1)
        return std::string("the ") + what + " " + std::string(text) +
               " does not round to a size of 1 to 32767 mm.";
    return int{*value};
}

bool PartsListValues::HasFraction(std::string_view text, int shift) {
    const NumberAndUnit parts = SplitUnit(text);
    const auto unitShift = parts.unit.empty() ? std::optional<int>(shift) : UnitShift(parts.unit);
    const auto shifted =
        unitShift && *unitShift >= 0 ? Shifted(parts.number, *unitShift) : std::nullopt;
    const auto number = shifted ? ParseDecimalText(*shifted, {"", "."}) : std::nullopt;
    return number && number->fractionDigits.find_first_not_of('0') != std::string::npos;
}

std::variant<double, std::string> PartsListValues::amount(std::string_view text,
                                                          const char* what) const {
    if (auto unclear = unclearMarks(text, text))
        return *unclear;
    const auto shifted = Shifted(text, 0);
    double value = -1;
    if (shifted)
        std::from_chars(shifted->data(), shifted->data() + shifted->size(), value);
    if (!shifted || value < 0)
        return std::string("the ") + what + " " + Quoted(text) + " is not a number of 0 or more.";
    return value;
}

const std::vector<std::string_view>& PartsListValues::FreeWords() {
    static const std::vector<std::string_view> words{
        "no",      "none",    "free",   "false", "nee",     "geen",    "vrij",
        "onwaar",  "nein",    "kein",   "keine", "frei",    "falsch",  "non",
        "aucun",   "aucune",  "libre",  "faux",  "ninguno", "ninguna", "falso",
        "nessuno", "nessuna", "libero", "nie",   "brak",    "dowolny", "fałsz"};
    return words;
}

const std::vector<std::string_view>& PartsListValues::FixedWords() {
    static const std::vector<std::string_view> words{
        "yes",       "length", "fixed", "true",     "ja",      "lengte",    "vast",
        "waar",      "Länge",  "fest",  "wahr",     "oui",     "longueur",  "fixe",
        "vrai",      "sí",     "largo", "longitud", "fijo",    "verdadero", "sì",
        "lunghezza", "fisso",  "vero",  "tak",      "długość", "stały",     "prawda"};
    return words;
}

std::variant<Grain, std::string> PartsListValues::grain(std::string_view text) {
    static const std::vector<std::string> free = FoldedAll(FreeWords());
    static const std::vector<std::string> fixed = FoldedAll(FixedWords());
    const std::string key = Folded(text);
    if (key.empty() || IsOneOf(key, free))
        return Grain::Free;
    if (IsOneOf(key, fixed))
        return Grain::Fixed;
    return "the grain " + Quoted(text) +
           " is not understood; write yes (or length, fixed) when the part must not turn, and "
           "leave it empty (or write no, none, free) when it may.";
}

} // namespace korvan
