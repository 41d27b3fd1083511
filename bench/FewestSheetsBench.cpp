// The fewest-sheets engine end to end (PROCESS's checks, the classic layout,
// the search and the layout check) on generated plate lists: 100 pieces of
// distinct sizes and 10000 pieces of 100 sizes on 2440 x 1220 with cutting
// thickness 4 and rotation, at the default effort and at effort 1.
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/SearchRandom.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace korvan;

PlateTable Plates(int rows, int quantity) {
    SearchRandom random(2440);
    PlateTable plates;
    for (int row = 0; row < rows; ++row) {
        plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(quantity));
        plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(50 + random.below(1150)));
        plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(50 + random.below(950)));
    }
    return plates;
}

void FewestSheets(benchmark::State& state) {
    const PlateTable plates = Plates(100, static_cast<int>(state.range(0)) / 100);
    const int effort = static_cast<int>(state.range(1));
    auto layout = std::make_unique<Layout>();
    for (auto _ : state) {
        ProcessFewestSheets({plates, "1220", "2440", "4", true}, *layout, {effort, true});
        benchmark::DoNotOptimize(layout->SheetCount);
    }
    state.counters["sheets"] = layout->SheetCount;
}

BENCHMARK(FewestSheets)
    ->ArgNames({"pieces", "effort"})
    ->Args({100, DefaultEffort})
    ->Args({100, 1})
    ->Args({10000, DefaultEffort})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
