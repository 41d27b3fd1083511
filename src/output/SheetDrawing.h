#pragma once

#include "DrawingSurface.h"
#include "engine/Layout.h"
#include "engine/PieceTable.h"

#include <string>

namespace korvan {

// Where and how large a master plate is drawn: twips per millimetre and the
// top-left corner of the master plate in twips.
struct SheetPlacement {
    double scale = 0;
    double left = 0;
    double top = 0;
};

// True when the layout's master plate size can be drawn: both sizes finite and
// more than 0. Anything else would divide by zero or draw with a negative scale.
bool HasDrawableMasterSize(const Layout& layout);

// A row at position (0, 0) starts a new master plate; past the last row counts
// as such a row too, so that a walk never leaves the table.
bool StartsSheet(const PieceTable& pieces, int row);
// The all-zero row after the last piece (or past the last row).
bool EndsLayout(const PieceTable& pieces, int row);

// The row at which master plate `sheet` (counted from 1) begins, or -1 when the
// layout has fewer master plates. Row 0 always begins master plate 1.
int SheetFirstRow(const PieceTable& pieces, int sheet);

// The number of master plates the table holds, by the same walk.
int SheetsInTable(const PieceTable& pieces);

// The master plate's outline: top, right, bottom and left edge in this order.
void DrawOutline(DrawingSurface& surface, const SheetPlacement& at, double masterHeight,
                 double masterWidth);

// Draws the pieces of one master plate from `firstRow`: each rectangle
// clockwise from its top-left corner, with its size label when it is large
// enough. Returns the row after the master plate's last piece.
int DrawSheetPieces(DrawingSurface& surface, const PieceTable& pieces, int firstRow,
                    const SheetPlacement& at);

// " 600 X 400" for a piece 600 along X and 400 along Y.
std::string SizeLabel(int xSize, int ySize);

} // namespace korvan
