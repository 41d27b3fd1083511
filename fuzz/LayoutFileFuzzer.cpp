// The layout file reader on arbitrary bytes: a layout that loaded must save
// and load back unchanged. One input in 256 also goes through a real file as
// OPEN reads it, where a failed load must leave the state untouched (files are
// slow, so not every input takes that road).
#include "files/LayoutFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace {

std::filesystem::path ScratchFile() {
    static const auto path = std::filesystem::temp_directory_path() /
                             ("korvan-fuzz-layout-" + std::to_string(::getpid()) + ".kvn");
    return path;
}

korvan::LayoutData Sentinel() {
    korvan::LayoutData data;
    data.rotatable = true;
    data.CutThickness = "sentinel";
    data.plates.set(0, 0, 7);
    data.plates.set(100, 2, -7);
    return data;
}

// What a save keeps of a layout: the rows up to the first X size of 0.
korvan::LayoutData Written(korvan::LayoutData data) {
    using korvan::PlateTable;
    int row = 0;
    while (row < PlateTable::Rows && data.plates.at(row, PlateTable::XSize) != 0) {
        ++row;
    }
    for (++row; row < PlateTable::Rows; ++row) {
        for (int column = 0; column < PlateTable::Columns; ++column) {
            data.plates.set(row, column, 0);
        }
    }
    return data;
}

void CheckOpenFile(std::string_view bytes, const std::optional<korvan::LayoutData>& parsed) {
    {
        std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    korvan::LayoutData state = Sentinel();
    const auto failure = korvan::OpenFile(ScratchFile(), state);
    if (failure.has_value() == parsed.has_value()) {
        std::abort(); // the file and the bytes must load alike
    }
    if (!(state == (failure ? Sentinel() : *parsed))) {
        std::abort(); // a failed load changed the state, or a good one was not applied
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = korvan::ReadLayout(bytes);
    if (size > 0 && data[size - 1] % 256 == 0) {
        CheckOpenFile(bytes, parsed);
    }
    if (!parsed) {
        return 0;
    }

    const auto saved = korvan::WriteLayout(*parsed);
    if (saved.error) {
        return 0; // refused before writing: the table has no terminating row
    }
    // The writer ends at the first row whose X size is 0; the reader ends at the
    // first X-size text "0", so rows after an "00" are not written back.
    const auto reread = korvan::ReadLayout(saved.bytes);
    if (!reread || !(*reread == Written(*parsed))) {
        std::abort();
    }
    return 0;
}
