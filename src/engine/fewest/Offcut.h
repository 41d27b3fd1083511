#pragma once

#include "Internal.h"
#include "engine/Layout.h"

namespace korvan {

// The largest single offcut of one master plate: the largest rectangle, by
// area, that keeps the cutting thickness away from every piece (it may reach
// the master plate's edges). Used to choose between layouts with the same
// number of master plates: the larger offcut on the last one is worth more.
// `sheet` counts from 1. O(c^2) for c distinct piece edges on the master
// plate; above about four million grid cells it counts only the free band
// below the lowest piece and the one right of the rightmost, in O(n).
double LargestOffcut(const Layout& layout, int sheet, double kerf);

} // namespace korvan
