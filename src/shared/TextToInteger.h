#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// The separators of the user's locale, as UTF-8 texts. The windows pass the
// user's locale; files and tests use the defaults.
struct NumberSeparators {
    std::string group = ",";
    std::string decimal = ".";
};

// A typed or loaded text as a 16-bit whole number: blanks (spaces, tabs)
// around it, an optional sign, digits with optional group separators (only
// between two digits of the whole part) and an optional fraction; rounded to
// the nearest integer, an exact half to the even neighbour. No exponent.
// Empty text, text that is not a number and a result outside -32768 ... 32767
// give no value, however many digits the text has.
std::optional<std::int16_t> TextToInteger(std::string_view text,
                                          const NumberSeparators& separators = {});

} // namespace korvan
