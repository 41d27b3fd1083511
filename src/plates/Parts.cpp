#include "Parts.h"

#include <cstdint>

namespace korvan {

int PartsList::pieces() const {
    int count = 0;
    for (const Part& part : parts)
        count += part.quantity;
    return count;
}

PlateTable PartsList::plates() const {
    PlateTable table;
    int row = 0;
    for (const Part& part : parts) {
        if (row == PlateTable::Rows - 1)
            break; // the reader never gives more; the last row stays empty
        table.set(row, PlateTable::Quantity, static_cast<std::int16_t>(part.quantity));
        table.set(row, PlateTable::YSize, static_cast<std::int16_t>(part.length));
        table.set(row, PlateTable::XSize, static_cast<std::int16_t>(part.width));
        ++row;
    }
    return table;
}

} // namespace korvan
