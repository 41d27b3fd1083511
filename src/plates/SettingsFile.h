#pragma once

#include "Settings.h"
#include "shared/UserMessage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvan {

inline constexpr const char* SettingsFileName = "Korvan.INI";

// The longest value the settings file carries, in bytes. Reading never takes
// more than the five values need: what follows them is not read.
inline constexpr std::size_t LargestSettingsValue = 1024 * 1024;

// Sets StartDir to startDir and reads "Korvan.INI" there. A file that cannot
// be opened gives the defaults "1500", "1000" and "5"; a short file keeps what
// was read before it ended. The file is Windows-1252 text, or UTF-8 when it
// begins with the UTF-8 mark. A value ends at a double quote even in an
// unquoted line, so that whatever was read can be saved again. Never reports
// anything.
void LoadSettings(Settings& settings, const std::filesystem::path& startDir);

// Writes the five quoted lines to "Korvan.INI" in StartDir, replacing the old
// file only when the new one is completely written. A value with a character
// outside Windows-1252 makes the whole file UTF-8; a line break stays inside
// its quotes. A double quote cannot be carried: its value is saved without it
// and the returned message names the field. Otherwise a message only when the
// file could not be saved, with the reason in its last line.
std::optional<UserMessage> SaveSettings(const Settings& settings);

// The reading and writing without the file, for tests and fuzzing: what
// LoadSettings does with the bytes of a file it opened, and the bytes
// SaveSettings writes, with the notice about dropped double quotes.
void ReadSettings(std::string_view bytes, Settings& settings);
struct SettingsBytes {
    std::string bytes;
    std::optional<UserMessage> notice;
};
SettingsBytes WriteSettings(const Settings& settings);

} // namespace korvan
