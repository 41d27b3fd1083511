#pragma once

#include "PrintMessage.h"
#include "files/LayoutFile.h"
#include "plates/SettingsFile.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace korvan::test {

// The two files Korvan writes, SAVE's layout file and the settings file EXIT
// writes, seen alike by the failing-disk tests: versions of their content
// that differ in every byte that matters, the bytes each version is saved as,
// and the message a failed save shows for a reason.
struct SavedFile {
    const char* name;
    const char* fileName;
    std::optional<UserMessage> (*save)(const std::filesystem::path& folder, int version,
                                       std::size_t size);
    std::string (*bytes)(int version, std::size_t size);
    UserMessage (*failure)(const std::filesystem::path& folder, const std::string& reason);
};

inline void PrintTo(const SavedFile& file, std::ostream* out) {
    *out << file.name;
}

// A text of about size bytes that tells the versions apart.
inline std::string Filler(int version, std::size_t size) {
    return std::string(size, static_cast<char>('a' + version));
}

inline LayoutData LayoutVersion(int version, std::size_t size) {
    LayoutData data;
    data.rotatable = version % 2 == 1;
    data.CutThickness = std::to_string(version + 3);
    data.MasterHeight = Filler(version, size);
    data.MasterWidth = "1000";
    data.plates.set(0, PlateTable::Quantity, static_cast<std::int16_t>(version + 1));
    data.plates.set(0, PlateTable::YSize, 600);
    data.plates.set(0, PlateTable::XSize, 400);
    return data;
}

inline Settings SettingsVersion(int version, std::size_t size,
                                const std::filesystem::path& folder = {}) {
    Settings settings;
    settings.MasterHeight = std::to_string(1500 + version);
    settings.MasterWidth = "1000";
    settings.CutThickness = "5";
    settings.ReservedSetting = Filler(version, size);
    settings.DataFilePath = "/home/user/Data" + std::to_string(version) + ".kvn";
    settings.StartDir = folder;
    return settings;
}

inline const SavedFile LayoutFile{
    "LayoutFile",
    "Data.kvn",
    [](const std::filesystem::path& folder, int version, std::size_t size) {
        return SaveFile(folder / "Data.kvn", LayoutVersion(version, size));
    },
    [](int version, std::size_t size) { return WriteLayout(LayoutVersion(version, size)).bytes; },
    [](const std::filesystem::path&, const std::string& reason) {
        return UserMessage{"Error Saving File\r\n" + reason, "Korvan File Saving"};
    },
};

inline const SavedFile SettingsFile{
    "SettingsFile",
    SettingsFileName,
    [](const std::filesystem::path& folder, int version, std::size_t size) {
        return SaveSettings(SettingsVersion(version, size, folder));
    },
    [](int version, std::size_t size) {
        return WriteSettings(SettingsVersion(version, size)).bytes;
    },
    [](const std::filesystem::path& folder, const std::string& reason) {
        return UserMessage{"Error Saving Settings\r\nFile " + (folder / SettingsFileName).string() +
                           "\r\n" + reason};
    },
};

} // namespace korvan::test
