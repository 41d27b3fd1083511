#include "ui/widgets/ProgressBarSink.h"

#include <QProgressBar>
#include <QScreen>
#include <cmath>

namespace korvan::ui {

namespace {
// A screen that does not say its refresh rate is taken to show 60 frames a second.
qint64 RefreshNs(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    const double rate = screen != nullptr && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
    return static_cast<qint64>(1e9 / rate);
}
} // namespace

ProgressBarSink::ProgressBarSink(QProgressBar& bar)
    : bar_(bar), max_(static_cast<float>(bar.maximum())), value_(bar.value()),
      refreshNs_(RefreshNs(bar)) {
    sinceShown_.start();
}

ProgressBarSink::~ProgressBarSink() {
    show();
}

void ProgressBarSink::setMax(float max) {
    max_ = max;
    showWhenDue();
}

int ProgressBarSink::maximum() const {
    // A maximum of 0 (no pieces) would turn the bar into a busy indicator.
    const int rounded = static_cast<int>(std::lround(max_));
    return rounded > 0 ? rounded : 1;
}

void ProgressBarSink::setValue(int value) {
    value_ = value;
    showWhenDue();
}

// Reading the clock costs about as much as placing a piece, so it is read only
// every so many changes: still thousands of times a screen refresh.
void ProgressBarSink::showWhenDue() {
    constexpr int ChangesPerClockReading = 64;
    if (++changesUnread_ < ChangesPerClockReading) {
        return;
    }
    changesUnread_ = 0;
    if (sinceShown_.nsecsElapsed() >= refreshNs_) {
        show();
    }
}

// Painted at once: PROCESS keeps the event loop waiting until it is done.
void ProgressBarSink::show() {
    sinceShown_.restart();
    const int max = maximum();
    if (bar_.maximum() == max && bar_.value() == value_) {
        return;
    }
    bar_.setRange(0, max);
    bar_.setValue(value_);
    if (bar_.isVisible()) {
        bar_.repaint();
    }
}

} // namespace korvan::ui
