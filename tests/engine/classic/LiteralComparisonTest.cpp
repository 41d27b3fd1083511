#include "EngineRuns.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace korvan {
namespace {

using namespace test;

// Generates plate lists of the kinds that find faults in a placement: real
// stock sizes in both orientations, pieces as wide or as high as the sheet,
// pieces that fit only when turned, a few sizes repeated many times, half-
// millimetre kerfs that make positions round, and now and then a plate too big.
class ListGenerator {
public:
    // Without tooBig, no plate is bigger than the master plate either way.
    explicit ListGenerator(unsigned seed, bool tooBig = true) : random_(seed), tooBig_(tooBig) {}

    PlacementSettings settings() {
        static constexpr double stocks[][2] = {{2440, 1220}, {1220, 2440}, {2800, 2070},
                                               {2070, 2800}, {3050, 1250}, {1250, 3050},
                                               {1500, 1000}, {700, 400}};
        static constexpr double kerfs[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0.5, 2.5, 3.3};
        const auto& stock = stocks[pick(0, std::size(stocks) - 1)];
        return {stock[0], stock[1], kerfs[pick(0, std::size(kerfs) - 1)], pick(0, 1) == 1};
    }

    PlateTable plates(const PlacementSettings& s) {
        const int types = pick(0, 5) == 0 ? pick(9, 30) : pick(1, 8);
        return plates(s, types, pick(0, 9) == 0 ? 150 : 50, 12);
    }

    // Up to `types` plate rows with quantities up to `most`, `pieceBudget`
    // pieces at most.
    PlateTable plates(const PlacementSettings& s, int types, int pieceBudget, int most) {
        PlateTable plates;
        int total = 0;
        for (int row = 0; row < types && total < pieceBudget; ++row) {
            int quantity = pick(0, 9) == 0 ? pick(-2, 0) : pick(1, most);
            quantity = std::min(quantity, pieceBudget - total);
            total += quantity > 1 ? quantity : 1;
            auto [x, y] = size(s);
            plates.set(row, PlateTable::Quantity, static_cast<std::int16_t>(quantity));
            plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(y));
            plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(x));
        }
        return plates;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    // (X size, Y size) of one plate type.
    std::pair<int, int> size(const PlacementSettings& s) {
        const int W = static_cast<int>(s.masterWidth);
        const int H = static_cast<int>(s.masterHeight);
        const int k = static_cast<int>(s.kerf);
        switch (pick(0, 9)) {
        case 0: // as wide as the sheet
            return {W, pick(50, H / 2)};
        case 1: // as high as the sheet
            return {pick(50, W / 2), H};
        case 2: // exactly half or a third of the sheet after the kerf
            return {(W - k) / pick(2, 3), (H - k) / pick(2, 4)};
        case 3: { // fits only when turned (or, without tooBig, only as it is)
            const int longSide = std::max(W, H);
            const int shortSide = std::min(W, H);
            if (longSide == shortSide)
                return {W, H};
            const auto [x, y] = W < H ? std::pair{pick(W + 1, H), pick(50, W)}
                                      : std::pair{pick(50, H), pick(H + 1, W)};
            return tooBig_ ? std::pair{x, y} : std::pair{y, x};
        }
        case 4: // too big now and then
            return tooBig_ && pick(0, 7) == 0 ? std::pair{std::max(W, H) + 1, 100}
                                              : std::pair{100, 100};
        case 5:
        case 6: // a few common sizes, so that equal pieces abound
            return {100 * pick(1, 4), 100 * pick(1, 4)};
        default:
            return {pick(30, W), pick(30, H)};
        }
    }

    std::mt19937 random_;
    bool tooBig_;
};

// Places the list with the engine and with the literal method: the same
// ending, the same progress calls and, when placed, the same table. `expected`
// is the literal method's outcome.
void ExpectLiteralLayout(const PlateTable& plates, const PlacementSettings& settings,
                         PieceTable& mine, PieceTable& literal, Outcome& expected) {
    RecordingProgress myProgress;
    RecordingProgress literalProgress;
    expected = RunLiteral(plates, settings, &literalProgress, &literal);
    const Outcome actual = RunEngine(plates, settings, &myProgress, &mine);
    ASSERT_EQ(actual, expected);
    ASSERT_EQ(myProgress.calls, literalProgress.calls);
    if (!expected.tooBig) {
        ASSERT_EQ(mine, literal);
    }
}

TEST(LiteralComparison, EngineGivesTheLiteralLayoutOnGeneratedLists) {
    ListGenerator generate(4242);
    auto mine = std::make_unique<PieceTable>();
    auto literal = std::make_unique<PieceTable>();
    int tooBig = 0;
    int rotated = 0;
    for (int list = 0; list < 3000; ++list) {
        const PlacementSettings settings = generate.settings();
        const PlateTable plates = generate.plates(settings);
        Outcome expected;
        ASSERT_NO_FATAL_FAILURE(ExpectLiteralLayout(plates, settings, *mine, *literal, expected))
            << "list " << list;
        tooBig += expected.tooBig;
        rotated += settings.rotatable && !expected.tooBig;
    }
    // The generator must keep producing both endings.
    EXPECT_GT(tooBig, 100);
    EXPECT_GT(rotated, 500);
}

// Whether every plate of the list fits an empty master plate, as it is or,
// where plates may turn, turned.
bool EachPlateFits(const PlateTable& plates, const PlacementSettings& s) {
    for (int row = 0; row < PlateTable::Rows && plates.at(row, PlateTable::YSize) != 0; ++row) {
        const int x = plates.at(row, PlateTable::XSize);
        const int y = plates.at(row, PlateTable::YSize);
        const bool upright = x <= s.masterWidth && y <= s.masterHeight;
        const bool turned = s.rotatable && y <= s.masterWidth && x <= s.masterHeight;
        if (plates.at(row, PlateTable::Quantity) != 0 && !upright && !turned)
            return false;
    }
    return true;
}

// Trying the turned plates on an empty master plate before calling a plate
// too big changes only what the earlier rule refused: every list it laid out
// keeps its layout and its progress calls, and a list is refused only when a
// plate fits the master plate in no way allowed.
TEST(LiteralComparison, TurningOnAnEmptyMasterPlateChangesOnlyRefusals) {
    ListGenerator generate(2096);
    auto mine = std::make_unique<PieceTable>();
    auto earlier = std::make_unique<PieceTable>();
    int laidOut = 0;
    int nowPlaced = 0;
    for (int list = 0; list < 3000; ++list) {
        const PlacementSettings s = generate.settings();
        const PlateTable plates = generate.plates(s);
        RecordingProgress earlierProgress;
        const literal::Outcome before =
            literal::Process(plates, *earlier, s.masterHeight, s.masterWidth, s.kerf, s.rotatable,
                             &earlierProgress, literal::EmptyPlateRule::TooBigFirst);
        RecordingProgress myProgress;
        const Outcome now = RunEngine(plates, s, &myProgress, mine.get());
        if (!before.tooBig) {
            ++laidOut;
            ASSERT_FALSE(now.tooBig) << "list " << list;
            ASSERT_EQ(now.SheetCount, before.SheetCount) << "list " << list;
            ASSERT_EQ(myProgress.calls, earlierProgress.calls) << "list " << list;
            ASSERT_EQ(*mine, *earlier) << "list " << list;
        } else {
            ASSERT_EQ(now.tooBig, !EachPlateFits(plates, s)) << "list " << list;
            nowPlaced += !now.tooBig;
        }
    }
    // The generator must give both: lists laid out before, and refusals the
    // turn now places.
    EXPECT_GT(laidOut, 1000);
    EXPECT_GT(nowPlaced, 200);
}

// Full plate lists: up to all 101 rows, one to four plates each, sizes
// repeated across rows.
TEST(LiteralComparison, EngineGivesTheLiteralLayoutOnHundredTypeLists) {
    ListGenerator generate(1010, false);
    auto mine = std::make_unique<PieceTable>();
    auto literal = std::make_unique<PieceTable>();
    for (int list = 0; list < 20; ++list) {
        const PlacementSettings settings = generate.settings();
        const PlateTable plates = generate.plates(settings, 95 + list % 7, 300, 4);
        Outcome expected;
        ASSERT_NO_FATAL_FAILURE(ExpectLiteralLayout(plates, settings, *mine, *literal, expected))
            << "list " << list;
        ASSERT_FALSE(expected.tooBig) << "list " << list;
    }
}

// A strip whose first piece is as high as the master plate, then a chain of
// ever narrower pieces below one another, each leaving a rectangle to its
// right; halfway nothing fits any more and the turned pieces continue the
// chain. All 101 plate rows are used, and 101 rectangles wait at once.
TEST(LiteralComparison, LongChainOfNarrowingPieces) {
    PlateTable plates;
    auto set = [&](int row, int x, int y) {
        plates.set(row, PlateTable::Quantity, 1);
        plates.set(row, PlateTable::XSize, static_cast<std::int16_t>(x));
        plates.set(row, PlateTable::YSize, static_cast<std::int16_t>(y));
    };
    set(0, 10, 32000);
    for (int k = 1; k <= 50; ++k) {
        set(k, 290 - k, 1);            // fit as they are, widest first
        set(50 + k, 400 - k, 239 - k); // fit only turned, then widest is tallest
    }
    const PlacementSettings settings{32000, 300, 0, true};
    auto pieces = std::make_unique<PieceTable>();
    const literal::Outcome literal = literal::Process(plates, *pieces, 32000, 300, 0, true);
    EXPECT_EQ(literal.deepestStack, 101);
    EXPECT_EQ(literal.SheetCount, 1);
    EXPECT_EQ(literal.placed, 101);
    EXPECT_EQ(RunEngine(plates, settings), RunLiteral(plates, settings));
}

} // namespace
} // namespace korvan
