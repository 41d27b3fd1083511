// The cover by whole sheet fills (PatternCover) of each team's fills, one
// work unit a team: where a team's target (its best, or the incumbent where
// that has fewer sheets) is above the lower bound on up to 100 sheets, its
// fills (and fills the cover prices itself) may combine into a layout with
// fewer sheets.
#include "SearchStage.h"
#include "SheetPieces.h"

namespace korvan {

namespace {

bool Covers(const SearchRun& run, const SearchTeam& team) {
    return team.target > run.solutions.lowerBound() && team.target <= CoverMostSheets;
}

bool Applies(const SearchRun& run) {
    if (!CanCoverWithPatterns() || !run.open())
        return false;
    return std::any_of(run.teams.begin(), run.teams.end(),
                       [&](const SearchTeam& team) { return Covers(run, team); });
}

// Each cover's branch and bound: 200 nodes (PatternCover).
std::int64_t Budget(const SearchRun& run) {
    return 200 * static_cast<std::int64_t>(run.teams.size());
}

void Run(SearchRun& run) {
    const int teams = static_cast<int>(run.teams.size());
    std::vector<std::optional<std::vector<SheetContent>>> covers(run.teams.size());
    FirstAtBound first(teams);
    run.threads.run(teams, [&](int t) {
        const auto k = static_cast<std::size_t>(t);
        SearchTeam& team = run.teams[k];
        if (!Covers(run, team))
            return;
        // The bar follows the first team's cover; every cover watches for the
        // user's cancel and for an earlier team's cover at the lower bound.
        FirstAtBound::Watch watch(first, t, run.watch);
        covers[k] = CoverWithPatterns(
            run.problem, std::move(run.solutions.fills(k)), team.target, run.solutions.lowerBound(),
            t == 0 ? static_cast<ProgressSink*>(&run.progress) : &watch, &team.relaxed);
        run.solutions.fills(k) = PatternPool(0);
        if (covers[k] && static_cast<int>(covers[k]->size()) <= run.solutions.lowerBound())
            first.reached(t);
    });
    for (int t = 0; t < first.counted(); ++t) {
        const auto k = static_cast<std::size_t>(t);
        if (covers[k]) {
            run.teams[k].covered = true;
            run.solutions.offer(std::move(*covers[k]), CoverStage.name, t);
        }
    }
}

} // namespace

const SearchStage CoverStage{"cover by whole fills", 20, Applies, Budget, Run};

} // namespace korvan
