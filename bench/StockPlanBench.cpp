// The stock planner end to end on generated plate lists: 100 pieces of
// distinct sizes and 10000 pieces of 100 sizes (cutting thickness 4,
// rotation) on five board sizes, with no stage limit and in two stages, on the
// boards alone and with six free offcuts of an earlier job beside them.
#include "engine/fewest/SearchRandom.h"
#include "engine/fewest/StockPlan.h"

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

StockList Stock(bool offcuts) {
    StockList stock{{"A", std::nullopt, 2440, 1220, 31},
                    {"B", std::nullopt, 2800, 2070, 52},
                    {"C", std::nullopt, 3050, 1530, 44},
                    {"D", 4, 2070, 1000, 18},
                    {"E", std::nullopt, 1220, 1220, 14}};
    if (offcuts) {
        const int sizes[][2] = {{2440, 400}, {1200, 800}, {900, 600},
                                {2070, 300}, {700, 700},  {1530, 500}};
        for (const auto& [length, width] : sizes)
            stock.push_back({"offcut " + std::to_string(stock.size() - 4), 1, length, width, 0});
    }
    return stock;
}

// `pieces`, then the stage limit (0: any number) and whether free offcuts
// stand beside the boards.
void PlanOnStock(benchmark::State& state) {
    const PlateTable plates = Plates(100, static_cast<int>(state.range(0)) / 100);
    const StockList stock = Stock(state.range(2) != 0);
    const CutStyle style{static_cast<int>(state.range(1)), FirstCut::Any, 0};
    auto layout = std::make_unique<Layout>();
    for (auto _ : state) {
        PlanOnStock({plates, "1", "1", "4", true}, stock, *layout, {DefaultEffort, true, style});
        benchmark::DoNotOptimize(layout->SheetCount);
    }
    double cost = 0;
    for (const SheetStock& sheet : layout->stock)
        cost += sheet.cost;
    state.counters["cost"] = cost;
    state.counters["sheets"] = layout->SheetCount;
}

BENCHMARK(PlanOnStock)
    ->ArgNames({"pieces", "stages", "offcuts"})
    ->Args({100, 0, 0})
    ->Args({100, 2, 0})
    ->Args({100, 0, 1})
    ->Args({10000, 0, 0})
    ->Args({10000, 2, 0})
    ->Args({10000, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
