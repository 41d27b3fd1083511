#include "engine/fewest/FewestSheets.h"

#include "EngineTestSupport.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/Offcut.h"
#include "engine/fewest/SearchRandom.h"
#include "support/CutReplayCheck.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace korvan {
namespace {

using namespace test;

struct EngineRun {
    ProcessResult result;
    std::unique_ptr<Layout> layout = std::make_unique<Layout>();
};

EngineRun Fewest(const ProcessInput& input, FewestSheetsOptions options = {}) {
    EngineRun run;
    run.result = ProcessFewestSheets(input, *run.layout, options);
    return run;
}

EngineRun Classic(const ProcessInput& input) {
    EngineRun run;
    run.result = Process(input, *run.layout);
    return run;
}

void ExpectValid(const EngineRun& run, const ProcessInput& input) {
    const auto fault =
        CheckLayout(*run.layout, input.plates, std::stod(input.CutThickness), input.rotatable);
    EXPECT_FALSE(fault) << *fault;
    // The saw's cut list takes the layout apart into exactly its pieces.
    const auto cuts = CheckCutsReproducePieces(*run.layout, std::stod(input.CutThickness));
    EXPECT_FALSE(cuts) << *cuts;
}

// The flag a release build raises instead of stopping: the search's layout
// failed the check.
void ExpectSearchLayoutsPass(const EngineRun& run) {
    for (const std::string& notice : run.result.notices)
        EXPECT_EQ(notice.find("search made a layout"), std::string::npos) << notice;
}

// Small lists whose fewest master plates are known: each optimum is a lower
// bound (area, or pieces that cannot share) that a layout reaches. Master
// plate 1000 x 1000; rows are (quantity, Y size, X size).
TEST(FewestSheets, ReachesKnownOptima) {
    struct Case {
        const char* name;
        PlateTable plates;
        const char* kerf;
        bool rotatable;
        int optimum;
    };
    const Case cases[] = {
        {"exact tiling", Plates({{1, 1000, 400}, {2, 500, 600}}), "0", false, 1},
        {"exact tiling with kerf", Plates({{1, 800, 396}, {2, 398, 600}, {1, 196, 1000}}), "4",
         false, 1},
        {"one must turn", Plates({{1, 500, 1000}, {1, 1000, 500}}), "0", true, 1},
        {"neither may turn", Plates({{1, 500, 1000}, {1, 1000, 500}}), "0", false, 2},
        {"halves apart by the kerf", Plates({{4, 500, 500}}), "5", false, 4},
        {"quarters", Plates({{4, 500, 500}}), "0", false, 1},
        {"a", Plates({{1, 700, 300}, {2, 500, 700}, {3, 900, 800}}), "0", true, 4},
        {"b", Plates({{2, 800, 100}, {2, 100, 1000}, {2, 900, 100}}), "0", true, 1},
        {"c", Plates({{1, 800, 300}, {2, 1000, 300}, {3, 600, 900}, {2, 400, 800}}), "5", true, 4},
        {"d", Plates({{1, 500, 900}, {3, 300, 700}, {1, 500, 400}, {2, 100, 700}}), "5", true, 2},
        {"e", Plates({{1, 600, 500}, {1, 300, 600}, {3, 500, 200}, {2, 100, 200}}), "0", false, 1},
        {"f", Plates({{3, 300, 500}, {3, 500, 100}}), "5", false, 1},
        {"g", Plates({{2, 800, 800}, {2, 700, 700}, {1, 700, 1000}, {3, 400, 600}}), "0", true, 6},
        {"h", Plates({{3, 700, 500}, {2, 900, 400}}), "5", false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessInput input{c.plates, "1000", "1000", c.kerf, c.rotatable};
        const EngineRun run = Fewest(input, {1, false});
        ASSERT_EQ(run.result.status, ProcessStatus::Complete);
        EXPECT_EQ(run.layout->SheetCount, c.optimum);
        ExpectValid(run, input);
    }
}

// Refusals, the too-big message and the empty list are those of PROCESS (the
// too-big message then names the plates, below), and a refused run keeps the
// earlier layout.
TEST(FewestSheets, LimitsAndMessagesOfProcess) {
    const ProcessInput inputs[] = {
        {Plates({{1, 1200, 800}}), "1500", "1000", "5", true},                      // fits
        {Plates({{1, 1600, 800}}), "1500", "1000", "5", true},                      // too big
        {Plates({{5000, 100, 100}, {5001, 200, 200}}), "1500", "1000", "5", false}, // too many
        {Plates({{1, 100, 100}}), "1500", "1000", "-1", false},                     // negative kerf
        {Plates({{1, 100, 100}}), "40000", "1000", "5", false},                     // too high
        {Plates({{1, 0, 100}}), "1500", "1000", "5", false},                        // nothing to do
        {Plates({{0, 100, 100}}), "1500", "1000", "5", false},                      // no piece
    };
    for (const ProcessInput& input : inputs) {
        EngineRun fewest;
        fewest.layout->SheetCount = 7; // an earlier layout
        fewest.result = ProcessFewestSheets(input, *fewest.layout);
        EngineRun classic;
        classic.layout->SheetCount = 7;
        classic.result = Process(input, *classic.layout);
        EXPECT_EQ(fewest.result.status, classic.result.status);
        ASSERT_EQ(fewest.result.message.has_value(), classic.result.message.has_value());
        if (classic.result.message) {
            EXPECT_TRUE(fewest.result.message->text.starts_with(classic.result.message->text))
                << fewest.result.message->text;
        }
        EXPECT_EQ(*fewest.layout, *classic.layout);
    }
}

// The too-big message names each plate that is too big, by its name or its
// plate rows, and its size; one that fits only turned, which PROCESS does not
// do to start a master plate, is told apart, and so is a piece beyond the
// trim.
TEST(FewestSheets, TooBigNamesThePlates) {
    PartLabels labels;
    labels.names = {"Door", "Lid", ""};
    labels.grain = {Grain::Free, Grain::Fixed, Grain::Free};
    const std::string tooBig = std::string(TooBigMessage) + "\r\n";
    struct Case {
        PlateTable plates;
        bool rotatable;
        const PartLabels* labels;
        CutStyle style;
        std::string message;
    };
    const Case cases[] = {
        {Plates({{2, 400, 300}, {1, 1600, 400}, {1, 1600, 400}}),
         false,
         nullptr,
         {},
         tooBig + "These plates do not fit the master plate of 1500 x 1000 mm (quantity x "
                  "length x width):\r\n  2 x 1600 x 400 mm, plate rows 2 and 3\r\nMake the "
                  "master plate larger or these plates smaller."},
        {Plates({{1, 800, 1200}, {1, 900, 1100}, {2, 300, 300}}),
         true,
         &labels,
         {},
         tooBig + "This plate does not fit the master plate of 1500 x 1000 mm (quantity x "
                  "length x width):\r\n  1 x 900 x 1100 mm, 'Lid' (grain: never turned)\r\n"
                  "This plate fits the master plate of 1500 x 1000 mm only turned (quantity x "
                  "length x width):\r\n  1 x 800 x 1200 mm, 'Door'\r\nFewest sheets starts "
                  "from the layout of PROCESS, which starts no master plate with a turned "
                  "plate: swap the length and width in the plate list.\r\nMake the master "
                  "plate larger or this plate smaller."},
        {Plates({{1, 1500, 500}, {1, 100, 100}}),
         false,
         nullptr,
         {0, FirstCut::Any, 1},
         "1 plate does not fit the master plate within its trim of 1 mm (quantity x length x "
         "width):\r\n  1 x 1500 x 500 mm, plate row 1\r\nMake the trim smaller or the master "
         "plate larger."},
    };
    for (const Case& c : cases) {
        const ProcessInput input{c.plates, "1500", "1000", "5", c.rotatable, c.labels};
        Layout layout;
        const ProcessResult result = ProcessFewestSheets(input, layout, {1, false, c.style});
        EXPECT_EQ(result.status, ProcessStatus::TooBig);
        ASSERT_TRUE(result.message);
        EXPECT_EQ(result.message->text, c.message);
        EXPECT_FALSE(layout.processed());
    }
}

// PROCESS rounds fractional settings its own way, so its layout may not hold
// under the real values: whatever is returned is checked, and the user is
// told when PROCESS's layout fails. Two pieces of 100 x 100.
TEST(FewestSheets, FractionalSettingsAreCheckedAndNamed) {
    struct Case {
        const char* name;
        const char* height;
        const char* width;
        const char* kerf;
        int sheets;
        const char* notice; // part of the one notice expected, or "" for none
    };
    const Case cases[] = {
        // PROCESS lets them touch; the search keeps the blade between them.
        {"kerf 0.5", "1500", "1000", "0.5", 1, "the fewest-sheets layout, which does, is used"},
        // PROCESS rounds the second piece's place up, past the edge; with the
        // blade as it is both fit side by side.
        {"width 201.5, kerf 1.5", "100", "201.5", "1.5", 1,
         "the fewest-sheets layout, which does, is used"},
        {"whole millimetres", "100", "201", "1", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessInput input{Plates({{2, 100, 100}}), c.height, c.width, c.kerf, false};
        const EngineRun run = Fewest(input);
        ASSERT_EQ(run.result.status, ProcessStatus::Complete);
        EXPECT_EQ(run.layout->SheetCount, c.sheets);
        if (*c.notice == 0) {
            EXPECT_TRUE(run.result.notices.empty());
            continue;
        }
        ASSERT_EQ(run.result.notices.size(), 1u);
        EXPECT_NE(run.result.notices[0].find(c.notice), std::string::npos) << run.result.notices[0];
        const bool holds = !CheckLayout(*run.layout, input.plates, std::stod(c.kerf), false);
        EXPECT_EQ(holds, run.result.notices[0].find("which does") != std::string::npos);
    }
    // PROCESS puts 60 x 50 after 100 x 100 on 192 x 100 with a blade of 1.25,
    // and 60 x 40 into the free rectangle beside it, which starts at 152.5
    // rounded down to 152: 0.75 mm after the 60 x 50. With the blade as it is
    // the three need 192.5 mm side by side and cannot stack, so holding needs
    // two master plates, more than PROCESS used: its layout stays, named.
    const ProcessInput rounded{Plates({{1, 100, 100}, {1, 60, 50}, {1, 60, 40}}), "100", "192",
                               "1.25", false};
    const EngineRun run = Fewest(rounded);
    ASSERT_EQ(run.result.status, ProcessStatus::Complete);
    EXPECT_EQ(run.layout->SheetCount, 1);
    EXPECT_EQ(*run.layout, *Classic(rounded).layout);
    ASSERT_EQ(run.result.notices.size(), 1u);
    EXPECT_NE(run.result.notices[0].find("not a checked one"), std::string::npos)
        << run.result.notices[0];
}

// One piece, placed upright by PROCESS, which leaves a 1068 x 421 offcut: the
// fewest-sheets layout, judged by the same offcut, leaves one as large or
// larger.
TEST(FewestSheets, LastOffcutIsNeverSmallerThanProcesss) {
    const ProcessInput input{Plates({{1, 405, 551}}), "826", "1068", "0", true};
    const EngineRun classic = Classic(input);
    const EngineRun fewest = Fewest(input);
    EXPECT_EQ(LastOffcutArea(*classic.layout, 0), 1068.0 * 421);
    EXPECT_GE(LastOffcutArea(*fewest.layout, 0), 1068.0 * 421);
}

// Random plate lists, as a workshop might type them.
PlateTable RandomPlates(SearchRandom& random, int maxRows, int maxQuantity, int maxSize) {
    PlateTable plates;
    const int rows = 1 + random.below(maxRows);
    for (int row = 0; row < rows; ++row) {
        plates.set(row, PlateTable::Quantity,
                   static_cast<std::int16_t>(1 + random.below(maxQuantity)));
        plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(1 + random.below(maxSize)));
        plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(1 + random.below(maxSize)));
    }
    return plates;
}

TEST(FewestSheets, SameLayoutOnEveryRunAndWithOneThread) {
    SearchRandom random(11);
    const PlateTable plates = RandomPlates(random, 40, 3, 600);
    const ProcessInput input{plates, "1220", "2440", "4", true};
    const EngineRun first = Fewest(input, {2, true});
    const EngineRun again = Fewest(input, {2, true});
    const EngineRun oneThread = Fewest(input, {2, false});
    ASSERT_EQ(first.result.status, ProcessStatus::Complete);
    EXPECT_EQ(*first.layout, *again.layout);
    EXPECT_EQ(*first.layout, *oneThread.layout);
    ExpectValid(first, input);
}

// Every layout is valid and never uses more master plates than PROCESS; with
// as many, it is PROCESS's own unless its last master plate's offcut is larger.
TEST(FewestSheets, NeverWorseThanClassicOnGeneratedLists) {
    SearchRandom random(3);
    const char* kerfs[] = {"0", "3", "4.5"};
    int better = 0;
    for (int k = 0; k < 2000; ++k) {
        const PlateTable plates = RandomPlates(random, 5, 3, 700);
        const ProcessInput input{plates, std::to_string(400 + random.below(800)),
                                 std::to_string(400 + random.below(800)), kerfs[k % 3],
                                 random.below(2) == 0};
        const EngineRun classic = Classic(input);
        const EngineRun fewest = Fewest(input, {1, false});
        ASSERT_EQ(fewest.result.status, classic.result.status);
        if (classic.result.status != ProcessStatus::Complete)
            continue;
        const Layout& c = *classic.layout;
        const Layout& f = *fewest.layout;
        ExpectSearchLayoutsPass(fewest);
        ASSERT_LE(f.SheetCount, c.SheetCount);
        better += f.SheetCount < c.SheetCount;
        // A PROCESS layout that fails the check under fractional settings
        // gives way to one that holds (FractionalSettings below).
        const bool classicHolds =
            !CheckLayout(c, input.plates, std::stod(input.CutThickness), input.rotatable);
        if (classicHolds && f.SheetCount == c.SheetCount && !(f == c)) {
            const double kerf = std::stod(input.CutThickness);
            EXPECT_GT(LastOffcutArea(f, kerf), LastOffcutArea(c, kerf));
        }
        if (!(f == c))
            ExpectValid(fewest, input);
    }
    EXPECT_GT(better, 100); // the search is not just handing back PROCESS's layout
}

} // namespace
} // namespace korvan
