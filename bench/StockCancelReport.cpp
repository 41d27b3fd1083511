// korvan_stock_cancel_report: how soon the stock planner stops once the user
// cancels, in every phase of the plan, on large jobs.
//
//   korvan_stock_cancel_report [MOMENTS]
//
// Each job is planned once to the end, noting when each phase starts; then
// again and again with a cancel at MOMENTS (default 10) moments spread over
// that time. Prints per job the phases with their times, and per phase the
// longest wait from a cancel to the planner's return. A cancel is a moment
// in time, so the wait includes whatever the planner does between two looks
// at the cancel; the window shows the cancel at once and drops the result.
#include "engine/fewest/StockPlan.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace korvan;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

struct Job {
    const char* what;
    PlateTable plates;
    StockList stock;
};

PlateTable RandomPlates(unsigned seed, int rows, int quantity, int minY, int maxY, int minX,
                        int maxX) {
    std::mt19937 random(seed);
    auto draw = [&](int low, int high) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(low, high)(random));
    };
    PlateTable plates;
    for (int row = 0; row < rows; ++row) {
        plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(quantity));
        plates.set(row, PlateTable::YSize, draw(minY, maxY));
        plates.set(row, PlateTable::XSize, draw(minX, maxX));
    }
    return plates;
}

StockList FiveSizes(std::optional<int> largeQuantity = std::nullopt) {
    return {{"standard", std::nullopt, 2440, 1220, 30},
            {"large", largeQuantity, 2800, 2070, 52},
            {"wide", std::nullopt, 3050, 1530, 44},
            {"small", std::nullopt, 1220, 1220, 16},
            {"long", std::nullopt, 3660, 1220, 43}};
}

// Forty sizes of board a workshop might buy, of differing cost per area.
StockList ManySizes() {
    StockList stock;
    std::mt19937 random(3);
    for (int k = 0; k < 40; ++k) {
        const int length = std::uniform_int_distribution<int>(1500, 3660)(random);
        const int width = std::uniform_int_distribution<int>(1000, 2070)(random);
        const double perM2 = std::uniform_real_distribution<double>(9, 12)(random);
        stock.push_back({"board " + std::to_string(k + 1), std::nullopt, length, width,
                         perM2 * length * width / 1e6});
    }
    return stock;
}

std::vector<Job> Jobs() {
    return {
        {"10000 pieces of 40 sizes, 5 kinds", RandomPlates(5, 40, 250, 100, 1200, 80, 600),
         FiveSizes()},
        {"10000 small pieces of 40 sizes, 5 kinds", RandomPlates(9, 40, 250, 60, 300, 50, 250),
         FiveSizes()},
        {"200 pieces of 40 sizes, 5 kinds", RandomPlates(7, 40, 5, 100, 1200, 80, 900),
         FiveSizes()},
        {"2000 pieces of 40 sizes, 40 kinds", RandomPlates(11, 40, 50, 100, 1200, 80, 900),
         ManySizes()},
        {"4000 pieces of 40 sizes, 3 large sheets only",
         RandomPlates(13, 40, 100, 100, 1200, 80, 900), FiveSizes(3)},
    };
}

// Notes when each phase starts and, when given a moment, says cancelled
// from then on.
class Watch : public ProgressSink {
public:
    explicit Watch(std::optional<Clock::time_point> cancelAt) : cancelAt_(cancelAt) {}
    void setMax(float) override {}
    void setValue(int) override {}
    void setPhase(const char* phase) override {
        if (phases.empty() || phases.back().first != phase)
            phases.push_back({phase, Clock::now()});
    }
    bool cancelled() const override { return cancelAt_ && Clock::now() >= *cancelAt_; }

    // The phase under way at `moment`.
    std::string phaseAt(Clock::time_point moment) const {
        std::string at = "(before the first phase)";
        for (const auto& [name, start] : phases)
            if (start <= moment)
                at = name;
        return at;
    }

    std::vector<std::pair<std::string, Clock::time_point>> phases;

private:
    std::optional<Clock::time_point> cancelAt_;
};

const char* StatusName(StockStatus status) {
    switch (status) {
    case StockStatus::NothingToDo:
        return "nothing to do";
    case StockStatus::Complete:
        return "complete";
    case StockStatus::Refused:
        return "refused";
    case StockStatus::NotEnoughStock:
        return "not enough stock";
    case StockStatus::Cancelled:
        return "cancelled";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv) {
    const int moments = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::map<std::string, double> longest; // per phase, over all jobs
    for (const Job& job : Jobs()) {
        const ProcessInput input{job.plates, "1", "1", "4", true};
        auto layout = std::make_unique<Layout>();
        Watch whole(std::nullopt);
        const Clock::time_point start = Clock::now();
        const StockResult result = PlanOnStock(input, job.stock, *layout, {}, &whole);
        const Clock::duration total = Clock::now() - start;
        std::printf("%s: %s, %d sheets, %.2f s\n", job.what, StatusName(result.status),
                    layout->SheetCount, Seconds(total));
        for (const auto& [name, phaseStart] : whole.phases)
            std::printf("  %6.2f s  %s\n", Seconds(phaseStart - start), name.c_str());
        double jobLongest = 0;
        for (int m = 0; m < moments; ++m) {
            auto cancelled = std::make_unique<Layout>();
            const Clock::time_point begin = Clock::now();
            const Clock::time_point at = begin + total * (m + 1) / (moments + 1);
            Watch watch(at);
            const StockResult stopped = PlanOnStock(input, job.stock, *cancelled, {}, &watch);
            const Clock::time_point end = Clock::now();
            if (end < at)
                continue; // ended before the cancel: nothing to wait for
            const double wait = Seconds(end - at);
            const std::string phase = watch.phaseAt(at);
            longest[phase] = std::max(longest[phase], wait);
            jobLongest = std::max(jobLongest, wait);
            if (stopped.status != StockStatus::Complete && stopped.status != StockStatus::Cancelled)
                std::printf("  a cancel at %.2f s ended %s\n", Seconds(at - begin),
                            StatusName(stopped.status));
        }
        std::printf("  longest wait after a cancel: %.3f s\n", jobLongest);
    }
    std::printf("Longest wait after a cancel, per phase:\n");
    for (const auto& [phase, wait] : longest)
        std::printf("  %.3f s  %s\n", wait, phase.c_str());
    return 0;
}
