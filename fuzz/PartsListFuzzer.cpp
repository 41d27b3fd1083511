// The parts-list reader on arbitrary bytes: it must end without a fault, and a
// list it accepts must be one that a layout file carries and PROCESS takes: 1
// to 100 different parts (name, grain and sizes) of 1 to 32767 mm, at most
// 10000 pieces in all, names on one line and only where the list has a name
// column, grain only where it has a grain column, a note for each part under
// 10 mm on a side and for no other; and a layout file written from it reads
// back the same.
#include "files/LayoutFile.h"
#include "files/PartsList.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using korvan::Part;

bool Valid(const Part& part, const korvan::PartsList& list) {
    return part.quantity >= 1 && part.length >= 1 && part.length <= 32767 && part.width >= 1 &&
           part.width <= 32767 && part.name.find_first_of("\r\n") == std::string::npos &&
           (list.hasNames || part.name.empty()) &&
           (list.hasGrain || part.grain == korvan::Grain::Free);
}

bool SamePart(const Part& one, const Part& other) {
    return one.name == other.name && one.grain == other.grain && one.length == other.length &&
           one.width == other.width;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvan;
    const auto read = ReadPartsList({reinterpret_cast<const char*>(data), size});
    const auto* list = std::get_if<PartsList>(&read);
    if (list == nullptr)
        return 0;
    const auto& parts = list->parts;
    int pieces = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (!Valid(parts[k], *list))
            std::abort();
        for (std::size_t other = 0; other < k; ++other)
            if (SamePart(parts[k], parts[other]))
                std::abort();
        pieces += parts[k].quantity;
    }
    if (parts.empty() || parts.size() > 100 || pieces != list->pieces() || pieces > 10000)
        std::abort();
    const auto small = std::count_if(parts.begin(), parts.end(), [](const Part& part) {
        return part.length < 10 || part.width < 10;
    });
    if (static_cast<std::size_t>(small) != list->notes.size())
        std::abort();
    const PlateTable plates = list->plates();
    for (int row = 0; row < PlateTable::Rows; ++row) {
        const bool part = row < static_cast<int>(parts.size());
        if (plates.at(row, PlateTable::Quantity) != (part ? parts[row].quantity : 0) ||
            plates.at(row, PlateTable::YSize) != (part ? parts[row].length : 0) ||
            plates.at(row, PlateTable::XSize) != (part ? parts[row].width : 0))
            std::abort();
    }
    const LayoutData layout{false, "5", "1500", "1000", plates};
    const LayoutBytes written = WriteLayout(layout);
    const auto back = ReadLayout(written.bytes);
    if (written.error || !back || !(*back == layout))
        std::abort();
    return 0;
}
