// Where many small pieces share each sheet, the sequence search
// (SequencePack) packs every piece onto one sheet fewer with all sheets open
// at once, and again while it succeeds.
#include "SearchStage.h"
#include "SequencePack.h"

#include <algorithm>

namespace korvan {

namespace {

// The sequences each recipe of the sequence search tries: 50000 per effort
// level (300000 at the default). One sequence costs about the square of the
// pieces, so beyond a number of pieces the count falls with that square. Up
// to the default effort that is 60 pieces: on two cores the four recipes'
// 300000 sequences of a 100-piece list took 15.2 s of CPU alone
// (`classVI-n100-09`, `taskset -c 0,1 korvan_sheets_report DIR --threads
// 2`), while the lists it placed on one sheet fewer on the generated sets
// took 50081 to 70243 sequences (of 60 to 100 pieces); 108000 is left at
// 100 pieces. Above the default effort it is 100 pieces, as it was tuned on
// the published instances (150000 found three of the five lists there,
// 300000 all five), and where the searches came near a layout, lists of up
// to 100 pieces get ten times the count and more (4.1 million sequences at
// effort 7, 10 x 50000 x effort^2 / 6): the lists that then found their
// layout on the instance sets took from 0.8 to 2.7 million. That longer run
// is not part of the default effort, since on two cores it alone took up to
// 45 s a file for one master plate fewer on 3 of 1000 generated files.
SequenceBudget BudgetOf(int effort, int pieces) {
    const std::int64_t steps = std::int64_t{50000} * effort;
    const std::int64_t full = effort > DefaultEffort ? 100 : 60; // pieces with the full count
    if (pieces > full) {
        const std::int64_t fewer =
            std::max<std::int64_t>(1000, steps * full * full / (std::int64_t{pieces} * pieces));
        return {fewer, fewer};
    }
    constexpr std::int64_t Near = 10; // times the count, scaled by effort / DefaultEffort
    return {steps, effort > DefaultEffort ? steps * Near * effort / DefaultEffort : steps};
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
