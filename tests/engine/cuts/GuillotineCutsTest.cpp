#include "engine/cuts/GuillotineCuts.h"

#include "EngineTestSupport.h"
#include "engine/classic/Process.h"
#include "support/CutReplayCheck.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace korvan {
namespace {

using namespace test;
using D = CutDirection;

std::unique_ptr<Layout> Processed(const PlateTable& plates, const std::string& height,
                                  const std::string& width, const std::string& kerf,
                                  bool rotatable) {
    auto layout = std::make_unique<Layout>();
    const ProcessResult result = Process({plates, height, width, kerf, rotatable}, *layout);
    EXPECT_EQ(result.status, ProcessStatus::Complete);
    return layout;
}

// Worked example 1, master plate 1: 500 x 800 at (0, 0), 300 x 390 at (505, 0)
// and (505, 395), 1000 x 400 at (0, 805), on 1000 x 1500 with 5 mm kerf.
TEST(GuillotineCuts, CutsAcrossThePlateFirstThenWithinEachStrip) {
    const auto layout = Processed(Plates({{1, 800, 500}, {2, 390, 300}, {3, 400, 1000}}), "1500",
                                  "1000", "5", false);
    const auto cuts = FindGuillotineCuts(*layout, layout->sheets().front(), 5);
    ASSERT_TRUE(cuts);
    const std::vector<Cut> expected{
        {1, D::Horizontal, {0, 0, 1000, 1500}, 800, 5, {}},
        {1, D::Horizontal, {0, 805, 1000, 695}, 400, 5, {3}},
        {2, D::Vertical, {0, 0, 1000, 800}, 500, 5, {0}, 2},
        {2, D::Vertical, {505, 0, 495, 800}, 300, 5, {}, 2},
        {3, D::Horizontal, {505, 0, 300, 800}, 390, 5, {1}, 3},
        {3, D::Horizontal, {505, 395, 300, 405}, 390, 5, {2}, 3},
    };
    EXPECT_EQ(cuts->cuts, expected);
    EXPECT_EQ(cuts->stages, 3);
    EXPECT_EQ(cuts->length(), 1000 + 1000 + 800 + 800 + 300 + 300);
    const std::vector<Rect> offcuts{{0, 1210, 1000, 290}, {810, 0, 190, 800}, {505, 790, 300, 10}};
    EXPECT_EQ(cuts->offcuts, offcuts);
}

TEST(GuillotineCuts, EdgeCases) {
    // A piece the size of the master plate needs no cut; an empty master plate
    // is one offcut; the last cut between two pieces frees both.
    const auto whole = FindGuillotineCuts({0, 0, 100, 50}, {{0, {0, 0, 100, 50}}}, 3);
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->cuts.empty());
    EXPECT_TRUE(whole->offcuts.empty());

    const auto empty = FindGuillotineCuts({0, 0, 100, 50}, {}, 3);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->offcuts, (std::vector<Rect>{{0, 0, 100, 50}}));

    const auto pair =
        FindGuillotineCuts({0, 0, 100, 50}, {{0, {0, 0, 100, 20}}, {1, {0, 23, 100, 27}}}, 3);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->cuts, (std::vector<Cut>{{1, D::Horizontal, {0, 0, 100, 50}, 20, 3, {0, 1}}}));

    // A blade with a fraction takes its own thickness, never the whole gap:
    // the gap of its size takes one cut, a wider one leaves a strip of 0.5
    // that the blade trims off the first piece on a cut of its own, and a
    // narrower one takes no cut.
    const Rect plate{0, 0, 100, 50};
    const auto exact =
        FindGuillotineCuts(plate, {{0, {0, 0, 100, 20}}, {1, {0, 22.5, 100, 27.5}}}, 2.5);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->cuts, (std::vector<Cut>{{1, D::Horizontal, plate, 20, 2.5, {0, 1}}}));
    const auto wider =
        FindGuillotineCuts(plate, {{0, {0, 0, 100, 20}}, {1, {0, 23, 100, 27}}}, 2.5);
    ASSERT_TRUE(wider);
    EXPECT_EQ(wider->cuts, (std::vector<Cut>{{1, D::Horizontal, plate, 20.5, 2.5, {1}},
                                             {2, D::Horizontal, {0, 0, 100, 20.5}, 20, 2.5, {0}}}));
    EXPECT_FALSE(FindGuillotineCuts(plate, {{0, {0, 0, 100, 20}}, {1, {0, 22, 100, 28}}}, 2.5));

    // A master plate with no cut across it is first cut the other way.
    const auto columns =
        FindGuillotineCuts({0, 0, 100, 50}, {{0, {0, 0, 40, 50}}, {1, {43, 0, 57, 50}}}, 3);
    ASSERT_TRUE(columns);
    EXPECT_EQ(columns->cuts, (std::vector<Cut>{{1, D::Vertical, {0, 0, 100, 50}, 40, 3, {0, 1}}}));

    // Four pieces turning around a hole: no edge-to-edge cut separates them.
    const std::vector<PlacedArea> pinwheel{
        {0, {0, 0, 60, 40}}, {1, {60, 0, 40, 60}}, {2, {40, 60, 60, 40}}, {3, {0, 40, 40, 60}}};
    EXPECT_FALSE(FindGuillotineCuts({0, 0, 100, 100}, pinwheel, 0));
}

// Cuts go only where the blade fits whole (5 mm here); a strip of waste
// thinner than the blade is trimmed with the blade running past the part's
// edge, never by a thinner cut.
TEST(GuillotineCuts, NeverCutsThinnerThanTheBlade) {
    const Rect sheet{0, 0, 100, 50};
    struct Case {
        const char* name;
        std::vector<PlacedArea> pieces;
        std::vector<Cut> cuts;
    };
    const Case cases[] = {
        {"touching spans across: the other way first",
         {{0, {0, 0, 50, 25}}, {1, {0, 30, 50, 20}}, {2, {55, 0, 45, 20}}, {3, {55, 25, 40, 15}}},
         {{1, D::Vertical, sheet, 50, 5, {}},
          {2, D::Horizontal, {0, 0, 50, 50}, 25, 5, {0, 1}, 2},
          {2, D::Horizontal, {55, 0, 45, 50}, 20, 5, {2}, 2},
          {2, D::Horizontal, {55, 25, 45, 25}, 15, 5, {}, 2},
          {3, D::Vertical, {55, 25, 45, 15}, 40, 5, {3}, 3, true}}},
        {"a strip thinner than the blade before a piece",
         {{0, {0, 0, 100, 20}}, {1, {3, 25, 97, 25}}},
         {{1, D::Horizontal, sheet, 20, 5, {0}},
          {2, D::Vertical, {0, 25, 100, 25}, -2, 5, {1}, 2, true}}},
        {"a gap wider than the blade, narrower than two",
         {{0, {0, 0, 100, 20}}, {1, {0, 28, 100, 22}}},
         {{1, D::Horizontal, sheet, 23, 5, {1}}, {2, D::Horizontal, {0, 0, 100, 23}, 20, 5, {0}}}},
        {"a gap of two blades and more",
         {{0, {0, 0, 100, 20}}, {1, {0, 32, 100, 18}}},
         {{1, D::Horizontal, sheet, 20, 5, {0}}, {1, D::Horizontal, {0, 25, 100, 25}, 2, 5, {1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cuts = FindGuillotineCuts(sheet, c.pieces, 5);
        ASSERT_TRUE(cuts);
        EXPECT_EQ(cuts->cuts, c.cuts);
    }
    // Pieces 2 mm apart where every cut must pass between them.
    EXPECT_FALSE(FindGuillotineCuts(sheet, {{0, {0, 0, 100, 20}}, {1, {0, 22, 100, 28}}}, 5));
}

// A master plate size with a fraction leaves a strip of waste at the far edge
// that is no whole number of millimetres; a whole-mm blade takes its own
// thickness there all the same, and what it leaves is an offcut.
TEST(GuillotineCuts, WholeMillimetreBladeAtAFractionalEdge) {
    struct Case {
        const char* name;
        double height;
        std::vector<Cut> cuts;
        double offcut; // the height of the strip left below the blade, 0 for none
    };
    const Case cases[] = {
        {"strip 0.3 mm wider than the blade",
         25.3,
         {{1, D::Horizontal, {0, 0, 100, 25.3}, 20, 5, {0}, 1, true}},
         0.3},
        {"strip 0.4 mm thinner than the blade: it runs past the edge",
         24.6,
         {{1, D::Horizontal, {0, 0, 100, 24.6}, 20, 5, {0}, 1, true}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect sheet{0, 0, 100, c.height};
        const auto cuts = FindGuillotineCuts(sheet, {{0, {0, 0, 100, 20}}}, 5);
        ASSERT_TRUE(cuts);
        EXPECT_EQ(cuts->cuts, c.cuts);
        ASSERT_EQ(cuts->offcuts.size(), c.offcut > 0 ? 1u : 0u);
        if (c.offcut > 0) {
            EXPECT_EQ(cuts->offcuts[0].y, 25);
            EXPECT_NEAR(cuts->offcuts[0].ySize, c.offcut, 1e-9);
        }
        const auto parts = ReplayCuts(sheet, cuts->cuts, 5);
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->size(), 1 + cuts->offcuts.size());
    }
}

TEST(GuillotineCuts, ReplayCutsWithTheBladeOfTheCuttingThickness) {
    const Rect sheet{0, 0, 100, 50};
    const auto replay = [&](const Cut& cut, double kerf) { return ReplayCuts(sheet, {cut}, kerf); };
    // Through no whole part, missing the part, stating another thickness.
    EXPECT_FALSE(replay({1, D::Horizontal, {0, 0, 100, 40}, 10, 3, {}}, 3));
    EXPECT_FALSE(replay({1, D::Horizontal, sheet, 50, 3, {}}, 3));
    EXPECT_FALSE(replay({1, D::Horizontal, sheet, -3, 3, {}}, 3));
    EXPECT_FALSE(replay({1, D::Vertical, sheet, 40, 0, {}}, 3));
    EXPECT_FALSE(replay({1, D::Vertical, sheet, 40, 3, {}}, 4));
    // A blade with a fraction is no less the blade: a cut stating the gap
    // that whole-mm rounding left is refused.
    EXPECT_FALSE(replay({1, D::Vertical, sheet, 40, 2, {}}, 2.5));
    EXPECT_FALSE(replay({1, D::Vertical, sheet, 40, 3, {}}, 2.5));

    const struct {
        Cut cut;
        double kerf;
        std::vector<Rect> parts;
    } cases[] = {
        {{1, D::Vertical, sheet, 40, 3, {}}, 3, {{0, 0, 40, 50}, {43, 0, 57, 50}}},
        // Trims: the blade runs past the far or the near edge.
        {{1, D::Horizontal, sheet, 48, 3, {}}, 3, {{0, 0, 100, 48}}},
        {{1, D::Horizontal, sheet, -1, 3, {}}, 3, {{0, 2, 100, 48}}},
        {{1, D::Vertical, sheet, 40, 2.5, {}}, 2.5, {{0, 0, 40, 50}, {42.5, 0, 57.5, 50}}},
    };
    for (const auto& c : cases) {
        const auto parts = replay(c.cut, c.kerf);
        ASSERT_TRUE(parts) << c.cut.position;
        EXPECT_EQ(*parts, c.parts) << c.cut.position;
    }
}

TEST(GuillotineCuts, ReplayGivesThePiecesOfTheWorkedExamples) {
    const auto one = Processed(Plates({{1, 800, 500}, {2, 390, 300}, {3, 400, 1000}}), "1500",
                               "1000", "5", false);
    EXPECT_EQ(CheckCutsReproducePieces(*one, 5), std::nullopt);
    const auto two = Processed(Plates({{1, 1200, 800}, {4, 300, 200}, {2, 500, 450}}), "1500",
                               "1000", "5", true);
    EXPECT_EQ(CheckCutsReproducePieces(*two, 5), std::nullopt);
}

// Real stock sizes, pieces as wide or high as the sheet, fractional kerfs that
// make positions round, many repeated sizes, with and without rotation. With
// a fractional kerf PROCESS's whole-mm places may lie closer together than the
// blade; such a master plate has no cuts (RealBladeTest looks at why), any
// other comes apart into exactly its pieces.
TEST(GuillotineCuts, ReplayGivesThePiecesOfGeneratedLayouts) {
    std::mt19937 random(13);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    const char* stocks[][2] = {
        {"2440", "1220"}, {"1220", "2440"}, {"2800", "2070"}, {"1500", "1000"}};
    const char* kerfs[] = {"0", "3", "4", "10", "2.5", "3.3"};
    for (int run = 0; run < 300; ++run) {
        const auto& stock = stocks[pick(0, 3)];
        const std::string kerf = kerfs[pick(0, 5)];
        const int height = std::stoi(stock[0]);
        const int width = std::stoi(stock[1]);
        PlateTable plates;
        const int types = pick(1, 12);
        for (int row = 0; row < types; ++row) {
            const bool full = pick(0, 5) == 0;
            plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(pick(1, 15)));
            plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(pick(30, height / 2)));
            plates.set(row, PlateTable::XSize,
                       static_cast<std::int16_t>(full ? width : pick(30, width / 2)));
        }
        auto layout = std::make_unique<Layout>();
        const auto status =
            Process({plates, stock[0], stock[1], kerf, pick(0, 1) == 1}, *layout).status;
        ASSERT_EQ(status, ProcessStatus::Complete) << "run " << run;
        const auto problem = CheckCutsReproducePieces(*layout, std::stod(kerf));
        const bool rounded = kerf.find('.') != std::string::npos && problem &&
                             problem->ends_with("no edge-to-edge cuts found");
        EXPECT_TRUE(!problem || rounded) << "run " << run << ", kerf " << kerf << ": " << *problem;
    }
}

// One master plate of width x height holding the given pieces.
std::unique_ptr<Layout> OneSheet(double width, double height, const std::vector<Rect>& pieces) {
    auto layout = std::make_unique<Layout>();
    for (int row = 0; row < static_cast<int>(pieces.size()); ++row) {
        const Rect& r = pieces[static_cast<std::size_t>(row)];
        const int values[] = {int(r.x), int(r.y), int(r.xSize), int(r.ySize)};
        for (int column = 0; column < PieceTable::Columns; ++column)
            layout->pieces.set(row, column, static_cast<std::int16_t>(values[column]));
    }
    layout->SheetCount = 1;
    layout->masterWidth = width;
    layout->masterHeight = height;
    return layout;
}

// The largest offcut is the largest rectangle edge-to-edge cuts free whole,
// in whichever order frees it; the cut list then has it among its offcuts.
// Each expected offcut is worked out by hand from the sketch in its name.
TEST(GuillotineCuts, LargestOffcutComesOffWhole) {
    struct Case {
        const char* name;
        double width;
        double height;
        double kerf;
        std::vector<Rect> pieces;
        std::optional<Rect> offcut;
    };
    const Case cases[] = {
        // Cutting along the piece's long side first leaves the whole height.
        {"tall piece: vertical cut first",
         1068,
         826,
         0,
         {{0, 0, 405, 551}},
         Rect{405, 0, 663, 826}},
        {"wide piece: horizontal cut first",
         1068,
         826,
         0,
         {{0, 0, 551, 405}},
         Rect{0, 405, 1068, 421}},
        {"empty master plate", 100, 50, 3, {}, Rect{0, 0, 100, 50}},
        {"piece fills the master plate", 100, 50, 3, {{0, 0, 100, 50}}, std::nullopt},
        // A 60 x 40 above a 30 x 60: beside the lower one 70 x 60 (4200)
        // beats the 40 x 100 strip beside both (4000).
        {"step: horizontal first",
         100,
         100,
         0,
         {{0, 0, 60, 40}, {0, 40, 30, 60}},
         Rect{30, 40, 70, 60}},
        // The lower piece the wider: the 40 x 100 strip beside both beats 60 x 40.
        {"step: vertical first",
         100,
         100,
         0,
         {{0, 0, 40, 40}, {0, 40, 60, 60}},
         Rect{60, 0, 40, 100}},
        // A full-width strip, then beside a narrow piece below it; the blade
        // takes 2 mm after each.
        {"second stage, with kerf",
         100,
         100,
         2,
         {{0, 0, 100, 30}, {0, 32, 20, 68}},
         Rect{22, 32, 78, 68}},
        {"two pieces side by side, with kerf",
         100,
         50,
         2,
         {{0, 0, 40, 50}, {42, 0, 40, 50}},
         Rect{84, 0, 16, 50}},
        // Four pieces around a hole: no straight cut runs across.
        {"pinwheel",
         30,
         30,
         0,
         {{0, 0, 20, 10}, {20, 0, 10, 20}, {10, 20, 20, 10}, {0, 10, 10, 20}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = OneSheet(c.width, c.height, c.pieces);
        const SheetRows sheet{0, static_cast<int>(c.pieces.size())};
        const std::optional<Rect> offcut = LargestOffcut(*layout, sheet, c.kerf);
        EXPECT_EQ(offcut, c.offcut);
        if (!offcut)
            continue;
        const auto cuts = FindGuillotineCuts(*layout, sheet, c.kerf);
        ASSERT_TRUE(cuts);
        EXPECT_NE(std::find(cuts->offcuts.begin(), cuts->offcuts.end(), *offcut),
                  cuts->offcuts.end());
        const auto parts = ReplayCuts({0, 0, c.width, c.height}, cuts->cuts, c.kerf);
        ASSERT_TRUE(parts);
        EXPECT_NE(std::find(parts->begin(), parts->end(), *offcut), parts->end());
    }
}

} // namespace
} // namespace korvan
