/*
 * Forwards progress calls to an optional sink and joins that sink's cancel with a steady-clock
 * deadline fixed at construction.
 */
#include "TimeLimit.h"

namespace korvan {

TimeLimit::TimeLimit(std::chrono::duration<double> limit, ProgressSink* passOn)
    : end_(std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit)),
      passOn_(passOn) {}

void TimeLimit::setMax(float max) {
    if (passOn_ != nullptr)
        passOn_->setMax(max);
}

void TimeLimit::setValue(int value) {
    if (passOn_ != nullptr)
        passOn_->setValue(value);
}

void TimeLimit::setPhase(const char* phase) {
    if (passOn_ != nullptr)
        passOn_->setPhase(phase);
}

void TimeLimit::improved(int sheets, const char* stage) {
    if (passOn_ != nullptr)
        passOn_->improved(sheets, stage);
}

bool TimeLimit::cancelled() const {
    // A cancel from the other sink returns before reached_ is touched, so it is not reported as
    // the time being up.
    if (Cancelled(passOn_))
        return true;
    // Once set, the flag stays set, and later calls skip the clock.
    if (!reached() && std::chrono::steady_clock::now() >= end_)
        reached_.store(true, std::memory_order_relaxed);
    return reached();
}

} // namespace korvan
