// The parts-list reader on arbitrary bytes: it must end without a fault, and a
// list it accepts must be one that a layout file carries and PROCESS takes: at
// most 100 distinct sizes of 1 to 32767 mm followed by an empty row, at most
// 10000 pieces in all, and a layout file written from it reads back the same.
#include "files/LayoutFile.h"
#include "files/PartsList.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvan;
    const auto read = ReadPartsList({reinterpret_cast<const char*>(data), size});
    const auto* list = std::get_if<PartsList>(&read);
    if (list == nullptr)
        return 0;
    const PlateTable& plates = list->plates;
    int pieces = 0;
    for (int row = 0; row < list->types; ++row) {
        const int quantity = plates.at(row, PlateTable::Quantity);
        const int y = plates.at(row, PlateTable::YSize);
        const int x = plates.at(row, PlateTable::XSize);
        if (quantity < 1 || y < 1 || x < 1)
            std::abort();
        for (int other = 0; other < row; ++other)
            if (plates.at(other, PlateTable::YSize) == y &&
                plates.at(other, PlateTable::XSize) == x)
                std::abort();
        pieces += quantity;
    }
    if (list->types < 1 || list->types > 100 || pieces != list->pieces || pieces > 10000)
        std::abort();
    for (int column = 0; column < PlateTable::Columns; ++column)
        for (int row = list->types; row < PlateTable::Rows; ++row)
            if (plates.at(row, column) != 0)
                std::abort();
    const LayoutData layout{false, "5", "1500", "1000", plates};
    const LayoutBytes written = WriteLayout(layout);
    const auto back = ReadLayout(written.bytes);
    if (written.error || !back || !(*back == layout))
        std::abort();
    return 0;
}
