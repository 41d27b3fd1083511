// Where many small pieces share each sheet, the sequence search
// (SequencePack) packs every piece onto one sheet fewer with all sheets open
// at once, and again while it succeeds.
#include "SearchStage.h"
#include "SequencePack.h"

#include <algorithm>

namespace korvan {

namespace {

// The sequences each recipe of the sequence search tries: 50000 per effort
// level (300000 at the default) for up to 100 pieces, where the layouts it
// found on the instance sets took from 30000 to 250000 (150000 found three of
// the five on the published instances, 300000 all five). One sequence costs
// about the square of the pieces, so beyond 100 pieces the count falls with
// that square: a dense job of 400 pieces that stays above the lower bound
// took 42 s with the full count.
//
// Where the searches came near a layout, lists of up to 100 pieces get ten
// times the count at the default effort (3 million sequences): the lists
// that then found their layout on the instance sets took from 0.8 to 2.7
// million. The factor grows with the effort, so that effort 1 stays quick
// (a sixth of it there); beyond 100 pieces no longer search, since one
// sequence costs the square of the pieces.
SequenceBudget BudgetOf(int effort, int pieces) {
    const std::int64_t steps = std::int64_t{50000} * effort;
    constexpr std::int64_t Full = 100; // pieces that get the full count
    if (pieces > Full) {
        const std::int64_t fewer =
            std::max<std::int64_t>(1000, steps * Full * Full / (std::int64_t{pieces} * pieces));
        return {fewer, fewer};
    }
    constexpr std::int64_t Near = 10; // times the count at the default effort
    return {steps, std::max(steps, steps * Near * effort / DefaultEffort)};
}

bool Applies(const SearchRun& run) {
    return run.open() && SuitsSequencePack(run.problem, run.solutions.sheets() - 1);
}

std::int64_t Budget(const SearchRun& run) {
    return BudgetOf(run.effort, run.problem.pieceCount()).nearSteps * SequenceRecipes;
}

void Run(SearchRun& run) {
    WhileOneFewer(
        run, SequenceStage.name, [&](int sheets) { return SuitsSequencePack(run.problem, sheets); },
        [&](int sheets) {
            return PackInSheets(run.problem, sheets, BudgetOf(run.effort, run.problem.pieceCount()),
                                run.threads, &run.progress);
        });
}

} // namespace

const SearchStage SequenceStage{"sequence search", 10, Applies, Budget, Run};

} // namespace korvan
