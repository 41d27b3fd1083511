#include "shared/QuotedLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvan {
namespace {

std::vector<std::string> ReadAll(std::string_view bytes) {
    QuotedLineReader reader(bytes);
    std::vector<std::string> values;
    while (auto value = reader.next()) {
        values.push_back(*value);
    }
    return values;
}

using Values = std::vector<std::string>;

TEST(QuotedLineReader, ReadsFieldsByTheQuotedLineRules) {
    const struct {
        std::string bytes;
        Values expected;
    } cases[] = {
        {"\"1\"\r\n\"5\"\r\n", {"1", "5"}},
        {"\"1\"\n\"5\"\n", {"1", "5"}},
        {"1\r\n5\r\n", {"1", "5"}},
        {"1,5,\"7\"\r\n", {"1", "5", "7"}},
        {"\"a, b\"\r\n", {"a, b"}},
        {"\"  spaced  \"\r\n", {"  spaced  "}},
        {"  \t unquoted \t,next\r\n", {"unquoted", "next"}},
        {"  \"x\"  junk ,y\r\n", {"x", "y"}},
        {"\"\"\r\n\"\"\r\n", {"", ""}},
        {"\"last\"", {"last"}},
        {"last", {"last"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a\rb", {"a", "b"}},
        {"\"two\r\nlines\"\r\n", {"two\r\nlines"}},
        {"\"1\"\r\n\"cut", {"1"}},
        {"", {}},
        {"   ", {}},
        {"\r\n", {""}},
        {"a\"b\r\n", {"a\"b"}},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(ReadAll(bytes), expected) << "'" << bytes << "'";
    }
}

TEST(QuotedLineReader, GivesNoFieldOnceTheTextIsUsedUp) {
    QuotedLineReader reader("\"1\"\r\n");
    EXPECT_EQ(reader.next(), "1");
    EXPECT_EQ(reader.next(), std::nullopt);
    EXPECT_EQ(reader.next(), std::nullopt);
}

TEST(AppendQuotedLine, WritesOneQuotedValueALine) {
    std::string out;
    AppendQuotedLine(out, "1500");
    AppendQuotedLine(out, "");
    AppendQuotedLine(out, " a,b ");
    EXPECT_EQ(out, "\"1500\"\r\n\"\"\r\n\" a,b \"\r\n");
    EXPECT_EQ(ReadAll(out), (Values{"1500", "", " a,b "}));
}

TEST(FitsQuotedLine, RefusesQuotesAndLineBreaks) {
    EXPECT_TRUE(FitsQuotedLine(""));
    EXPECT_TRUE(FitsQuotedLine("a, b\t\xE9"));
    EXPECT_FALSE(FitsQuotedLine("say \"hi\""));
    EXPECT_FALSE(FitsQuotedLine("a\rb"));
    EXPECT_FALSE(FitsQuotedLine("a\nb"));
}

} // namespace
} // namespace korvan
