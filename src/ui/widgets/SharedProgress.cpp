/*
 * Carries progress between the search's thread and the window's through separate atomics. Relaxed
 * order is enough because no value announces another, but a reader can meet a new maximum with an
 * older value.
 */
#include "ui/widgets/SharedProgress.h"

#include <QProgressBar>
#include <cmath>

namespace korvan::ui {

void SharedProgress::setMax(float max) {
    max_.store(max, std::memory_order_relaxed);
}

void SharedProgress::setValue(int value) {
    value_.store(value, std::memory_order_relaxed);
}

bool SharedProgress::cancelled() const {
    return cancelled_.load(std::memory_order_relaxed);
}

void SharedProgress::cancel() {
    cancelled_.store(true, std::memory_order_relaxed);
}

void SharedProgress::setPhase(const char* phase) {
    phase_.store(phase, std::memory_order_relaxed);
}

// The searches of one run may tell of their layouts in any order.
void SharedProgress::improved(int sheets, const char* /*stage*/) {
    int best = best_.load(std::memory_order_relaxed);
    // A failed exchange reloads best, so the comparison runs again: with 9 held, 7 and 8 arriving
    // together leave 7 in either order. 0 means no layout yet.
    while ((best == 0 || sheets < best) &&
           !best_.compare_exchange_weak(best, sheets, std::memory_order_relaxed)) {
    }
}

int SharedProgress::best() const {
    return best_.load(std::memory_order_relaxed);
}

const char* SharedProgress::phase() const {
    return phase_.load(std::memory_order_relaxed);
}

void SharedProgress::showOn(QProgressBar& bar) const {
    // A maximum of 0 would turn the bar into a busy indicator.
    const int max =
        std::max(1, static_cast<int>(std::lround(max_.load(std::memory_order_relaxed))));
    // Keeps a mismatched pair in range: value 40 with maximum 30 shows as 30.
    const int value = std::clamp(value_.load(std::memory_order_relaxed), 0, max);
    if (bar.maximum() != max || bar.value() != value) {
        bar.setRange(0, max);
        bar.setValue(value);
    }
}

} // namespace korvan::ui
