#pragma once

#include <filesystem>
#include <string>

namespace korvan {

// The settings values. The three sizes are kept exactly as typed; whoever
// computes with them reads the number at their start.
struct Settings {
    std::string MasterHeight;
    std::string MasterWidth;
    std::string CutThickness;
    std::string ReservedSetting; // read and written back, used by nothing
    std::string DataFilePath;    // the layout file last opened or saved
    std::filesystem::path StartDir;

    bool operator==(const Settings&) const = default;
};

} // namespace korvan
