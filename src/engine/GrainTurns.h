#pragma once

#include "Layout.h"
#include "plates/PlateTable.h"

namespace korvan {

// How many pieces of parts with grain a layout placed turned: across the
// master plate, their length along its width. `plates` is the plate list the
// layout was placed from. A square piece never counts. O(pieces).
int TurnedGrainPieces(const Layout& layout, const PlateTable& plates);

// Whether any plate row of the layout's list has grain.
bool HasGrainParts(const Layout& layout);

} // namespace korvan
