#pragma once

#include "Internal.h"
#include "SheetProblem.h"

#include <cstdint>
#include <vector>

namespace korvan {

// The vocabulary of pieces on sheets that every part of the fewest-sheets
// engine speaks: counts per type, what sheets hold, areas. Whether a piece
// fits, upright or turned as its grain allows, is SheetProblem's (fitsIn).

// Whether any piece is left.
bool AnyLeft(const PieceCounts& counts);

// How many pieces there are in all.
int CountOf(const PieceCounts& counts);

// The grown area of one piece of `type`.
inline std::int64_t AreaOf(const PieceType& type) {
    return std::int64_t{type.width} * type.height;
}

// The grown area of all the pieces counted.
std::int64_t AreaOf(const SheetProblem& problem, const PieceCounts& counts);

// The pieces on a sheet, counted by type (`types` types).
PieceCounts PiecesOn(const SheetContent& sheet, std::size_t types);

// Adds the pieces on `sheet` to `counts`.
void AddPiecesOn(const SheetContent& sheet, PieceCounts& counts);

// How many pieces a layout places.
int PlacedCount(const std::vector<SheetContent>& sheets);

// The types of which some pieces are left, in index order.
std::vector<int> TypesLeft(const PieceCounts& counts);

} // namespace korvan
