// The layout engine beside a plain placement that scans the plate sizes once
// per attempt, and beside the literal method, on the same plate lists of 40
// and 100 plate types. Machine speed drifts, so the figures that matter are
// the ratios printed at the end, all from one run.

#include "LiteralPlacement.h"
#include "ScanPlacement.h"
#include "engine/classic/ExpandPlates.h"
#include "engine/classic/Placement.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace korvan;

constexpr PlacementSettings Stock{1220, 2440, 4, true};

// `types` plate types of mixed sizes, `pieces` / `types` plates each; the
// same sizes for every piece count.
PlateTable MixOf(int pieces, int types) {
    std::mt19937 random(1220);
    std::uniform_int_distribution<int> width(80, 1200);
    std::uniform_int_distribution<int> height(80, 800);
    PlateTable plates;
    for (int row = 0; row < types; ++row) {
        plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(pieces / types));
        plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(height(random)));
        plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(width(random)));
    }
    return plates;
}

PlateTable MixOf(const benchmark::State& state) {
    return MixOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void BM_Engine(benchmark::State& state) {
    const PlateTable plates = MixOf(state);
    auto storage = std::make_unique<PlacementStorage>();
    int sheets = 0;
    for (auto _ : state) {
        ExpandPlates(plates, storage->pieces);
        sheets = PlacePieces(*storage, Stock).SheetCount;
        benchmark::DoNotOptimize(storage->pieces);
    }
    state.counters["sheets"] = sheets;
}
BENCHMARK(BM_Engine)
    ->ArgNames({"pieces", "types"})
    ->ArgsProduct({{2000, 10000}, {40, 100}})
    ->Unit(benchmark::kMicrosecond);

void BM_Scan(benchmark::State& state) {
    const PlateTable plates = MixOf(state);
    auto pieces = std::make_unique<PieceTable>();
    auto engine = std::make_unique<PlacementStorage>();
    ExpandPlates(plates, engine->pieces);
    const int engineSheets = PlacePieces(*engine, Stock).SheetCount;
    int sheets = 0;
    for (auto _ : state) {
        sheets = scan::Place(plates, Stock, *pieces).SheetCount;
        benchmark::DoNotOptimize(*pieces);
    }
    if (sheets != engineSheets || *pieces != engine->pieces)
        state.SkipWithError("the scan gave another layout than the engine");
    state.counters["sheets"] = sheets;
}
BENCHMARK(BM_Scan)
    ->ArgNames({"pieces", "types"})
    ->ArgsProduct({{2000, 10000}, {40, 100}})
    ->Unit(benchmark::kMicrosecond);

void BM_Literal(benchmark::State& state) {
    const PlateTable plates = MixOf(state);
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
// Seconds per run: one run each.
BENCHMARK(BM_Literal)
    ->ArgNames({"pieces", "types"})
    ->ArgsProduct({{2000}, {40, 100}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Passes the runs on to the console and keeps each one's CPU seconds per
// iteration (steadier than wall time on a shared machine), to print the
// ratios once all have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds_[run.benchmark_name()] = run.cpu_accumulated_time / run.iterations;
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* types : {"40", "100"}) {
            const std::string at = std::string("/types:") + types;
            std::printf("%s types:\n", types);
            ratio("  engine / scan at 10000 pieces (goal at most 1.5)",
                  "BM_Engine/pieces:10000" + at, "BM_Scan/pieces:10000" + at);
            ratio("  engine / scan at 2000 pieces", "BM_Engine/pieces:2000" + at,
                  "BM_Scan/pieces:2000" + at);
            ratio("  literal / engine at 2000 pieces",
                  "BM_Literal/pieces:2000" + at + "/iterations:1", "BM_Engine/pieces:2000" + at);
            ratio("  engine 10000 / engine 2000 pieces", "BM_Engine/pieces:10000" + at,
                  "BM_Engine/pieces:2000" + at);
        }
    }

private:
    void ratio(const char* label, const std::string& over, const std::string& under) const {
        const auto a = seconds_.find(over);
        const auto b = seconds_.find(under);
        if (a != seconds_.end() && b != seconds_.end() && b->second > 0)
            std::printf("%s: %.2f\n", label, a->second / b->second);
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
