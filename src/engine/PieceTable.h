#pragma once

#include <array>
#include <cstdint>

namespace korvan {

// One row per piece: X position, Y position, X size, Y size in mm, sizes as
// placed; stored column by column as one block. The piece list ends at the
// first row whose X size is 0; a complete layout is followed by an all-zero
// row.
class PieceTable {
public:
    static constexpr int Rows = 10001;
    static constexpr int Columns = 4;
    static constexpr int XPosition = 0;
    static constexpr int YPosition = 1;
    static constexpr int XSize = 2;
    static constexpr int YSize = 3;

    std::int16_t at(int row, int column) const { return values_[index(row, column)]; }
    void set(int row, int column, std::int16_t value) { values_[index(row, column)] = value; }
    void clear() { values_.fill(0); }

    bool operator==(const PieceTable&) const = default;

private:
    static constexpr int index(int row, int column) { return row + column * Rows; }

    std::array<std::int16_t, Rows * Columns> values_{};
};

} // namespace korvan
