#pragma once

#include <string_view>

namespace korvan {

// The number at the start of a settings text, 0 when it does not start with
// one. Blanks, tabs and line feeds are skipped wherever they stand; the full
// stop is the decimal point in every locale; "&H" and "&O" start hexadecimal
// and octal integers. "1500mm" gives 1500, "1,5" gives 1, "abc" gives 0.
double LeadingNumber(std::string_view text);

} // namespace korvan
