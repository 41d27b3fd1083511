#include "ExpandPlates.h"

namespace korvan {

namespace {

constexpr int LastPieceRow = PieceTable::Rows - 2; // the last row must stay all zero

bool SameSize(const PlateTable& plates, int row, int other) {
    return plates.at(row, PlateTable::XSize) == plates.at(other, PlateTable::XSize) &&
           plates.at(row, PlateTable::YSize) == plates.at(other, PlateTable::YSize);
}

// The first plate row of the same size and label: the part a row's pieces are.
int PartRow(const PlateTable& plates, const PartLabels& labels, int row) {
    for (int first = 0; first < row; ++first)
        if (SameSize(plates, first, row) && labels.sameLabel(first, row))
            return first;
    return row;
}

} // namespace

int PlateListEnd(const PlateTable& plates) {
    int row = 0;
    while (row < plates.rows() && plates.at(row, PlateTable::YSize) != 0)
        ++row;
    return row;
}

std::vector<int> RowsAfterListEnd(const PlateTable& plates) {
    std::vector<int> rows;
    for (int row = PlateListEnd(plates) + 1; row < plates.rows(); ++row) {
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

void ExpandParts(const PlateTable& plates, const PartLabels& labels, PieceParts& parts) {
    int n = 0;
    const int end = PlateListEnd(plates);
    for (int row = 0; row < end; ++row) {
        const int part = PartRow(plates, labels, row);
        if (static_cast<std::size_t>(row) < parts.fixed.size())
            parts.fixed[static_cast<std::size_t>(row)] = !labels.mayTurn(row);
        const int count = PiecesOfQuantity(plates.at(row, PlateTable::Quantity));
        for (int k = 0; k < count && n <= LastPieceRow; ++k, ++n)
            parts.part[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(part);
    }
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
