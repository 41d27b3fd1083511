#pragma once

#include "engine/PieceTable.h"
#include "plates/PartLabels.h"
#include "plates/PlateTable.h"

#include <array>
#include <cstdint>
#include <vector>

// Turning the plate list into pieces: one row of the piece table per plate.

namespace korvan {

// The row that ends the plate list: the first row whose Y size is 0, or the
// table's row count when every row has one (the list then ends after the last row).
int PlateListEnd(const PlateTable& plates);

// The rows after the end of the plate list that hold any value: rows a user
// filled that will not be placed, since an empty row ends the list before them.
std::vector<int> RowsAfterListEnd(const PlateTable& plates);

// How many pieces a plate row with this quantity adds: none for 0, one for a
// negative quantity.
int PiecesOfQuantity(int quantity);

// One row per plate, plate types in list order, up to the end of the plate
// list; rows with quantity 0 add none, a negative quantity adds one. The
// position columns of the new rows keep what they held; rows n onward are
// cleared. A list of more than PieceTable::Rows - 1 pieces is cut short there,
// so that an all-zero row always ends the table. Returns n.
int ExpandPlates(const PlateTable& plates, PieceTable& pieces);

// Which part each piece of ExpandPlates is. Pieces of equal size and label
// cannot be told apart, so they share one part: the first plate row with
// that size and label. Without names and grain that merges exactly the rows
// the placement always merged.
struct PieceParts {
    std::array<std::int16_t, PieceTable::Rows> part{}; // by piece row: its part's plate row
    // By plate row: the part never turns. A row of its own for every piece,
    // so that the long plate lists of fewest sheets fit too.
    std::array<bool, PieceTable::Rows> fixed{};
};

// Fills `parts` for the pieces ExpandPlates gives from the same plate list.
void ExpandParts(const PlateTable& plates, const PartLabels& labels, PieceParts& parts);

} // namespace korvan
