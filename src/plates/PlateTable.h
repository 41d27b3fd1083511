#pragma once

#include <array>
#include <cstdint>

namespace korvan {

// The plate list: 101 rows of quantity, Y size and X size in mm, stored column
// by column as one block. Row 0 is an ordinary plate row. All zero at start.
class PlateTable {
public:
    static constexpr int Rows = 101;
    static constexpr int Columns = 3;
    static constexpr int Quantity = 0;
    static constexpr int YSize = 1;
    static constexpr int XSize = 2;

    std::int16_t at(int row, int column) const { return values_[index(row, column)]; }
    void set(int row, int column, std::int16_t value) { values_[index(row, column)] = value; }
    void clear() { values_.fill(0); }

    bool operator==(const PlateTable&) const = default;

private:
    static constexpr int index(int row, int column) { return row + column * Rows; }

    std::array<std::int16_t, Rows * Columns> values_{};
};

} // namespace korvan
