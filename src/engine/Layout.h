#pragma once

#include "PieceTable.h"

#include <vector>

namespace korvan {

// One master plate of a layout: the rows of the piece table that hold its
// pieces, from `firstRow` on.
struct SheetRows {
    int firstRow = 0;
    int pieceCount = 0;

    bool operator==(const SheetRows&) const = default;
};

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

    // The master plates of the piece table in order. Every master plate starts
    // with its piece at (0, 0), and no other piece of it lies there; the list
    // ends at the all-zero row. A table without pieces still has its one
    // (empty) master plate, as the empty layout of PROCESS has. O(pieces).
    std::vector<SheetRows> sheets() const;

    bool operator==(const Layout&) const = default;
};

} // namespace korvan
