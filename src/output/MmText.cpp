/*
 * Writes a length by rounding it first, then letting std::to_chars find the fewest digits that
 * give the rounded value back.
 */
#include "MmText.h"

#include <charconv>
#include <cmath>

namespace korvan {

std::string MmText(double millimetres) {
    double rounded = std::round(millimetres * 10000) / 10000;
    if (rounded == 0)
        rounded = 0; // no "-0"
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

} // namespace korvan
