#pragma once

#include "ProgressReport.h"
#include "engine/TimeLimit.h"

#include <chrono>
#include <iosfwd>
#include <optional>
#include <string>

namespace korvan::cli {

// The progress of a search on standard error, cut short at the time limit
// of --time-limit when one is given.
class SearchProgress {
public:
    SearchProgress(std::ostream& err, std::string what, std::optional<double> seconds)
        : report_(err, std::move(what)) {
        if (seconds)
            limit_.emplace(std::chrono::duration<double>(*seconds), &report_);
    }

    // The sink the search reports to.
    ProgressSink* sink() {
        if (limit_)
            return &*limit_;
        return &report_;
    }
    // Whether the search was told that its time was up.
    bool timeUp() const { return limit_ && limit_->reached(); }

private:
    ProgressReport report_;
    std::optional<TimeLimit> limit_;
};

} // namespace korvan::cli
