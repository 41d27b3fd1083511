// A short list above the lower bound: an exhaustive search (ExactSearch) for
// one sheet fewer, again while it finds one.
#include "ExactSearch.h"
#include "SearchStage.h"

namespace korvan {

namespace {

// At the default effort within 200000 nodes and 10000 exact fits: on the
// published instances that found the one layout a million nodes found among
// the lists of 20 to 60 pieces, and took 0.7 s a list on average where it
// found none. The budget grows with the effort, so that effort 1 stays
// quick: a sixth of it there.
ExactBudget WholeListBudget(int effort) {
    return {200'000L * effort / DefaultEffort, 10'000L * effort / DefaultEffort, 10};
}

bool Applies(const SearchRun& run) {
    return run.open() && SuitsExactSearch(run.problem);
}

std::int64_t Budget(const SearchRun& run) {
    return WholeListBudget(run.effort).nodes;
}

void Run(SearchRun& run) {
    WhileOneFewer(
        run, ExactStage.name, [](int) { return true; },
        [&](int sheets) -> std::optional<std::vector<SheetContent>> {
            ExactResult fewer =
                SearchExactly(run.problem, sheets, WholeListBudget(run.effort), &run.progress);
            if (fewer.verdict != ExactVerdict::Possible)
                return std::nullopt;
            return std::move(fewer.sheets);
        });
}

} // namespace

const SearchStage ExactStage{"exhaustive search", 10, Applies, Budget, Run};

} // namespace korvan
