#include "engine/classic/Process.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace korvan {
namespace {

using namespace test;

const PlateTable WorkedExample = Plates({{1, 800, 500}, {2, 390, 300}, {3, 400, 1000}});

// A layout that a run must either replace completely or leave alone.
std::unique_ptr<Layout> EarlierLayout() {
    auto layout = std::make_unique<Layout>();
    layout->pieces.set(0, PieceTable::XSize, 10);
    layout->pieces.set(0, PieceTable::YSize, 20);
    layout->SheetCount = 1;
    layout->masterHeight = 100;
    layout->masterWidth = 200;
    return layout;
}

TEST(Process, CompleteRunReplacesTheLayout) {
    auto layout = EarlierLayout();
    const ProcessResult result =
        Process({WorkedExample, "1500mm", " 1000", "5", false}, *layout, nullptr);
    EXPECT_EQ(result.status, ProcessStatus::Complete);
    EXPECT_FALSE(result.message);
    EXPECT_EQ(layout->SheetCount, 2);
    EXPECT_EQ(layout->masterHeight, 1500);
    EXPECT_EQ(layout->masterWidth, 1000);
    EXPECT_EQ(ListOf(layout->pieces), (std::vector<PieceRow>{{0, 0, 500, 800},
                                                             {505, 0, 300, 390},
                                                             {505, 395, 300, 390},
                                                             {0, 805, 1000, 400},
                                                             {0, 0, 1000, 400},
                                                             {0, 405, 1000, 400}}));

    // A smaller list afterwards leaves nothing of the larger layout behind.
    Process({Plates({{1, 100, 200}}), "1500", "1000", "5", false}, *layout);
    PieceTable expected;
    expected.set(0, PieceTable::XSize, 200);
    expected.set(0, PieceTable::YSize, 100);
    EXPECT_EQ(layout->pieces, expected);
}

TEST(Process, WorkspaceRunUsesItsSettingsAndSwitch) {
    auto workspace = std::make_unique<Workspace>();
    workspace->plates = Plates({{1, 1200, 800}, {4, 300, 200}, {2, 500, 450}});
    workspace->settings.MasterHeight = std::string("1500");
    workspace->settings.MasterWidth = std::string("1000");
    workspace->settings.CutThickness = std::string("5");
    workspace->rotatable = true;
    EXPECT_EQ(Process(*workspace).status, ProcessStatus::Complete);
    EXPECT_EQ(workspace->layout.SheetCount, 2);
    EXPECT_EQ(RowOf(workspace->layout.pieces, 6), (PieceRow{0, 505, 200, 300}));
}

TEST(Process, EmptyPlateListGivesOneEmptyMasterPlate) {
    auto layout = EarlierLayout();
    EXPECT_EQ(Process({Plates({{0, 300, 200}}), "1500", "1000", "5", false}, *layout).status,
              ProcessStatus::Complete);
    EXPECT_EQ(layout->SheetCount, 1);
    EXPECT_EQ(layout->pieces, PieceTable{});
}

// Runs that stop leave the earlier layout and the progress bar exactly as they were.
TEST(Process, StoppedRunsKeepTheLastLayout) {
    PlateTable tooMany = Plates({{5000, 100, 100}, {0, 100, 0}, {5001, 200, 200}});
    PlateTable fullList;
    for (int row = 0; row < PlateTable::Rows; ++row) {
        fullList.set(row, PlateTable::Quantity, 100);
        fullList.set(row, PlateTable::YSize, 10);
        fullList.set(row, PlateTable::XSize, 10);
    }
    struct Case {
        const char* name;
        PlateTable plates;
        std::string height, width, kerf;
        ProcessStatus status;
        std::string message;
    };
    const Case cases[] = {
        {"row 0 ends the list at once", Plates({{1, 0, 100}}), "1500", "1000", "5",
         ProcessStatus::NothingToDo, ""},
        {"a plate larger than an empty master plate, after a partial layout",
         Plates({{1, 100, 100}, {1, 1600, 1200}}), "1500", "1000", "5", ProcessStatus::TooBig,
         TooBigMessage},
        {"width that is not a number", WorkedExample, "1500", "abc", "5", ProcessStatus::TooBig,
         TooBigMessage},
        {"no X size", Plates({{1, 100, 100}, {0, 100, 0}, {2, 300, 0}}), "1500", "1000", "5",
         ProcessStatus::Refused, "The X size of plate row 3 must be more than 0."},
        {"negative X size", Plates({{-1, 100, -5}}), "1500", "1000", "5", ProcessStatus::Refused,
         "The X size of plate row 1 must be more than 0."},
        {"negative Y size", Plates({{1, 100, 100}, {2, -300, 50}}), "1500", "1000", "5",
         ProcessStatus::Refused, "The Y size of plate row 2 must not be negative."},
        {"too many pieces", tooMany, "1500", "1000", "5", ProcessStatus::Refused,
         "The plate list gives 10001 plates; at most 10000 plates can be processed."},
        {"101 rows of 100", fullList, "1500", "1000", "5", ProcessStatus::Refused,
         "The plate list gives 10100 plates; at most 10000 plates can be processed."},
        {"height beyond the positions", WorkedExample, "32763", "1000", "5", ProcessStatus::Refused,
         "The master plate height with the cutting thickness added is above 32767 mm."},
        {"width beyond the positions", WorkedExample, "1500", "32767", "0.5",
         ProcessStatus::Refused,
         "The master plate width with the cutting thickness added is above 32767 mm."},
        {"negative kerf", WorkedExample, "1500", "1000", "-1", ProcessStatus::Refused,
         "The cutting thickness must not be negative."},
    };
    for (const Case& c : cases) {
        auto layout = EarlierLayout();
        RecordingProgress progress;
        const ProcessResult result =
            Process({c.plates, c.height, c.width, c.kerf, true}, *layout, &progress);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.message.value_or(UserMessage{""}), UserMessage{c.message}) << c.name;
        EXPECT_EQ(*layout, *EarlierLayout()) << c.name;
        if (c.status != ProcessStatus::TooBig) {
            EXPECT_TRUE(progress.calls.empty()) << c.name;
        }
    }
}

TEST(Process, LimitsThatStillProcess) {
    struct Case {
        const char* name;
        PlateTable plates;
        std::string height, width, kerf;
    };
    const Case cases[] = {
        {"quantity 0 rows with no size add nothing", Plates({{0, 100, 0}, {1, 100, 100}}), "1500",
         "1000", "5"},
        {"exactly 10000 pieces", Plates({{10000, 100, 100}}), "1500", "1000", "5"},
        {"sizes right at the limit", Plates({{2, 100, 100}}), "32762", "32767", "0"},
    };
    for (const Case& c : cases) {
        auto layout = std::make_unique<Layout>();
        EXPECT_EQ(Process({c.plates, c.height, c.width, c.kerf, false}, *layout).status,
                  ProcessStatus::Complete)
            << c.name;
    }
}

} // namespace
} // namespace korvan
