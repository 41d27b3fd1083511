#pragma once

#include "Internal.h"
#include "PatternPool.h"
#include "SheetProblem.h"
#include "engine/ProgressSink.h"

#include <optional>
#include <utility>
#include <vector>

namespace korvan {

// Whether this build can cover with patterns (it needs the GLPK solver).
bool CanCoverWithPatterns();

// The fewest fills of the pool that together hold every piece of the problem,
// when fewer than `sheets` do: the set cover of the pieces by whole sheet
// fills, solved as an integer programme. A fill may be used more than once,
// and a piece that more fills hold than the list has is taken off the
// emptiest of them (what is left of a guillotine fill is one still).
//
// The search moves whole sheets' contents, so it keeps only layouts it can
// reach one refill at a time; the cover combines fills from anywhere in the
// search at once. First the linear relaxation is solved and priced: new
// fills are made with the pieces it values most per area first (the search's
// fills and BestStripFill's strips) for as long as some are worth more than a
// sheet, up to a fixed number of rounds. Most problems stop there: not even
// fractions of fills make fewer sheets. Otherwise branch and bound runs on
// the fills whose reduced cost leaves room, for at most a fixed number of
// nodes and a fixed amount of simplex work, so the result is the same on
// every run; it stops at the first cover that reaches `lowerBound`. Nothing
// when no cover with fewer sheets is found. Time: the relaxation grows with
// the pool (n fills of the search) and the rounds' O(r * p f) fills; each
// node of the branch and bound solves a relaxation again. `progress` follows
// the rounds and then the nodes on a scale of its own; cancelled through it,
// the cover stops between rounds and nodes with the best cover found by
// then, if any.
//
// With `relaxed`, it also receives the fills the priced relaxation uses and
// how much of each (a fraction, or more than one), the most used first: a
// start for a search of what they leave. Left empty when the relaxation has
// no solution.
using RelaxedCover = std::vector<std::pair<SheetContent, double>>;
std::optional<std::vector<SheetContent>>
CoverWithPatterns(const SheetProblem& problem, PatternPool pool, int sheets, int lowerBound,
                  ProgressSink* progress = nullptr, RelaxedCover* relaxed = nullptr);

} // namespace korvan
