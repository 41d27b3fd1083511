#pragma once

#include "Internal.h"
#include "SheetProblem.h"
#include "engine/CutStyle.h"

#include <cstdint>
#include <vector>

namespace korvan {

// The most valuable fill of one sheet among fills in strips: stage-1 cuts
// run across the whole sheet in `direction` (AlongWidth: strips as wide as
// the sheet, AlongHeight: as tall), each strip holds pieces side by side that
// stage-2 cuts part, and a last cut trims a piece lower than its strip. A
// piece of type t is worth values[t]; at most counts[t] of it are placed.
//
// Each strip depth that some piece has is filled by a bounded knapsack over
// the strip's length; a knapsack over the sheet's depth then picks the
// strips, and the picked strips are filled again one after the other from
// what the earlier ones left, so no type is used more often than it has
// pieces. Used to price new sheet fills for the cover (PatternCover). Time
// O(d * k * L) for d distinct piece sides, k knapsack items (types split
// into powers of two of their counts) and L the sheet's length in grid
// units, d * k * L being the knapsack cells added to `cells`; memory
// O(k * L). On a grid finer than whole mm, where L is ten or a hundred times
// the length in mm and most lengths are reached by no set of pieces, the
// knapsacks run over the lengths reached where the best value rises instead:
// L is then the number of those, and the steps visited are the cells.
SheetContent BestStripFill(const SheetProblem& problem, const PieceCounts& counts,
                           const std::vector<double>& values, FirstCut direction,
                           std::int64_t* cells = nullptr);

} // namespace korvan
