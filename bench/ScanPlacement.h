#pragma once

#include "engine/PieceTable.h"
#include "engine/classic/Placement.h"
#include "plates/PlateTable.h"

// The placement written as plainly as it can be when each attempt scans the
// distinct plate sizes once: a vector of sizes with counts, a vector for the
// free rectangles, no tuning. The benchmark measures the engine against it.
namespace korvan::scan {

struct Result {
    bool tooBig = false;
    int SheetCount = 0;
    int placed = 0;
};

// Places the plates of the list and writes rows 0 .. placed - 1 of `pieces`.
Result Place(const PlateTable& plates, const PlacementSettings& settings, PieceTable& pieces);

} // namespace korvan::scan
