#include "ExpandPlates.h"

namespace korvan {

namespace {

constexpr int LastPieceRow = PieceTable::Rows - 2; // the last row must stay all zero

} // namespace

int PlateListEnd(const PlateTable& plates) {
    int row = 0;
    while (row < PlateTable::Rows && plates.at(row, PlateTable::YSize) != 0)
        ++row;
    return row;
}

std::vector<int> RowsAfterListEnd(const PlateTable& plates) {
    std::vector<int> rows;
    for (int row = PlateListEnd(plates) + 1; row < PlateTable::Rows; ++row) {
        for (int column = 0; column < PlateTable::Columns; ++column) {
            if (plates.at(row, column) != 0) {
                rows.push_back(row);
                break;
            }
        }
    }
    return rows;
}

int PiecesOfQuantity(int quantity) {
    if (quantity == 0)
        return 0;
    return quantity > 1 ? quantity : 1;
}

int ExpandPlates(const PlateTable& plates, PieceTable& pieces) {
    int n = 0;
    const int end = PlateListEnd(plates);
    for (int row = 0; row < end; ++row) {
        const int count = PiecesOfQuantity(plates.at(row, PlateTable::Quantity));
        for (int k = 0; k < count && n <= LastPieceRow; ++k, ++n) {
            pieces.set(n, PieceTable::XSize, plates.at(row, PlateTable::XSize));
            pieces.set(n, PieceTable::YSize, plates.at(row, PlateTable::YSize));
        }
    }
    for (int row = n; row < PieceTable::Rows; ++row)
        for (int c = 0; c < PieceTable::Columns; ++c)
            pieces.set(row, c, 0);
    return n;
}

} // namespace korvan
