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
    EXPECT_EQ(written.error,
              (UserMessage{"Error Saving File\r\nNo row with X size 0 ends the list.",
                           "Korvan File Saving"}));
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
        {&LayoutData::CutThickness, std::string("5\0", 2), "Cutting thickness"},
        {&LayoutData::MasterHeight, "\x1B", "Height"},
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

// Texts outside Windows-1252 make the file UTF-8, marked at its start so that
// reading tells it apart; line breaks stay inside their quotes. Each file
// reads back as it was saved.
TEST(WriteLayout, CarriesEveryTextInUtf8OrWithItsLineBreaks) {
    const std::string rows = "\"2\"\r\n\"600\"\r\n\"400\"\r\n\"1\"\r\n\"300\"\r\n\"200\"\r\n"
                             "\"0\"\r\n\"0\"\r\n\"0\"\r\n";
    const struct {
        std::string LayoutData::*field;
        std::string value;
        std::string start; // the file up to the rows
    } cases[] = {
        {&LayoutData::MasterWidth, "\u0416\u4E2D",
         "\xEF\xBB\xBF\"1\"\r\n\"5\"\r\n\"1500\"\r\n\"\xD0\x96\xE4\xB8\xAD\"\r\n"},
        {&LayoutData::MasterHeight, "15\r\n00", "\"1\"\r\n\"5\"\r\n\"15\r\n00\"\r\n\"1000\"\r\n"},
        {&LayoutData::MasterWidth, "10\n\u00E9", "\"1\"\r\n\"5\"\r\n\"1500\"\r\n\"10\n\xE9\"\r\n"},
        // Bytes that are no UTF-8 (a name from another system) are kept as
        // they are.
        {&LayoutData::MasterHeight, "\xE9",
         "\xEF\xBB\xBF\"1\"\r\n\"5\"\r\n\"\xE9\"\r\n\"1000\"\r\n"},
    };
    for (const auto& [field, value, start] : cases) {
        LayoutData data = Example();
        data.*field = value;
        const auto written = WriteLayout(data);
        ASSERT_EQ(written.error, std::nullopt) << value;
        EXPECT_EQ(written.bytes, start + rows) << value;
        EXPECT_EQ(ReadLayout(written.bytes), data) << value;
    }
    // A Windows-1252 file that merely begins like the mark is no concern:
    // the mark only ever stands before the first quote.
    EXPECT_EQ(ReadLayout("\xEF\xBB\xBF" + ExampleBytes), Example());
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
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_EQ(ReadLayout(bytes), std::nullopt) << name;
    }
    // 101 rows that end properly are the most a file holds.
    EXPECT_TRUE(ReadLayout(FileOf({"1", "5", "1500", "1000"}) +
                           rows101.substr(0, rows101.size() - 6) + "\"0\"\r\n"));
}

// The load message's last line names the first row or value that is wrong.
TEST(ReadLayout, SaysWhichRowOrValueIsWrong) {
    std::string rows101;
    for (int r = 0; r < 101; ++r) {
        rows101 += "\"1\"\r\n\"1\"\r\n\"1\"\r\n";
    }
    const std::string settings = FileOf({"1", "5", "1500", "1000"});
    const struct {
        std::string bytes;
        std::string problem;
    } cases[] = {
        {"", "the file is empty"},
        {FileOf({"x"}), "the rotation flag \"x\" is not a number"},
        {FileOf({"1", "5", "1500"}), "the file ends before the settings"},
        {FileOf({"1", "5", "15\x01", "1000", "0", "0", "0"}), "Height holds a control character"},
        {settings + FileOf({"1", "2", "3"}), "no terminating row"},
        {settings + FileOf({"1", "2", "3", "4", "5", "6", "7", "12x"}),
         "row 3: \"12x\" is not a number"},
        {settings + FileOf({"1", "40000"}), "row 1: \"40000\" is outside -32768 to 32767"},
        {settings + FileOf({""}), "row 1: \"\" is not a number"},
        {settings + FileOf({std::string(50, '9')}),
         "row 1: \"" + std::string(40, '9') + "...\" is outside -32768 to 32767"},
        {settings + rows101, "no terminating row in the 101 rows a list holds"},
    };
    for (const auto& [bytes, problem] : cases) {
        std::string why;
        EXPECT_EQ(ReadLayout(bytes, &why), std::nullopt) << problem;
        EXPECT_EQ(why, problem);
    }
}

// Only the layout is read: whatever follows its terminating row, however
// large, is ignored, while a file that has no end within the part read fails.
TEST(OpenFile, IgnoresWhatFollowsTheTerminatingRow) {
    TempDir dir;
    const struct {
        const char* name;
        std::string tail;
    } tails[] = {
        {"1 MiB of blanks", std::string(1024 * 1024 + 1, ' ')},
        {"a quote that never closes", "\"15\r\n00" + std::string(1024 * 1024, 'x')},
        {"more than is read, in lines",
         [] {
             std::string lines;
             while (lines.size() <= LargestLayoutStart) {
                 lines += "\"garbage, after the end\"\r\n";
             }
             return lines;
         }()},
        {"more than is read, in one line", std::string(LargestLayoutStart + 10, '\x01')},
    };
    for (const auto& [name, tail] : tails) {
        WriteFile(dir / "Data.kvn", ExampleBytes + tail);
        LayoutData state = Sentinel();
        EXPECT_EQ(OpenFile(dir / "Data.kvn", state), std::nullopt) << name;
        EXPECT_EQ(state, Example()) << name;
    }
    WriteFile(dir / "Endless.kvn",
              FileOf({"1", "5", "1500", "1000"}) + std::string(LargestLayoutStart + 10, '1'));
    LayoutData state = Sentinel();
    EXPECT_EQ(OpenFile(dir / "Endless.kvn", state),
              (UserMessage{"Error loading file\r\nFile " + (dir / "Endless.kvn").string() +
                               "\r\nNo terminating row.",
                           "Korvan File Loading"}));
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
        const char* reason;
    } cases[] = {
        {"broken file", broken, "No terminating row."},
        {"missing file", dir / "missing.kvn", "No such file."},
        {"missing folder", dir / "missing" / "Data.kvn", "No such file."},
        {"a folder", dir.path(), "It is a folder."},
    };
    for (const auto& [name, path, reason] : cases) {
        LayoutData state = Sentinel();
        EXPECT_EQ(OpenFile(path, state),
                  (UserMessage{"Error loading file\r\nFile " + path.string() + "\r\n" + reason,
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

    const auto savingError = [](const char* reason) {
        return UserMessage{"Error Saving File\r\n" + std::string(reason), "Korvan File Saving"};
    };
    EXPECT_EQ(SaveFile(file, noEnd), savingError("No row with X size 0 ends the list."));
    EXPECT_NE(SaveFile(file, badText), std::nullopt);
    EXPECT_EQ(SaveFile(dir / "missing" / "Data.kvn", Example()), savingError("No such folder."));
    EXPECT_EQ(SaveFile(dir / "", Example()), savingError("No file name."));
    EXPECT_EQ(SaveFile(dir.path(), Example()), savingError("It is a folder."));
    EXPECT_EQ(ReadFile(file), ExampleBytes);
    EXPECT_EQ(CountEntries(dir.path()), 1u);
}

TEST(SaveFile, FailsInAReadOnlyFolderForANewOrReadOnlyFile) {
    TempDir dir;
    const auto file = dir / "Data.kvn";
    WriteFile(file, "old");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    if (!test::MakeReadOnly(dir.path())) {
        GTEST_SKIP() << "this user can write into read-only folders";
    }
    EXPECT_EQ(
        SaveFile(file, Example()),
        (UserMessage{"Error Saving File\r\nThe file is marked read-only.", "Korvan File Saving"}));
    EXPECT_EQ(SaveFile(dir / "New.kvn", Example()),
              (UserMessage{"Error Saving File\r\nNo permission.", "Korvan File Saving"}));
    EXPECT_EQ(ReadFile(file), "old");
}

} // namespace
} // namespace korvan
