#pragma once

#include "plates/Parts.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvan {

// The values of one row of a parts list, read only when they are unambiguous.
// A comma is a decimal mark unless the values are comma-separated and it could
// also be a thousands separator ("1,200"); a value with both a point and a
// comma, with more than one of either, or with blanks between digits is
// refused, as the reader cannot tell which mark is meant.
class PartsListValues {
public:
    explicit PartsListValues(char separator) : separator_(separator) {}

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
    static bool HasFraction(std::string_view text, int shift);
    // A number of 0 or more with any fraction (a price), with the same
    // decimal marks as sizes.
    std::variant<double, std::string> amount(std::string_view text, const char* what) const;
    // Empty, no, none, free and their translations: the part may turn; yes,
    // length, fixed and theirs: it never turns.
    static std::variant<Grain, std::string> grain(std::string_view text);

    static const std::vector<std::string_view>& FreeWords();
    static const std::vector<std::string_view>& FixedWords();

private:
    std::optional<std::string> unclearMarks(std::string_view value, std::string_view number) const;

    char separator_;
};

} // namespace korvan
