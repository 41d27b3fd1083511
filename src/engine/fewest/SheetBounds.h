#pragma once

#include "Internal.h"
#include "SheetProblem.h"

namespace korvan {

// Lower bounds on the number of sheets, so that the search can stop as soon as
// a layout is provably as good as any. Sizes are the grown ones, so the
// cutting thickness is accounted for.

// The pieces' area over the sheet's area, rounded up. O(t).
int AreaBound(const SheetProblem& problem);

// The area bound after both sizes of every piece pass through a dual feasible
// function (a piece longer than C - q counts as the whole side C, one shorter
// than q counts as nothing, for q up to C / 2), the best over the thresholds
// at which some piece size changes how it counts; with rotation each piece counts in its cheaper
// orientation of those that fit the sheet. Never below AreaBound. O(t^3) for t types.
int LowerBound(const SheetProblem& problem);

} // namespace korvan
