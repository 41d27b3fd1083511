#include "shared/LeadingNumber.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace korvan {
namespace {

struct Case {
    std::string text;
    double expected;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    const Case cases[] = {
        {"1500", 1500},  {"2.5", 2.5},  {"   2.5", 2.5}, {"1500mm", 1500}, {"1 500", 1500},
        {"1,5", 1},      {"-5", -5},    {"- 5", -5},     {"+7", 7},        {"", 0},
        {"abc", 0},      {",", 0},      {".5", 0.5},     {"5.", 5},        {"1.2.3", 1.2},
        {"\t1\n2", 12},  {"1e3", 1000}, {"1E+3", 1000},  {"2D2", 200},     {"25d-1", 2.5},
        {"1 e 3", 1000}, {"5E", 5},     {"5E+", 5},      {"5Ex", 5},       {"3e-2mm", 0.03},
        {"&H1F", 31},    {"&hff", 255}, {"&O17", 15},    {"&o8", 0},       {"&H", 0},
        {"& H 10", 16},  {"&X1", 0},    {"x1", 0},       {"--5", 0},       {"-", 0},
        {".", 0},        {"007", 7},    {"1\r2", 1},     {"0.000", 0},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_DOUBLE_EQ(LeadingNumber(text), expected) << "'" << text << "'";
    }
}

TEST(LeadingNumber, IgnoresTheProcessLocale) {
    // A locale with a decimal comma must not change how the full stop reads.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    EXPECT_DOUBLE_EQ(LeadingNumber("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(LeadingNumber("1,5"), 1);
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(LeadingNumber, StaysFiniteAtAnySize) {
    constexpr double Largest = std::numeric_limits<double>::max();
    EXPECT_EQ(LeadingNumber("1e999999999999999999999"), Largest);
    EXPECT_EQ(LeadingNumber("-1e400"), -Largest);
    EXPECT_EQ(LeadingNumber(std::string(400, '9')), Largest);
    EXPECT_EQ(LeadingNumber("&H" + std::string(300, 'F')), Largest);
    EXPECT_EQ(LeadingNumber("1e-99999999999999999999"), 0);
    EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1e5"), 0);
    EXPECT_EQ(LeadingNumber("0e99999"), 0);
    EXPECT_FALSE(std::signbit(LeadingNumber("-0")));
    EXPECT_DOUBLE_EQ(LeadingNumber(std::string(400, '0') + "12"), 12);
    EXPECT_DOUBLE_EQ(LeadingNumber("0." + std::string(300, '0') + "1e305"), 1e4);
}

} // namespace
} // namespace korvan
