#include "Parts.h"

#include <algorithm>
#include <cstdint>

namespace korvan {

int PartsList::pieces() const {
    int count = 0;
    for (const Part& part : parts)
        count += part.quantity;
    return count;
}

PlateTable PartsList::plates() const {
    const int rows = static_cast<int>(parts.size()) + 1; // the last row stays empty
    PlateTable table(std::max(rows, PlateTable::Rows));
    int row = 0;
    for (const Part& part : parts) {
        table.set(row, PlateTable::Quantity, static_cast<std::int16_t>(part.quantity));
        table.set(row, PlateTable::YSize, static_cast<std::int16_t>(part.length));
        table.set(row, PlateTable::XSize, static_cast<std::int16_t>(part.width));
        ++row;
    }
    return table;
}

} // namespace korvan
