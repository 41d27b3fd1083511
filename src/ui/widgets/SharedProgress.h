#pragma once

#include "engine/ProgressSink.h"

#include <atomic>

class QProgressBar;

namespace korvan::ui {

// Progress of a search on another thread: the engine sets the maximum and
// value there, the window reads them on its own thread when it repaints the
// bar. Nothing is handed between the threads but the two numbers, the name
// of the phase (a literal), the master plates of the best layout the search
// holds and the user's cancel, which the engine asks for between its steps.
class SharedProgress : public ProgressSink {
public:
    void setMax(float max) override;
    void setValue(int value) override;
    bool cancelled() const override;
    void setPhase(const char* phase) override;
    void improved(int sheets, const char* stage) override;
    // The phase the engine named last; null when it named none.
    const char* phase() const;
    // The fewest master plates of a complete layout the search told of; 0
    // before it told of one.
    int best() const;
    // The search stops at its next step.
    void cancel();

    // The bar takes the latest maximum and value (a maximum of at least 1).
    void showOn(QProgressBar& bar) const;

private:
    std::atomic<float> max_{1};
    std::atomic<int> value_{0};
    std::atomic<bool> cancelled_{false};
    std::atomic<const char*> phase_{nullptr};
    std::atomic<int> best_{0};
};

} // namespace korvan::ui
