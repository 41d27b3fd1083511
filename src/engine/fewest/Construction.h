#pragma once

#include "Internal.h"
#include "SheetFill.h"
#include "SheetProblem.h"
#include "engine/ProgressSink.h"

#include <vector>

namespace korvan {

// The greedy construction of the fewest-sheets search: sheets filled one at a
// time, each by every pairing of a piece order (PieceOrders) with a fill
// recipe (SheetFill; a best fit, which looks at the order only on ties, with
// one order), keeping the fill that covers the most area.

// The layout the construction makes; cancelled through `progress`, the
// sheets so far (which then hold not every piece).
std::vector<SheetContent> Construct(const SheetProblem& problem,
                                    const std::vector<FillRecipe>& recipes,
                                    const ProgressSink* progress);

// The piece orders of the construction, orders that come out alike once.
std::vector<std::vector<int>> DistinctOrders(const SheetProblem& problem);

// The construction's fill of one sheet: of every pairing of order and recipe,
// the fill that covers most (the earliest on a tie); `counts` loses what it
// places. O(orders * recipes * p f) for p pieces on a sheet and f free
// rectangles.
SheetContent BestSheetFill(const SheetProblem& problem, PieceCounts& counts,
                           const std::vector<std::vector<int>>& orders,
                           const std::vector<FillRecipe>& recipes);

} // namespace korvan
