#include "engine/classic/ExpandPlates.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>
#include <memory>

namespace korvan {
namespace {

using test::ListOf;
using test::PieceRow;
using test::Plates;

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

} // namespace
} // namespace korvan
