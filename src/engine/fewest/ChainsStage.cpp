// Teams of ruin-and-recreate chains (RuinRecreate), each chain from the
// construction's layout and a seed of its own, one work unit a chain.
#include "SearchStage.h"
#include "SheetPieces.h"

#include <algorithm>

namespace korvan {

namespace {

// 6 teams of 2 chains each, and a cover of each team's fills (CoverStage). A
// cover of all chains' fills at once does worse than one per team, since its
// branch and bound then stops early more often. On the generated sets
// (`korvan_sheets_report DIR --threads 2`, its line "teams of chains") the
// first 6 teams needed as many master plates as 7 did, at a seventh less of
// the chains', covers' and rests' work; with today's budgets 6 teams need
// 7002 and 6981, 5 teams 7003 on the first set, 3 teams 7005; 14 teams found
// no more than 7 on the published instances.
constexpr int Teams = 6;
constexpr int ChainsPerTeam = 2;
// Beyond 100 pieces one team: the instance sets the teams were measured on
// have up to 100 pieces, while each chain keeps up to 10000 fills for its
// cover: on a 200-piece job 7 teams held 252 MB at once, one team 39 MB.
constexpr int OneTeamBeyond = 100;
// "Korvan" in ASCII: any fixed seed keeps runs repeatable; chain c starts from Seed + c.
constexpr std::uint64_t Seed = 0x4B6F7276616E00ULL;

int TeamCount(const SearchRun& run) {
    return run.problem.pieceCount() > OneTeamBeyond ? 1 : Teams;
}

bool Applies(const SearchRun& run) {
    return run.open();
}

std::int64_t Budget(const SearchRun& run) {
    return ChainWork(run.effort, run.problem.pieceCount()) * TeamCount(run) * ChainsPerTeam;
}

// The fills a team's chains saw, with the construction's, that could be part
// of a layout with fewer sheets than the team's target, into the pool; the
// chains go as soon as their fills are merged, so the cover holds one copy.
void KeepFills(SearchRun& run, std::size_t t) {
    SearchTeam& team = run.teams[t];
    team.target = std::min(static_cast<int>(team.best.size()), run.solutions.sheets());
    if (team.target > run.solutions.lowerBound() && team.target <= CoverMostSheets &&
        !run.cancelled()) {
        const std::int64_t least = LeastCoveredForFewer(run.problem, team.target);
        PatternPool& fills = run.solutions.fills(t);
        for (const SheetContent& sheet : run.start)
            fills.add(sheet, least);
        for (const std::unique_ptr<Chain>& chain : team.chains)
            fills.merge(chain->fills(), least);
    }
    team.chains.clear();
}

void Run(SearchRun& run) {
    const int teams = TeamCount(run);
    const int chains = teams * ChainsPerTeam;
    const std::int64_t work = ChainWork(run.effort, run.problem.pieceCount());
    const int lowerBound = run.solutions.lowerBound();
    run.teams = std::vector<SearchTeam>(static_cast<std::size_t>(teams));
    for (SearchTeam& team : run.teams)
        team.chains.resize(ChainsPerTeam);
    std::vector<std::vector<SheetContent>> results(static_cast<std::size_t>(chains));
    FirstAtBound first(chains);
    run.threads.run(chains, [&](int c) {
        const auto k = static_cast<std::size_t>(c);
        auto& chain = run.teams[k / ChainsPerTeam].chains[k % ChainsPerTeam];
        chain = std::make_unique<Chain>(run.problem, run.recipes,
                                        Seed + static_cast<std::uint64_t>(c), work, lowerBound);
        const FirstAtBound::Watch watch(first, c, run.watch);
        results[k] = chain->run(run.start, c == 0 ? &run.progress : nullptr, &watch);
        if (static_cast<int>(results[k].size()) <= lowerBound &&
            PlacedCount(results[k]) == run.problem.pieceCount())
            first.reached(c);
    });
    // In the chains' order, up to the first at the lower bound; a team's best
    // is the fewer sheets of its chains, the first on a tie.
    const int counted = first.counted();
    for (int c = 0; c < counted; ++c) {
        const auto k = static_cast<std::size_t>(c);
        SearchTeam& team = run.teams[k / ChainsPerTeam];
        if (team.best.empty() || results[k].size() < team.best.size())
            team.best = results[k];
        run.solutions.offer(std::move(results[k]), ChainsStage.name,
                            static_cast<int>(k / ChainsPerTeam));
    }
    run.teams.resize(static_cast<std::size_t>((counted + ChainsPerTeam - 1) / ChainsPerTeam));
    run.solutions.keepFills(run.teams.size(), PoolPerChain * (ChainsPerTeam + 1));
    run.threads.run(static_cast<int>(run.teams.size()),
                    [&](int t) { KeepFills(run, static_cast<std::size_t>(t)); });
}

} // namespace

const SearchStage ChainsStage{"ruin and recreate", 45, Applies, Budget, Run};

} // namespace korvan
