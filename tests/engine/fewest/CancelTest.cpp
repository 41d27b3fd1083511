#include "EngineTestSupport.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/SearchRandom.h"
#include "engine/fewest/SheetSearch.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace korvan {
namespace {

using namespace test;

// A sink the user cancels: at once, or when the search's chains start (the
// status names their stage), and that counts the steps reported after that.
class CancellingSink : public ProgressSink {
public:
    explicit CancellingSink(bool atOnce) : cancelled_(atOnce) {}
    void setMax(float) override {}
    void setPhase(const char* phase) override {
        if (std::string(phase) == "ruin and recreate")
            cancelled_ = true;
    }
    void setValue(int) override { stepsAfterCancel += cancelled_ ? 1 : 0; }
    bool cancelled() const override { return cancelled_; }

    int stepsAfterCancel = 0;

private:
    std::atomic<bool> cancelled_;
};

class CountingSink : public ProgressSink {
public:
    void setMax(float) override {}
    void setValue(int) override { ++steps; }
    int steps = 0;
};

// A list the search works on for many steps before it stops.
PlateTable MixedPlates() {
    SearchRandom random(11);
    PlateTable plates;
    for (int row = 0; row < 40; ++row) {
        plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(1 + random.below(5)));
        plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(200 + random.below(900)));
        plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(200 + random.below(900)));
    }
    return plates;
}

// Cancelled when its chains start, the search takes no step and hands back
// its construction, every piece placed; cancelled before, it places nothing.
TEST(CancelledSearch, StopsBetweenStepsWithWhatItHas) {
    const SheetProblem problem = MakeSheetProblem(MixedPlates(), 1220, 2440, 4, true, {});
    CountingSink counting;
    const auto searched = SearchFewestSheets(problem, {1, false}, &counting);
    ASSERT_GT(counting.steps, 2); // the search proper reports its steps

    CancellingSink atChains(false);
    const auto constructed = SearchFewestSheets(problem, {1, false}, &atChains);
    EXPECT_EQ(atChains.stepsAfterCancel, 0);
    int placed = 0;
    for (const SheetContent& sheet : constructed)
        placed += static_cast<int>(sheet.pieces.size());
    EXPECT_EQ(placed, problem.pieceCount());
    EXPECT_GE(constructed.size(), searched.size());

    CancellingSink atOnce(true);
    EXPECT_TRUE(SearchFewestSheets(problem, {1, true}, &atOnce).empty());
}

// A run cancelled before its search has a layout keeps PROCESS's and says so.
TEST(CancelledSearch, KeepsTheLayoutOfProcess) {
    const PlateTable plates = MixedPlates();
    const ProcessInput input{plates, "1220", "2440", "4", true};
    auto classic = std::make_unique<Layout>();
    ASSERT_EQ(Process(input, *classic).status, ProcessStatus::Complete);
    auto fewest = std::make_unique<Layout>();
    CancellingSink atOnce(true);
    const ProcessResult result = ProcessFewestSheets(input, *fewest, {}, &atOnce);
    ASSERT_EQ(result.status, ProcessStatus::Complete);
    EXPECT_EQ(*fewest, *classic);
    ASSERT_EQ(result.notices.size(), 1u);
    EXPECT_NE(result.notices.front().find("cancelled"), std::string::npos);
}

} // namespace
} // namespace korvan
