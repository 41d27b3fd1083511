#pragma once

#include "PieceTable.h"

namespace korvan {

// The result of the last complete PROCESS: the pieces as placed, the number of
// master plates used and the master plate size they were placed on. Drawing
// and printing use this size, not whatever the fields say later.
struct Layout {
    PieceTable pieces;
    int SheetCount = 0;
    double masterHeight = 0;
    double masterWidth = 0;

    // True once a PROCESS has completed (row 0 holds a piece or the empty
    // layout's sheet was counted).
    bool processed() const { return SheetCount > 0; }

    bool operator==(const Layout&) const = default;
};

} // namespace korvan
