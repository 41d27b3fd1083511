#include "ProgressReport.h"

#include <ostream>
#include <utility>

namespace korvan::cli {

ProgressReport::ProgressReport(std::ostream& err, std::string what)
    : err_(err), what_(std::move(what)), start_(std::chrono::steady_clock::now()) {}

ProgressReport::~ProgressReport() {
    if (shownTenth_ >= 0)
        err_ << what_ << ": done\n";
}

void ProgressReport::setMax(float max) {
    max_ = max;
}

void ProgressReport::setValue(int value) {
    if (max_ <= 0 || std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1))
        return;
    const int tenth = static_cast<int>(10.0f * static_cast<float>(value) / max_);
    if (tenth <= shownTenth_ || tenth >= 10)
        return;
    shownTenth_ = tenth;
    err_ << what_ << ": " << tenth * 10 << '%';
    if (phase_ != nullptr)
        err_ << " (" << phase_ << ')';
    err_ << '\n';
}

void ProgressReport::setPhase(const char* phase) {
    phase_ = phase;
}

} // namespace korvan::cli
