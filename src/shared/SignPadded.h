#pragma once

#include <string>

namespace korvan {

// An integer in decimal with one leading blank when it is zero or positive and
// a minus sign when it is negative: 1 gives " 1", -3 gives "-3".
std::string SignPadded(long long value);

} // namespace korvan
