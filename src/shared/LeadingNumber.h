#pragma once

#include <string_view>

namespace korvan {

// The number at the start of a settings text, 0 when it does not start with
// one. Blanks, tabs and line feeds are skipped wherever they stand; the full
// stop is the decimal point in every locale; "&H" and "&O" start hexadecimal
// and octal integers. "1500mm" gives 1500, "1,5" gives 1, "abc" gives 0.
// A number beyond the range of a double gives the largest finite double of
// its sign, one too small for it gives 0: never infinity, so callers only
// need to check against their own limits.
double LeadingNumber(std::string_view text);

} // namespace korvan
