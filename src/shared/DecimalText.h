#pragma once

#include "TextToInteger.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// A number written in the user's notation, taken apart but not yet converted,
// so that it can be rounded or compared exactly however many digits it has.
struct DecimalText {
    bool negative = false;
    std::string wholeDigits;    // may be empty (".5") or start with zeros
    std::string fractionDigits; // may be empty

    // True when the number is exactly the whole number value.
    bool equals(unsigned value) const;
};

// Blanks (space, tab) around, an optional sign, digits with group separators
// only between digits of the whole part, and an optional decimal separator
// with fraction digits; at least one digit. No exponent. Nothing otherwise.
std::optional<DecimalText> ParseDecimalText(std::string_view text,
                                            const NumberSeparators& separators = {});

} // namespace korvan
