// The settings file on arbitrary bytes: reading never fails loudly, and what
// was read always writes and reads back unchanged.
#include "plates/SettingsFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    korvan::Settings loaded;
    loaded.ReservedSetting = "kept when the file is short";
    korvan::ReadSettings(bytes, loaded);

    const auto written = korvan::WriteSettings(loaded);
    if (written.notice) {
        std::abort(); // a value was read that the file cannot carry back
    }
    korvan::Settings again;
    korvan::ReadSettings(written.bytes, again);
    if (!(again == loaded)) {
        std::abort();
    }
    return 0;
}
