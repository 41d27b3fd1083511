// korvan_stock_report: compares the stock planner with what a user gets by
// trying each single stock size with the fewest-sheets search and keeping the
// cheapest, on variable-sized bin packing instances drawn from the ten classic
// classes (ClassicClasses.h) with five bin types each, every sheet costing its
// area. Rotation on, no cutting thickness, sizes scaled by 10 to mm.
//
//   korvan_stock_report [INSTANCES_PER_SIZE [EFFORT]] [--threads N]
//
// The bin types, as generated here: the class's square master plate and four
// more, each side drawn from half the master plate's side up to the side.
// Prints, per class and in all, the stock area of both answers and how much
// less the planner uses, the average per instance, the worst instance, the
// mean and most time per plan, the most memory the program held, and fails
// when a layout does not pass the layout check. --threads N runs every search
// on N threads (default: every core).
#include "ClassicClasses.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/StockPlan.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace korvan;
using namespace korvan::bench;

namespace {

constexpr int Scale = 10;

struct Instance {
    PlateTable plates;
    StockList stock;
};

Instance DrawInstance(SearchRandom& random, int cls, int n) {
    Instance instance;
    std::map<std::pair<int, int>, int> sizes;
    for (int k = 0; k < n; ++k)
        ++sizes[ClassicPiece(random, cls)];
    int row = 0;
    for (const auto& [size, count] : sizes) {
        instance.plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(count));
        instance.plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(size.first * Scale));
        instance.plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(size.second * Scale));
        ++row;
    }
    const int side = ClassicSheetSide(cls);
    for (int t = 0; t < 5; ++t) {
        const int width = t == 0 ? side : bench::Draw(random, {(side + 1) / 2, side});
        const int height = t == 0 ? side : bench::Draw(random, {(side + 1) / 2, side});
        instance.stock.push_back({"bin " + std::to_string(t + 1), std::nullopt, height * Scale,
                                  width * Scale, double(width) * height * Scale * Scale / 1e6});
    }
    return instance;
}

// The cheapest single size with the fewest-sheets search, in m².
double BestSingleSize(const Instance& instance, const FewestSheetsOptions& options) {
    double best = 1e300;
    auto layout = std::make_unique<Layout>();
    for (const StockSheet& bin : instance.stock) {
        const ProcessInput input{instance.plates, std::to_string(bin.length),
                                 std::to_string(bin.width), "0", true};
        if (ProcessFewestSheets(input, *layout, options).status != ProcessStatus::Complete)
            continue; // a piece larger than this size
        best = std::min(best, layout->SheetCount * bin.cost);
    }
    return best;
}

struct Totals {
    double single = 0, stock = 0, percentSum = 0, worst = 1e300;
    int count = 0;
    int worse = 0; // instances where the plan costs more than the best single size
};

} // namespace

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

int main(int argc, char** argv) {
    std::vector<std::string> numbers;
    FewestSheetsOptions options;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--threads" && k + 1 < argc)
            options.threadCount = std::max(1, std::stoi(argv[++k]));
        else
            numbers.push_back(arg);
    }
    const int perSize = !numbers.empty() ? std::stoi(numbers[0]) : 10;
    options.effort = numbers.size() > 1 ? std::stoi(numbers[1]) : DefaultEffort;
    double slowest = 0;
    SearchRandom random(2005);
    Totals all;
    double seconds = 0;
    std::printf("class  single m2  stock m2  below  avg below\n");
    for (int cls = 1; cls <= 10; ++cls) {
        Totals totals;
        for (int n = 20; n <= 100; n += 20)
            for (int k = 0; k < perSize; ++k) {
                const Instance instance = DrawInstance(random, cls, n);
                const double single = BestSingleSize(instance, options);
                const ProcessInput input{instance.plates, "1", "1", "0", true};
                auto layout = std::make_unique<Layout>();
                const auto start = std::chrono::steady_clock::now();
                const StockResult result = PlanOnStock(input, instance.stock, *layout, options);
                const double took =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                seconds += took;
                slowest = std::max(slowest, took);
                if (result.status != StockStatus::Complete ||
                    CheckLayout(*layout, instance.plates, 0, true)) {
                    std::fprintf(stderr, "class %d, %d pieces: no sound plan\n", cls, n);
                    return 1;
                }
                double stock = 0;
                for (const SheetStock& sheet : layout->stock)
                    stock += sheet.cost;
                const double below = 100 * (single - stock) / single;
                for (Totals* t : {&totals, &all}) {
                    t->single += single;
                    t->stock += stock;
                    t->percentSum += below;
                    t->worst = std::min(t->worst, below);
                    t->worse += stock > single * (1 + 1e-9) ? 1 : 0;
                    ++t->count;
                }
            }
        std::printf("%5d  %9.2f  %8.2f  %4.1f%%  %8.1f%%  worst %.1f%%\n", cls, totals.single,
                    totals.stock, 100 * (totals.single - totals.stock) / totals.single,
                    totals.percentSum / totals.count, totals.worst);
    }
    std::printf("all    %9.2f  %8.2f  %4.1f%%  %8.1f%%  worst %.1f%%; %d worse; %.3f s per plan, "
                "most %.3f s; peak %.0f MB\n",
                all.single, all.stock, 100 * (all.single - all.stock) / all.single,
                all.percentSum / all.count, all.worst, all.worse, seconds / all.count, slowest,
                PeakMegabytes());
    return 0;
}
