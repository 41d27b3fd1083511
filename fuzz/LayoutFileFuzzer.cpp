// The layout file reader on arbitrary bytes, through the file itself as OPEN
// reads it: a failed load must leave the state untouched, and a layout that
// loaded must save and load back unchanged.
#include "files/LayoutFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    korvan::LayoutData state = Sentinel();
    const auto failure = korvan::OpenFile(ScratchFile(), state);
    const auto parsed = korvan::ReadLayout(bytes);
    if (failure.has_value() == parsed.has_value()) {
        std::abort(); // the file and the bytes must load alike
    }
    if (failure) {
        if (!(state == Sentinel())) {
            std::abort(); // a failed load changed the state
        }
        return 0;
    }
    if (!(state == *parsed)) {
        std::abort();
    }

    const auto saved = korvan::WriteLayout(*parsed);
    if (saved.error) {
        return 0; // refused before writing: the table has no terminating row
    }
    const auto reread = korvan::ReadLayout(saved.bytes);
    if (!reread || !(*reread == *parsed)) {
        std::abort();
    }
    return 0;
}
