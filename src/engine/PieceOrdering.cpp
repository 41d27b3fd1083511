#include "PieceOrdering.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace korvan {

namespace {

constexpr int LastPieceRow = PieceTable::Rows - 2; // the last row must stay all zero

// First row after `from` whose X size is 0, the row that ends the list.
int ListEnd(const PieceTable& pieces, int from) {
    int row = from + 1;
    while (row < PieceTable::Rows && pieces.at(row, PieceTable::XSize) != 0)
        ++row;
    return row;
}

constexpr int OffsetBits = 14;
constexpr std::uint32_t OffsetMask = (1U << OffsetBits) - 1;

// Sort key of a piece: those that qualify come first, largest size first;
// the others share one key after them.
std::uint32_t OrderKey(bool qualifies, std::int16_t size) {
    return qualifies ? static_cast<std::uint32_t>(32767 - size) : 65536U;
}

// Reorders rows first..last-1 by the given keys, keeping the old order among
// equal keys: the row offset is the low part of each composite, so an unstable
// sort on the composites is stable on the keys. Works in fixed buffers on the
// stack, no allocation.
template <typename KeyOf> void StableReorder(PieceTable& pieces, int first, int last, KeyOf keyOf) {
    static_assert(PieceTable::Rows <= (1 << OffsetBits));
    std::array<std::uint32_t, PieceTable::Rows> order;
    const int count = last - first;
    for (int k = 0; k < count; ++k)
        order[k] = (keyOf(first + k) << OffsetBits) | static_cast<std::uint32_t>(k);
    std::sort(order.begin(), order.begin() + count);

    std::array<std::int16_t, PieceTable::Rows> column;
    for (int c = 0; c < PieceTable::Columns; ++c) {
        for (int k = 0; k < count; ++k)
            column[k] = pieces.at(first + static_cast<int>(order[k] & OffsetMask), c);
        for (int k = 0; k < count; ++k)
            pieces.set(first + k, c, column[k]);
    }
}

} // namespace

int PlateListEnd(const PlateTable& plates) {
    int row = 0;
    while (row < PlateTable::Rows && plates.at(row, PlateTable::YSize) != 0)
        ++row;
    return row;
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

int OrderByWidth(PieceTable& pieces, int i, double freeWidth) {
    if (pieces.at(i, PieceTable::XSize) == 0)
        return i + 1;
    const int end = ListEnd(pieces, i);
    StableReorder(pieces, i, end, [&](int row) {
        const std::int16_t width = pieces.at(row, PieceTable::XSize);
        return OrderKey(width <= freeWidth, width);
    });
    return end;
}

void OrderByHeight(PieceTable& pieces, int i, double freeWidth, double freeHeight) {
    // After OrderByWidth, a first row that does not fit the width means that
    // no row does: the run is that row alone.
    if (pieces.at(i, PieceTable::XSize) > freeWidth)
        return;
    int end = i + 1;
    while (end < PieceTable::Rows) {
        const std::int16_t width = pieces.at(end, PieceTable::XSize);
        if (width == 0 || width > freeWidth)
            break;
        ++end;
    }
    StableReorder(pieces, i, end, [&](int row) {
        const std::int16_t height = pieces.at(row, PieceTable::YSize);
        return OrderKey(height <= freeHeight, height);
    });
}

void TurnRemaining(PieceTable& pieces, int i) {
    for (int row = i; row < PieceTable::Rows && pieces.at(row, PieceTable::XSize) != 0; ++row) {
        const std::int16_t width = pieces.at(row, PieceTable::XSize);
        pieces.set(row, PieceTable::XSize, pieces.at(row, PieceTable::YSize));
        pieces.set(row, PieceTable::YSize, width);
    }
}

} // namespace korvan
