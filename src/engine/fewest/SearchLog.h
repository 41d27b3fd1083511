#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace korvan {

// What each stage of the fewest-sheets search did over one or more runs:
// how often it ran, the master plates it saved and what it cost, so that a
// benchmark shows a stage that does not pay. A caller passes one through
// FewestSheetsOptions::log; the search adds to it (from more than one thread
// when several searches run at once).
class SearchLog {
public:
    struct Stage {
        std::string name;
        int runs = 0;            // searches in which the stage applied and ran
        int saved = 0;           // master plates fewer than before it ran, added up
        int improvements = 0;    // times it handed the search a better layout
        double cpuSeconds = 0;   // CPU time of the whole program while it ran
        std::int64_t budget = 0; // its budgets in work units, added up
    };

    // One run of stage `name`: the master plates before and after it, its
    // improvements and CPU time.
    void ran(const char* name, int before, int after, int improvements, double cpuSeconds,
             std::int64_t budget);

    // Every stage that ever ran, in the order they first ran.
    std::vector<Stage> stages() const;

    // The teams of chains: for a benchmark to weigh how many pay. Each
    // complete layout a stage of a team (0 to Teams - 1; -1 for a stage of
    // no team) offered in the runs so far, with its sheets; taken, emptied.
    struct Offer {
        int team;
        int sheets;
    };
    void offered(int team, int sheets);
    std::vector<Offer> takeOffers();

private:
    mutable std::mutex mutex_;
    std::vector<Stage> stages_;
    std::vector<Offer> offers_;
};

} // namespace korvan
