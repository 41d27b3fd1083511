#pragma once

#include <cstdint>

namespace korvan {

// A rectangle on a master plate: its top-left corner, in mm from the master
// plate's top-left corner, and its size. X runs along the master plate's
// width, Y along its height, as in the piece table.
//
// One type for every engine and report. The coordinate is whole millimetres
// where the work is on the whole-mm grid (the fewest-sheets search, the classic
// placement) and a double where fractional settings reach the positions (the
// cut finder, the layout check, the reports). "Area" is only ever a number.
template <typename Number> struct RectOf {
    Number x = 0;
    Number y = 0;
    Number xSize = 0;
    Number ySize = 0;

    Number right() const { return x + xSize; }
    Number bottom() const { return y + ySize; }
    bool operator==(const RectOf&) const = default;
};

using Rect = RectOf<double>;  // in mm, fractions allowed
using GridRect = RectOf<int>; // in whole mm

// The area of a rectangle in mm², without overflow for any master plate.
inline double AreaOf(const Rect& r) {
    return r.xSize * r.ySize;
}
inline std::int64_t AreaOf(const GridRect& r) {
    return std::int64_t{r.xSize} * r.ySize;
}

} // namespace korvan
