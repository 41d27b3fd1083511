#include "EngineTestSupport.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/SearchRandom.h"
#include "engine/fewest/SheetProblem.h"
#include "engine/fewest/StockPlan.h"
#include "support/SawReplay.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace korvan {
namespace {

using namespace test;

// Panel-saw blades with a fraction, as workshops have them.
const char* const Blades[] = {"3.2", "4.4", "3.5"};

// A workshop's job: 10 to 25 sizes, one to six of each, from narrow strips
// to half the master plate, some as wide as it.
PlateTable Job(SearchRandom& random, int height, int width) {
    PlateTable plates;
    const int rows = 10 + random.below(16);
    for (int row = 0; row < rows; ++row) {
        const bool fullWidth = random.below(6) == 0;
        plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(1 + random.below(6)));
        plates.set(row, PlateTable::YSize,
                   static_cast<std::int16_t>(30 + random.below(height / 2 - 30)));
        plates.set(
            row, PlateTable::XSize,
            static_cast<std::int16_t>(fullWidth ? width : 30 + random.below(width / 2 - 30)));
    }
    return plates;
}

const int Stocks[][2] = {{2440, 1220}, {1220, 2440}, {2800, 2070}, {1995, 300}};

// The grid is the blade's: whole mm, tenths or hundredths; the master plate
// is rounded down to it, every size grown by the blade in grid units.
TEST(RealBlade, TheGridIsTheBlades) {
    const struct {
        double kerf;
        int grid;
    } blades[] = {{0, 1}, {4, 1}, {4.4, 10}, {3.3, 10}, {3.25, 100}, {0.05, 100}, {3.175, 0}};
    for (const auto& b : blades)
        EXPECT_EQ(BladeGrid(b.kerf), b.grid) << b.kerf;

    const SheetProblem problem =
        MakeSheetProblem(Plates({{2, 195, 300}}), 1995.37, 300, 4.4, false, {}, {0, {}, 2.5});
    EXPECT_EQ(problem.grid, 10);
    EXPECT_EQ(problem.kerf, 44);
    EXPECT_EQ(problem.sheetHeight, 19953 - 2 * 30 + 44); // the trim rounded up to 3 mm
    EXPECT_EQ(problem.sheetWidth, 3000 - 2 * 30 + 44);
    ASSERT_EQ(problem.types.size(), 1u);
    EXPECT_EQ(problem.types[0].height, 1950 + 44);
    EXPECT_EQ(problem.plateSize(problem.types[0].width), 300);
}

// A blade finer than a hundredth is refused, and the layout stays as it was.
TEST(RealBlade, FinerThanAHundredthIsRefused) {
    const ProcessInput input{Plates({{2, 195, 300}}), "1995", "300", "3.175", false};
    const StockList stock{{"board", std::nullopt, 2440, 1220, 30}};
    auto layout = std::make_unique<Layout>();
    layout->SheetCount = 7;
    const ProcessResult fewest = ProcessFewestSheets(input, *layout, {1, false});
    EXPECT_EQ(fewest.status, ProcessStatus::Refused);
    EXPECT_EQ(fewest.message, BladeTooFine(3.175));
    const StockResult planned = PlanOnStock(input, stock, *layout, {1, false});
    EXPECT_EQ(planned.status, StockStatus::Refused);
    EXPECT_EQ(planned.message, BladeTooFine(3.175));
    EXPECT_EQ(layout->SheetCount, 7);
}

namespace {

// The layout holds every piece apart by the blade, and its cut list replayed
// with that blade takes every piece out at its place and size.
void ExpectCutAsPlanned(const Layout& layout, const ProcessInput& input) {
    const double kerf = std::stod(input.CutThickness);
    const auto fault = CheckLayout(layout, input.plates, kerf, input.rotatable);
    EXPECT_FALSE(fault) << *fault;
    const auto replay = SawReplay(layout, kerf).checkAll();
    EXPECT_FALSE(replay) << *replay;
}

} // namespace

// The fewest-sheets layout, planned with the blade as it is: its cut list
// replayed with that blade takes every piece out at its place and size.
TEST(RealBlade, FewestSheetsLayoutsReplayWithTheRealBlade) {
    SearchRandom random(44);
    for (int run = 0; run < 12; ++run) {
        const auto& stock = Stocks[run % 4];
        const char* blade = Blades[run % 3];
        const ProcessInput input{Job(random, stock[0], stock[1]), std::to_string(stock[0]),
                                 std::to_string(stock[1]), blade, random.below(2) == 0};
        SCOPED_TRACE("run " + std::to_string(run) + ", blade " + blade);
        auto layout = std::make_unique<Layout>();
        ASSERT_EQ(ProcessFewestSheets(input, *layout, {1, false}).status, ProcessStatus::Complete);
        ExpectCutAsPlanned(*layout, input);
    }
}

// The same on stock: each master plate at its own size.
TEST(RealBlade, StockPlansReplayWithTheRealBlade) {
    const StockList stock{{"board", std::nullopt, 2440, 1220, 30},
                          {"large", 2, 2800, 2070, 52},
                          {"offcut", 1, 900, 610, 0}};
    SearchRandom random(45);
    for (int run = 0; run < 9; ++run) {
        const char* blade = Blades[run % 3];
        const ProcessInput input{Job(random, 2440, 1220), "1", "1", blade, random.below(2) == 0};
        SCOPED_TRACE("run " + std::to_string(run) + ", blade " + blade);
        auto layout = std::make_unique<Layout>();
        ASSERT_EQ(PlanOnStock(input, stock, *layout, {1, false}).status, StockStatus::Complete);
        ExpectCutAsPlanned(*layout, input);
    }
}

// PROCESS after fewest sheets or a stock plan makes a layout of its own: none
// of the exact places, the stock or the cutting style of the layout before
// stays with it (the preview would draw the shelves where fewest sheets put
// them and the cut list would cut there).
TEST(RealBlade, ProcessAfterwardsKeepsNothingOfTheLayoutBefore) {
    const ProcessInput input{Plates({{10, 190, 290}}), "1995", "300", "4.4", false};
    auto fresh = std::make_unique<Layout>();
    ASSERT_EQ(Process(input, *fresh).status, ProcessStatus::Complete);
    auto layout = std::make_unique<Layout>();
    ASSERT_EQ(ProcessFewestSheets(input, *layout, {1, false, {0, {}, 3}}).status,
              ProcessStatus::Complete);
    ASSERT_FALSE(layout->exactPlaces.empty());
    ASSERT_EQ(Process(input, *layout).status, ProcessStatus::Complete);
    EXPECT_EQ(*layout, *fresh);
    const StockList stock{{"board", std::nullopt, 2440, 1220, 30}};
    ASSERT_EQ(PlanOnStock(input, stock, *layout, {1, false}).status, StockStatus::Complete);
    ASSERT_FALSE(layout->stock.empty());
    ASSERT_EQ(Process(input, *layout).status, ProcessStatus::Complete);
    EXPECT_EQ(*layout, *fresh);
}

// PROCESS rounds its positions to whole mm, so with such a blade neighbours
// often lie closer together than the blade: a cut list there would tell the
// saw to cut where the layout does not mean. Each master plate either has a
// cut list that the real blade replays exactly, or none, and then the layout
// check finds pieces closer together than the blade. Both happen.
TEST(RealBlade, ClassicLayoutsReplayOrHaveNoCutList) {
    SearchRandom random(46);
    int replayed = 0;
    int refused = 0;
    for (int run = 0; run < 60; ++run) {
        const auto& stock = Stocks[run % 4];
        const char* blade = Blades[run % 3];
        const ProcessInput input{Job(random, stock[0], stock[1]), std::to_string(stock[0]),
                                 std::to_string(stock[1]), blade, random.below(2) == 0};
        SCOPED_TRACE("run " + std::to_string(run) + ", blade " + blade);
        auto layout = std::make_unique<Layout>();
        ASSERT_EQ(Process(input, *layout).status, ProcessStatus::Complete);
        const double kerf = std::stod(blade);
        int sheet = 0;
        for (const SheetRows& rows : layout->sheets()) {
            ++sheet;
            if (FindGuillotineCuts(*layout, rows, kerf)) {
                const auto replay = SawReplay(*layout, kerf).check(rows, sheet);
                EXPECT_FALSE(replay) << *replay;
                ++replayed;
                continue;
            }
            ++refused;
            Layout alone = *layout;
            alone.pieces.clear();
            for (int row = 0; row < rows.pieceCount; ++row)
                for (int column = 0; column < PieceTable::Columns; ++column)
                    alone.pieces.set(row, column, layout->pieces.at(rows.firstRow + row, column));
            alone.SheetCount = 1;
            alone.stock.clear();
            const auto fault = CheckLayout(alone, PlateTable{}, kerf, true);
            ASSERT_TRUE(fault);
            const bool apart =
                fault->find("closer than the cutting thickness") != std::string::npos;
            const bool outside = fault->find("is not inside") != std::string::npos;
            EXPECT_TRUE(apart || outside) << *fault;
        }
    }
    EXPECT_GT(replayed, 10) << refused;
    EXPECT_GT(refused, 100) << replayed;
}

} // namespace
} // namespace korvan
