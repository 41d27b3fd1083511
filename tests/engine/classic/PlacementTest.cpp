#include "EngineRuns.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

using namespace test;

constexpr PlacementSettings Sheet1500x1000{1500, 1000, 5, false};
constexpr PlacementSettings Rotatable1500x1000{1500, 1000, 5, true};

struct LayoutCase {
    const char* name;
    PlateTable plates;
    PlacementSettings settings;
    Outcome expected;
};

// Both the engine and the literal method must give these layouts row by row.
TEST(Placement, KnownLayouts) {
    const LayoutCase cases[] = {
        {"worked example without rotation",
         Plates({{1, 800, 500}, {2, 390, 300}, {3, 400, 1000}}),
         Sheet1500x1000,
         {false,
          2,
          {{0, 0, 500, 800},
           {505, 0, 300, 390},
           {505, 395, 300, 390},
           {0, 805, 1000, 400},
           {0, 0, 1000, 400},
           {0, 405, 1000, 400}}}},
        {"worked example with rotation",
         Plates({{1, 1200, 800}, {4, 300, 200}, {2, 500, 450}}),
         Rotatable1500x1000,
         {false,
          2,
          {{0, 0, 800, 1200},
           {0, 1205, 300, 200},
           {305, 1205, 300, 200},
           {610, 1205, 300, 200},
           {0, 0, 450, 500},
           {455, 0, 450, 500},
           {0, 505, 200, 300}}}},
        {"no piece: one empty master plate",
         Plates({{0, 300, 200}}),
         Sheet1500x1000,
         {false, 1, {}}},
        {"a plate the size of the master plate, then another",
         Plates({{1, 1500, 1000}, {1, 100, 100}}),
         Sheet1500x1000,
         {false, 2, {{0, 0, 1000, 1500}, {0, 0, 100, 100}}}},
        {"six plates side by side and below",
         Plates({{6, 200, 300}}),
         Sheet1500x1000,
         {false,
          1,
          {{0, 0, 300, 200},
           {305, 0, 300, 200},
           {610, 0, 300, 200},
           {0, 205, 300, 200},
           {305, 205, 300, 200},
           {610, 205, 300, 200}}}},
        {"full-width plates stack in strips",
         Plates({{3, 400, 1000}}),
         Sheet1500x1000,
         {false, 1, {{0, 0, 1000, 400}, {0, 405, 1000, 400}, {0, 810, 1000, 400}}}},
        {"alone on an empty master plate and too big as it is: turned",
         Plates({{1, 800, 1200}}),
         Rotatable1500x1000,
         {false, 1, {{0, 0, 800, 1200}}}},
        {"fits only turned, without rotation: too big",
         Plates({{1, 800, 1200}}),
         Sheet1500x1000,
         {true, 1, {}}},
        {"too big either way, with rotation",
         Plates({{1, 1600, 1200}}),
         Rotatable1500x1000,
         {true, 1, {}}},
        {"a master plate of its own for a piece that fits only turned",
         Plates({{1, 1000, 1000}, {2, 900, 1400}}),
         Rotatable1500x1000,
         {false, 3, {{0, 0, 1000, 1000}, {0, 0, 900, 1400}, {0, 0, 900, 1400}}}},
        {"turned on a master plate that already holds a piece",
         Plates({{1, 100, 1000}, {1, 800, 1200}}),
         Rotatable1500x1000,
         {false, 1, {{0, 0, 1000, 100}, {0, 105, 800, 1200}}}},
        {"no width", Plates({{1, 10, 10}}), {1500, 0, 5, false}, {true, 1, {}}},
        {"two 500 wide do not stand side by side with a 5 kerf",
         Plates({{2, 100, 500}}),
         Sheet1500x1000,
         {false, 1, {{0, 0, 500, 100}, {0, 105, 500, 100}}}},
        {"two 495 wide do",
         Plates({{2, 100, 495}}),
         Sheet1500x1000,
         {false, 1, {{0, 0, 495, 100}, {500, 0, 495, 100}}}},
        {"kerf 0: neighbours touch",
         Plates({{4, 750, 500}}),
         {1500, 1000, 0, false},
         {false,
          1,
          {{0, 0, 500, 750}, {500, 0, 500, 750}, {0, 750, 500, 750}, {500, 750, 500, 750}}}},
        {"half-millimetre positions round to even",
         Plates({{3, 100, 300}}),
         {1500, 1000, 2.5, false},
         {false, 1, {{0, 0, 300, 100}, {302, 0, 300, 100}, {605, 0, 300, 100}}}},
    };
    for (const Engine& engine : Engines)
        for (const LayoutCase& c : cases)
            EXPECT_EQ(engine.run(c.plates, c.settings, nullptr, nullptr), c.expected)
                << engine.name << ": " << c.name;
}

TEST(Placement, CompleteTableEndsWithZeroRows) {
    PieceTable table;
    table.set(9, PieceTable::XPosition, 4); // left over from an earlier layout
    RunEngine(Plates({{1, 800, 500}, {2, 390, 300}, {3, 400, 1000}}), Sheet1500x1000, nullptr,
              &table);
    for (int row = 6; row < PieceTable::Rows; ++row)
        for (int c = 0; c < PieceTable::Columns; ++c)
            ASSERT_EQ(table.at(row, c), 0);
}

// The bar starts at n, follows the pieces placed and ends at n with maximum n + 1.
TEST(Placement, ProgressFollowsThePiecesPlaced) {
    using Call = RecordingProgress::Call;
    struct Case {
        const char* name;
        PlateTable plates;
        std::vector<Call> calls;
    };
    const Case cases[] = {
        {"three full-width plates",
         Plates({{3, 400, 1000}}),
         {{true, 3},
          {false, 0},
          {true, 3},
          {false, 1},
          {true, 3},
          {false, 2},
          {true, 3},
          {false, 3},
          {true, 4}}},
        {"no piece", Plates({{0, 400, 1000}}), {{true, 0}, {false, 0}, {true, 1}}},
    };
    for (const Engine& engine : Engines)
        for (const Case& c : cases) {
            RecordingProgress progress;
            engine.run(c.plates, Sheet1500x1000, &progress, nullptr);
            EXPECT_EQ(progress.calls, c.calls) << engine.name << ": " << c.name;
        }
}

} // namespace
} // namespace korvan
