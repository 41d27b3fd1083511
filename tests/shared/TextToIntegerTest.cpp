#include "shared/TextToInteger.h"

#include "shared/DecimalText.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace korvan {
namespace {

struct Case {
    std::string text;
    std::optional<int> expected;
};

void ExpectConversions(const std::vector<Case>& cases, const NumberSeparators& separators) {
    for (const auto& [text, expected] : cases) {
        const auto result = TextToInteger(text, separators);
        if (expected) {
            EXPECT_EQ(result, std::optional<std::int16_t>(*expected)) << "'" << text << "'";
        } else {
            EXPECT_EQ(result, std::nullopt) << "'" << text << "'";
        }
    }
}

TEST(TextToInteger, ReadsPlainNumbersWithSignBlanksAndGroups) {
    ExpectConversions({{"0", 0},
                       {"5", 5},
                       {"1500", 1500},
                       {"007", 7},
                       {"  42\t", 42},
                       {"+12", 12},
                       {"-3", -3},
                       {"-0", 0},
                       {"1,500", 1500},
                       {"32,767", 32767},
                       {"1,0", 10}},
                      {});
}

TEST(TextToInteger, RoundsHalvesToTheEvenNeighbour) {
    ExpectConversions({{"2.5", 2},
                       {"3.5", 4},
                       {"-2.5", -2},
                       {"-3.5", -4},
                       {"0.5", 0},
                       {".5", 0},
                       {"1.5", 2},
                       {"2.50000000000000000000000001", 3},
                       {"2.4999999999999999999999", 2},
                       {"2.6", 3},
                       {"7.", 7},
                       {"1,234.5", 1234}},
                      {});
}

TEST(TextToInteger, KeepsTheSixteenBitRange) {
    ExpectConversions({{"32767", 32767},
                       {"32768", std::nullopt},
                       {"-32768", -32768},
                       {"-32769", std::nullopt},
                       {"32767.4", 32767},
                       {"32767.5", std::nullopt},
                       {"-32768.5", -32768},
                       {"-32768.6", std::nullopt},
                       {"40000", std::nullopt},
                       {std::string(400, '9'), std::nullopt},
                       {std::string(400, '0') + "12", 12},
                       {"0." + std::string(400, '9'), 1}},
                      {});
}

TEST(TextToInteger, RefusesTextThatIsNotANumber) {
    ExpectConversions({{"", std::nullopt},
                       {"   ", std::nullopt},
                       {"x", std::nullopt},
                       {"15x", std::nullopt},
                       {"1 5", std::nullopt},
                       {"- 5", std::nullopt},
                       {"+-5", std::nullopt},
                       {"5-", std::nullopt},
                       {".", std::nullopt},
                       {"-", std::nullopt},
                       {",5", std::nullopt},
                       {"5,", std::nullopt},
                       {"1,,000", std::nullopt},
                       {"1.000,5", std::nullopt},
                       {"1.2.3", std::nullopt},
                       {"1e3", std::nullopt},
                       {"&H10", std::nullopt},
                       {"1\n", std::nullopt}},
                      {});
}

TEST(TextToInteger, UsesTheSeparatorsItIsGiven) {
    const NumberSeparators narrowNoBreak{"\u202F", ","};
    ExpectConversions({{"1\u202F500", 1500},
                       {"2,5", 2},
                       {"1\u202F234,5", 1234},
                       {"3,5", 4},
                       {"1.5", std::nullopt},
                       {"1,500", 2},
                       {"\u202F15", std::nullopt},
                       {"1\u00A0500", std::nullopt}},
                      narrowNoBreak);

    const NumberSeparators noBreak{"\u00A0", ","};
    ExpectConversions({{"12\u00A0345", 12345}, {"-1\u00A0000,5", -1000}}, noBreak);

    const NumberSeparators german{".", ","};
    ExpectConversions({{"1.500", 1500}, {"1.500,5", 1500}, {"1,5", 2}}, german);

    const NumberSeparators noGroups{"", "."};
    ExpectConversions({{"1500", 1500}, {"1,500", std::nullopt}, {"2.5", 2}}, noGroups);
}

TEST(DecimalText, ComparesExactlyWithAWholeNumber) {
    const auto equalsOne = [](const char* text) {
        const auto number = ParseDecimalText(text);
        return number && number->equals(1);
    };
    EXPECT_TRUE(equalsOne("1"));
    EXPECT_TRUE(equalsOne("+001.000"));
    EXPECT_FALSE(equalsOne("1.0000000000000000000001"));
    EXPECT_FALSE(equalsOne("-1"));
    EXPECT_FALSE(equalsOne("10"));
    EXPECT_FALSE(equalsOne("0"));
    EXPECT_TRUE(ParseDecimalText("-0.0")->equals(0));
}

} // namespace
} // namespace korvan
