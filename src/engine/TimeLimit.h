#pragma once

#include "ProgressSink.h"

#include <atomic>
#include <chrono>

namespace korvan {

// A bound on the wall-clock time of a long run, for a batch run that must end
// by a given time: it passes the run's progress on to another sink (if any)
// and tells the run that it is cancelled once the time is up, or once that
// sink is. The run then ends with what it has found by then, which depends on
// the machine and its load: a run bound by time is not the same on every run.
class TimeLimit : public ProgressSink {
public:
    // The time runs from now.
    explicit TimeLimit(std::chrono::duration<double> limit, ProgressSink* passOn = nullptr);

    void setMax(float max) override;
    void setValue(int value) override;
    void setPhase(const char* phase) override;
    void improved(int sheets, const char* stage) override;
    // Asked from any thread of the run.
    bool cancelled() const override;

    // Whether the run was told that the time is up.
    bool reached() const { return reached_.load(std::memory_order_relaxed); }

private:
    std::chrono::steady_clock::time_point end_;
    ProgressSink* passOn_;
    mutable std::atomic<bool> reached_{false};
};

} // namespace korvan
