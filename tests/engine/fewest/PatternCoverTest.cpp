#include "engine/fewest/PatternCover.h"

#include "EngineTestSupport.h"
#include "PieceTypes.h"
#include "SheetsFault.h"
#include "engine/fewest/LayoutCheck.h"
#include "engine/fewest/SearchRandom.h"
#include "engine/fewest/StripFill.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

namespace korvan {
namespace {

using namespace test;

// Pieces of 6 x 10 and of 4 x 10 on a 10 x 10 sheet, no cutting thickness,
// no turning.
struct SixAndFour {
    SixAndFour(int sixes, int fours)
        : plates(Plates({{sixes, 10, 6}, {fours, 10, 4}})),
          problem(MakeSheetProblem(plates, 10, 10, 0, false)), six(TypeOf(problem, 6, 10)),
          four(TypeOf(problem, 4, 10)) {}

    PlateTable plates;
    SheetProblem problem;
    int six, four;
};

// A fill of pieces (type, x, y), upright.
SheetContent Fill(const SheetProblem& problem, std::initializer_list<std::array<int, 3>> pieces) {
    SheetContent sheet;
    for (const auto& [type, x, y] : pieces) {
        sheet.pieces.push_back({type, x, y, false});
        const PieceType& t = problem.types[static_cast<std::size_t>(type)];
        sheet.coveredArea += std::int64_t{t.width} * t.height;
    }
    return sheet;
}

// Pieces per sheet, by size "x x y".
std::vector<std::map<std::pair<int, int>, int>> Contents(const SheetProblem& problem,
                                                         const std::vector<SheetContent>& sheets) {
    std::vector<std::map<std::pair<int, int>, int>> contents;
    for (const SheetContent& s : sheets) {
        auto& c = contents.emplace_back();
        for (const PlacedPiece& p : s.pieces) {
            const PieceType& t = problem.types[static_cast<std::size_t>(p.type)];
            ++c[{t.width, t.height}];
        }
    }
    return contents;
}

// The pool keeps one fill per pattern wherever its pieces lie, passes over
// fills that cover too little, and once full replaces its oldest fill.
TEST(PatternPool, OneFillPerPatternNewestKept) {
    const auto [plates, problem, six, four] = SixAndFour(4, 4);
    PatternPool pool(2);
    pool.add(Fill(problem, {{six, 0, 0}, {four, 6, 0}}));
    pool.add(Fill(problem, {{four, 0, 0}, {six, 4, 0}})); // the same pieces
    pool.add(Fill(problem, {{four, 0, 0}}), 41);          // covers 40 only
    ASSERT_EQ(pool.size(), 1u);
    pool.add(Fill(problem, {{six, 0, 0}}));
    pool.add(Fill(problem, {{four, 0, 0}, {four, 4, 0}}));
    ASSERT_EQ(pool.size(), 2u);
    using Pattern = PatternPool::Pattern;
    EXPECT_EQ(pool.pattern(0), (Pattern{{four, 2}}));
    EXPECT_EQ(pool.pattern(1), (Pattern{{six, 1}}));
    // The replaced pattern may come back.
    pool.add(Fill(problem, {{four, 0, 0}, {six, 4, 0}}));
    EXPECT_EQ(pool.pattern(1), (Pattern{{std::min(six, four), 1}, {std::max(six, four), 1}}));
}

// A pool full by its bytes before its count keeps the count it held then:
// each new pattern replaces the oldest, and its bytes stay where they were
// by what the old and new fills hold; a pattern it knows adds nothing.
TEST(PatternPool, FullByBytesKeepsTheCountItHeld) {
    const auto [plates, problem, six, four] = SixAndFour(4, 4);
    PatternPool pool(100, 2 * PatternPool::Bytes(1, 1));
    pool.add(Fill(problem, {{six, 0, 0}}));
    pool.add(Fill(problem, {{four, 0, 0}}));
    ASSERT_EQ(pool.size(), 2u);
    pool.add(Fill(problem, {{four, 0, 0}})); // known
    pool.add(Fill(problem, {{six, 0, 0}, {four, 6, 0}}));
    ASSERT_EQ(pool.size(), 2u);
    using Pattern = PatternPool::Pattern;
    EXPECT_EQ(pool.pattern(0), (Pattern{{std::min(six, four), 1}, {std::max(six, four), 1}}));
    EXPECT_EQ(pool.pattern(1), (Pattern{{four, 1}}));
    EXPECT_EQ(pool.bytes(), PatternPool::Bytes(2, 2) + PatternPool::Bytes(1, 1));
}

// Two 6 x 10 and two 4 x 10 on 10 x 10: the search's three sheets ({6},
// {6}, {4, 4}) and one fill it saw elsewhere ({6, 4}) make two sheets.
TEST(PatternCover, CombinesFillsTheSearchSawApart) {
    if (!CanCoverWithPatterns())
        GTEST_SKIP() << "built without the GLPK solver";
    const auto [plates, problem, six, four] = SixAndFour(2, 2);
    PatternPool pool(10);
    pool.add(Fill(problem, {{six, 0, 0}}));
    pool.add(Fill(problem, {{four, 0, 0}, {four, 4, 0}}));
    pool.add(Fill(problem, {{six, 0, 0}, {four, 6, 0}}));

    const auto cover = CoverWithPatterns(problem, pool, 3, 2);
    ASSERT_TRUE(cover);
    using Sheet = std::map<std::pair<int, int>, int>;
    const Sheet both{{{6, 10}, 1}, {{4, 10}, 1}};
    EXPECT_EQ(Contents(problem, *cover), (std::vector<Sheet>{both, both}));
    EXPECT_EQ(Fault(problem, plates, *cover), std::nullopt);
}

// Cancelled, the cover stops before it prices or branches: the search then
// keeps the layout it has.
TEST(PatternCover, StopsOnceCancelled) {
    if (!CanCoverWithPatterns())
        GTEST_SKIP() << "built without the GLPK solver";
    struct Cancelled : ProgressSink {
        void setMax(float) override {}
        void setValue(int) override {}
        bool cancelled() const override { return true; }
    } cancelled;
    const auto [plates, problem, six, four] = SixAndFour(2, 2);
    PatternPool pool(10);
    pool.add(Fill(problem, {{six, 0, 0}, {four, 6, 0}}));
    EXPECT_TRUE(CoverWithPatterns(problem, pool, 3, 2));
    EXPECT_FALSE(CoverWithPatterns(problem, pool, 3, 2, &cancelled));
}

// The bar runs once more for the cover, and stays on its scale: the
// pricing rounds and then the branch and bound's nodes.
TEST(PatternCover, ProgressStaysOnItsScale) {
    if (!CanCoverWithPatterns())
        GTEST_SKIP() << "built without the GLPK solver";
    struct Recorder : ProgressSink {
        void setMax(float m) override { max = m; }
        void setValue(int v) override { values.push_back(v); }
        float max = 0;
        std::vector<int> values;
    } bar;
    const auto [plates, problem, six, four] = SixAndFour(2, 2);
    PatternPool pool(10);
    pool.add(Fill(problem, {{six, 0, 0}}));
    pool.add(Fill(problem, {{four, 0, 0}, {four, 4, 0}}));
    pool.add(Fill(problem, {{six, 0, 0}, {four, 6, 0}}));

    EXPECT_TRUE(CoverWithPatterns(problem, pool, 3, 2, &bar));
    ASSERT_FALSE(bar.values.empty());
    EXPECT_TRUE(std::is_sorted(bar.values.begin(), bar.values.end()));
    EXPECT_GE(bar.values.front(), 0);
    EXPECT_LE(bar.values.back(), bar.max);
}

// A cover holds a piece more than the list when the only fill that pays
// holds it: the piece goes, and a sheet that loses its first piece (at 0, 0,
// where the layout sees a new sheet begin) is filled anew.
TEST(PatternCover, SurplusPieceThatStartsASheet) {
    if (!CanCoverWithPatterns())
        GTEST_SKIP() << "built without the GLPK solver";
    const auto [plates, problem, six, four] = SixAndFour(2, 1);
    PatternPool pool(10);
    pool.add(Fill(problem, {{four, 0, 0}, {six, 4, 0}}));

    const auto cover = CoverWithPatterns(problem, pool, 3, 2);
    ASSERT_TRUE(cover);
    ASSERT_EQ(cover->size(), 2u);
    for (const SheetContent& sheet : *cover) {
        EXPECT_EQ(sheet.pieces.front().x, 0);
        EXPECT_EQ(sheet.pieces.front().y, 0);
    }
    EXPECT_EQ(Fault(problem, plates, *cover), std::nullopt);
}

// No cover is claimed where none has fewer sheets, nor where the sheets
// already meet the lower bound.
TEST(PatternCover, NothingWhenNoFewerSheets) {
    if (!CanCoverWithPatterns())
        GTEST_SKIP() << "built without the GLPK solver";
    const PlateTable plates = Plates({{3, 10, 6}});
    const SheetProblem problem = MakeSheetProblem(plates, 10, 10, 0, false);
    PatternPool pool(10);
    pool.add(Fill(problem, {{0, 0, 0}}));
    EXPECT_FALSE(CoverWithPatterns(problem, pool, 3, 2));
    EXPECT_FALSE(CoverWithPatterns(problem, pool, 3, 3));
}

double ValueOf(const SheetContent& sheet, const std::vector<double>& values) {
    double v = 0;
    for (const PlacedPiece& p : sheet.pieces)
        v += values[static_cast<std::size_t>(p.type)];
    return v;
}

// Two strips of 10 x 4 (worth 3 each) beat a strip of two 5 x 5 (1 each)
// and one of 10 x 4, whichever way the strips run.
TEST(StripFill, TakesTheMostValuableStrips) {
    const PlateTable plates = Plates({{3, 5, 5}, {2, 4, 10}});
    const SheetProblem problem = MakeSheetProblem(plates, 10, 10, 0, false);
    std::vector<double> values(problem.types.size());
    values[static_cast<std::size_t>(TypeOf(problem, 5, 5))] = 1;
    values[static_cast<std::size_t>(TypeOf(problem, 10, 4))] = 3;
    const PieceCounts counts{problem.types[0].count, problem.types[1].count};
    for (const FirstCut direction : {FirstCut::AlongWidth, FirstCut::AlongHeight}) {
        const SheetContent sheet = BestStripFill(problem, counts, values, direction);
        EXPECT_DOUBLE_EQ(ValueOf(sheet, values), 6.0);
        PlateTable used = Plates({{2, 4, 10}});
        EXPECT_EQ(Fault(problem, used, {sheet}, {2, direction, 0}), std::nullopt);
    }
}

// The pieces a fill placed, as a plate list of their own.
PlateTable Used(const SheetProblem& problem, const SheetContent& sheet) {
    PlateTable used;
    int row = 0;
    const auto contents = Contents(problem, {sheet});
    for (const auto& [size, n] : contents[0]) {
        used.set(row, PlateTable::Quantity, static_cast<std::int16_t>(n));
        used.set(row, PlateTable::YSize, static_cast<std::int16_t>(problem.plateSize(size.second)));
        used.set(row, PlateTable::XSize, static_cast<std::int16_t>(problem.plateSize(size.first)));
        ++row;
    }
    return used;
}

// A random list, turned or not, on 120 x 100, each type worth a random value.
struct RandomStrips {
    explicit RandomStrips(SearchRandom& random) {
        const int rows = 1 + random.below(8);
        for (int row = 0; row < rows; ++row) {
            plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(1 + random.below(4)));
            plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(5 + random.below(60)));
            plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(5 + random.below(60)));
        }
        problem = MakeSheetProblem(plates, 100, 120, 0, random.below(2) == 0);
        for (const PieceType& t : problem.types) {
            counts.push_back(t.count);
            values.push_back(random.unit());
        }
    }

    PlateTable plates;
    SheetProblem problem;
    PieceCounts counts;
    std::vector<double> values;
};

// The same problem counted in tenths of a millimetre, as a blade with tenths
// makes it, where the strips are filled by the knapsacks over the lengths
// reached: with no cutting thickness the pieces and the sheet are the same.
SheetProblem InTenths(SheetProblem problem) {
    problem.grid = 10;
    problem.sheetWidth *= 10;
    problem.sheetHeight *= 10;
    for (PieceType& t : problem.types) {
        t.width *= 10;
        t.height *= 10;
    }
    return problem;
}

// The knapsacks over the lengths reached find strips worth as much as those
// over every length, and as sound.
TEST(StripFill, AsValuableOnAFinerGrid) {
    SearchRandom random(43);
    for (int run = 0; run < 40; ++run) {
        const RandomStrips job(random);
        const SheetProblem fine = InTenths(job.problem);
        for (const FirstCut direction : {FirstCut::AlongWidth, FirstCut::AlongHeight}) {
            const SheetContent whole =
                BestStripFill(job.problem, job.counts, job.values, direction);
            const SheetContent tenths = BestStripFill(fine, job.counts, job.values, direction);
            EXPECT_NEAR(ValueOf(tenths, job.values), ValueOf(whole, job.values), 1e-9)
                << "run " << run;
            EXPECT_EQ(Fault(fine, Used(fine, tenths), {tenths}, {2, direction, 0}), std::nullopt)
                << "run " << run;
        }
    }
}

// On random lists, turned or not, each strip fill keeps to the counts and is
// cut in two stages in its direction, as the layout check counts them.
TEST(StripFill, TwoStagesInItsDirection) {
    SearchRandom random(41);
    for (int run = 0; run < 40; ++run) {
        const RandomStrips job(random);
        const SheetProblem& problem = job.problem;
        for (const FirstCut direction : {FirstCut::AlongWidth, FirstCut::AlongHeight}) {
            const SheetContent sheet = BestStripFill(problem, job.counts, job.values, direction);
            ASSERT_FALSE(sheet.pieces.empty());
            const auto contents = Contents(problem, {sheet});
            for (const auto& [size, n] : contents[0])
                EXPECT_LE(
                    n,
                    problem
                        .types[static_cast<std::size_t>(TypeOf(problem, size.first, size.second))]
                        .count);
            EXPECT_EQ(Fault(problem, Used(problem, sheet), {sheet}, {2, direction, 0}),
                      std::nullopt)
                << "run " << run;
        }
    }
}

} // namespace
} // namespace korvan
