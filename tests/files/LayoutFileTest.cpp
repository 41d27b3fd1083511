#include "files/LayoutFile.h"

#include "support/TempDir.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvan {
namespace {

using test::CountEntries;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

using Row = std::array<int, 3>; // quantity, Y size, X size

LayoutData Layout(std::vector<Row> rows, bool rotatable = true) {
    LayoutData data;
    data.rotatable = rotatable;
    data.CutThickness = "5";
    data.MasterHeight = "1500";
    data.MasterWidth = "1000";
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < 3; ++c) {
            data.plates.set(r, c, static_cast<std::int16_t>(rows[r][c]));
        }
    }
    return data;
}

// The worked example: two plate rows and an empty row that ends the list.
LayoutData Example() {
    return Layout({{2, 600, 400}, {1, 300, 200}});
}

const std::string ExampleBytes = "\"1\"\r\n\"5\"\r\n\"1500\"\r\n\"1000\"\r\n"
                                 "\"2\"\r\n\"600\"\r\n\"400\"\r\n"
                                 "\"1\"\r\n\"300\"\r\n\"200\"\r\n"
                                 "\"0\"\r\n\"0\"\r\n\"0\"\r\n";

// A file of the given values, one quoted value a line.
std::string FileOf(const std::vector<std::string>& values) {
    std::string bytes;
    for (const auto& value : values) {
        bytes += "\"" + value + "\"\r\n";
    }
    return bytes;
}

std::size_t LineCount(const std::string& bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

LayoutData Sentinel() {
    LayoutData data = Layout({{9, 9, 9}, {8, 8, 8}}, true);
    data.CutThickness = "typed";
    return data;
}

TEST(WriteLayout, WritesTheExampleByteForByte) {
    const auto written = WriteLayout(Example());
    ASSERT_EQ(written.error, std::nullopt);
    EXPECT_EQ(written.bytes, ExampleBytes);
    EXPECT_EQ(written.bytes.size(), 79u);
    EXPECT_EQ(ReadLayout(ExampleBytes), Example());
}

TEST(WriteLayout, EndsWithTheFirstRowWhoseXSizeIsZero) {
    const struct {
        const char* name;
        LayoutData data;
        std::size_t lines;
    } cases[] = {
        {"empty table", Layout({}, false), 7},
        {"terminating row keeps quantity and Y size", Layout({{1, 2, 3}, {4, 5, 0}}), 10},
        {"rows after the terminating row are dropped", Layout({{1, 2, 3}, {4, 5, 0}, {7, 8, 9}}),
         10},
        {"negative values", Layout({{-1, -32768, 32767}}), 10},
    };
    for (const auto& [name, data, lines] : cases) {
        const auto written = WriteLayout(data);
        ASSERT_EQ(written.error, std::nullopt) << name;
        EXPECT_EQ(LineCount(written.bytes), lines) << name;
        const auto read = ReadLayout(written.bytes);
        ASSERT_TRUE(read) << name;
        EXPECT_EQ(read->rotatable, data.rotatable) << name;
        const int last = static_cast<int>(lines - 7) / 3;
        for (int r = 0; r < PlateTable::Rows; ++r) {
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(read->plates.at(r, c), r <= last ? data.plates.at(r, c) : 0)
                    << name << " row " << r << " column " << c;
            }
        }
    }
}

TEST(WriteLayout, WritesAFullListEndingInRow100) {
    LayoutData data = Layout({});
    for (int r = 0; r < 100; ++r) {
        data.plates.set(r, PlateTable::Quantity, 1);
        data.plates.set(r, PlateTable::XSize, static_cast<std::int16_t>(r + 1));
    }
    data.plates.set(100, PlateTable::Quantity, 3);
    const auto written = WriteLayout(data);
    ASSERT_EQ(written.error, std::nullopt);
    EXPECT_EQ(LineCount(written.bytes), 307u);
    EXPECT_EQ(ReadLayout(written.bytes), data);
}

TEST(WriteLayout, RefusesATableWithoutTerminatingRow) {
    LayoutData data = Layout({});
    for (int r = 0; r < PlateTable::Rows; ++r) {
        data.plates.set(r, PlateTable::XSize, 1);
    }
    const auto written = WriteLayout(data);
    EXPECT_EQ(written.error, (UserMessage{"Error Saving File", "Korvan File Saving"}));
    EXPECT_EQ(written.bytes, "");
}

TEST(WriteLayout, CarriesSettingsTextsInWindows1252) {
    LayoutData data = Example();
    data.CutThickness = "";
    data.MasterHeight = " 1500 mm, \u00E9\u20AC\t";
    data.MasterWidth = "1,000";
    const auto written = WriteLayout(data);
    ASSERT_EQ(written.error, std::nullopt);
    EXPECT_EQ(written.bytes.substr(0, 35),
              "\"1\"\r\n\"\"\r\n\" 1500 mm, \xE9\x80\t\"\r\n\"1,000\"\r\n");
    EXPECT_EQ(ReadLayout(written.bytes), data);
}

TEST(WriteLayout, RefusesATextTheFileCannotCarryAndNamesIt) {
    const struct {
        std::string LayoutData::*field;
        std::string value;
        std::string named;
    } cases[] = {
        {&LayoutData::CutThickness, "5\"", "Cutting thickness"},
        {&LayoutData::MasterHeight, "15\r\n00", "Height"},
        {&LayoutData::MasterWidth, "\u0416", "Width"},
        {&LayoutData::MasterWidth, "10\n00", "Width"},
        {&LayoutData::CutThickness, std::string("5\0", 2), "Cutting thickness"},
        {&LayoutData::MasterHeight, "\x1B", "Height"},
        {&LayoutData::MasterHeight, "\xE9", "Height"},
    };
    for (const auto& [field, value, named] : cases) {
        LayoutData data = Example();
        data.*field = value;
        const auto written = WriteLayout(data);
        EXPECT_EQ(written.error,
                  (UserMessage{"Error Saving File\r\n" + named +
                                   " holds a character the layout file cannot carry.",
                               "Korvan File Saving"}));
        EXPECT_EQ(written.bytes, "");
    }
}

TEST(ReadLayout, ReadsTheRotationFlagAsANumber) {
    const struct {
        std::string flag;
        std::optional<bool> rotatable;
    } cases[] = {
        {"1", true},
        {"0", false},
        {"2", false},
        {"-1", false},
        {"1.0", true},
        {" 001 ", true},
        {"+1", true},
        {"0.5", false},
        {"1.5", false},
        {"1.0000000000000000000001", false},
        {"99999999999", false},
        {"x", std::nullopt},
        {"", std::nullopt},
        {"1x", std::nullopt},
        {"&H1", std::nullopt},
    };
    for (const auto& [flag, rotatable] : cases) {
        const auto read = ReadLayout(FileOf({flag, "5", "1500", "1000", "0", "0", "0"}));
        if (rotatable) {
            ASSERT_TRUE(read) << "'" << flag << "'";
            EXPECT_EQ(read->rotatable, *rotatable) << "'" << flag << "'";
        } else {
            EXPECT_EQ(read, std::nullopt) << "'" << flag << "'";
        }
    }
}

TEST(ReadLayout, ConvertsRowValuesToWholeNumbers) {
    const struct {
        std::string value;
        std::optional<int> stored;
    } cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"32767", 32767},
        {"-32768", -32768},
        {"007", 7},
        {" 12 ", 12},
        {"1,500", 1500},
        {"32768", std::nullopt},
        {"12x", std::nullopt},
        {"", std::nullopt},
        {"1e3", std::nullopt},
        {"1\t", 1},
    };
    for (const auto& [value, stored] : cases) {
        const auto read = ReadLayout(FileOf({"0", "5", "1500", "1000", value, "0", "0"}));
        if (stored) {
            ASSERT_TRUE(read) << "'" << value << "'";
            EXPECT_EQ(read->plates.at(0, PlateTable::Quantity), *stored) << "'" << value << "'";
        } else {
            EXPECT_EQ(read, std::nullopt) << "'" << value << "'";
        }
    }
}

TEST(ReadLayout, ReadsUnquotedAndCommaSeparatedValuesAlike) {
    const std::string variants[] = {
        "1\r\n5\r\n1500\r\n1000\r\n2\r\n600\r\n400\r\n1\r\n300\r\n200\r\n0\r\n0\r\n0\r\n",
        "1,5,1500,1000\r\n2,600,400\r\n1,300,200\r\n0,0,0\r\n",
        "\"1\"\n\"5\"\n\"1500\"\n\"1000\"\n\"2\"\n\"600\"\n\"400\"\n\"1\"\n\"300\"\n\"200\"\n"
        "\"0\"\n\"0\"\n\"0\"",
        " \"1\" , 5 ,\"1500\",  1000\n2,600,400,1,300,200,0,0,0",
        ExampleBytes + "garbage after the list\r\n\"x\"\r\n",
    };
    for (const auto& bytes : variants) {
        EXPECT_EQ(ReadLayout(bytes), Example()) << bytes;
    }
}

TEST(ReadLayout, EndsOnlyAtAnXSizeThatReadsExactlyZero) {
    for (const std::string zero : {"00", "0.0", " 0", "-0"}) {
        const auto read = ReadLayout(
            FileOf({"1", "5", "1500", "1000", "1", "1", zero, "2", "2", "2", "3", "3", "0"}));
        ASSERT_TRUE(read) << zero;
        EXPECT_EQ(read->plates.at(1, PlateTable::XSize), 2) << zero;
        EXPECT_EQ(read->plates.at(2, PlateTable::Quantity), 3) << zero;
    }
    // Quoted blanks belong to the value: " 0" does not end the list either.
    EXPECT_EQ(ReadLayout(FileOf({"1", "5", "1500", "1000", "1", "1", " 0"})), std::nullopt);
}

TEST(ReadLayout, FailsOnAFileThatIsCutShortOrDamaged) {
    std::string rows101;
    for (int r = 0; r < 101; ++r) {
        rows101 += "\"1\"\r\n\"1\"\r\n\"00\"\r\n";
    }
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"ends after the settings", FileOf({"1", "5", "1500", "1000"})},
        {"ends inside the terminating row", FileOf({"1", "5", "1500", "1000", "0", "0"})},
        {"ends before the terminating row", FileOf({"1", "5", "1500", "1000", "1", "2", "3"})},
        {"cut off inside a quoted value", ExampleBytes.substr(0, 20)},
        {"a 102nd row", FileOf({"1", "5", "1500", "1000"}) + rows101 + FileOf({"0", "0", "0"})},
        {"a NUL inside a setting",
         FileOf({"1", std::string("5\0", 2), "1500", "1000", "0", "0", "0"})},
        {"a control character inside a setting",
         FileOf({"1", "5", "15\x01", "1000", "0", "0", "0"})},
        {"a line break inside a quoted setting",
         FileOf({"1", "5", "15\r\n00", "1000", "0", "0", "0"})},
        {"larger than 1 MiB", ExampleBytes + std::string(1024 * 1024, ' ')},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_EQ(ReadLayout(bytes), std::nullopt) << name;
    }
    // 101 rows that end properly are the most a file holds.
    EXPECT_TRUE(ReadLayout(FileOf({"1", "5", "1500", "1000"}) +
                           rows101.substr(0, rows101.size() - 6) + "\"0\"\r\n"));
}

TEST(OpenFile, LoadsTheFileAndReplacesTheWholeTable) {
    TempDir dir;
    WriteFile(dir / "Data.kvn", FileOf({"0", "", "2440", "1220", "4", "5", "0"}));
    LayoutData state = Sentinel();
    ASSERT_EQ(OpenFile(dir / "Data.kvn", state), std::nullopt);
    LayoutData expected = Layout({{4, 5, 0}}, false);
    expected.CutThickness = "";
    expected.MasterHeight = "2440";
    expected.MasterWidth = "1220";
    EXPECT_EQ(state, expected);
}

TEST(OpenFile, AFailedLoadChangesNothing) {
    TempDir dir;
    const auto broken = dir / "Broken.kvn";
    WriteFile(broken, FileOf({"0", "7", "2440", "1220", "1", "2"}));
    const struct {
        const char* name;
        std::filesystem::path path;
    } cases[] = {
        {"broken file", broken},
        {"missing file", dir / "missing.kvn"},
        {"a folder", dir.path()},
    };
    for (const auto& [name, path] : cases) {
        LayoutData state = Sentinel();
        EXPECT_EQ(OpenFile(path, state), (UserMessage{"Error loading file\r\nFile " + path.string(),
                                                      "Korvan File Loading"}))
            << name;
        EXPECT_EQ(state, Sentinel()) << name;
    }
    WriteFile(dir / "Good.kvn", ExampleBytes);
    LayoutData state = Sentinel();
    EXPECT_EQ(OpenFile(dir / "Good.kvn", state), std::nullopt);
    EXPECT_EQ(state, Example());
}

TEST(SaveFile, SavesAndReplacesAnEarlierFile) {
    TempDir dir;
    const auto file = dir / "Data.kvn";
    WriteFile(file, "an older, longer file that must be replaced completely");
    ASSERT_EQ(SaveFile(file, Example()), std::nullopt);
    EXPECT_EQ(ReadFile(file), ExampleBytes);
    LayoutData state;
    EXPECT_EQ(OpenFile(file, state), std::nullopt);
    EXPECT_EQ(state, Example());
    EXPECT_EQ(CountEntries(dir.path()), 1u);
}

TEST(SaveFile, AFailedSaveLeavesTheOldFileAsItWas) {
    TempDir dir;
    const auto file = dir / "Data.kvn";
    WriteFile(file, ExampleBytes);

    LayoutData noEnd = Example();
    for (int r = 0; r < PlateTable::Rows; ++r) {
        noEnd.plates.set(r, PlateTable::XSize, 1);
    }
    LayoutData badText = Example();
    badText.MasterWidth = "say \"1000\"";

    const UserMessage savingError{"Error Saving File", "Korvan File Saving"};
    EXPECT_EQ(SaveFile(file, noEnd), savingError);
    EXPECT_NE(SaveFile(file, badText), std::nullopt);
    EXPECT_EQ(SaveFile(dir / "missing" / "Data.kvn", Example()), savingError);
    EXPECT_EQ(SaveFile(dir / "", Example()), savingError);
    EXPECT_EQ(ReadFile(file), ExampleBytes);
    EXPECT_EQ(CountEntries(dir.path()), 1u);
}

TEST(SaveFile, FailsInAReadOnlyFolder) {
    TempDir dir;
    const auto file = dir / "Data.kvn";
    WriteFile(file, "old");
    if (!test::MakeReadOnly(dir.path())) {
        GTEST_SKIP() << "this user can write into read-only folders";
    }
    EXPECT_EQ(SaveFile(file, Example()), (UserMessage{"Error Saving File", "Korvan File Saving"}));
    EXPECT_EQ(ReadFile(file), "old");
}

} // namespace
} // namespace korvan
