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

TEST(LoadSettings, AFolderOrAnOversizedFileCountsAsNoFile) {
    TempDir dir;
    std::filesystem::create_directory(dir / SettingsFileName);
    EXPECT_EQ(Loaded(dir).MasterHeight, "1500");

    TempDir big;
    WriteFile(big / SettingsFileName, "\"1\"\r\n" + std::string(1024 * 1024, ' '));
    EXPECT_EQ(Loaded(big).MasterHeight, "1500");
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

TEST(SaveSettings, RefusesAValueTheFileCannotCarryAndKeepsTheOldFile) {
    const struct {
        std::string Settings::*value;
        std::string text;
        const char* named;
    } cases[] = {
        {&Settings::MasterHeight, "15\"00", "Height"},
        {&Settings::MasterWidth, "10\r\n00", "Width"},
        {&Settings::CutThickness, "\u0416", "Cutting thickness"},
        {&Settings::DataFilePath, "/tmp/\u4E2D.kvn", "Data file path"},
    };
    for (const auto& [value, text, named] : cases) {
        TempDir dir;
        WriteFile(dir / SettingsFileName, "old");
        Settings settings = Loaded(dir);
        settings.*value = text;
        const auto message = SaveSettings(settings);
        ASSERT_NE(message, std::nullopt) << named;
        EXPECT_NE(message->text.find(named), std::string::npos) << message->text;
        EXPECT_EQ(ReadFile(dir / SettingsFileName), "old");
    }
}

TEST(SaveSettings, WritesToTheStartFolderAndReportsAFailure) {
    TempDir dir;
    Settings settings = Loaded(dir);
    settings.StartDir = dir / "gone";
    const auto message = SaveSettings(settings);
    ASSERT_NE(message, std::nullopt);
    EXPECT_EQ(message->text,
              "Error Saving Settings\r\nFile " + (dir / "gone" / "Korvan.INI").string());
}

} // namespace
} // namespace korvan
