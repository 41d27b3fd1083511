#include "EngineTestSupport.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/SearchRandom.h"
#include "engine/fewest/SheetSearch.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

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

// A sink the user cancels as soon as the search tells of a complete layout,
// and that keeps the first count it was told.
class StopAtFirstLayout : public ProgressSink {
public:
    void setMax(float) override {}
    void setValue(int) override {}
    void improved(int sheets, const char*) override {
        int none = 0;
        told.compare_exchange_strong(none, sheets);
        cancelled_ = true;
    }
    bool cancelled() const override { return cancelled_; }

    std::atomic<int> told{0};

private:
    std::atomic<bool> cancelled_{false};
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
    EXPECT_TRUE(result.stoppedEarly);
    EXPECT_TRUE(result.notices.empty());
}

// 79 furniture-sized pieces of 25 sizes on which the search's first layout
// (10 master plates) already beats PROCESS's (11); the whole search takes
// seconds.
PlateTable FurniturePlates() {
    return Plates({{2, 1040, 560}, {5, 218, 203},  {2, 1128, 609}, {3, 1162, 180}, {2, 1023, 618},
                   {3, 976, 781},  {2, 731, 845},  {5, 1157, 424}, {1, 1169, 277}, {6, 117, 846},
                   {3, 515, 240},  {5, 468, 514},  {6, 1012, 247}, {4, 843, 257},  {2, 183, 804},
                   {1, 912, 498},  {6, 1091, 224}, {3, 543, 566},  {5, 332, 780},  {1, 646, 576},
                   {3, 1084, 130}, {1, 957, 177},  {4, 731, 899},  {2, 839, 506},  {2, 622, 606}});
}

// Stopped once its search tells of a layout, a run hands back that layout or
// a better one, checked in the style asked for, in place of PROCESS's, and
// says that it stopped early; also with a stage limit, whose run searches
// three first-cut directions at once. A run left to end says no such thing.
TEST(CancelledSearch, HandsBackTheBestLayoutSoFar) {
    const PlateTable plates = FurniturePlates();
    const ProcessInput input{plates, "2440", "1220", "4", true};
    auto classic = std::make_unique<Layout>();
    ASSERT_EQ(Process(input, *classic).status, ProcessStatus::Complete);
    for (const CutStyle style : {CutStyle{}, CutStyle{3, FirstCut::Any, 0}}) {
        SCOPED_TRACE(style.stages);
        StopAtFirstLayout sink;
        auto stopped = std::make_unique<Layout>();
        const ProcessResult result =
            ProcessFewestSheets(input, *stopped, {DefaultEffort, true, style}, &sink);
        ASSERT_EQ(result.status, ProcessStatus::Complete);
        EXPECT_TRUE(result.stoppedEarly);
        ASSERT_GT(sink.told.load(), 0);
        EXPECT_LE(stopped->SheetCount, sink.told.load());
        EXPECT_LT(stopped->SheetCount, classic->SheetCount);
        EXPECT_EQ(CheckLayout(*stopped, plates, 4, true, style), std::nullopt);

        const PlateTable few = Plates({{9, 700, 450}, {4, 900, 600}});
        CountingSink uncancelled;
        auto whole = std::make_unique<Layout>();
        EXPECT_FALSE(ProcessFewestSheets({few, "2440", "1220", "4", true}, *whole, {1, true, style},
                                         &uncancelled)
                         .stoppedEarly);
    }
}

// What the window's bar and status line see of one run.
class BarSink : public ProgressSink {
public:
    void setMax(float max) override { maxima.push_back(max); }
    void setValue(int value) override { values.push_back(value); }
    void setPhase(const char* phase) override { phases.emplace_back(phase); }
    void improved(int sheets, const char*) override { improvements.push_back(sheets); }

    std::vector<float> maxima;
    std::vector<int> values;
    std::vector<std::string> phases;
    std::vector<int> improvements;
};

// The bar runs once from 0 to 100 through PROCESS and every stage, never
// back, the status naming each stage; each better layout is heard, the
// last on the layout's master plates.
TEST(SearchProgress, OneBarFromNoneToFullEachStageNamed) {
    const ProcessInput input{MixedPlates(), "1220", "2440", "4", true};
    auto fewest = std::make_unique<Layout>();
    BarSink bar;
    ASSERT_EQ(ProcessFewestSheets(input, *fewest, {1, true}, &bar).status, ProcessStatus::Complete);
    EXPECT_EQ(bar.maxima, std::vector<float>{100});
    ASSERT_FALSE(bar.values.empty());
    EXPECT_EQ(bar.values.front(), 0);
    EXPECT_EQ(bar.values.back(), 100);
    EXPECT_TRUE(std::is_sorted(bar.values.begin(), bar.values.end()));
    for (const char* stage : {"PROCESS", "construction", "ruin and recreate"})
        EXPECT_NE(std::find(bar.phases.begin(), bar.phases.end(), stage), bar.phases.end())
            << stage;
    ASSERT_FALSE(bar.improvements.empty());
    EXPECT_EQ(bar.improvements.back(), fewest->SheetCount);
}

} // namespace
} // namespace korvan
