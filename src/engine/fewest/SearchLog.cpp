/*
 * Adds up stage totals and collects offered layouts under one mutex, so searches on several
 * threads can share a log.
 */
#include "SearchLog.h"

#include <algorithm>
#include <utility>

namespace korvan {

void SearchLog::ran(const char* name, int before, int after, int improvements, double cpuSeconds,
                    std::int64_t budget) {
    const std::lock_guard lock(mutex_);
    auto stage = std::find_if(stages_.begin(), stages_.end(),
                              [&](const Stage& s) { return s.name == name; });
    if (stage == stages_.end())
        stage = stages_.insert(stages_.end(), Stage{name});
    stage->runs += 1;
    // Clamped per run: 10 before and 12 after adds 0, not -2, so earlier savings stay counted.
    stage->saved += std::max(0, before - after);
    stage->improvements += improvements;
    stage->cpuSeconds += cpuSeconds;
    stage->budget += budget;
}

std::vector<SearchLog::Stage> SearchLog::stages() const {
    const std::lock_guard lock(mutex_);
    return stages_;
}

void SearchLog::offered(int team, int sheets) {
    const std::lock_guard lock(mutex_);
    offers_.push_back({team, sheets});
}

std::vector<SearchLog::Offer> SearchLog::takeOffers() {
    const std::lock_guard lock(mutex_);
    // Taken and emptied under one lock, so an offer made meanwhile waits for the next call.
    return std::exchange(offers_, {});
}

} // namespace korvan
