#pragma once

namespace korvan {

// Receives the progress of PROCESS the way a progress bar with minimum 0 takes
// it. The window's bar follows it; batch runs pass nothing.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void setMax(float max) = 0;
    virtual void setValue(int value) = 0;
};

} // namespace korvan
