#pragma once

#include "engine/ProgressSink.h"

class QProgressBar;

namespace korvan::ui {

// Lets a progress bar follow PROCESS: its maximum and value as the engine sets
// them, minimum 0.
class ProgressBarSink : public ProgressSink {
public:
    explicit ProgressBarSink(QProgressBar& bar) : bar_(bar) {}

    void setMax(float max) override;
    void setValue(int value) override;

private:
    QProgressBar& bar_;
};

} // namespace korvan::ui
