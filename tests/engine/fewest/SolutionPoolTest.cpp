#include "engine/fewest/SolutionPool.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvan {
namespace {

// Two pieces of 6 x 10 and one of 4 x 10 on sheets of 10 x 10.
SheetProblem ThreePieces() {
    SheetProblem problem;
    problem.sheetWidth = problem.sheetHeight = 10;
    problem.types = {{6, 10, 2, 0, false}, {4, 10, 1, 1, false}};
    return problem;
}

SheetContent Sheet(std::vector<PlacedPiece> pieces, std::int64_t covered) {
    SheetContent sheet;
    sheet.pieces = std::move(pieces);
    sheet.coveredArea = covered;
    return sheet;
}

class Listener : public ProgressSink {
public:
    void setMax(float) override {}
    void setValue(int) override {}
    void improved(int sheets, const char* stage) override {
        heard += std::to_string(sheets) + " " + stage + "; ";
    }
    std::string heard;
};

// The incumbent takes only layouts of every piece, the fewest sheets first
// and on a tie the one whose emptiest sheet leaves the most room, and each
// improvement is logged and heard with its stage.
TEST(SolutionPool, KeepsTheBestCompleteLayoutAndLogsItsStage) {
    const SheetProblem problem = ThreePieces();
    Listener listener;
    SolutionPool pool(problem, 2, &listener);
    const SheetContent six = Sheet({{0, 0, 0, false}}, 60);
    const SheetContent sixFour = Sheet({{0, 0, 0, false}, {1, 6, 0, false}}, 100);
    const SheetContent four = Sheet({{1, 0, 0, false}}, 40);

    EXPECT_FALSE(pool.offer({six, six}, "short")) << "a piece is missing";
    EXPECT_TRUE(pool.empty());
    EXPECT_TRUE(pool.offer({six, six, four}, "first"));
    EXPECT_FALSE(pool.offer({six, four, six}, "same")) << "as much room on the emptiest";
    EXPECT_TRUE(pool.offer({six, sixFour, Sheet({}, 0)}, "fewer")) << "empty sheets do not count";
    EXPECT_EQ(pool.sheets(), 2);
    EXPECT_TRUE(pool.atLowerBound());
    EXPECT_FALSE(pool.offer({six, six, four}, "more"));

    ASSERT_EQ(pool.improvements().size(), 2u);
    EXPECT_STREQ(pool.improvements()[1].stage, "fewer");
    EXPECT_EQ(listener.heard, "3 first; 2 fewer; ");
    EXPECT_EQ(pool.best().size(), 2u);
}

} // namespace
} // namespace korvan
