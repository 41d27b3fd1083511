#include "plates/SettingsFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

Settings Loaded(const TempDir& dir, Settings settings = {}) {
    LoadSettings(settings, dir.path());
    return settings;
}

TEST(LoadSettings, GivesTheDefaultsWithoutAFile) {
    TempDir dir;
    Settings settings;
    settings.DataFilePath = "kept.kvn";
    LoadSettings(settings, dir.path());
    EXPECT_EQ(settings.MasterHeight, "1500");
    EXPECT_EQ(settings.MasterWidth, "1000");
    EXPECT_EQ(settings.CutThickness, "5");
    EXPECT_EQ(settings.ReservedSetting, "");
    EXPECT_EQ(settings.DataFilePath, "kept.kvn");
    EXPECT_EQ(settings.StartDir, dir.path());
}

TEST(LoadSettings, AFolderOrOneEndlessLineCountsAsNoFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / SettingsFileName);
    EXPECT_EQ(Loaded(dir).MasterHeight, "1500");

    TempDir big;
    WriteFile(big / SettingsFileName, std::string(6 * LargestSettingsValue, '7'));
    EXPECT_EQ(Loaded(big).MasterHeight, "1500");
}

// Only the five values are read: whatever follows them, however large, is
// ignored, and a value larger than the file carries ends the reading.
TEST(LoadSettings, ReadsTheFiveValuesWhateverFollows) {
    const std::string five = "\"2440\"\r\n\"1220\"\r\n\"4\"\r\n\"r\"\r\n\"/p/Data.kvn\"\r\n";
    const Settings expected{"2440", "1220", "4", "r", "/p/Data.kvn", {}};
    const struct {
        const char* name;
        std::string tail;
    } tails[] = {
        {"1 MiB of blanks", std::string(LargestSettingsValue + 1, ' ')},
        {"a quote that never closes", "\"" + std::string(LargestSettingsValue + 1, 'x')},
        {"more than is read, in lines",
         [] {
             std::string lines;
             while (lines.size() <= 6 * LargestSettingsValue) {
                 lines += "\"more\"\r\n";
             }
             return lines;
         }()},
        {"more than is read, in one line", std::string(6 * LargestSettingsValue, '\xFF')},
    };
    for (const auto& [name, tail] : tails) {
        TempDir dir;
        WriteFile(dir / SettingsFileName, five + tail);
        Settings settings = Loaded(dir);
        settings.StartDir.clear();
        EXPECT_EQ(settings, expected) << name;
    }
    TempDir dir;
    WriteFile(dir / SettingsFileName,
              "\"2440\"\r\n\"" + std::string(LargestSettingsValue + 1, '1') + "\"\r\n\"4\"\r\n");
    Settings before;
    before.MasterWidth = "kept";
    const Settings settings = Loaded(dir, before);
    EXPECT_EQ(settings.MasterHeight, "2440");
    EXPECT_EQ(settings.MasterWidth, "kept");
}

TEST(LoadSettings, AShortFileKeepsWhatItHad) {
    TempDir dir;
    Settings before;
    before.ReservedSetting = "r";
    before.DataFilePath = "old.kvn";

    WriteFile(dir / SettingsFileName, "\"2440\"\r\n\"1220\"\r\n");
    const Settings twoLines = Loaded(dir, before);
    EXPECT_EQ(twoLines.MasterHeight, "2440");
    EXPECT_EQ(twoLines.MasterWidth, "1220");
    EXPECT_EQ(twoLines.CutThickness, "");
    EXPECT_EQ(twoLines.DataFilePath, "old.kvn");

    WriteFile(dir / SettingsFileName, "");
    const Settings empty = Loaded(dir);
    EXPECT_EQ(empty.MasterHeight, "");
    EXPECT_EQ(empty.MasterWidth, "");
    EXPECT_EQ(empty.CutThickness, "");
}

TEST(SaveSettings, WritesFiveQuotedLinesThatLoadBack) {
    TempDir dir;
    Settings settings = Loaded(dir);
    ASSERT_EQ(SaveSettings(settings), std::nullopt);
    EXPECT_EQ(ReadFile(dir / SettingsFileName),
              "\"1500\"\r\n\"1000\"\r\n\"5\"\r\n\"\"\r\n\"\"\r\n");

    settings.MasterHeight = "1500 mm, roughly";
    settings.MasterWidth = " 1000 ";
    settings.CutThickness = "3,5\t\u00E9\u20AC";
    settings.ReservedSetting = "x";
    settings.DataFilePath = "/home/user/Data.kvn";
    ASSERT_EQ(SaveSettings(settings), std::nullopt);
    EXPECT_EQ(Loaded(dir), settings);
    EXPECT_EQ(ReadFile(dir / SettingsFileName).substr(30, 10), "\"3,5\t\xE9\x80\"\r\n");
}

TEST(LoadSettings, ReadsWindows1252AndUnquotedLines) {
    TempDir dir;
    WriteFile(dir / SettingsFileName, "1500\n1000\n\"2\xBD\"\n\n\"C:\\caf\xE9\\Data.kvn\"");
    const Settings settings = Loaded(dir);
    EXPECT_EQ(settings.CutThickness, "2\u00BD");
    EXPECT_EQ(settings.ReservedSetting, "");
    EXPECT_EQ(settings.DataFilePath, "C:\\caf\u00E9\\Data.kvn");
}

// Every value is saved: characters outside Windows-1252 make the file UTF-8,
// marked at its start; a line break stays inside its quotes. Each file loads
// back as it was saved.
TEST(SaveSettings, CarriesEveryValueItCanByteForByte) {
    const struct {
        std::string Settings::*value;
        std::string text;
        std::string bytes;
    } cases[] = {
        {&Settings::CutThickness, "\u0416",
         "\xEF\xBB\xBF\"1500\"\r\n\"1000\"\r\n\"\xD0\x96\"\r\n\"\"\r\n\"\"\r\n"},
        {&Settings::DataFilePath, "/tmp/\u0141\u00F3d\u017A/\u4E2D.kvn",
         "\xEF\xBB\xBF\"1500\"\r\n\"1000\"\r\n\"5\"\r\n\"\"\r\n"
         "\"/tmp/\xC5\x81\xC3\xB3"
         "d\xC5\xBA/\xE4\xB8\xAD.kvn\"\r\n"},
        {&Settings::ReservedSetting, "a\r\nb\nc",
         "\"1500\"\r\n\"1000\"\r\n\"5\"\r\n\"a\r\nb\nc\"\r\n\"\"\r\n"},
        {&Settings::MasterWidth, std::string(40000, 'w'),
         "\"1500\"\r\n\"" + std::string(40000, 'w') + "\"\r\n\"5\"\r\n\"\"\r\n\"\"\r\n"},
    };
    for (const auto& [value, text, bytes] : cases) {
        TempDir dir;
        Settings settings = Loaded(dir);
        settings.*value = text;
        ASSERT_EQ(SaveSettings(settings), std::nullopt) << text.substr(0, 40);
        EXPECT_EQ(ReadFile(dir / SettingsFileName), bytes);
        EXPECT_EQ(Loaded(dir), settings);
    }
}

// A double quote cannot be carried: its value is saved without it, every
// other value as it is, and one message names the fields.
TEST(SaveSettings, SavesAValueWithoutItsDoubleQuotesAndSaysSo) {
    TempDir dir;
    Settings settings = Loaded(dir);
    settings.MasterHeight = "15\"00";
    settings.CutThickness = "\"5\"";
    settings.DataFilePath = "/p/\u0416.kvn";
    EXPECT_EQ(SaveSettings(settings),
              UserMessage{"Height and Cutting thickness were saved without the double quotes: "
                          "the settings file cannot carry them."});
    EXPECT_EQ(ReadFile(dir / SettingsFileName),
              "\xEF\xBB\xBF\"1500\"\r\n\"1000\"\r\n\"5\"\r\n\"\"\r\n\"/p/\xD0\x96.kvn\"\r\n");

    settings.MasterHeight = "1500";
    settings.CutThickness = "5";
    settings.MasterWidth = "\"";
    EXPECT_EQ(SaveSettings(settings),
              UserMessage{"Width was saved without the double quotes: the settings file cannot "
                          "carry them."});
    EXPECT_EQ(Loaded(dir).MasterWidth, "");
}

TEST(SaveSettings, WritesToTheStartFolderAndReportsAFailure) {
    TempDir dir;
    Settings settings = Loaded(dir);
    settings.StartDir = dir / "gone";
    const auto message = SaveSettings(settings);
    ASSERT_NE(message, std::nullopt);
    EXPECT_EQ(message->text, "Error Saving Settings\r\nFile " +
                                 (dir / "gone" / "Korvan.INI").string() + "\r\nNo such folder.");
}

} // namespace
} // namespace korvan
