#pragma once

#include "Settings.h"
#include "shared/UserMessage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvan {

inline constexpr const char* SettingsFileName = "Korvan.INI";

// Sets StartDir to startDir and reads "Korvan.INI" there. A file that cannot
// be opened gives the defaults "1500", "1000" and "5"; a short file keeps what
// was read before it ended. The file is Windows-1252 text; one larger than
// 1 MiB counts as one that cannot be opened. A value ends at a double quote
// even in an unquoted line, so that whatever was read can be saved again.
// Never reports anything.
void LoadSettings(Settings& settings, const std::filesystem::path& startDir);

// Writes the five quoted lines to "Korvan.INI" in StartDir, replacing the old
// file only when the new one is completely written. A message when it could
// not be saved, or when a value cannot be carried by the file (a double quote,
// a line break, a character outside Windows-1252): that message names the
// value, and nothing is written.
std::optional<UserMessage> SaveSettings(const Settings& settings);

// The reading and writing without the file, for tests and fuzzing: what
// LoadSettings does with the bytes of a file it opened, and the bytes
// SaveSettings would write, or why it would write nothing.
void ReadSettings(std::string_view bytes, Settings& settings);
struct SettingsBytes {
    std::string bytes;
    std::optional<UserMessage> error;
};
SettingsBytes WriteSettings(const Settings& settings);

} // namespace korvan
