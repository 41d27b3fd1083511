// The stock planner's progress and the user's cancel: the bar runs once from
// 0 to 100 over every phase, and a cancel stops whichever phase runs.
#include "EngineTestSupport.h"
#include "engine/fewest/StockPlan.h"
#include "support/StockCheck.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace korvan {
namespace {

using namespace test;

// Records the bar and the phases; cancels when the phase `at` begins.
class PhaseSink : public ProgressSink {
public:
    explicit PhaseSink(std::string at = {}) : at_(std::move(at)) {}

    void setMax(float max) override { maxima.push_back(max); }
    void setValue(int value) override {
        values.push_back(value);
        movedAfterCancel = movedAfterCancel || (cancelled_ && value > valueAtCancel);
    }
    void setPhase(const char* phase) override {
        phases.emplace_back(phase);
        if (!at_.empty() && phase == at_ && !cancelled_) {
            valueAtCancel = values.empty() ? 0 : values.back();
            cancelled_ = true;
        }
    }
    // Asked from the search's threads too.
    bool cancelled() const override { return cancelled_; }

    std::vector<float> maxima;
    std::vector<int> values;
    std::vector<std::string> phases;
    int valueAtCancel = 0;
    bool movedAfterCancel = false;

private:
    std::string at_;
    std::atomic<bool> cancelled_{false};
};

StockSheet Board(const char* name, int length, int width, double cost,
                 std::optional<int> quantity = std::nullopt) {
    return {name, quantity, length, width, cost};
}

struct Job {
    const char* what;
    PlateTable plates;
    StockList stock;
};

// Every phase has work to do: a search on each kind that holds the job, a
// sheet that goes to cheaper stock, sheets that merge; the second job runs
// out of its one large board with the plain greedy plan.
std::vector<Job> Jobs() {
    return {{"three kinds, one limited",
             Plates({{7, 800, 600}, {5, 1300, 400}, {9, 350, 270}, {3, 2000, 900}}),
             {Board("A", 2440, 1220, 31), Board("B", 2800, 2070, 52, 2), Board("C", 3050, 1530, 44),
              Board("D", 1000, 1000, 5)}},
            {"the only board a long piece fits",
             Plates({{1, 100, 950}, {20, 330, 330}}),
             {Board("large", 1000, 1000, 0.5, 1), Board("small", 350, 350, 1, 20)}}};
}

const FewestSheetsOptions Quick{1};

// Uncancelled, the bar runs once from 0 to 100 on one scale and every phase
// is named; both jobs meet every phase there is.
TEST(StockPlanProgress, RunsOnceFromNoneToAllThroughEveryPhase) {
    std::vector<std::string> met;
    for (const Job& job : Jobs()) {
        const ProcessInput input{job.plates, "1", "1", "4", true};
        auto layout = std::make_unique<Layout>();
        PhaseSink sink;
        ASSERT_EQ(PlanOnStock(input, job.stock, *layout, Quick, &sink).status,
                  StockStatus::Complete)
            << job.what;
        ExpectSoundOnStock(*layout, input, job.stock);
        EXPECT_EQ(sink.maxima, std::vector<float>{100}) << job.what;
        ASSERT_FALSE(sink.values.empty()) << job.what;
        EXPECT_EQ(sink.values.front(), 0) << job.what;
        EXPECT_EQ(sink.values.back(), 100) << job.what;
        EXPECT_TRUE(std::is_sorted(sink.values.begin(), sink.values.end())) << job.what;
        for (const std::string& phase : sink.phases)
            if (std::find(met.begin(), met.end(), phase) == met.end())
                met.push_back(phase);
    }
    EXPECT_EQ(met,
              (std::vector<std::string>{"the greedy plan", "the fewest-sheets search on each kind",
                                        "offers to cheaper stock", "merging sheets",
                                        "the greedy plan, scarce pieces first"}));
}

// A cancel at the start of any phase stops that phase before it fills a
// sheet, and no later phase begins. Before the greedy plan holds every piece
// nothing is planned and the layout stays; after, the plan so far is used
// and marked as stopped early.
TEST(StockPlanProgress, CancelStopsEveryPhase) {
    for (const Job& job : Jobs()) {
        const ProcessInput input{job.plates, "1", "1", "4", true};
        PhaseSink whole;
        auto layout = std::make_unique<Layout>();
        const StockResult uncancelled = PlanOnStock(input, job.stock, *layout, Quick, &whole);
        ASSERT_EQ(uncancelled.status, StockStatus::Complete);
        EXPECT_FALSE(uncancelled.stoppedEarly);
        for (std::size_t p = 0; p < whole.phases.size(); ++p) {
            const std::string& phase = whole.phases[p];
            if (std::find(whole.phases.begin(), whole.phases.begin() + static_cast<long>(p),
                          phase) != whole.phases.begin() + static_cast<long>(p))
                continue; // cancelled at its first start already
            const std::string what = std::string(job.what) + ", cancelled at " + phase;
            PhaseSink sink(phase);
            auto cancelled = std::make_unique<Layout>();
            cancelled->SheetCount = 7; // stands for the last layout
            const StockResult result = PlanOnStock(input, job.stock, *cancelled, Quick, &sink);
            EXPECT_EQ(sink.phases,
                      std::vector<std::string>(whole.phases.begin(),
                                               whole.phases.begin() + static_cast<long>(p) + 1))
                << what;
            EXPECT_FALSE(sink.movedAfterCancel) << what;
            if (phase.starts_with("the greedy plan")) {
                EXPECT_EQ(result.status, StockStatus::Cancelled) << what;
                EXPECT_EQ(cancelled->SheetCount, 7) << what;
                continue;
            }
            ASSERT_EQ(result.status, StockStatus::Complete) << what;
            ExpectSoundOnStock(*cancelled, input, job.stock);
            EXPECT_TRUE(result.stoppedEarly) << what;
            EXPECT_TRUE(result.notices.empty()) << what;
        }
    }
}

} // namespace
} // namespace korvan
