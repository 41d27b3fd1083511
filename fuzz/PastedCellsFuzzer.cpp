// Cells pasted into a parts table of two parts, at a row and column the
// first two bytes choose: it must end without a fault, and a paste it takes
// leaves the rows above the block as they were, puts the block where it says,
// adds rows only at the end and gives every part a quantity of 0 to 10000,
// sizes of 1 to 32767 mm and one-line names, materials and bands.
#include "files/PastedCells.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using korvan::JobPart;

bool OneLine(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos;
}

bool Valid(const JobPart& part) {
    return part.quantity >= 0 && part.quantity <= 10000 && part.length >= 1 &&
           part.length <= 32767 && part.width >= 1 && part.width <= 32767 && OneLine(part.name) &&
           OneLine(part.material) && OneLine(part.edges.length1) && OneLine(part.edges.width2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvan;
    if (size < 2)
        return 0;
    const std::vector<JobPart> table = {
        {"Door", 2, 720, 400, Grain::Fixed, "Oak", {"PVC", "", "", ""}, "left"},
        {"Shelf", 3, 560, 300, Grain::Free, "", {}, ""}};
    const std::size_t row = data[0] % 4;
    const auto column = static_cast<PartField>(data[1] % PartFieldCount);
    const auto pasted =
        PasteCells(table, row, column, {reinterpret_cast<const char*>(data) + 2, size - 2});
    const auto* result = std::get_if<PastedParts>(&pasted);
    if (result == nullptr)
        return 0;
    const std::size_t start = std::min(row, table.size());
    if (result->firstRow != start || result->rows == 0 || result->fields.empty() ||
        result->parts.size() != std::max(table.size(), start + result->rows))
        std::abort();
    for (std::size_t k = 0; k < result->parts.size(); ++k)
        if (!Valid(result->parts[k]) || (k < start && result->parts[k] != table[k]))
            std::abort();
    return 0;
}
