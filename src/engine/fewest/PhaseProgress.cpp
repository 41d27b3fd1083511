/*
 * Carries progress through two nested linear scales, the phase's range and then the run's share of
 * the whole bar, and passes it on as whole percents. Work inside a phase reports through setMax
 * and setValue, which lead by way of share to show, where the value shown last is kept. enter
 * comes before them, since it sets the range they fill.
 */
#include "PhaseProgress.h"

#include <algorithm>
#include <cmath>

namespace korvan {

PhaseProgress::PhaseProgress(ProgressSink* whole, double wholeFrom, double wholeTo, bool passInside)
    : whole_(whole), wholeFrom_(wholeFrom), wholeTo_(wholeTo), passInside_(passInside) {
    if (whole_ != nullptr) {
        whole_->setMax(100);
        show(0);
    }
}

void PhaseProgress::enter(const char* phase, double from, double to) {
    from_ = from;
    to_ = to;
    // With the old scale cleared, setValue does nothing until the new phase's work has called
    // setMax.
    max_ = 0;
    show(from);
    if (whole_ != nullptr)
        whole_->setPhase(phase);
}

void PhaseProgress::share(double done) {
    show(from_ + (to_ - from_) * std::clamp(done, 0.0, 1.0));
}

void PhaseProgress::finish() {
    show(100);
}

void PhaseProgress::setMax(float max) {
    max_ = max;
}

void PhaseProgress::setValue(int value) {
    if (max_ > 0)
        share(double(value) / max_);
}

bool PhaseProgress::cancelled() const {
    return Cancelled(whole_);
}

void PhaseProgress::setPhase(const char* phase) {
    if (passInside_ && whole_ != nullptr)
        whole_->setPhase(phase);
}

void PhaseProgress::improved(int sheets, const char* stage) {
    if (passInside_ && whole_ != nullptr)
        whole_->improved(sheets, stage);
}

// Whole percents only, and never back: the bar moves at most 101 times.
void PhaseProgress::show(double percent) {
    // A phase from 20 to 60 that is half done arrives here as 40; a run from 50 to 100 shows it as
    // 70.
    const double whole =
        wholeFrom_ + (wholeTo_ - wholeFrom_) * std::clamp(percent, 0.0, 100.0) / 100;
    const int value = static_cast<int>(std::floor(whole));
    if (whole_ == nullptr || value <= shown_)
        return;
    shown_ = value;
    whole_->setValue(value);
}

} // namespace korvan
