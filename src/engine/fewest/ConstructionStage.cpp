// The construction: greedy sheet after sheet (Construction), the layout
// every chain starts from.
#include "Construction.h"
#include "SearchStage.h"
#include "SheetBounds.h"

namespace korvan {

namespace {

bool Applies(const SearchRun& run) {
    return run.problem.pieceCount() > 0 && !run.cancelled();
}

// Every pairing of order and recipe for each sheet of the area bound.
std::int64_t Budget(const SearchRun& run) {
    return static_cast<std::int64_t>(DistinctOrders(run.problem).size() * run.recipes.size()) *
           AreaBound(run.problem);
}

void Run(SearchRun& run) {
    run.start = Construct(run.problem, run.recipes, run.watch);
    run.solutions.offer(run.start, ConstructionStage.name);
}

} // namespace

const SearchStage ConstructionStage{"construction", 5, Applies, Budget, Run};

} // namespace korvan
