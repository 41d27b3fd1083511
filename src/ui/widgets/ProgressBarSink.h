#pragma once

#include "engine/ProgressSink.h"

#include <QElapsedTimer>

class QProgressBar;

namespace korvan::ui {

// Lets a progress bar follow PROCESS: its maximum and value as the engine sets
// them, minimum 0. The select step sets them for every piece, far more often
// than a screen can show, and a bar takes microseconds for each change (signals,
// accessibility, style), more than placing a piece. So the sink keeps every
// value as it comes and hands the latest to the bar at most once a screen
// refresh, and once more when it is shown or goes.
class ProgressBarSink : public ProgressSink {
public:
    explicit ProgressBarSink(QProgressBar& bar);
    ~ProgressBarSink() override;
    ProgressBarSink(const ProgressBarSink&) = delete;
    ProgressBarSink& operator=(const ProgressBarSink&) = delete;

    void setMax(float max) override;
    void setValue(int value) override;

    // The bar shows the latest maximum and value now.
    void show();

    // The latest maximum and value, whether the bar shows them yet or not.
    int maximum() const;
    int value() const { return value_; }

private:
    void showWhenDue();

    QProgressBar& bar_;
    float max_; // as set: rounded only when shown, since it is set at every select
    int value_;
    QElapsedTimer sinceShown_;
    qint64 refreshNs_;
    int changesUnread_ = 0;
};

} // namespace korvan::ui
