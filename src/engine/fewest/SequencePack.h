#pragma once

#include "Internal.h"
#include "SheetFill.h"
#include "SheetProblem.h"
#include "ThreadPool.h"
#include "engine/ProgressSink.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvan {

// One way of packing a piece sequence onto sheets: where each piece goes
// (the free rectangle of any sheet where it fits best by `fit`) and how the
// rectangle is cut after it (`split`).
struct SequenceRecipe {
    RectChoice fit = RectChoice::BestShortSideFit;
    SplitRule split = SplitRule::ShorterLeftoverAxis;
};

// The sequence search: every piece of `problem` on `sheets` sheets at once.
//
// The sheet-by-sheet search fills one sheet after another, so the last
// pieces of a fill only get the space its first pieces left on that sheet.
// Where many small pieces share each sheet and the pieces cover nearly all of
// the sheets, what decides is how densely all sheets fill together. Here all
// `sheets` sheets are open at once and the pieces are placed one at a time in
// a sequence, each into the free rectangle of any sheet where it fits best by
// the recipe; what fits nowhere is left over. A late-acceptance search over
// the sequence (swapping two pieces, moving one, reversing a stretch) makes
// the leftover area smaller until none is left or `budget.steps` sequences
// were tried, for each recipe of a fixed list (each from its own seed; with
// a stage limit or a first cut, a list of its own). Where none placed every
// piece but one leaves over no more area than every layout on those sheets
// leaves empty, the pieces are near a layout: the first recipe's search and
// the nearest other one's then go on, along the same path, to
// `budget.nearSteps`. The first recipe of the
// list that places every piece is taken, so the result is the same on every
// run; the recipes are the work units of `threads`, and a recipe gives up
// once one before it has succeeded.
//
// The layout with every piece placed, each sheet's pieces in placing order,
// the first at (0, 0); nothing when no sequence placed every piece, or when
// `progress` says the user cancelled (checked every 256 steps). The searches
// on the calling thread report their steps to `progress`, each on a scale of
// its own. Time O(r * s * n * f) for r recipes, s steps (`nearSteps` where
// the searches go on), n pieces and f free rectangles on all sheets together.
// The recipes each search tries.
inline constexpr int SequenceRecipes = 4;

struct SequenceBudget {
    std::int64_t steps = 0;     // sequences each recipe tries
    std::int64_t nearSteps = 0; // in all, where the searches came near
};
std::optional<std::vector<SheetContent>> PackInSheets(const SheetProblem& problem, int sheets,
                                                      const SequenceBudget& budget,
                                                      const ThreadPool& threads,
                                                      ProgressSink* progress = nullptr);

// Whether the sequence search suits a layout on `sheets` sheets: at least 12
// pieces a sheet on average (with fewer, the sheet-by-sheet search does as
// well) and at most 400 pieces (one sequence costs the square of the pieces).
bool SuitsSequencePack(const SheetProblem& problem, int sheets);

} // namespace korvan
