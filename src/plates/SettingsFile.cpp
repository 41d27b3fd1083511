#include "SettingsFile.h"

#include "shared/CodePage.h"
#include "shared/FileAccess.h"
#include "shared/QuotedLine.h"

#include <array>
#include <string>

namespace korvan {
namespace {

// A settings file is a handful of short lines; anything larger is not one.
constexpr std::size_t LargestSettingsFile = 1024 * 1024;

struct Field {
    std::string Settings::*value;
    const char* name;
};

// The five lines in file order.
constexpr std::array<Field, 5> Fields = {{
    {&Settings::MasterHeight, "Height"},
    {&Settings::MasterWidth, "Width"},
    {&Settings::CutThickness, "Cutting thickness"},
    {&Settings::ReservedSetting, "Reserved setting"},
    {&Settings::DataFilePath, "Data file path"},
}};

std::filesystem::path SettingsPath(const std::filesystem::path& startDir) {
    return startDir / SettingsFileName;
}

} // namespace

void LoadSettings(Settings& settings, const std::filesystem::path& startDir) {
    settings.StartDir = startDir;
    const auto bytes = ReadWholeFile(SettingsPath(startDir), LargestSettingsFile);
    if (!bytes) {
        settings.MasterHeight = "1500";
        settings.MasterWidth = "1000";
        settings.CutThickness = "5";
        return;
    }
    ReadSettings(*bytes, settings);
}

void ReadSettings(std::string_view bytes, Settings& settings) {
    // A short file keeps what it had; the values after it stay as they were.
    QuotedLineReader reader(bytes);
    for (const auto& field : Fields) {
        const auto value = reader.next();
        if (!value) {
            return;
        }
        // An unquoted line that another program wrote may hold a double quote,
        // which the file cannot carry back: EXIT would then refuse to save for
        // good, as the reserved line and the path cannot be edited. The value
        // ends at the quote, as a quoted value would.
        const std::string_view text = *value;
        settings.*field.value = Windows1252ToUtf8(text.substr(0, text.find('"')));
    }
}

SettingsBytes WriteSettings(const Settings& settings) {
    // Every value is checked before anything is written, so a value that
    // would not read back unchanged never replaces a good file.
    std::string bytes;
    for (const auto& field : Fields) {
        const auto& value = settings.*field.value;
        const auto encoded = Utf8ToWindows1252(value);
        if (!encoded || !FitsQuotedLine(value)) {
            return {{},
                    UserMessage{"Error Saving Settings\r\n" + std::string(field.name) +
                                " holds a character the settings file cannot carry."}};
        }
        AppendQuotedLine(bytes, *encoded);
    }
    return {bytes, std::nullopt};
}

std::optional<UserMessage> SaveSettings(const Settings& settings) {
    const auto path = SettingsPath(settings.StartDir);
    const auto written = WriteSettings(settings);
    if (written.error) {
        return written.error;
    }
    if (ReplaceFileSafely(path, written.bytes)) {
        return UserMessage{"Error Saving Settings\r\nFile " + PathText(path)};
    }
    return std::nullopt;
}

} // namespace korvan
