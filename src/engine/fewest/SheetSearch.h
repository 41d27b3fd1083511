#pragma once

#include "Construction.h"
#include "FewestSheetsOptions.h"
#include "Internal.h"
#include "RestSearch.h"
#include "SheetProblem.h"
#include "engine/ProgressSink.h"

#include <vector>

namespace korvan {

// The fewest-sheets search proper, on the grown sizes of a SheetProblem: a
// table of stages over one solution pool (SolutionPool). Each stage
// (SearchStage.h, one file each with its tuned values) says when it applies,
// its budget in work units and its run, and offers what it finds to the pool,
// which keeps the incumbent and logs every improvement with its stage:
//
// 1. construction: greedy sheet after sheet (Construction);
// 2. ruin and recreate: six teams of two chains (beyond 100 pieces, one
//    team), each chain from the construction and a seed of its own
//    (RuinRecreate);
// 3. cover by whole fills: where a team ends above the lower bound on up to
//    100 sheets, the fills its chains saw combined by an integer programme
//    (PatternCover);
// 4. search of the rest: where the cover found none, the fills its
//    relaxation uses most kept and the rest searched (RestSearch);
// 5. exhaustive search: a list of up to 40 pieces above the lower bound,
//    searched for one sheet fewer (ExactSearch);
// 6. sequence search: where many small pieces share each sheet, every piece
//    on one sheet fewer at once (SequencePack).
//
// A stage runs only while the incumbent is above the lower bound
// (SheetBounds) and the user waits; `progress` sees the bar once from 0 to
// 100, each stage's share named by the stage, and hears of each
// improvement. The work is counted in deterministic units (pieces offered to
// sheet fills, nodes, sequences), never time, every random choice comes from
// seeded SearchRandom, and the stages run their work units on the options'
// threads (ThreadPool) and combine them in the units' order: the same
// problem and effort give the same layout everywhere, with any number of
// threads. With `settings.log`, each stage's savings and cost go there.
//
// The sheets of the best layout found, fullest first. Each sheet's pieces are
// in the order they were placed, the first at (0, 0). Every piece of the
// problem is placed once; cancelled before the construction placed every
// piece, nothing.
std::vector<SheetContent> SearchFewestSheets(const SheetProblem& problem,
                                             const FewestSheetsOptions& settings,
                                             ProgressSink* progress = nullptr);

} // namespace korvan
