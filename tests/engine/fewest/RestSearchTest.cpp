// The search of the rest: the fills a cover's relaxation uses most, kept,
// and the pieces they leave searched on the sheets left.
#include "EngineTestSupport.h"
#include "PieceTypes.h"
#include "SheetsFault.h"
#include "engine/fewest/SheetFill.h"
#include "engine/fewest/SheetSearch.h"
#include "engine/fewest/ThreadPool.h"

#include <atomic>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace korvan {
namespace {

using namespace test;

// Eight 50 x 50 (two full 100 x 100 sheets), two 50 x 100 (one more) and a
// 30 x 30 that needs a sheet of its own once the others are placed.
PlateTable Squares() {
    return Plates({{8, 50, 50}, {2, 50, 100}, {1, 30, 30}});
}

// A sheet of `type` pieces laid in rows from (0, 0).
SheetContent Sheet(const SheetProblem& problem, int type, int count) {
    const PieceType& p = problem.types[static_cast<std::size_t>(type)];
    SheetContent sheet;
    for (int k = 0, x = 0, y = 0; k < count; ++k) {
        if (x + p.width > problem.sheetWidth) {
            x = 0;
            y += p.height;
        }
        sheet.pieces.push_back({type, x, y, false});
        sheet.coveredArea += std::int64_t{p.width} * p.height;
        x += p.width;
    }
    return sheet;
}

TEST(RestSearch, RoundsTheRelaxationWithinThePieceCounts) {
    const SheetProblem problem = MakeSheetProblem(Squares(), 100, 100, 0, true);
    const int square = TypeOf(problem, 50, 50);
    const int strip = TypeOf(problem, 100, 50);
    const SheetContent squares = Sheet(problem, square, 4);
    const SheetContent strips = Sheet(problem, strip, 2);
    SheetContent stripAndSmall = Sheet(problem, strip, 1);
    stripAndSmall.pieces.push_back({TypeOf(problem, 30, 30), 0, 50, false});
    // Four squares a sheet used 2.6 times: rounded 3, yet only two sheets'
    // worth of squares exist. The strips then leave no strip for the third.
    const RelaxedCover relaxed = {{squares, 2.6}, {strips, 0.7}, {stripAndSmall, 0.4}};
    struct Case {
        double least;
        std::size_t kept;
    };
    for (const Case c : {Case{0.8, 2}, Case{0.5, 3}, Case{0.3, 3}, Case{3.0, 0}})
        EXPECT_EQ(RoundedFills(problem, relaxed, c.least).size(), c.kept) << "at least " << c.least;
}

TEST(RestSearch, PlacesWhatTheKeptSheetsLeaveOnTheSheetsLeft) {
    const PlateTable plates = Squares();
    const SheetProblem problem = MakeSheetProblem(plates, 100, 100, 0, true);
    const SheetContent squares = Sheet(problem, TypeOf(problem, 50, 50), 4);
    const std::vector<SheetContent> kept = {squares, squares};

    // The rest (two strips and the small square) needs two sheets.
    const auto layout = SearchTheRest(problem, kept, 4, SearchRecipes(), 1, 10000);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->size(), 4u);
    const auto fault = Fault(problem, plates, *layout);
    EXPECT_FALSE(fault) << *fault;

    EXPECT_FALSE(SearchTheRest(problem, kept, 3, SearchRecipes(), 1, 10000)) << "one sheet left";
    EXPECT_FALSE(SearchTheRest(problem, kept, 2, SearchRecipes(), 1, 10000)) << "none left";
}

TEST(ThreadPool, RunsEachUnitOnceAndTheFirstOnTheCallingThread) {
    for (const bool threads : {false, true}) {
        std::vector<std::atomic<int>> runs(20);
        std::thread::id first;
        std::vector<int> order;
        ThreadPool(threads ? 0 : 1).run(20, [&](int k) {
            ++runs[static_cast<std::size_t>(k)];
            if (k == 0)
                first = std::this_thread::get_id();
            if (!threads)
                order.push_back(k);
        });
        for (const auto& r : runs)
            EXPECT_EQ(r.load(), 1) << "threads " << threads;
        EXPECT_EQ(first, std::this_thread::get_id()) << "threads " << threads;
        if (!threads) {
            std::vector<int> inOrder(20);
            std::iota(inOrder.begin(), inOrder.end(), 0);
            EXPECT_EQ(order, inOrder) << "one thread runs them as a loop would";
        }
    }
}

} // namespace
} // namespace korvan
