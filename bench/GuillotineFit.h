#pragma once

// Whether a few pieces go onto one master plate by guillotine cuts, answered
// exactly, for the proof report: where the search's fills follow one order
// and one rule at a time, this tries every guillotine arrangement.
#include "engine/fewest/SheetProblem.h"

#include <optional>

namespace korvan::bench {

// True when the pieces `pieces` (counts by type) go onto one empty master
// plate of `problem` by guillotine cuts, false when they do not, nothing when
// there are more than `mostPieces` of them. Each group of pieces keeps its
// smallest boxes (none both narrower and lower than another); a group's boxes
// come from every split into two smaller groups, side by side or one above
// the other, and from each piece upright or turned. O(3^n * b^2) for n pieces
// and b boxes a group at most.
std::optional<bool> FitsOneSheet(const SheetProblem& problem, const PieceCounts& pieces,
                                 int mostPieces);

} // namespace korvan::bench
