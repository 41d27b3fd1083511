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

constexpr const char* Advice = "; write it without a thousands separator.";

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
    const std::string_view number = NumberPart(value);
    std::string_view unit = value.substr(number.size());
    while (!unit.empty() && (unit.front() == ' ' || unit.front() == '\t'))
        unit.remove_prefix(1);
    return {number, std::string(unit)};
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

// "2400 or 2.4" for "2.400": the two readings of a number with one mark,
// the grouped one first, the other without its trailing zeros.
std::string Readings(const std::string& one, const std::string& other) {
    const bool oneGroups = one.find('.') == std::string::npos;
    const std::string& grouped = oneGroups ? one : other;
    std::string decimal = oneGroups ? other : one;
    while (decimal.back() == '0')
        decimal.pop_back();
    if (decimal.back() == '.')
        decimal.pop_back();
    return grouped + " or " + decimal;
}

// The number in mm as text with a decimal point, `shift` places moved.
std::optional<std::string> Shifted(std::string_view digits, int shift) {
    auto parsed = ParseDecimalText(digits, {"", "."});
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

DecimalMark PartsListValues::mark() const {
    if (!mark_)
        mark_ = markOfList_();
    return *mark_;
}

PartsListValues::Marked PartsListValues::marked(std::string_view value,
                                                std::string_view number) const {
    if (BlankBetweenDigits(number))
        return {std::nullopt, Quoted(value) + " has a blank between digits" + Advice};
    if (number.find_first_of(".,") == std::string_view::npos) // most values: no mark
        return {ReadWithMark(number, '.'), std::nullopt};
    const auto point = ReadWithMark(number, '.');
    const auto comma = ReadWithMark(number, ',');
    std::optional<std::string> digits = point ? point : comma;
    if (point && comma && *point != *comma) {
        const DecimalMark list = mark();
        digits = list == DecimalMark::Point   ? point
                 : list == DecimalMark::Comma ? comma
                                              : std::nullopt;
    }
    // Where commas separate the values, a comma in one is never a thousands
    // separator: spreadsheets that write decimal commas quote them there.
    const bool commaGroups =
        separator_ == ',' && point && number.find(',') != std::string_view::npos;
    if (digits && !(commaGroups && digits == point))
        return {digits, std::nullopt};
    const auto commas = std::count(number.begin(), number.end(), ',');
    const auto points = std::count(number.begin(), number.end(), '.');
    if (point && comma)
        return {std::nullopt, Quoted(value) + " could be " + Readings(*point, *comma) + Advice};
    if (commas > 0 && points > 0)
        return {std::nullopt, Quoted(value) + " has both a point and a comma" + Advice};
    if (commas > 1 || points > 1)
        return {std::nullopt,
                Quoted(value) + " has more than one " + (commas > 1 ? "comma" : "point") + Advice};
    return {};
}

std::variant<int, std::string> PartsListValues::quantity(std::string_view text,
                                                         const char* beyond) const {
    const NumberAndUnit parts = SplitUnit(text);
    const Marked number = marked(text, parts.number);
    if (number.unclear)
        return *number.unclear;
    const auto shifted =
        parts.unit.empty() && number.digits ? Shifted(*number.digits, 0) : std::nullopt;
    const auto value = shifted ? ParseDecimalText(*shifted, {"", "."}) : std::nullopt;
    if (!value || value->negative ||
        value->fractionDigits.find_first_not_of('0') != std::string::npos)
        return "the quantity " + Quoted(text) + " is not a whole number of 0 or more.";
    const auto whole = TextToInteger(*shifted, {"", "."});
    if (!whole || *whole > MaxPieces)
        return "the quantity " + std::string(text) + " is more than the 10000 " + beyond;
    return int{*whole};
}

std::variant<int, std::string> PartsListValues::size(std::string_view text, const char* what,
                                                     int shift) const {
    const NumberAndUnit parts = SplitUnit(text);
    const auto unitShift = parts.unit.empty() ? std::optional<int>(shift) : UnitShift(parts.unit);
    if (unitShift && *unitShift < 0)
        return std::string("the ") + what + " " + Quoted(text) + " is in " + parts.unit +
               "; write sizes in mm, cm or m.";
    const Marked number = unitShift ? marked(text, parts.number) : Marked{};
    if (number.unclear)
        return *number.unclear;
    const auto shifted = number.digits ? Shifted(*number.digits, *unitShift) : std::nullopt;
    if (!shifted)
        return std::string("the ") + what + " " + Quoted(text) + " is not a number.";
    const auto value = TextToInteger(*shifted, {"", "."});
    if (!value || *value < 1)
        return std::string("the ") + what + " " + std::string(text) +
               " does not round to a size of 1 to 32767 mm.";
    return int{*value};
}

bool PartsListValues::hasFraction(std::string_view text, int shift) const {
    const NumberAndUnit parts = SplitUnit(text);
    const auto unitShift = parts.unit.empty() ? std::optional<int>(shift) : UnitShift(parts.unit);
    const Marked number = unitShift && *unitShift >= 0 ? marked(text, parts.number) : Marked{};
    const auto shifted = number.digits ? Shifted(*number.digits, *unitShift) : std::nullopt;
    const auto value = shifted ? ParseDecimalText(*shifted, {"", "."}) : std::nullopt;
    return value && value->fractionDigits.find_first_not_of('0') != std::string::npos;
}

std::variant<double, std::string> PartsListValues::amount(std::string_view text,
                                                          const char* what) const {
    const Marked number = marked(text, text);
    if (number.unclear)
        return *number.unclear;
    const auto shifted = number.digits ? Shifted(*number.digits, 0) : std::nullopt;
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

std::string PartsListValues::edgeBand(std::string_view text) {
    static const std::vector<std::string> marks =
        FoldedAll({"x", "1", "yes", "y", "ja", "j", "oui", "sí", "sì", "tak", "true", "✓", "✔", "*",
                   DefaultBandName});
    static const std::vector<std::string> none =
        FoldedAll({"0", "no", "n", "-", "none", "nee", "geen", "nein", "kein", "keine", "non",
                   "aucun", "aucune", "ninguno", "nessuno", "nie", "brak", "false"});
    const std::string key = Folded(text);
    if (key.empty() || IsOneOf(key, none))
        return {};
    if (IsOneOf(key, marks))
        return DefaultBandName;
    return std::string(text);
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
