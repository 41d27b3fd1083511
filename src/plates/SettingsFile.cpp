#include "SettingsFile.h"

#include "shared/CodePage.h"
#include "shared/FileAccess.h"
#include "shared/QuotedLine.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace korvan {
namespace {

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

// Five values with their quotes and line ends.
constexpr std::size_t LargestSettingsStart = 5 * (LargestSettingsValue + 4);

std::filesystem::path SettingsPath(const std::filesystem::path& startDir) {
    return startDir / SettingsFileName;
}

std::string WithoutQuotes(std::string text) {
    std::erase(text, '"');
    return text;
}

// The one message about values saved without their double quotes.
UserMessage QuotesDropped(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t k = 0; k < names.size(); ++k) {
        list += (k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + names[k];
    }
    const bool one = names.size() == 1;
    return {list + (one ? " was" : " were") +
            " saved without the double quotes: the settings file cannot carry them."};
}

} // namespace

void LoadSettings(Settings& settings, const std::filesystem::path& startDir) {
    settings.StartDir = startDir;
    const FileStart start = ReadFileStart(SettingsPath(startDir), LargestSettingsStart);
    // A file whose first line does not even end within what is read is no
    // settings file at all: one endless line counts as a file that cannot be
    // opened.
    if (start.problem || (!start.whole && WholeLines(start).empty())) {
        settings.MasterHeight = "1500";
        settings.MasterWidth = "1000";
        settings.CutThickness = "5";
        return;
    }
    ReadSettings(WholeLines(start), settings);
}

void ReadSettings(std::string_view bytes, Settings& settings) {
    // A short file keeps what it had; the values after it stay as they were.
    const FileCode code = TakeFileCode(bytes);
    QuotedLineReader reader(bytes);
    for (const auto& field : Fields) {
        const auto value = reader.next();
        if (!value || value->size() > LargestSettingsValue) {
            return;
        }
        // An unquoted line that another program wrote may hold a double quote,
        // which the file cannot carry back. The value ends at the quote, as a
        // quoted value would.
        const std::string_view text = *value;
        settings.*field.value = FileValueToText(text.substr(0, text.find('"')), code);
    }
}

SettingsBytes WriteSettings(const Settings& settings) {
    // A double quote would end its value early and shift every later line,
    // so it is left out; every other character is carried.
    std::array<std::string, Fields.size()> values;
    std::vector<std::string> dropped;
    for (std::size_t k = 0; k < Fields.size(); ++k) {
        const auto& value = settings.*Fields[k].value;
        values[k] = WithoutQuotes(value);
        if (values[k].size() != value.size()) {
            dropped.emplace_back(Fields[k].name);
        }
    }
    const FileCode code = FileCodeFor({values[0], values[1], values[2], values[3], values[4]});
    SettingsBytes written{std::string(code == FileCode::Utf8 ? Utf8Mark : ""), std::nullopt};
    for (const auto& value : values) {
        AppendQuotedLine(written.bytes, TextToFileValue(value, code));
    }
    if (!dropped.empty()) {
        written.notice = QuotesDropped(dropped);
    }
    return written;
}

std::optional<UserMessage> SaveSettings(const Settings& settings) {
    const auto path = SettingsPath(settings.StartDir);
    const auto written = WriteSettings(settings);
    if (const auto problem = ReplaceFileSafely(path, written.bytes)) {
        return UserMessage{"Error Saving Settings\r\nFile " + PathText(path) + "\r\n" +
                           ReasonLine(*problem)};
    }
    return written.notice;
}

} // namespace korvan
