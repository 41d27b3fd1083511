// The exhaustive search for a layout on a given number of sheets: its layouts
// pass the layout check, its "impossible" holds, and its budget binds.
#include "engine/fewest/ExactSearch.h"

#include "EngineTestSupport.h"
#include "SheetsFault.h"
#include "engine/fewest/SearchRandom.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvan {
namespace {

using namespace test;

// Four 6 x 4 and a 2 x 2 fill a 10 x 10 sheet only as a pinwheel, which no
// guillotine cut starts; twice over they need three sheets, not two.
PlateTable Pinwheels(int times) {
    return Plates({{2 * times, 4, 6}, {2 * times, 6, 4}, {times, 2, 2}});
}

TEST(ExactSearch, FindsALayoutOrShowsThereIsNone) {
    struct Case {
        std::string name;
        int times;
        int sheets;
        ExactVerdict expected;
    };
    const Case cases[] = {
        {"one pinwheel, one sheet", 1, 1, ExactVerdict::Impossible},
        {"two pinwheels, one sheet: more area than it has", 2, 1, ExactVerdict::Impossible},
        {"one pinwheel, two sheets", 1, 2, ExactVerdict::Possible},
        {"two pinwheels, two sheets", 2, 2, ExactVerdict::Impossible},
        {"two pinwheels, three sheets", 2, 3, ExactVerdict::Possible},
    };
    for (const Case& c : cases) {
        const PlateTable plates = Pinwheels(c.times);
        const SheetProblem problem = MakeSheetProblem(plates, 10, 10, 0, false);
        const ExactResult result = SearchExactly(problem, c.sheets, {});
        EXPECT_EQ(result.verdict, c.expected) << c.name;
        if (result.verdict != ExactVerdict::Possible)
            continue;
        EXPECT_LE(result.sheets.size(), static_cast<std::size_t>(c.sheets)) << c.name;
        const auto fault = Fault(problem, plates, result.sheets);
        EXPECT_FALSE(fault) << c.name << ": " << *fault;
    }
}

TEST(ExactSearch, StopsUndecidedWhereItsBudgetEnds) {
    const PlateTable plates = Pinwheels(2);
    const SheetProblem problem = MakeSheetProblem(plates, 10, 10, 0, false);
    ExactBudget few;
    few.nodes = 3;
    EXPECT_EQ(SearchExactly(problem, 2, few).verdict, ExactVerdict::Undecided) << "nodes";
    ExactBudget noFits;
    noFits.fits = 1;
    EXPECT_EQ(SearchExactly(problem, 2, noFits).verdict, ExactVerdict::Undecided) << "fits";
    ExactBudget small;
    small.mostPieces = 4; // 10 pieces on two sheets: five a sheet
    EXPECT_EQ(SearchExactly(problem, 2, small).verdict, ExactVerdict::Undecided) << "pieces";

    // A full sheet and eight small pieces: five a sheet on average, yet the
    // small ones need a sheet of eight, more than a fit may look at.
    const PlateTable uneven = Plates({{1, 10, 10}, {8, 1, 1}});
    ExactBudget six;
    six.mostPieces = 6;
    EXPECT_EQ(SearchExactly(MakeSheetProblem(uneven, 10, 10, 0, false), 2, six).verdict,
              ExactVerdict::Undecided)
        << "a sheet beyond the fit's pieces";
}

// Nine small pieces on one sheet: the search fits 1, 2, ... 9 of them in
// turn, nine fits. Weighed above k pieces, each fit of more counts three
// times more for each piece more, so 10 fits' budget ends before the ninth
// when only seven count once (7 + 3), not when eight do (8 + 3 after it).
TEST(ExactSearch, LargerFitsCountMoreWhereAsked) {
    const PlateTable plates = Plates({{9, 1, 1}});
    const SheetProblem problem = MakeSheetProblem(plates, 10, 10, 0, false);
    struct Case {
        int weighedAbove;
        ExactVerdict expected;
        long fits;
    };
    const Case cases[] = {
        {0, ExactVerdict::Possible, 9},
        {8, ExactVerdict::Possible, 11},
        {7, ExactVerdict::Undecided, 10},
    };
    for (const Case& c : cases) {
        ExactBudget budget;
        budget.fits = 10;
        budget.fitsWeighedAbove = c.weighedAbove;
        const ExactResult result = SearchExactly(problem, 1, budget);
        EXPECT_EQ(result.verdict, c.expected) << "weighed above " << c.weighedAbove;
        EXPECT_EQ(result.fits, c.fits) << "weighed above " << c.weighedAbove;
    }
}

// Moves its bar and cancels once the bar has moved.
class CancelOnMove : public ProgressSink {
public:
    void setMax(float m) override { max = m; }
    void setValue(int v) override { values.push_back(v); }
    bool cancelled() const override { return !values.empty(); }
    float max = 0;
    std::vector<int> values;
};

// 24 pieces of 20 to 60 mm a side (3.8 sheets of area) for four sheets: a
// million nodes do not settle it.
SheetProblem Unsettled() {
    SearchRandom random(8);
    PlateTable plates;
    for (int row = 0; row < 24; ++row) {
        plates.set(row, PlateTable::Quantity, 1);
        plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(20 + random.below(41)));
        plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(20 + random.below(41)));
    }
    return MakeSheetProblem(plates, 100, 100, 0, true);
}

TEST(ExactSearch, MovesTheBarAndStopsWhenCancelled) {
    const SheetProblem problem = Unsettled();
    CancelOnMove sink;
    const ExactBudget budget;
    EXPECT_EQ(SearchExactly(problem, 4, budget, &sink).verdict, ExactVerdict::Undecided);
    EXPECT_EQ(sink.max, static_cast<float>(budget.nodes));
    // It stops at its first look at the cancel, then fills the bar.
    EXPECT_EQ(sink.values, (std::vector<int>{1024, static_cast<int>(budget.nodes)}));
}

// One fit may take long, so the cancel is looked at before each new one as
// well: cancelled before it starts, the search tries none.
TEST(ExactSearch, TriesNoFitOnceCancelled) {
    class Cancelled : public ProgressSink {
    public:
        void setMax(float) override {}
        void setValue(int) override {}
        bool cancelled() const override { return true; }
    } sink;
    const ExactResult result = SearchExactly(Unsettled(), 4, {}, &sink);
    EXPECT_EQ(result.verdict, ExactVerdict::Undecided);
    EXPECT_EQ(result.fits, 0);
}

} // namespace
} // namespace korvan
