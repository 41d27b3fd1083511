#pragma once

#include "PieceTable.h"
#include "plates/PlateTable.h"

namespace korvan {

// The row that ends the plate list: the first row whose Y size is 0, or
// PlateTable::Rows when every row has one (the list then ends after the last row).
int PlateListEnd(const PlateTable& plates);

// How many pieces a plate row with this quantity adds: none for 0, one for a
// negative quantity.
int PiecesOfQuantity(int quantity);

// One row per plate, plate types in list order, up to the end of the plate
// list; rows with quantity 0 add none, a negative quantity adds one. The
// position columns of the new rows keep what they held; rows n onward are
// cleared. A list of more than PieceTable::Rows - 1 pieces is cut short there,
// so that an all-zero row always ends the table. Returns n.
int ExpandPlates(const PlateTable& plates, PieceTable& pieces);

// Puts the pieces from row i that fit freeWidth first, widest first, the rest
// after them in their old order; stable. Returns the row that ends the list
// (i + 1 when row i already ends it).
int OrderByWidth(PieceTable& pieces, int i, double freeWidth);

// Within the leading run of pieces from row i that fit freeWidth, puts those
// that fit freeHeight first, tallest first, the rest after them in their old
// order; stable. Rows after the run are not touched. Meant to be called right
// after OrderByWidth with the same freeWidth, as the placement does.
void OrderByHeight(PieceTable& pieces, int i, double freeWidth, double freeHeight);

// Turns every piece from row i to the end of the list by 90 degrees.
void TurnRemaining(PieceTable& pieces, int i);

} // namespace korvan
