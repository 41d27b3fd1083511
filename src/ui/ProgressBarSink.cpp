#include "ProgressBarSink.h"

#include <QProgressBar>
#include <cmath>

namespace korvan::ui {

void ProgressBarSink::setMax(float max) {
    // A maximum of 0 (no pieces) would turn the bar into a busy indicator.
    const int rounded = static_cast<int>(std::lround(max));
    bar_.setRange(0, rounded > 0 ? rounded : 1);
}

void ProgressBarSink::setValue(int value) {
    bar_.setValue(value);
}

} // namespace korvan::ui
