#pragma once

#include "PlateTable.h"

namespace korvan {

// Sorts the plate list on one column, largest first, by exchange passes that
// stop at the first row from row 1 whose Quantity is 0. Equal values keep
// their order; the stop row and everything below it never move.
void SortPlates(PlateTable& table, int column);

} // namespace korvan
