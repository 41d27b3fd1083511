#include "EngineTestSupport.h"
#include "engine/cuts/GuillotineCuts.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/SearchRandom.h"
#include "engine/fewest/StockPlan.h"
#include "support/CutReplayCheck.h"
#include "support/CutStyleCheck.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace korvan {
namespace {

using namespace test;

// 5 to 30 sizes, one to six of each, from strips to most of the master plate.
PlateTable Job(SearchRandom& random, int height, int width) {
    PlateTable plates;
    const int rows = 5 + random.below(26);
    for (int row = 0; row < rows; ++row) {
        plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(1 + random.below(6)));
        plates.set(row, PlateTable::YSize,
                   static_cast<std::int16_t>(20 + random.below(height * 2 / 3)));
        plates.set(row, PlateTable::XSize,
                   static_cast<std::int16_t>(20 + random.below(width * 2 / 3)));
    }
    return plates;
}

std::string StyleName(const CutStyle& style) {
    const char* first[] = {"any", "along-height", "along-width"};
    return "stages " + (style.stages == 0 ? std::string("any") : std::to_string(style.stages)) +
           ", first cut " + first[static_cast<int>(style.firstCut)] + ", trim " +
           std::to_string(style.trim);
}

// Every style on generated jobs: the layout passes the layout check for the
// style, and its cut list passes the replay of CheckCutsKeepStyle, which
// numbers the stages on its own.
TEST(CutStyle, EveryLayoutKeepsItsStyleOnGeneratedJobs) {
    const CutStyle styles[] = {
        {2, FirstCut::Any, 0},          {3, FirstCut::Any, 0},
        {2, FirstCut::AlongHeight, 0},  {3, FirstCut::AlongWidth, 12},
        {2, FirstCut::AlongWidth, 7.5}, {0, FirstCut::AlongHeight, 3},
        {0, FirstCut::Any, 10},         {3, FirstCut::AlongHeight, 2},
        {0, FirstCut::AlongWidth, 0}, // the classic layout may stay, cut the way asked for
    };
    SearchRandom random(3);
    for (int run = 0; run < 54; ++run) {
        const CutStyle& style = styles[run % std::size(styles)];
        const int height = 600 + random.below(2000);
        const int width = 600 + random.below(2000);
        const int kerf = random.below(7);
        const ProcessInput input{Job(random, height - 30, width - 30), std::to_string(height),
                                 std::to_string(width), std::to_string(kerf), random.below(2) == 0};
        SCOPED_TRACE("run " + std::to_string(run) + ", " + StyleName(style) + ", kerf " +
                     std::to_string(kerf));
        auto layout = std::make_unique<Layout>();
        const ProcessResult result = ProcessFewestSheets(input, *layout, {1, false, style});
        ASSERT_EQ(result.status, ProcessStatus::Complete);
        EXPECT_TRUE(result.notices.empty()) << result.notices.front();
        const auto fault = CheckLayout(*layout, input.plates, kerf, input.rotatable, style);
        EXPECT_FALSE(fault) << *fault;
        const auto replay = CheckCutsReproducePieces(*layout, kerf);
        EXPECT_FALSE(replay) << *replay;
        const auto keeps = CheckCutsKeepStyle(*layout, kerf, style);
        EXPECT_FALSE(keeps) << *keeps;
        EXPECT_EQ(layout->cutStyle, style);
    }
}

// Two to twelve sizes of one to six pieces, 60 to 1200 mm, on 2440 x 1220.
PlateTable SmallPieces(SearchRandom& random) {
    PlateTable plates;
    const int rows = 2 + random.below(11);
    for (int row = 0; row < rows; ++row) {
        plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(1 + random.below(6)));
        plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(80 + random.below(1121)));
        plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(60 + random.below(741)));
    }
    return plates;
}

// With a stage limit and the first cut left open, the layout is never beaten
// by one direction asked for: not on master plates, and with as many, not on
// the offcut of the last one, cut in the order the cut list gives.
TEST(CutStyle, OpenFirstCutIsNoWorseThanEitherDirection) {
    SearchRandom random(121);
    for (int run = 0; run < 16; ++run) {
        const int stages = 2 + run % 2;
        const ProcessInput input{SmallPieces(random), "2440", "1220", "4", random.below(3) != 0};
        SCOPED_TRACE("run " + std::to_string(run) + ", stages " + std::to_string(stages));
        auto open = std::make_unique<Layout>();
        ASSERT_EQ(ProcessFewestSheets(input, *open, {1, false, {stages, FirstCut::Any, 0}}).status,
                  ProcessStatus::Complete);
        for (const FirstCut first : {FirstCut::AlongWidth, FirstCut::AlongHeight}) {
            auto forced = std::make_unique<Layout>();
            ASSERT_EQ(ProcessFewestSheets(input, *forced, {1, false, {stages, first, 0}}).status,
                      ProcessStatus::Complete);
            ASSERT_LE(open->SheetCount, forced->SheetCount);
            if (open->SheetCount == forced->SheetCount) {
                const SheetRows last = open->sheets().back();
                const SheetRows forcedLast = forced->sheets().back();
                EXPECT_GE(AreaOf(LargestOffcut(*open, last, 4).value_or(Rect{})),
                          AreaOf(LargestOffcut(*forced, forcedLast, 4).value_or(Rect{})));
            }
        }
    }
}

// A fractional cutting thickness: the pieces lie whole mm apart and each cut
// takes the whole gap, up to a millimetre wider than the blade; the replay
// of the style check follows the cut finder there.
TEST(CutStyle, FractionalThicknessKeepsTheStyle) {
    PlateTable plates;
    const int rows[][3] = {{2, 1263, 1117}, {4, 603, 603}, {1, 470, 925}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            plates.set(r, c, static_cast<std::int16_t>(rows[r][c]));
    for (const CutStyle& style : {CutStyle{}, CutStyle{2, FirstCut::AlongWidth, 0},
                                  CutStyle{3, FirstCut::AlongHeight, 2.5}}) {
        SCOPED_TRACE(StyleName(style));
        auto layout = std::make_unique<Layout>();
        ASSERT_EQ(
            ProcessFewestSheets({plates, "2816", "1350", "9.9", false}, *layout, {1, false, style})
                .status,
            ProcessStatus::Complete);
        const auto fault = CheckLayout(*layout, plates, 9.9, false, style);
        EXPECT_FALSE(fault) << *fault;
        const auto replay = CheckCutsReproducePieces(*layout, 9.9);
        EXPECT_FALSE(replay) << *replay;
        const auto keeps = CheckCutsKeepStyle(*layout, 9.9, style);
        EXPECT_FALSE(keeps) << *keeps;
    }
}

// The same on stock, each sheet at its own size less the trim.
TEST(CutStyle, StockPlanKeepsTheStyle) {
    const StockList stock{{"small", std::nullopt, 900, 1300, 10}, {"large", 3, 2440, 1220, 30}};
    SearchRandom random(5);
    for (const CutStyle& style :
         {CutStyle{2, FirstCut::AlongWidth, 10}, CutStyle{3, FirstCut::Any, 4}}) {
        const ProcessInput input{Job(random, 800, 800), "1", "1", "3", true};
        SCOPED_TRACE(StyleName(style));
        auto layout = std::make_unique<Layout>();
        ASSERT_EQ(PlanOnStock(input, stock, *layout, {1, false, style}).status,
                  StockStatus::Complete);
        const auto fault = CheckLayout(*layout, input.plates, 3, true, style);
        EXPECT_FALSE(fault) << *fault;
        const auto keeps = CheckCutsKeepStyle(*layout, 3, style);
        EXPECT_FALSE(keeps) << *keeps;
    }
}

// A layout by hand on 100 x 100, kerf 0: rows in the stage-1 strips.
std::unique_ptr<Layout> HandLayout(const std::vector<PieceRow>& rows, double trim = 0) {
    auto layout = std::make_unique<Layout>();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int row = static_cast<int>(k);
        layout->pieces.set(row, PieceTable::XPosition, static_cast<std::int16_t>(rows[k].x));
        layout->pieces.set(row, PieceTable::YPosition, static_cast<std::int16_t>(rows[k].y));
        layout->pieces.set(row, PieceTable::XSize, static_cast<std::int16_t>(rows[k].xSize));
        layout->pieces.set(row, PieceTable::YSize, static_cast<std::int16_t>(rows[k].ySize));
    }
    layout->SheetCount = 1;
    layout->masterWidth = layout->masterHeight = 100;
    layout->cutStyle.trim = trim;
    return layout;
}

// The stages a layout needs, by the layout check and by the replay of its
// cut list, and the faults each finds.
TEST(CutStyle, StagesDirectionAndTrimOfHandMadeLayouts) {
    const PlateTable plates =
        Plates({{1, 40, 60}, {1, 40, 30}, {1, 30, 10}, {1, 60, 50}, {1, 20, 50}});
    // Two rows across the plate (stage 1 horizontal), pieces side by side in
    // each (stage 2, the shorter ones trimmed): two stages across first; along
    // the height no cut runs across the plate, so stage 1 has none and three
    // follow.
    const std::vector<PieceRow> rows{
        {0, 0, 60, 40}, {60, 0, 30, 40}, {90, 0, 10, 30}, {0, 40, 50, 60}, {50, 40, 50, 20}};
    const auto layout = HandLayout(rows);
    const CutStyle twoAcross{2, FirstCut::AlongWidth, 0};
    const CutStyle twoAlong{2, FirstCut::AlongHeight, 0};
    const CutStyle threeAlong{3, FirstCut::AlongHeight, 0};
    EXPECT_EQ(CheckLayout(*layout, plates, 0, false, twoAcross), std::nullopt);
    EXPECT_EQ(CheckLayout(*layout, plates, 0, false, {2, FirstCut::Any, 0}), std::nullopt);
    EXPECT_EQ(CheckLayout(*layout, plates, 0, false, twoAlong),
              "master plate 1: the pieces need 3 stages of cuts with the first cuts along the "
              "height, at most 2 are allowed");
    EXPECT_EQ(CheckLayout(*layout, plates, 0, false, threeAlong), std::nullopt);
    // Pieces 2 mm apart with a blade of 3: no cut between them.
    EXPECT_EQ(CutStagesNeeded({{0, 0, 50, 50}, {52, 0, 48, 50}}, {0, 0, 100, 50}, true, 3),
              std::nullopt);

    // The cut finder follows the style the layout records; the replay agrees.
    layout->cutStyle = twoAcross;
    EXPECT_EQ(CheckCutsKeepStyle(*layout, 0, twoAcross), std::nullopt);
    layout->cutStyle = {0, FirstCut::AlongHeight, 0};
    EXPECT_EQ(CheckCutsKeepStyle(*layout, 0, twoAlong), "master plate 1: 3 stages, more than 2");

    // A trim: pieces 5 mm from every edge, the first at (5, 5).
    const auto trimmed = HandLayout({{5, 5, 60, 40}, {65, 5, 30, 40}, {5, 45, 50, 50}}, 5);
    const PlateTable three = Plates({{1, 40, 60}, {1, 40, 30}, {1, 50, 50}});
    EXPECT_EQ(CheckLayout(*trimmed, three, 0, false, {0, FirstCut::Any, 5}), std::nullopt);
    EXPECT_EQ(CheckLayout(*trimmed, three, 0, false, {0, FirstCut::Any, 6}),
              "master plate 1: a piece 60 x 40 at (5, 5) lies closer than the trim of 6 mm to an "
              "edge");
    EXPECT_EQ(CheckCutsKeepStyle(*trimmed, 0, {0, FirstCut::Any, 6}),
              "master plate 1: piece 0 lies within the trim");
}

// A piece that fits the master plate but not within the trim is refused as
// too big, and the layout is kept.
TEST(CutStyle, PieceBeyondTheTrimIsTooBig) {
    const ProcessInput input{Plates({{1, 1000, 500}}), "1000", "1000", "4", false};
    Layout layout;
    const ProcessResult result =
        ProcessFewestSheets(input, layout, {1, false, {0, FirstCut::Any, 1}});
    EXPECT_EQ(result.status, ProcessStatus::TooBig);
    EXPECT_FALSE(layout.processed());
}

} // namespace
} // namespace korvan
