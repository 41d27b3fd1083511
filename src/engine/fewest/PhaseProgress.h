#pragma once

#include "Internal.h"
#include "engine/ProgressSink.h"

namespace korvan {

// The progress of a run made of phases, reported once from 0 to 100 to the
// sink of the whole run: each phase has its share of the bar and names
// itself, and the work inside a phase (a search that reports on a scale of
// its own, as often as it likes) moves the bar only within that share and
// never back. The user's cancel is passed on, so a phase hands this to the
// search it runs as that search's sink. Without a sink it reports nothing.
// A run that is one part of a longer one reports within that part's share of
// the whole bar, from `wholeFrom` to `wholeTo` percent. With `passInside`,
// the work inside a phase may name its own steps (setPhase), which reach the
// whole run's sink; improvements always do.
class PhaseProgress : public ProgressSink {
public:
    explicit PhaseProgress(ProgressSink* whole, double wholeFrom = 0, double wholeTo = 100,
                           bool passInside = false);

    // The next phase, from `from` to `to` percent of the whole run; `phase`
    // is a literal (see ProgressSink::setPhase).
    void enter(const char* phase, double from, double to);
    // How much of the phase is done, 0 to 1.
    void share(double done);
    // The whole run is done: a full bar.
    void finish();

    // The work inside the phase, on its own scale.
    void setMax(float max) override;
    void setValue(int value) override;
    bool cancelled() const override;
    void setPhase(const char* phase) override;
    void improved(int sheets, const char* stage) override;

private:
    void show(double percent);

    ProgressSink* whole_;
    double wholeFrom_ = 0; // this run's share of the whole bar, in percent
    double wholeTo_ = 100;
    double from_ = 0;
    double to_ = 0;
    float max_ = 0;  // the scale of the work inside the phase
    int shown_ = -1; // the value the whole run's sink has, in percent
    bool passInside_ = false;
};

} // namespace korvan
