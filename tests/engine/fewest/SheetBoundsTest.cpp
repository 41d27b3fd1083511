#include "engine/fewest/SheetBounds.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

using namespace test;

TEST(SheetBounds, AreaAndDualBounds) {
    struct Case {
        const char* name;
        PlateTable plates;
        int kerf;
        bool rotatable;
        int area;
        int lower;
    };
    const Case cases[] = {
        {"four quarters", Plates({{4, 500, 500}}), 0, false, 1, 1},
        // With a cutting thickness no two quarters stand side by side.
        {"four quarters with kerf", Plates({{4, 500, 500}}), 5, false, 2, 4},
        {"pieces over half each way", Plates({{3, 600, 600}}), 0, true, 2, 3},
        // Over half one way only: two share a master plate.
        {"wide and low", Plates({{3, 400, 600}}), 0, false, 1, 2},
        {"long ones pair up turned", Plates({{2, 600, 300}, {2, 300, 600}}), 0, true, 1, 1},
        {"nothing", Plates({{0, 10, 10}}), 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetProblem problem = MakeSheetProblem(c.plates, 1000, 1000, c.kerf, c.rotatable);
        EXPECT_EQ(AreaBound(problem), c.area);
        EXPECT_EQ(LowerBound(problem), c.lower);
    }
}

// Turned, these pieces would not fit the master plate at all, so they cannot
// count as turned: upright, no two share one. The bound then meets the
// classic count, and the search stops at once.
TEST(SheetBounds, PiecesCountOnlyInAnOrientationThatFits) {
    const SheetProblem upright = MakeSheetProblem(Plates({{7, 611, 1221}}), 1220, 2440, 4, true);
    EXPECT_EQ(LowerBound(upright), 7);
    const SheetProblem turned = MakeSheetProblem(Plates({{7, 1221, 611}}), 1220, 2440, 4, true);
    EXPECT_EQ(LowerBound(turned), 7);
}

} // namespace
} // namespace korvan
