#pragma once

// The plate list as the saw cuts it. A job may give its parts' sizes as they
// are after edge banding (finished sizes): the plate list then holds those,
// as typed, and the engines plan each banded row smaller by its bands, as the
// command line plans such a job.

#include "EdgeBands.h"
#include "PlateTable.h"

namespace korvan {

// `plates` at the sizes to cut: with finished sizes (banding.finishedSizes)
// each row with banded edges at CutSizeOf its sizes, every other row as it
// is. A row its bands leave nothing of would get a size of 0 and end the
// list there: RowLeftNothing finds it first. O(rows).
PlateTable PlatesToCut(const PlateTable& plates, const PartBanding& banding);

// The first row of the plate list, up to its first empty row, that its bands
// leave nothing to cut of; -1 when there is none (always without finished
// sizes).
int RowLeftNothing(const PlateTable& plates, const PartBanding& banding);

} // namespace korvan
