// The search of the rest (RestSearch) for each team whose cover found no
// layout with fewer sheets, one work unit a team.
#include "RestSearch.h"
#include "SearchStage.h"
#include "SheetPieces.h"

namespace korvan {

namespace {

// The fills the team's relaxation uses at least half, then at least 0.3, are
// kept and the rest is searched on the sheets left, each of the 6 x 2
// searches from a seed of its own. The second rounding keeps more fills and
// leaves a smaller rest.
constexpr double Roundings[] = {0.5, 0.3};
// Each search of the rest does twice a chain's work: on the published
// instances that saved one master plate more than once a chain's work, and
// four times saved no more.
constexpr std::int64_t RestWork = 2;
// Any fixed seed keeps runs repeatable.
constexpr std::uint64_t RestSeed = 0x4B6F7276616E00ULL + 0x100;

bool Searches(const SearchRun& run, const SearchTeam& team) {
    return !team.covered && !team.relaxed.empty() && team.target > run.solutions.lowerBound();
}

bool Applies(const SearchRun& run) {
    return run.open() && std::any_of(run.teams.begin(), run.teams.end(),
                                     [&](const SearchTeam& t) { return Searches(run, t); });
}

std::int64_t Budget(const SearchRun& run) {
    return RestWork * ChainWork(run.effort, run.problem.pieceCount()) *
           static_cast<std::int64_t>(std::size(Roundings) * run.teams.size());
}

void Run(SearchRun& run) {
    const int teams = static_cast<int>(run.teams.size());
    std::vector<std::optional<std::vector<SheetContent>>> found(run.teams.size());
    const std::int64_t work = RestWork * ChainWork(run.effort, run.problem.pieceCount());
    FirstAtBound first(teams);
    run.threads.run(teams, [&](int t) {
        const auto k = static_cast<std::size_t>(t);
        const SearchTeam& team = run.teams[k];
        if (!Searches(run, team))
            return;
        const FirstAtBound::Watch watch(first, t, run.watch);
        for (std::size_t r = 0; r < std::size(Roundings) && !found[k]; ++r) {
            const std::uint64_t seed = RestSeed + k * std::size(Roundings) + r;
            found[k] =
                SearchTheRest(run.problem, RoundedFills(run.problem, team.relaxed, Roundings[r]),
                              team.target - 1, run.recipes, seed, work, &watch, run.effort);
        }
        if (found[k] && static_cast<int>(found[k]->size()) <= run.solutions.lowerBound())
            first.reached(t);
    });
    for (int t = 0; t < first.counted(); ++t)
        if (auto& layout = found[static_cast<std::size_t>(t)])
            run.solutions.offer(std::move(*layout), RestStage.name, t);
}

} // namespace

const SearchStage RestStage{"search of the rest", 10, Applies, Budget, Run};

} // namespace korvan
