#pragma once

#include "Internal.h"
#include "SheetProblem.h"

#include <vector>

namespace korvan {

// The last master plate holds what is left over; its pieces pushed towards
// the top or the left free one large offcut instead of several small ones,
// and a workshop keeps a large offcut for the next job.
//
// Repacks the last sheet's pieces into the shortest top band and into the
// narrowest left band they fit (halving between the pieces' area and the full
// sheet, each try every pairing of piece order and fill recipe) and keeps the
// packing whose offcut is largest, the current one on a tie. `settings` are
// those the problem was made from.
void TightenLastSheet(const SheetProblem& problem, std::vector<SheetContent>& sheets,
                      const PlacementSettings& settings);

} // namespace korvan
