#pragma once

#include "DecimalMarks.h"
#include "plates/Parts.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvan {

// The values of one row of a parts list, read only when they are unambiguous.
// Either mark may set off the fraction and the other group thousands, in
// groups of three; a value only one of them reads ("1.200,5", "1168.5") is
// read so. A value both read ("2.400": 2400 or 2.4) takes the list's decimal
// mark (DecimalMarkSurvey), asked for only then: the comma makes it 2400, the
// point 2.4, a list that does not tell refuses it. Where commas separate the
// values a comma never groups; a value with blanks between digits or marks
// that no reading takes ("1.2.3") is refused.
class PartsListValues {
public:
    PartsListValues(char separator, std::function<DecimalMark()> markOfList)
        : separator_(separator), markOfList_(std::move(markOfList)) {}

    // A whole number, 0 to 10000: pieces, or with `beyond` saying what else
    // is counted, after "more than the 10000".
    std::variant<int, std::string>
    quantity(std::string_view text, const char* beyond = "pieces that can be placed.") const;
    // A size rounded to whole mm (an exact half to the even neighbour), from
    // mm, or from cm or m when the value or its column (`shift` decimal
    // places) says so.
    std::variant<int, std::string> size(std::string_view text, const char* what, int shift) const;
    // Whether a size that `size` reads has a fraction of a mm, which the
    // whole-mm plate list rounds away.
    bool hasFraction(std::string_view text, int shift) const;
    // A number of 0 or more with any fraction (a price), with the same
    // decimal marks as sizes.
    std::variant<double, std::string> amount(std::string_view text, const char* what) const;
    // Empty, no, none, free and their translations: the part may turn; yes,
    // length, fixed and theirs: it never turns.
    static std::variant<Grain, std::string> grain(std::string_view text);

    // An edge cell: a band's name; a mark (x, 1, yes, ja, oui, ✓, *) for the
    // job's default band (DefaultBandName); empty, 0, no, - and theirs for no
    // band.
    static std::string edgeBand(std::string_view text);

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
    DecimalMark mark() const;

    char separator_;
    std::function<DecimalMark()> markOfList_;
    mutable std::optional<DecimalMark> mark_; // asked for once, when first needed
};

} // namespace korvan
