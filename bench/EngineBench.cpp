// Layout engine against the literal method on the same plate list, and the
// engine's growth from 2000 to 10000 pieces. Machine speed drifts, so the
// figures that matter are the ratios printed at the end.

#include "LiteralPlacement.h"
#include "engine/ExpandPlates.h"
#include "engine/Placement.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace korvan;

constexpr int PlateTypes = 40;
constexpr PlacementSettings Stock{1220, 2440, 4, true};

// 40 plate types of mixed sizes, the same for every piece count.
PlateTable MixOf(int pieces) {
    std::mt19937 random(1220);
    std::uniform_int_distribution<int> width(80, 1200);
    std::uniform_int_distribution<int> height(80, 800);
    PlateTable plates;
    for (int row = 0; row < PlateTypes; ++row) {
        plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(pieces / PlateTypes));
        plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(height(random)));
        plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(width(random)));
    }
    return plates;
}

void BM_Engine(benchmark::State& state) {
    const PlateTable plates = MixOf(static_cast<int>(state.range(0)));
    auto storage = std::make_unique<PlacementStorage>();
    int sheets = 0;
    for (auto _ : state) {
        ExpandPlates(plates, storage->pieces);
        sheets = PlacePieces(*storage, Stock).SheetCount;
        benchmark::DoNotOptimize(storage->pieces);
    }
    state.counters["sheets"] = sheets;
}
BENCHMARK(BM_Engine)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Literal(benchmark::State& state) {
    const PlateTable plates = MixOf(static_cast<int>(state.range(0)));
    auto pieces = std::make_unique<PieceTable>();
    int sheets = 0;
    for (auto _ : state) {
        sheets = literal::Process(plates, *pieces, Stock.masterHeight, Stock.masterWidth,
                                  Stock.kerf, Stock.rotatable)
                     .SheetCount;
        benchmark::DoNotOptimize(*pieces);
    }
    state.counters["sheets"] = sheets;
}
BENCHMARK(BM_Literal)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Passes the runs on to the console and keeps each one's seconds per
// iteration, to print the ratios once all have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds_[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        ratio("literal / engine at 2000 pieces (goal at least 1000)",
              "BM_Literal/2000/iterations:1", "BM_Engine/2000");
        ratio("engine 10000 / engine 2000 pieces (goal at most 10)", "BM_Engine/10000",
              "BM_Engine/2000");
    }

private:
    void ratio(const char* label, const std::string& over, const std::string& under) {
        const auto a = seconds_.find(over);
        const auto b = seconds_.find(under);
        if (a != seconds_.end() && b != seconds_.end() && b->second > 0)
            std::printf("%s: %.1f\n", label, a->second / b->second);
    }

    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
