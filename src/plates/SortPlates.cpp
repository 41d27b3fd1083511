#include "SortPlates.h"

namespace korvan {
namespace {

void ExchangeRows(PlateTable& table, int upper, int lower) {
    for (int column = 0; column < PlateTable::Columns; ++column) {
        const auto kept = table.at(upper, column);
        table.set(upper, column, table.at(lower, column));
        table.set(lower, column, kept);
    }
}

} // namespace

void SortPlates(PlateTable& table, int column) {
    if (column < 0 || column >= PlateTable::Columns) {
        return;
    }
    // Each pass reads the Quantity afresh, so a row with Quantity 0 carried
    // down from row 0 ends the following passes. A full table ends at row 100.
    int exchanges = 0;
    do {
        exchanges = 0;
        for (int x = 1; x < table.rows() && table.at(x, PlateTable::Quantity) != 0; ++x) {
            if (table.at(x, column) > table.at(x - 1, column)) {
                ExchangeRows(table, x - 1, x);
                ++exchanges;
            }
        }
    } while (exchanges != 0);
}

} // namespace korvan
