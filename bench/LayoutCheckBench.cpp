// The layout check on 10000 pieces of 1 x 1 on one master plate of 32767 x
// 32767: in one row, as the fewest-sheets search lays them out (a straight
// cut frees each one), and in a square grid. The counter peak_rss_mb is the
// program's peak memory so far; the check's memory should stay linear in the
// pieces.
#include "engine/fewest/LayoutCheck.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {

using namespace korvan;

constexpr int Pieces = 10000;

std::unique_ptr<Layout> OnePlate(int columns, int kerf) {
    auto layout = std::make_unique<Layout>();
    for (int row = 0; row < Pieces; ++row) {
        layout->pieces.set(row, PieceTable::XPosition,
                           static_cast<std::int16_t>(row % columns * (1 + kerf)));
        layout->pieces.set(row, PieceTable::YPosition,
                           static_cast<std::int16_t>(row / columns * (1 + kerf)));
        layout->pieces.set(row, PieceTable::XSize, 1);
        layout->pieces.set(row, PieceTable::YSize, 1);
    }
    layout->SheetCount = 1;
    layout->masterHeight = 32767;
    layout->masterWidth = 32767;
    return layout;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void CheckLayoutOfOnes(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    const int kerf = static_cast<int>(state.range(1));
    const auto layout = OnePlate(columns, kerf);
    PlateTable plates;
    plates.set(0, PlateTable::Quantity, Pieces);
    plates.set(0, PlateTable::YSize, 1);
    plates.set(0, PlateTable::XSize, 1);
    for (auto _ : state) {
        const auto fault = CheckLayout(*layout, plates, kerf, false);
        if (fault)
            state.SkipWithError(fault->c_str());
    }
    state.counters["peak_rss_mb"] = PeakMegabytes();
}

BENCHMARK(CheckLayoutOfOnes)
    ->ArgNames({"columns", "kerf"})
    ->Args({Pieces, 0})
    ->Args({100, 4})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
