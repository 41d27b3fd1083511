#pragma once

#include "DecimalMarks.h"
#include "plates/Parts.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvan {

// The values of one row of a parts list, read only when they are unambiguous.
// The list's decimal mark (DecimalMarkSurvey) sets off the fraction, and the
// other mark may group thousands: with the comma, "2.400" is 2400 and
// "1.200,5" 1200.5; with the point, "1,200.5" is 1200.5 unless commas
// separate the values. Where the list does not tell its mark, a value that
// reads both ways ("2.400": 2400 or 2.4) is refused, and so is a value with
// blanks between digits or marks that no reading takes ("1.2.3").
class PartsListValues {
public:
    PartsListValues(char separator, DecimalMark mark) : separator_(separator), mark_(mark) {}

    // A whole number of pieces, 0 to 10000.
    std::variant<int, std::string> quantity(std::string_view text) const;
    // A size rounded to whole mm (an exact half to the even neighbour), from
    // mm, or from cm or m when the value or its column (`shift` decimal
    // places) says so.
    std::variant<int, std::string> size(std::string_view text, const char* what, int shift) const;
    // A number of 0 or more with any fraction (a price), with the same
    // decimal marks as sizes.
    std::variant<double, std::string> amount(std::string_view text, const char* what) const;
    // Empty, no, none, free and their translations: the part may turn; yes,
    // length, fixed and theirs: it never turns.
    static std::variant<Grain, std::string> grain(std::string_view text);

    static const std::vector<std::string_view>& FreeWords();
    static const std::vector<std::string_view>& FixedWords();

private:
    // A number as digits with a decimal point, or why its marks leave it
    // unclear; neither when it is no number at all.
    struct Marked {
        std::optional<std::string> digits;
        std::optional<std::string> unclear;
    };
    Marked marked(std::string_view value, std::string_view number) const;
    std::optional<std::string> taken(std::string_view number) const;

    char separator_;
    DecimalMark mark_;
};

} // namespace korvan
