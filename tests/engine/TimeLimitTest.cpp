#include "engine/TimeLimit.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace korvan {
namespace {

using namespace std::chrono_literals;

// Records what it is told, and may stand for the user's cancel.
class RecordingSink : public ProgressSink {
public:
    void setMax(float max) override { told += "max " + std::to_string(int(max)) + "; "; }
    void setValue(int value) override { told += "value " + std::to_string(value) + "; "; }
    void setPhase(const char* phase) override { told += std::string(phase) + "; "; }
    void improved(int sheets, const char* stage) override {
        told += std::to_string(sheets) + " sheets in " + stage + "; ";
    }
    bool cancelled() const override { return userCancelled; }

    std::string told;
    bool userCancelled = false;
};

// The run's progress goes on to the sink it wraps, whatever the time.
TEST(TimeLimit, PassesTheProgressOn) {
    RecordingSink sink;
    TimeLimit limit(0s, &sink);
    limit.setMax(100);
    limit.setValue(40);
    limit.setPhase("merging sheets");
    limit.improved(7, "construction");
    EXPECT_EQ(sink.told, "max 100; value 40; merging sheets; 7 sheets in construction; ");
    TimeLimit alone(0s);
    alone.setValue(1); // no sink to pass it on to
}

// Once the time is up the run is cancelled and the limit says it was
// reached; before, only the user's cancel of the wrapped sink stops it, and
// that is no time limit reached.
TEST(TimeLimit, CancelsOnceTheTimeIsUp) {
    RecordingSink sink;
    const TimeLimit over(0s, &sink);
    EXPECT_FALSE(over.reached()); // not until the run asks
    EXPECT_TRUE(over.cancelled());
    EXPECT_TRUE(over.reached());

    const TimeLimit ahead(1h, &sink);
    EXPECT_FALSE(ahead.cancelled());
    sink.userCancelled = true;
    EXPECT_TRUE(ahead.cancelled());
    EXPECT_FALSE(ahead.reached());
}

} // namespace
} // namespace korvan
