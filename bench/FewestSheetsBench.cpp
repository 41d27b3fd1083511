// The fewest-sheets engine end to end (PROCESS's checks, the classic layout,
// the search and the layout check) on generated plate lists: 100 pieces of
// distinct sizes and 10000 pieces of 100 sizes on 2440 x 1220 with cutting
// thickness 4 and rotation, at the default effort and at effort 1; and two
// jobs of 10000 pieces that once blew up: pieces of which no two share a
// master plate (the lower bound meets PROCESS's count, so no search runs) and
// 10000 pieces of 1 x 1 on one master plate of 32767 x 32767. Then dense
// lists of many small pieces (class IV of the classic instances: sides of 1
// to 35 on 100 x 100, no cutting thickness), where the sequence search runs
// when the sheet-by-sheet search stays above the lower bound, and a dense
// list of 400 pieces. The first jobs once more with a 4.4 mm blade beside the
// whole-mm one, end to end and in the strip pricing of the cover alone.
#include "ClassicClasses.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/SearchRandom.h"
#include "engine/fewest/SheetBounds.h"
#include "engine/fewest/StripFill.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <string>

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

// A blade in tenths of a millimetre as typed: 44 is "4.4", 40 is "4".
std::string Blade(std::int64_t tenths) {
    const std::string whole = std::to_string(tenths / 10);
    return tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10);
}

// The jobs of FewestSheets at the default effort with the blade `kerf` (in
// tenths of a millimetre).
void FewestSheetsBlade(benchmark::State& state) {
    const PlateTable plates = Plates(100, static_cast<int>(state.range(0)) / 100);
    const ProcessInput input{plates, "1220", "2440", Blade(state.range(1)), true};
    auto layout = std::make_unique<Layout>();
    for (auto _ : state) {
        ProcessFewestSheets(input, *layout);
        benchmark::DoNotOptimize(layout->SheetCount);
    }
    state.counters["sheets"] = layout->SheetCount;
}

BENCHMARK(FewestSheetsBlade)
    ->ArgNames({"pieces", "kerf10"})
    ->Args({100, 40})
    ->Args({100, 44})
    ->Args({10000, 40})
    ->Args({10000, 44})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The cover's strip pricing (BestStripFill) of the 100 sizes on 2440 x 1220,
// each worth its area, strips along either side, with the blade `kerf` (in
// hundredths of a millimetre: 4, 4.4 and 3.25 mm).
void StripPricing(benchmark::State& state) {
    const double kerf = static_cast<double>(state.range(0)) / 100;
    const SheetProblem problem = MakeSheetProblem(Plates(100, 1), 1220, 2440, kerf, true);
    std::vector<double> values;
    for (const PieceType& t : problem.types)
        values.push_back(static_cast<double>(std::int64_t{t.width} * t.height) /
                         static_cast<double>(problem.sheetArea()));
    const PieceCounts counts = AllPieces(problem);
    for (auto _ : state)
        for (const FirstCut direction : {FirstCut::AlongWidth, FirstCut::AlongHeight})
            benchmark::DoNotOptimize(BestStripFill(problem, counts, values, direction));
}

BENCHMARK(StripPricing)
    ->ArgNames({"kerf100"})
    ->Arg(400)
    ->Arg(440)
    ->Arg(325)
    ->Unit(benchmark::kMillisecond);

// One size, 10000 times: `sizes` are its Y and X size, then the master
// plate's height, width and cutting thickness.
void FewestSheetsOneSize(benchmark::State& state) {
    PlateTable plates;
    plates.set(0, PlateTable::Quantity, 10000);
    plates.set(0, PlateTable::YSize, static_cast<std::int16_t>(state.range(0)));
    plates.set(0, PlateTable::XSize, static_cast<std::int16_t>(state.range(1)));
    const ProcessInput input{plates, std::to_string(state.range(2)), std::to_string(state.range(3)),
                             std::to_string(state.range(4)), true};
    auto layout = std::make_unique<Layout>();
    for (auto _ : state) {
        ProcessFewestSheets(input, *layout);
        benchmark::DoNotOptimize(layout->SheetCount);
    }
    state.counters["sheets"] = layout->SheetCount;
}

BENCHMARK(FewestSheetsOneSize)
    ->ArgNames({"y", "x", "height", "width", "kerf"})
    ->Args({611, 1221, 1220, 2440, 4})
    ->Args({1, 1, 32767, 32767, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A plate list of the sizes (X, Y) and their counts.
PlateTable PlatesOf(const std::map<std::pair<int, int>, int>& sizes) {
    PlateTable plates;
    int row = 0;
    for (const auto& [size, count] : sizes) {
        plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(count));
        plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(size.first));
        plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(size.second));
        ++row;
    }
    return plates;
}

// Fewest sheets on 100 x 100 master plates, no cutting thickness, rotation.
void RunOnClassIVSheets(benchmark::State& state, const PlateTable& plates) {
    const ProcessInput input{plates, "100", "100", "0", true};
    auto layout = std::make_unique<Layout>();
    for (auto _ : state) {
        ProcessFewestSheets(input, *layout);
        benchmark::DoNotOptimize(layout->SheetCount);
    }
    state.counters["sheets"] = layout->SheetCount;
    state.counters["lower"] = LowerBound(MakeSheetProblem(plates, 100, 100, 0, true));
}

// `pieces` of class IV drawn from seed `seed`; PROCESS needs three master
// plates for both lists below, the lower bound is two.
void FewestSheetsDense(benchmark::State& state) {
    SearchRandom random(static_cast<std::uint64_t>(state.range(1)));
    std::map<std::pair<int, int>, int> sizes;
    for (int k = 0; k < state.range(0); ++k)
        ++sizes[bench::ClassicPiece(random, 4)];
    RunOnClassIVSheets(state, PlatesOf(sizes));
}

BENCHMARK(FewestSheetsDense)
    ->ArgNames({"pieces", "seed"})
    ->Args({60, 35}) // 97.5% of two sheets: two found
    ->Args({60, 36}) // 99.3% of two sheets: three, after the sequence search's whole work
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// 100 sizes of class IV, four pieces each, drawn from seed 2: 400 pieces that
// cover 99.0% of 14 master plates and stay on 15, so that the sequence search
// does all its work, which falls with the square of the pieces beyond 100.
void FewestSheetsDenseLarge(benchmark::State& state) {
    SearchRandom random(2);
    std::map<std::pair<int, int>, int> sizes;
    while (sizes.size() < 100)
        sizes[bench::ClassicPiece(random, 4)] = 4;
    RunOnClassIVSheets(state, PlatesOf(sizes));
}

BENCHMARK(FewestSheetsDenseLarge)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
