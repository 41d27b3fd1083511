#pragma once

#include "PieceTable.h"
#include "plates/PlateTable.h"

namespace korvan {

// One row per plate, plate types in list order, up to the first plate row whose
// Y size is 0; rows with quantity 0 add none, a negative quantity adds one. The
// position columns of the new rows keep what they held; rows n onward are
// cleared. Returns n.
int ExpandPlates(const PlateTable& plates, PieceTable& pieces);

// Puts the pieces from row i that fit freeWidth first, widest first, the rest
// after them in their old order; stable. Returns the row that ends the list
// (i + 1 when row i already ends it).
int OrderByWidth(PieceTable& pieces, int i, double freeWidth);

// Within the leading run of pieces from row i that fit freeWidth, puts those
// that fit freeHeight first, tallest first, the rest after them in their old
// order; stable. Rows after the run are not touched.
void OrderByHeight(PieceTable& pieces, int i, double freeWidth, double freeHeight);

// Turns every piece from row i to the end of the list by 90 degrees.
void TurnRemaining(PieceTable& pieces, int i);

} // namespace korvan
