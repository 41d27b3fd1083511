#include "engine/fewest/SequencePack.h"

#include "EngineTestSupport.h"
#include "SheetsFault.h"
#include "engine/fewest/FewestSheets.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/SheetSearch.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvan {
namespace {

using namespace test;

// A 60 x 60 master plate cut into 17 pieces by guillotine cuts (rows are
// quantity, Y size, X size). No pairing of the sheet-by-sheet search's piece
// orders and fill recipes puts them back onto one master plate.
PlateTable CutSheet() {
    return Plates({{1, 19, 7},
                   {1, 19, 8},
                   {1, 12, 9},
                   {1, 13, 9},
                   {1, 19, 9},
                   {1, 16, 12},
                   {1, 18, 12},
                   {1, 19, 12},
                   {1, 14, 13},
                   {1, 18, 13},
                   {2, 14, 14},
                   {1, 19, 14},
                   {1, 16, 15},
                   {1, 19, 15},
                   {1, 19, 17},
                   {1, 19, 19}});
}

int Placed(const std::vector<SheetContent>& sheets) {
    int n = 0;
    for (const SheetContent& s : sheets)
        n += static_cast<int>(s.pieces.size());
    return n;
}

class CancelledSink : public ProgressSink {
public:
    void setMax(float) override {}
    void setValue(int) override {}
    bool cancelled() const override { return true; }
};

// The sequence search finds the one-sheet layout that every sheet fill
// misses, and that layout is a valid guillotine layout of all 17 pieces.
TEST(SequencePack, PutsACutSheetBackTogether) {
    const PlateTable plates = CutSheet();
    const SheetProblem problem = MakeSheetProblem(plates, 60, 60, 0, true);
    ASSERT_FALSE(FillWithAll(problem, AllPieces(problem), DistinctOrders(problem), SearchRecipes()))
        << "the fixture no longer shows what the sequence search adds";

    const auto packed = PackInSheets(problem, 1, {5000, 5000}, ThreadPool(1));
    ASSERT_TRUE(packed);
    ASSERT_EQ(packed->size(), 1u);
    EXPECT_EQ(Placed(*packed), 17);
    EXPECT_EQ(packed->front().coveredArea, 60 * 60);
    const auto fault = Fault(problem, plates, *packed);
    EXPECT_FALSE(fault) << *fault;
}

// Each recipe searches from its own seed and the first of the list that
// succeeds is taken: threads change nothing, also where the searches go on
// for longer (on 62 x 62 within 100 steps none places every piece).
TEST(SequencePack, SameLayoutWithAndWithoutThreads) {
    struct Case {
        int side;
        long steps;
    };
    for (const Case c : {Case{60, 5000}, Case{62, 100}}) {
        const SheetProblem problem = MakeSheetProblem(CutSheet(), c.side, c.side, 0, true);
        const auto alone = PackInSheets(problem, 1, {c.steps, 10 * c.steps}, ThreadPool(1));
        const auto threaded = PackInSheets(problem, 1, {c.steps, 10 * c.steps}, ThreadPool(0));
        ASSERT_TRUE(alone) << c.side;
        ASSERT_TRUE(threaded) << c.side;
        ASSERT_EQ(alone->size(), threaded->size());
        for (std::size_t s = 0; s < alone->size(); ++s) {
            const auto& a = (*alone)[s].pieces;
            const auto& b = (*threaded)[s].pieces;
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t k = 0; k < a.size(); ++k) {
                EXPECT_EQ(a[k].type, b[k].type) << c.side;
                EXPECT_EQ(a[k].x, b[k].x) << c.side;
                EXPECT_EQ(a[k].y, b[k].y) << c.side;
                EXPECT_EQ(a[k].turned, b[k].turned) << c.side;
            }
        }
    }
}

// Counts the progress reports and may say the user cancelled.
class ReportCounter : public ProgressSink {
public:
    void setMax(float) override { ++maxima; }
    void setValue(int) override { ++values; }
    int maxima = 0;
    int values = 0;
};

// Where the searches' leftover is no more than the sheets' waste, two of
// them (the first and the nearest other) go on to the longer count, and
// there the cut sheet's pieces on 62 x 62 find their layout; too many pieces
// for the sheet never come near.
TEST(SequencePack, GoesOnWhereTheSearchesCameNear) {
    const PlateTable plates = CutSheet();
    const SheetProblem roomy = MakeSheetProblem(plates, 62, 62, 0, true);
    ReportCounter near;
    const auto packed = PackInSheets(roomy, 1, {100, 1000}, ThreadPool(1), &near);
    ASSERT_TRUE(packed);
    EXPECT_EQ(Placed(*packed), 17);
    const auto fault = Fault(roomy, plates, *packed);
    EXPECT_FALSE(fault) << *fault;
    EXPECT_EQ(near.maxima, 6); // four searches, then two on the longer scale

    const SheetProblem crowded = MakeSheetProblem(Plates({{13, 15, 20}}), 60, 60, 0, true);
    ReportCounter far;
    EXPECT_FALSE(PackInSheets(crowded, 1, {100, 1000}, ThreadPool(1), &far));
    EXPECT_EQ(far.maxima, 4);
}

// Nothing is claimed where the pieces cannot fit, or once the user cancelled.
TEST(SequencePack, NothingWhenItCannotOrMayNotFinish) {
    // 13 pieces of 20 x 15 on 60 x 60: one more than a sheet holds.
    const SheetProblem crowded = MakeSheetProblem(Plates({{13, 15, 20}}), 60, 60, 0, true);
    ReportCounter reports;
    EXPECT_FALSE(PackInSheets(crowded, 1, {2000, 2000}, ThreadPool(1), &reports));
    EXPECT_TRUE(PackInSheets(crowded, 2, {2000, 2000}, ThreadPool(0)));
    // Each of the four searches ran its 2000 steps, the bar moving every 256
    // and once more, full, at the end.
    EXPECT_EQ(reports.maxima, 4);
    EXPECT_EQ(reports.values, 4 * 9);

    const SheetProblem problem = MakeSheetProblem(CutSheet(), 60, 60, 0, true);
    CancelledSink cancelled;
    EXPECT_FALSE(PackInSheets(problem, 1, {5000, 50000}, ThreadPool(0), &cancelled));
}

// With a stage limit every sheet it returns keeps it.
TEST(SequencePack, KeepsTheCuttingStyle) {
    const PlateTable plates = Plates({{12, 15, 20}, {6, 10, 10}});
    for (const int stages : {2, 3}) {
        CutStyle style;
        style.stages = stages;
        const SheetProblem problem = MakeSheetProblem(plates, 60, 60, 0, true, {}, style);
        const auto packed = PackInSheets(problem, 2, {5000, 5000}, ThreadPool(0));
        ASSERT_TRUE(packed) << stages << " stages";
        EXPECT_EQ(Placed(*packed), 18);
        const auto fault = Fault(problem, plates, *packed, style);
        EXPECT_FALSE(fault) << stages << " stages: " << *fault;
    }
}

TEST(SequencePack, SuitsManySmallPiecesOnly) {
    struct Case {
        int pieces, sheets;
        bool suits;
    };
    const Case cases[] = {
        {12, 1, true},  {11, 1, false},  {24, 2, true},  {23, 2, false},
        {400, 3, true}, {401, 3, false}, {40, 0, false},
    };
    for (const Case& c : cases) {
        const SheetProblem problem =
            MakeSheetProblem(Plates({{c.pieces, 1, 1}}), 100, 100, 0, true);
        EXPECT_EQ(SuitsSequencePack(problem, c.sheets), c.suits)
            << c.pieces << " pieces on " << c.sheets << " sheets";
    }
}

// Through the engine: the cut sheet comes back as one master plate, where
// the sheet-by-sheet search alone needed two, with threads or without.
TEST(SequencePack, FewestSheetsPutsTheCutSheetOnOneMasterPlate) {
    const ProcessInput input{CutSheet(), "60", "60", "0", true};
    auto layout = std::make_unique<Layout>();
    const ProcessResult result = ProcessFewestSheets(input, *layout);
    ASSERT_EQ(result.status, ProcessStatus::Complete);
    EXPECT_EQ(layout->SheetCount, 1);
    const auto fault = CheckLayout(*layout, input.plates, 0, true);
    EXPECT_FALSE(fault) << *fault;
    // One thread gives the same layout.
    auto alone = std::make_unique<Layout>();
    ProcessFewestSheets(input, *alone, {DefaultEffort, false});
    EXPECT_TRUE(alone->pieces == layout->pieces);
}

} // namespace
} // namespace korvan
