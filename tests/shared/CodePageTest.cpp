#include "shared/CodePage.h"

#include <gtest/gtest.h>
#include <string>

namespace korvan {
namespace {

TEST(CodePage, ConvertsWindows1252ToUtf8) {
    EXPECT_EQ(Windows1252ToUtf8("abc 123"), "abc 123");
    EXPECT_EQ(Windows1252ToUtf8("\x80"), "\u20AC");
    EXPECT_EQ(Windows1252ToUtf8("\x8A\x9F"), "\u0160\u0178");
    EXPECT_EQ(Windows1252ToUtf8("\x96\x99"), "\u2013\u2122");
    EXPECT_EQ(Windows1252ToUtf8("\xA0\xE9\xFF"), "\u00A0\u00E9\u00FF");
    EXPECT_EQ(Windows1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(Windows1252ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

TEST(CodePage, RefusesWhatWindows1252CannotCarry) {
    EXPECT_EQ(Utf8ToWindows1252("caf\u00E9 \u20AC5"), "caf\xE9 \x80"
                                                      "5");
    const char* refused[] = {
        "\u0080",           // a C1 control that 0x80 does not stand for
        "\u0410",           // Cyrillic
        "\u202F",           // narrow no-break space
        "\U0001F600",       // outside the basic plane
        "\xE9",             // a lone Latin-1 byte is not UTF-8
        "\xC3",             // cut-off sequence
        "\xC0\xAF",         // overlong form
        "\xED\xA0\x80",     // surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
    };
    for (const char* text : refused) {
        EXPECT_EQ(Utf8ToWindows1252(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace korvan
