// The settings file on arbitrary bytes: loading never fails loudly, and what
// was loaded saves and loads back unchanged when it can be saved at all.
#include "plates/SettingsFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace {

std::filesystem::path ScratchDir() {
    static const auto dir = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("korvan-fuzz-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(ScratchDir() / korvan::SettingsFileName,
                          std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    korvan::Settings loaded;
    korvan::LoadSettings(loaded, ScratchDir());
    if (loaded.StartDir != ScratchDir()) {
        std::abort();
    }
    if (korvan::SaveSettings(loaded)) {
        return 0; // refused: a value the file cannot carry
    }
    korvan::Settings again;
    korvan::LoadSettings(again, ScratchDir());
    if (!(again == loaded)) {
        std::abort();
    }
    return 0;
}
