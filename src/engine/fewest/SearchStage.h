#pragma once

#include "Internal.h"
#include "PatternCover.h"
#include "PhaseProgress.h"
#include "RuinRecreate.h"
#include "SheetFill.h"
#include "SheetProblem.h"
#include "SolutionPool.h"
#include "ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace korvan {

// One team of ruin-and-recreate chains and what its stages hand on: the
// chains (kept until the cover has their fills), the team's best layout, and
// the fills the cover's relaxation used, for the search of the rest.
struct SearchTeam {
    std::vector<std::unique_ptr<Chain>> chains;
    std::vector<SheetContent> best;
    // What the team's cover and rest look for fewer sheets than: its best,
    // or the pool's incumbent where another team did better, since a layout
    // no better than that is no gain.
    int target = 0;
    RelaxedCover relaxed;
    bool covered = false; // the cover found a layout with fewer sheets
};

// One run of the fewest-sheets search: the problem, the solution pool every
// stage works on and what the stages hand on to each other.
struct SearchRun {
    SearchRun(const SheetProblem& searched, int effortLevel, const ThreadPool& pool,
              ProgressSink* sink, SearchLog* log)
        : problem(searched), effort(effortLevel), threads(pool), recipes(SearchRecipes()),
          solutions(searched, LowerBoundOf(searched), sink, log), progress(sink, 0, 100, true),
          watch(sink) {}

    const SheetProblem& problem;
    const int effort;
    const ThreadPool& threads;
    const std::vector<FillRecipe> recipes;
    SolutionPool solutions;
    // The calling thread's bar, within the share of the stage that runs;
    // helper threads only watch for the user's cancel.
    PhaseProgress progress;
    const ProgressSink* watch;

    std::vector<SheetContent> start; // the construction's layout, where every chain begins
    std::vector<SearchTeam> teams;

    bool cancelled() const { return Cancelled(watch); }
    // The incumbent is above the lower bound and the user still waits.
    bool open() const { return !solutions.empty() && !solutions.atLowerBound() && !cancelled(); }

private:
    static int LowerBoundOf(const SheetProblem& problem);
};

// Which work unit of a stage first reached the lower bound, by number:
// later units give up and their results are dropped, so the stage gives what
// one thread running the units in order would, and no core spends time on
// work that cannot count.
class FirstAtBound {
public:
    explicit FirstAtBound(int units) : units_(units), first_(units) {}

    // Unit `unit` reached the lower bound.
    void reached(int unit) {
        for (int f = first_.load(); unit < f && !first_.compare_exchange_weak(f, unit);) {
        }
    }
    // How many units' results count: those up to the first that reached it.
    int counted() const { return std::min(units_, first_.load() + 1); }

    // What unit `unit` watches: the user's cancel, and an earlier unit at the
    // lower bound.
    class Watch : public ProgressSink {
    public:
        Watch(const FirstAtBound& first, int unit, const ProgressSink* user)
            : first_(first), unit_(unit), user_(user) {}
        void setMax(float) override {}
        void setValue(int) override {}
        bool cancelled() const override { return Cancelled(user_) || first_.first_.load() < unit_; }

    private:
        const FirstAtBound& first_;
        int unit_;
        const ProgressSink* user_;
    };

private:
    int units_;
    std::atomic<int> first_;
};

// Runs `search` for one sheet fewer than the incumbent while `fits` says the
// stage still suits that count and the search finds such a layout, each
// offered to the pool as `stage`'s.
template <class Fits, class Search>
void WhileOneFewer(SearchRun& run, const char* stage, Fits fits, Search search) {
    while (run.open() && fits(run.solutions.sheets() - 1)) {
        std::optional<std::vector<SheetContent>> fewer = search(run.solutions.sheets() - 1);
        if (!fewer || !run.solutions.offer(std::move(*fewer), stage))
            break;
    }
}

// One stage of the search: a name for the report and the status line, when
// it applies, its budget in deterministic work units (what it may spend at
// most, the same on every machine), its share of the progress bar and its
// run, which offers what it finds to the run's pool.
struct SearchStage {
    const char* name;
    double barShare; // percent of the search's bar
    bool (*applies)(const SearchRun& run);
    std::int64_t (*budget)(const SearchRun& run);
    void (*run)(SearchRun& run);
};

// The stages, in the order the search runs them (each in a file of its own).
extern const SearchStage ConstructionStage; // greedy sheet after sheet
extern const SearchStage ChainsStage;       // teams of ruin-and-recreate chains
extern const SearchStage CoverStage;        // each team's fills combined by an integer programme
extern const SearchStage RestStage;         // the cover's fills kept, the rest searched
extern const SearchStage ExactStage;        // a short list searched exhaustively
extern const SearchStage SequenceStage;     // every piece on one sheet fewer at once

} // namespace korvan
