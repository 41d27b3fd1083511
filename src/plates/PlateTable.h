#pragma once

#include <cstdint>
#include <vector>

namespace korvan {

// The plate list: rows of quantity, Y size and X size in mm, stored column by
// column as one block. Row 0 is an ordinary plate row. All zero at start. The
// grid, PROCESS and the layout file hold Rows rows; a job of more parts gets a
// table of as many rows as it needs, which fewest sheets plans whole.
class PlateTable {
public:
    static constexpr int Rows = 101;
    static constexpr int Columns = 3;
    static constexpr int Quantity = 0;
    static constexpr int YSize = 1;
    static constexpr int XSize = 2;

    PlateTable() : PlateTable(Rows) {}
    explicit PlateTable(int rows)
        : rows_(rows), values_(static_cast<std::size_t>(rows) * Columns, 0) {}

    int rows() const { return rows_; }
    std::int16_t at(int row, int column) const { return values_[index(row, column)]; }
    void set(int row, int column, std::int16_t value) { values_[index(row, column)] = value; }
    void clear() { values_.assign(values_.size(), 0); }

    bool operator==(const PlateTable&) const = default;

private:
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row + column * rows_);
    }

    int rows_;
    std::vector<std::int16_t> values_;
};

} // namespace korvan
