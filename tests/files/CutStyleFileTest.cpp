#include "files/CutStyleFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace korvan {
namespace {

using test::TempDir;
using test::WriteFile;

TEST(CutStyleFile, EveryStyleReadsBackAsWritten) {
    for (const CutStyle& style :
         {CutStyle{}, CutStyle{2, FirstCut::AlongWidth, 10},
          CutStyle{3, FirstCut::AlongHeight, 12.5}, CutStyle{0, FirstCut::Any, 0.1}}) {
        const auto read = ReadCutStyleText(CutStyleText(style));
        ASSERT_TRUE(std::holds_alternative<CutStyle>(read)) << std::get<std::string>(read);
        EXPECT_EQ(std::get<CutStyle>(read), style) << CutStyleText(style);
    }
    EXPECT_EQ(CutStyleText({3, FirstCut::AlongWidth, 10}),
              "stages = 3\nfirst-cut = along-width\ntrim = 10\n");
}

// Every trim ReadTrim takes is written so that the next start reads the same
// number back: never in exponent notation, which ReadTrim refuses.
TEST(CutStyleFile, EveryTrimReadsBackAsTheSameNumber) {
    for (const double trim : {0.00001, 1e-7, 0.1, 1.0 / 3, 2.5, 123.456, 16382.999999999998,
                              MaxTrim, 4.9406564584124654e-324}) {
        const std::string text = TrimText(trim);
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        EXPECT_EQ(ReadTrim(text), trim) << text;
        const auto read = ReadCutStyleText(CutStyleText({2, FirstCut::Any, trim}));
        ASSERT_TRUE(std::holds_alternative<CutStyle>(read)) << std::get<std::string>(read);
        EXPECT_EQ(std::get<CutStyle>(read).trim, trim) << text;
    }
    EXPECT_EQ(TrimText(0.00001), "0.00001");
    EXPECT_EQ(TrimText(10), "10");
}

// ASCII text as UTF-16 in either byte order, with its mark.
std::string Utf16(std::string_view text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : text) {
        bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return bytes;
}

// An editor that saves with a byte order mark, or as UTF-16, leaves a file
// that reads as it did; bytes that are no text are said to be none.
TEST(CutStyleFile, ReadsUtf8WithAMarkAndUtf16) {
    const std::string text = "stages = 3\r\nfirst-cut = along-width\r\ntrim = 10\r\n";
    for (const std::string& bytes :
         {"\xEF\xBB\xBF" + text, Utf16(text, true), Utf16(text, false)}) {
        const auto read = ReadCutStyleText(bytes);
        ASSERT_TRUE(std::holds_alternative<CutStyle>(read)) << std::get<std::string>(read);
        EXPECT_EQ(std::get<CutStyle>(read), (CutStyle{3, FirstCut::AlongWidth, 10}));
    }
    const struct {
        std::string bytes;
        const char* reason;
    } wrong[] = {
        {Utf16("trim", true) + std::string("\x00\xDC", 2), // a lone surrogate
         "The file starts as UTF-16 text but is not UTF-16 throughout."},
        {Utf16(text, true).substr(2), "The file holds NUL bytes: it is not text."},
    };
    for (const auto& file : wrong) {
        const auto read = ReadCutStyleText(file.bytes);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_EQ(std::get<std::string>(read), file.reason);
    }
}

TEST(CutStyleFile, LinesLeftOutKeepTheDefault) {
    const auto read = ReadCutStyleText("\r\n  trim=5 \r\n\r\n");
    ASSERT_TRUE(std::holds_alternative<CutStyle>(read));
    EXPECT_EQ(std::get<CutStyle>(read), (CutStyle{0, FirstCut::Any, 5}));
    EXPECT_EQ(std::get<CutStyle>(ReadCutStyleText("")), CutStyle{});
}

TEST(CutStyleFile, WrongLinesAreNamed) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"stages = 4\n", "Line 1: the stages must be 2, 3 or any; they are \"4\"."},
        {"stages = 2\nfirst-cut = across\n",
         "Line 2: the first cut must be along-height, along-width or any; it is \"across\"."},
        {"\ntrim = -1\n", "Line 2: the trim must be a number of mm from 0 to 16383; it is \"-1\"."},
        {"trim = 16384",
         "Line 1: the trim must be a number of mm from 0 to 16383; it is \"16384\"."},
        {"trim = 1e3", "Line 1: the trim must be a number of mm from 0 to 16383; it is \"1e3\"."},
        {"trim =", "Line 1: the trim must be a number of mm from 0 to 16383; it is \"\"."},
        {"blade = 4", "Line 1: \"blade\" is not stages, first-cut or trim."},
        {"stages 3", "Line 1: it is not \"name = value\"."},
    };
    for (const auto& wrong : cases) {
        const auto read = ReadCutStyleText(wrong.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << wrong.text;
        EXPECT_EQ(std::get<std::string>(read), wrong.reason);
    }
}

TEST(CutStyleFile, TrimTakesACommaOrAPoint) {
    EXPECT_EQ(ReadTrim(" 12,5 "), 12.5);
    EXPECT_EQ(ReadTrim("12.5"), 12.5);
    EXPECT_EQ(ReadTrim("0"), 0.0);
    EXPECT_EQ(ReadTrim("16383"), MaxTrim);
    for (const char* wrong : {"", "mm", "10mm", "1.000,5", "-0.5", "nan", "inf"}) {
        EXPECT_FALSE(ReadTrim(wrong)) << wrong;
    }
}

TEST(CutStyleFile, AFileThatIsNoStyleGivesTheFileAndTheNote) {
    TempDir dir;
    const auto path = dir.path() / CutStyleFileName;
    WriteFile(path, "stages = 3\nfirst-cut = sideways\n");
    const auto read = LoadCutStyleFile(path, "Left as it is.");
    ASSERT_TRUE(std::holds_alternative<UserMessage>(read));
    const std::string text = std::get<UserMessage>(read).text;
    EXPECT_NE(text.find("Cannot use the cutting style"), std::string::npos) << text;
    EXPECT_NE(text.find(CutStyleFileName), std::string::npos) << text;
    EXPECT_NE(text.find("Line 2: the first cut"), std::string::npos) << text;
    EXPECT_NE(text.find("Left as it is."), std::string::npos) << text;

    const auto missing = LoadCutStyleFile(dir.path() / "none.txt", "Left as it is.");
    ASSERT_TRUE(std::holds_alternative<UserMessage>(missing));
    EXPECT_NE(std::get<UserMessage>(missing).text.find("Cannot read the cutting style"),
              std::string::npos);

    WriteFile(path, "stages = any\nfirst-cut = along-height\ntrim = 3\n");
    const auto good = LoadCutStyleFile(path, "");
    ASSERT_TRUE(std::holds_alternative<CutStyle>(good));
    EXPECT_EQ(std::get<CutStyle>(good), (CutStyle{0, FirstCut::AlongHeight, 3}));
}

} // namespace
} // namespace korvan
