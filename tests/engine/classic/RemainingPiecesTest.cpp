#include "engine/classic/RemainingPieces.h"

#include "EngineTestSupport.h"
#include "LiteralPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace korvan {
namespace {

using test::SetPieces;

// Sizes of rows i onward, as (X size, Y size, row tag) where the tag is the
// row the piece was written to by SetPieces.
std::vector<std::array<int, 3>> Order(const PieceTable& t, int from = 0) {
    std::vector<std::array<int, 3>> rows;
    for (int row = from; t.at(row, PieceTable::XSize) != 0; ++row)
        rows.push_back({t.at(row, PieceTable::XSize), t.at(row, PieceTable::YSize),
                        t.at(row, PieceTable::XPosition)});
    return rows;
}

// The literal orderings, which the engine's choice of the next piece is held to.
TEST(LiteralOrdering, OrderByWidthPutsFittingPiecesFirstWidestFirstAndStable) {
    PieceTable t;
    // 500 and 500' are told apart by their Y size.
    SetPieces(t, {{300, 1}, {500, 2}, {1200, 3}, {500, 4}, {800, 5}});
    EXPECT_EQ(literal::OrderByWidth(t, 0, 1000), 5);
    EXPECT_EQ(Order(t), (std::vector<std::array<int, 3>>{
                            {800, 5, 4}, {500, 2, 1}, {500, 4, 3}, {300, 1, 0}, {1200, 3, 2}}));

    // Nothing fits: the order stays; from the end of the list: i + 1.
    SetPieces(t, {{300, 1}, {500, 2}, {1200, 3}});
    EXPECT_EQ(literal::OrderByWidth(t, 0, 100.5), 3);
    EXPECT_EQ(Order(t), (std::vector<std::array<int, 3>>{{300, 1, 0}, {500, 2, 1}, {1200, 3, 2}}));
    EXPECT_EQ(literal::OrderByWidth(t, 3, 1000), 4);
}

TEST(LiteralOrdering, OrderByHeightSortsOnlyTheRunThatFitsTheWidth) {
    PieceTable t;
    SetPieces(t, {{800, 200}, {500, 600}, {500, 400}, {300, 400}, {1200, 100}, {200, 500}});
    literal::OrderByHeight(t, 0, 1000, 500);
    EXPECT_EQ(Order(t), (std::vector<std::array<int, 3>>{{500, 400, 2},
                                                         {300, 400, 3},
                                                         {800, 200, 0},
                                                         {500, 600, 1},
                                                         {1200, 100, 4},
                                                         {200, 500, 5}}));
}

TEST(LiteralOrdering, TurnRemainingTurnsTheRestOfTheListOnly) {
    PieceTable t;
    SetPieces(t, {{100, 200}, {300, 400}, {500, 600}});
    t.set(4, PieceTable::YSize, 9); // beyond the end of the list
    literal::TurnRemaining(t, 1);
    EXPECT_EQ(Order(t),
              (std::vector<std::array<int, 3>>{{100, 200, 0}, {400, 300, 1}, {600, 500, 2}}));
    EXPECT_EQ(t.at(4, PieceTable::YSize), 9);
    literal::TurnRemaining(t, 1);
    EXPECT_EQ(Order(t),
              (std::vector<std::array<int, 3>>{{100, 200, 0}, {300, 400, 1}, {500, 600, 2}}));
}

// (X size, Y size, count) of every remaining size, sorted.
std::vector<std::array<int, 3>> Sizes(const RemainingPieces& remaining) {
    std::vector<std::array<int, 3>> sizes;
    for (int size = 0; size < remaining.sizes(); ++size)
        sizes.push_back({remaining.xSize(size), remaining.ySize(size), remaining.count(size)});
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// The same for rows i up to the end of the list.
std::vector<std::array<int, 3>> Sizes(const PieceTable& t, int i) {
    std::vector<std::array<int, 3>> sizes;
    for (int row = i; t.at(row, PieceTable::XSize) != 0; ++row) {
        const int x = t.at(row, PieceTable::XSize);
        const int y = t.at(row, PieceTable::YSize);
        auto same = [&](const std::array<int, 3>& s) { return s[0] == x && s[1] == y; };
        if (auto found = std::find_if(sizes.begin(), sizes.end(), same); found != sizes.end())
            ++(*found)[2];
        else
            sizes.push_back({x, y, 1});
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

TEST(RemainingPieces, FillCountsEachSizeOnceWhereverItStands) {
    PieceTable t;
    SetPieces(t, {{300, 200}, {300, 200}, {200, 300}, {300, 200}, {500, 500}});
    t.set(6, PieceTable::XSize, 900); // after the end of the list
    auto remaining = std::make_unique<RemainingPieces>();
    EXPECT_EQ(remaining->fill(t), 5);
    EXPECT_EQ(Sizes(*remaining),
              (std::vector<std::array<int, 3>>{{200, 300, 1}, {300, 200, 3}, {500, 500, 1}}));

    // A second fill starts afresh.
    SetPieces(t, {});
    EXPECT_EQ(remaining->fill(t), 0);
    EXPECT_TRUE(remaining->empty());
    EXPECT_EQ(remaining->sizes(), 0);
}

TEST(RemainingPieces, SelectsTheTallestThatFitsThenTheWidest) {
    PieceTable t;
    SetPieces(t, {{300, 400}, {500, 400}, {800, 200}, {500, 600}, {1200, 100}});
    auto remaining = std::make_unique<RemainingPieces>();
    remaining->fill(t);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double freeWidth, freeHeight;
        std::pair<int, int> expected; // (0, 0): nothing fits
    };
    const Case cases[] = {
        {1000, 500, {500, 400}},    {499.5, 500, {300, 400}}, {1000, 600, {500, 600}},
        {1000, 399.9, {800, 200}},  {1200, 100, {1200, 100}}, {1000, 99, {0, 0}},
        {299, 1000, {0, 0}},        {-5, -5, {0, 0}},         {nan, 1000, {0, 0}},
        {1e300, 1e300, {500, 600}},
    };
    for (const Case& c : cases) {
        const int size = remaining->select(c.freeWidth, c.freeHeight);
        const std::pair<int, int> got =
            size == RemainingPieces::None
                ? std::pair{0, 0}
                : std::pair<int, int>{remaining->xSize(size), remaining->ySize(size)};
        EXPECT_EQ(got, c.expected) << c.freeWidth << " x " << c.freeHeight;
    }
}

// Long random runs of selects, placements and turns on lists full of equal
// sizes and limits that equal a size or fall half-way between: the piece
// selected must be the one that the exchange passes put in row i, with the
// same verdict on whether it fits, and the pieces left must stay the same.
TEST(RemainingPieces, SelectsThePieceTheExchangePassesPutFirst) {
    std::mt19937 random(20261214);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    auto literal = std::make_unique<PieceTable>();
    auto remaining = std::make_unique<RemainingPieces>();
    int placed = 0;
    for (int list = 0; list < 200; ++list) {
        const int n = pick(0, 80);
        const int spread = pick(1, 12);
        literal->clear();
        for (int row = 0; row < n; ++row) {
            literal->set(row, PieceTable::XSize, static_cast<std::int16_t>(100 * pick(1, spread)));
            literal->set(row, PieceTable::YSize, static_cast<std::int16_t>(100 * pick(1, spread)));
        }
        ASSERT_EQ(remaining->fill(*literal), n);
        for (int i = 0, step = 0; step < 200; ++step) {
            const double width = 50.0 * pick(-1, 2 * spread + 2);
            const double height = 50.0 * pick(-1, 2 * spread + 2);
            const int e = literal::OrderByWidth(*literal, i, width);
            literal::OrderByHeight(*literal, i, width, height);
            const int x = literal->at(i, PieceTable::XSize);
            const int y = literal->at(i, PieceTable::YSize);
            ASSERT_EQ(remaining->pieces(), x == 0 ? 0 : e - i) << list << "/" << step;
            if (x == 0)
                break;
            const int size = remaining->select(width, height);
            const bool fits = x <= width && y <= height;
            ASSERT_EQ(size != RemainingPieces::None, fits) << list << "/" << step;
            if (fits) {
                ASSERT_EQ(remaining->xSize(size), x) << list << "/" << step;
                ASSERT_EQ(remaining->ySize(size), y) << list << "/" << step;
            }
            if (fits && pick(0, 3) != 0) {
                remaining->take(size);
                ++i;
                ++placed;
            } else if (pick(0, 1) == 0) {
                remaining->turn();
                literal::TurnRemaining(*literal, i);
            }
            ASSERT_EQ(Sizes(*remaining), Sizes(*literal, i)) << list << "/" << step;
        }
    }
    EXPECT_GT(placed, 5000); // the runs must reach deep into their lists
}

} // namespace
} // namespace korvan
