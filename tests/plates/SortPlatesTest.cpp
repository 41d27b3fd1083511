#include "plates/SortPlates.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace korvan {
namespace {

using Row = std::array<int, 3>; // quantity, Y size, X size

PlateTable TableOf(const std::vector<Row>& rows) {
    PlateTable table;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < 3; ++c) {
            table.set(r, c, static_cast<std::int16_t>(rows[r][c]));
        }
    }
    return table;
}

struct Case {
    const char* name;
    std::vector<Row> before;
    int column;
    std::vector<Row> after;
};

TEST(SortPlates, SortsLargestFirstUpToTheFirstRowWithoutQuantity) {
    const Case cases[] = {
        {"on quantity, sizes move with their rows",
         {{5, 100, 10}, {10, 200, 20}, {7, 300, 30}},
         PlateTable::Quantity,
         {{10, 200, 20}, {7, 300, 30}, {5, 100, 10}}},
        {"equal Y sizes keep their order",
         {{1, 300, 1}, {2, 500, 2}, {3, 300, 3}, {4, 500, 4}},
         PlateTable::YSize,
         {{2, 500, 2}, {4, 500, 4}, {1, 300, 1}, {3, 300, 3}}},
        {"on X size",
         {{1, 1, 200}, {1, 1, 900}, {1, 1, -5}, {1, 1, 400}},
         PlateTable::XSize,
         {{1, 1, 900}, {1, 1, 400}, {1, 1, 200}, {1, 1, -5}}},
        {"row 1 without quantity: nothing moves",
         {{1, 100, 1}, {0, 900, 9}, {5, 500, 5}},
         PlateTable::YSize,
         {{1, 100, 1}, {0, 900, 9}, {5, 500, 5}}},
        {"rows after the stop row are not sorted",
         {{1, 1, 1}, {3, 3, 3}, {2, 2, 2}, {0, 0, 0}, {4, 4, 4}, {9, 9, 9}},
         PlateTable::Quantity,
         {{3, 3, 3}, {2, 2, 2}, {1, 1, 1}, {0, 0, 0}, {4, 4, 4}, {9, 9, 9}}},
        {"row 0 without quantity ends up last in the range",
         {{0, 50, 5}, {2, 20, 2}, {8, 80, 8}, {4, 40, 4}},
         PlateTable::Quantity,
         {{8, 80, 8}, {4, 40, 4}, {2, 20, 2}, {0, 50, 5}}},
        {"row 0 without quantity, moved into row 1, ends the following passes",
         {{0, 10, 5}, {2, 20, 2}, {8, 5, 8}, {3, 30, 3}},
         PlateTable::YSize,
         {{2, 20, 2}, {0, 10, 5}, {3, 30, 3}, {8, 5, 8}}},
        {"a column that does not exist changes nothing",
         {{1, 1, 1}, {2, 2, 2}},
         3,
         {{1, 1, 1}, {2, 2, 2}}},
    };
    for (const auto& [name, before, column, after] : cases) {
        PlateTable table = TableOf(before);
        SortPlates(table, column);
        EXPECT_EQ(table, TableOf(after)) << name;
    }
}

TEST(SortPlates, SortingTwiceChangesNothingMore) {
    PlateTable table = TableOf({{3, 7, 1}, {1, 9, 2}, {2, 7, 3}, {6, 1, 4}});
    SortPlates(table, PlateTable::YSize);
    const PlateTable once = table;
    SortPlates(table, PlateTable::YSize);
    EXPECT_EQ(table, once);
}

TEST(SortPlates, SortsAFullTableWithinItsRows) {
    PlateTable table;
    for (int r = 0; r < PlateTable::Rows; ++r) {
        table.set(r, PlateTable::Quantity, static_cast<std::int16_t>(r + 1));
        table.set(r, PlateTable::XSize, static_cast<std::int16_t>(1000 - r));
    }
    SortPlates(table, PlateTable::Quantity);
    for (int r = 0; r < PlateTable::Rows; ++r) {
        EXPECT_EQ(table.at(r, PlateTable::Quantity), PlateTable::Rows - r);
        EXPECT_EQ(table.at(r, PlateTable::XSize), 900 + r);
    }
}

} // namespace
} // namespace korvan
