#pragma once

#include "Internal.h"
#include "PatternPool.h"
#include "SearchLog.h"
#include "SheetProblem.h"
#include "engine/ProgressSink.h"

#include <climits>
#include <cstdint>
#include <mutex>
#include <vector>

namespace korvan {

// The solution repository that the stages of the fewest-sheets search share:
// the incumbent (the best layout so far, by Outranks: every sheet of the
// plain search costs the same, so the fewest sheets, then the most room left
// on the emptiest sheet, which goes last), the lower bound, the sheet fills
// the searches saw (one set per team of chains, for the cover) and every
// improvement with the stage that made it.
//
// Offers come from the thread that runs the stages, in a fixed order, so
// the incumbent is the same with any number of threads; another thread may
// read a copy of it (best) at any time.
class SolutionPool {
public:
    struct Improvement {
        const char* stage; // a literal
        int sheets;
    };

    // `listener`, if any, hears of each improvement (ProgressSink::improved);
    // `log`, if any, of every complete layout offered.
    SolutionPool(const SheetProblem& problem, int lowerBound, ProgressSink* listener = nullptr,
                 SearchLog* log = nullptr);

    // Takes `sheets` as the incumbent when they hold every piece of the
    // problem and outrank it; true then, and the improvement is logged with
    // `stage` (a literal). `team` is the team of chains the layout comes
    // from, -1 for none.
    bool offer(std::vector<SheetContent> sheets, const char* stage, int team = -1);

    bool empty() const { return incumbent_.empty(); }
    const std::vector<SheetContent>& incumbent() const { return incumbent_; }
    // The incumbent's master plates; INT_MAX before the first.
    int sheets() const { return empty() ? INT_MAX : static_cast<int>(incumbent_.size()); }
    int lowerBound() const { return lowerBound_; }
    // Whether no layout can have fewer sheets than the incumbent.
    bool atLowerBound() const { return sheets() <= lowerBound_; }
    const std::vector<Improvement>& improvements() const { return improvements_; }

    // A copy of the incumbent, safe from any thread.
    std::vector<SheetContent> best() const;

    // The sheet fills seen by team `team` of the chains, for its cover.
    PatternPool& fills(std::size_t team);
    void keepFills(std::size_t teams, std::size_t capacity);

private:
    // What the emptiest sheet leaves free.
    std::int64_t lastRoom(const std::vector<SheetContent>& sheets) const;

    const SheetProblem& problem_;
    int lowerBound_;
    ProgressSink* listener_;
    SearchLog* log_;
    mutable std::mutex mutex_; // guards incumbent_ against best() from another thread
    std::vector<SheetContent> incumbent_;
    std::vector<Improvement> improvements_;
    std::vector<PatternPool> fills_;
};

} // namespace korvan
