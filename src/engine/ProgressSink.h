#pragma once

namespace korvan {

// Receives the progress of PROCESS the way a progress bar with minimum 0 takes
// it. The window's bar follows it; batch runs pass nothing. A long search also
// asks it, between its steps, whether the user has cancelled; it then stops
// early with what it has (the search may ask from more than one thread).
// A run made of phases may name the one it is in, for a status line.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void setMax(float max) = 0;
    virtual void setValue(int value) = 0;
    virtual bool cancelled() const { return false; }
    // `phase` is a text that lasts as long as the program (a literal), so
    // that another thread may show it later.
    virtual void setPhase(const char* /*phase*/) {}
    // The search found a better layout, on `sheets` master plates, in its
    // stage `stage` (a literal); heard on the thread that runs the search.
    // Cancelled, the search returns the best layout found by then.
    virtual void improved(int /*sheets*/, const char* /*stage*/) {}
};

// Passes on only the user's cancel of another sink: for work on a helper
// thread, which watches for the cancel but leaves the bar to the calling
// thread.
class CancelWatch : public ProgressSink {
public:
    explicit CancelWatch(const ProgressSink* watched) : watched_(watched) {}
    void setMax(float) override {}
    void setValue(int) override {}
    bool cancelled() const override { return watched_ != nullptr && watched_->cancelled(); }

private:
    const ProgressSink* watched_;
};

// True when the run has a sink and it was cancelled.
inline bool Cancelled(const ProgressSink* progress) {
    return progress != nullptr && progress->cancelled();
}

} // namespace korvan
