#pragma once

#include "engine/Layout.h"
#include "engine/Rect.h"

namespace korvan {

// Where the piece of one row of a layout lies on its master plate, in mm. The
// one place the true-size files and the labels read a piece's place from, so
// that exact (fractional) places reach them all at once.
Rect PiecePlace(const Layout& layout, int row);

} // namespace korvan
