#include "engine/PieceOrdering.h"

#include "EngineTestSupport.h"
#include "LiteralPlacement.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace korvan {
namespace {

using test::ListOf;
using test::PieceRow;
using test::Plates;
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

TEST(ExpandPlates, OneRowPerPlateInListOrder) {
    struct Case {
        const char* name;
        PlateTable plates;
        std::vector<PieceRow> pieces;
    };
    const Case cases[] = {
        {"quantity 0 adds nothing and leaves no gap",
         Plates({{2, 600, 400}, {0, 300, 500}, {1, 900, 700}}),
         {{0, 0, 400, 600}, {0, 0, 400, 600}, {0, 0, 700, 900}}},
        {"a negative quantity adds one piece", Plates({{-3, 200, 100}}), {{0, 0, 100, 200}}},
        {"Y size 0 ends the list even with plates after it",
         Plates({{1, 200, 100}, {5, 0, 300}, {2, 400, 500}}),
         {{0, 0, 100, 200}}},
        {"an empty list", Plates({{0, 200, 100}}), {}},
    };
    for (const Case& c : cases) {
        auto pieces = std::make_unique<PieceTable>();
        const int n = ExpandPlates(c.plates, *pieces);
        EXPECT_EQ(n, static_cast<int>(c.pieces.size())) << c.name;
        EXPECT_EQ(ListOf(*pieces), c.pieces) << c.name;
    }
}

TEST(ExpandPlates, ClearsEverythingAfterTheListAndKeepsEarlierPositions) {
    auto pieces = std::make_unique<PieceTable>();
    for (int row = 0; row < PieceTable::Rows; ++row)
        for (int c = 0; c < PieceTable::Columns; ++c)
            pieces->set(row, c, 7);
    const int n = ExpandPlates(Plates({{2, 600, 400}}), *pieces);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(ListOf(*pieces), (std::vector<PieceRow>{{7, 7, 400, 600}, {7, 7, 400, 600}}));
    for (int row = n; row < PieceTable::Rows; ++row)
        for (int c = 0; c < PieceTable::Columns; ++c)
            ASSERT_EQ(pieces->at(row, c), 0) << row << "," << c;
}

TEST(ExpandPlates, ListLimits) {
    auto pieces = std::make_unique<PieceTable>();
    // Every row holds a plate: the list ends after the last row.
    PlateTable full;
    for (int row = 0; row < PlateTable::Rows; ++row) {
        full.set(row, PlateTable::Quantity, 1);
        full.set(row, PlateTable::YSize, static_cast<std::int16_t>(row + 1));
        full.set(row, PlateTable::XSize, 10);
    }
    EXPECT_EQ(PlateListEnd(full), PlateTable::Rows);
    EXPECT_EQ(ExpandPlates(full, *pieces), PlateTable::Rows);
    EXPECT_EQ(pieces->at(100, PieceTable::YSize), 101);

    // More pieces than the table holds are cut short, and the last row stays empty.
    EXPECT_EQ(ExpandPlates(Plates({{9000, 10, 10}, {9000, 20, 20}}), *pieces),
              PieceTable::Rows - 1);
    EXPECT_EQ(pieces->at(PieceTable::Rows - 1, PieceTable::XSize), 0);
}

TEST(PieceOrdering, OrderByWidthPutsFittingPiecesFirstWidestFirstAndStable) {
    PieceTable t;
    // 500 and 500' are told apart by their Y size.
    SetPieces(t, {{300, 1}, {500, 2}, {1200, 3}, {500, 4}, {800, 5}});
    EXPECT_EQ(OrderByWidth(t, 0, 1000), 5);
    EXPECT_EQ(Order(t), (std::vector<std::array<int, 3>>{
                            {800, 5, 4}, {500, 2, 1}, {500, 4, 3}, {300, 1, 0}, {1200, 3, 2}}));

    // Nothing fits: the order stays; from the end of the list: i + 1.
    SetPieces(t, {{300, 1}, {500, 2}, {1200, 3}});
    EXPECT_EQ(OrderByWidth(t, 0, 100.5), 3);
    EXPECT_EQ(Order(t), (std::vector<std::array<int, 3>>{{300, 1, 0}, {500, 2, 1}, {1200, 3, 2}}));
    EXPECT_EQ(OrderByWidth(t, 3, 1000), 4);
}

TEST(PieceOrdering, OrderByHeightSortsOnlyTheRunThatFitsTheWidth) {
    PieceTable t;
    SetPieces(t, {{800, 200}, {500, 600}, {500, 400}, {300, 400}, {1200, 100}, {200, 500}});
    OrderByHeight(t, 0, 1000, 500);
    EXPECT_EQ(Order(t), (std::vector<std::array<int, 3>>{{500, 400, 2},
                                                         {300, 400, 3},
                                                         {800, 200, 0},
                                                         {500, 600, 1},
                                                         {1200, 100, 4},
                                                         {200, 500, 5}}));
}

TEST(PieceOrdering, TurnRemainingTurnsTheRestOfTheListOnly) {
    PieceTable t;
    SetPieces(t, {{100, 200}, {300, 400}, {500, 600}});
    t.set(4, PieceTable::YSize, 9); // beyond the end of the list
    TurnRemaining(t, 1);
    EXPECT_EQ(Order(t),
              (std::vector<std::array<int, 3>>{{100, 200, 0}, {400, 300, 1}, {600, 500, 2}}));
    EXPECT_EQ(t.at(4, PieceTable::YSize), 9);
    TurnRemaining(t, 1);
    EXPECT_EQ(Order(t),
              (std::vector<std::array<int, 3>>{{100, 200, 0}, {300, 400, 1}, {500, 600, 2}}));
}

// Long random sequences of orderings and turns on lists full of ties and
// half-millimetre limits: every call must leave exactly the rows that the
// exchange passes leave.
TEST(PieceOrdering, SameRowsAsTheExchangePasses) {
    std::mt19937 random(20261214);
    auto mine = std::make_unique<PieceTable>();
    auto literal = std::make_unique<PieceTable>();
    for (int list = 0; list < 300; ++list) {
        const int n = std::uniform_int_distribution(0, 60)(random);
        const int spread = std::uniform_int_distribution(1, 12)(random);
        mine->clear();
        for (int row = 0; row < n; ++row) {
            mine->set(row, PieceTable::XPosition, static_cast<std::int16_t>(row));
            mine->set(
                row, PieceTable::XSize,
                static_cast<std::int16_t>(100 * std::uniform_int_distribution(1, spread)(random)));
            mine->set(
                row, PieceTable::YSize,
                static_cast<std::int16_t>(100 * std::uniform_int_distribution(1, spread)(random)));
        }
        *literal = *mine;
        for (int call = 0; call < 40; ++call) {
            const int i = std::uniform_int_distribution(0, n)(random);
            const double width = 50.0 * std::uniform_int_distribution(0, 2 * spread + 2)(random);
            const double height = 50.0 * std::uniform_int_distribution(0, 2 * spread + 2)(random);
            if (call % 3 != 2) {
                ASSERT_EQ(OrderByWidth(*mine, i, width), literal::OrderByWidth(*literal, i, width));
                if (call % 3 == 1) {
                    OrderByHeight(*mine, i, width, height);
                    literal::OrderByHeight(*literal, i, width, height);
                }
            } else {
                TurnRemaining(*mine, i);
                literal::TurnRemaining(*literal, i);
            }
            ASSERT_EQ(*mine, *literal) << "list " << list << " call " << call;
        }
    }
}

} // namespace
} // namespace korvan
