#pragma once

#include "engine/ProgressSink.h"

#include <chrono>
#include <iosfwd>
#include <string>

namespace korvan::cli {

// Progress of a long run on standard error: nothing during the first second,
// then a line at every further tenth of the work, with the phase the run is
// in when it names one, and a last line when the run ends. What is shown
// never changes what is computed.
class ProgressReport : public ProgressSink {
public:
    ProgressReport(std::ostream& err, std::string what);
    ~ProgressReport() override;

    void setMax(float max) override;
    void setValue(int value) override;
    void setPhase(const char* phase) override;

private:
    std::ostream& err_;
    std::string what_;
    std::chrono::steady_clock::time_point start_;
    float max_ = 0;
    int shownTenth_ = -1;
    const char* phase_ = nullptr;
};

} // namespace korvan::cli
