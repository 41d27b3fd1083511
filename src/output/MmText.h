#pragma once

#include <string>

namespace korvan {

// A length in mm as the true-size files and the labels write it: rounded to a
// ten-thousandth, in the fewest digits, a point before any fraction, whatever
// the locale ("1220", "402.5").
std::string MmText(double millimetres);

} // namespace korvan
