// The exact fit behind the exhaustive search and the proof report: an
// "impossible" is only as sound as its "does not fit", a layout only as sound
// as the places it gives.
#include "engine/fewest/GuillotineFit.h"

#include "EngineTestSupport.h"
#include "SheetsFault.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvan {
namespace {

using namespace test;

struct FitCase {
    std::string name;
    std::vector<std::array<int, 3>> rows; // quantity, Y size, X size
    bool rotatable;
    bool expected;
};

// Every piece of the plate list on one 10 x 10 master plate: true when they
// fit and the layout check passes the places given, false when they do not
// fit, nothing when there are too many to look at.
std::optional<bool> FitsAll(const std::vector<std::array<int, 3>>& rows, bool rotatable,
                            int mostPieces = 10, bool grain = false) {
    PlateTable plates;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        plates.set(static_cast<int>(r), PlateTable::Quantity,
                   static_cast<std::int16_t>(rows[r][0]));
        plates.set(static_cast<int>(r), PlateTable::YSize, static_cast<std::int16_t>(rows[r][1]));
        plates.set(static_cast<int>(r), PlateTable::XSize, static_cast<std::int16_t>(rows[r][2]));
    }
    SheetProblem problem = MakeSheetProblem(plates, 10, 10, 0, rotatable);
    PieceCounts all;
    for (PieceType& t : problem.types) {
        t.fixed = grain;
        all.push_back(t.count);
    }
    const GuillotineFit fit = FitExactly(problem, all, mostPieces);
    if (fit.answer == FitAnswer::TooMany)
        return std::nullopt;
    if (fit.answer == FitAnswer::Fits) {
        const auto fault = Fault(problem, plates, {fit.sheet});
        EXPECT_FALSE(fault) << *fault;
    }
    return fit.answer == FitAnswer::Fits;
}

TEST(GuillotineFit, AnswersLikeAHandCount) {
    const std::vector<FitCase> cases = {
        {"half and two quarters", {{1, 10, 5}, {2, 5, 5}}, false, true},
        // Four 6 x 4 around a 2 x 2 fill the plate only as a pinwheel, which
        // no guillotine cut starts.
        {"pinwheel", {{2, 4, 6}, {2, 6, 4}, {1, 2, 2}}, true, false},
        // Three strips of 10 x 3 and a 1 x 10 that must lie down.
        {"one must turn", {{3, 3, 10}, {1, 10, 1}}, true, true},
        {"one may not turn", {{3, 3, 10}, {1, 10, 1}}, false, false},
        // Three levels: a 10 x 6 strip, then 4 x 4 columns holding 4 x 2 pairs.
        {"nested", {{1, 6, 10}, {1, 4, 4}, {2, 2, 3}, {2, 2, 3}}, false, true},
        {"one more than the area", {{1, 10, 10}, {1, 1, 1}}, true, false},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(FitsAll(c.rows, c.rotatable), std::optional<bool>(c.expected)) << c.name;
}

TEST(GuillotineFit, GrainAndTheLimit) {
    EXPECT_EQ(FitsAll({{3, 3, 10}, {1, 10, 1}}, true, 10, true), std::optional<bool>(false));
    EXPECT_EQ(FitsAll({{11, 1, 1}}, true), std::nullopt) << "more pieces than it looks at";
    EXPECT_EQ(FitsAll({{10, 1, 1}}, true), std::optional<bool>(true));
}

} // namespace
} // namespace korvan
