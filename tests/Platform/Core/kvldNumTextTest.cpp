#include "Platform/Core/kvldNumText.h"

#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

using namespace kvld;

TEST(FloatToStr, GeneralFormWith15Digits)
{
    const struct {
        double FValue;
        const char* FText;
    } cases[] = {
        {0.1, "0.1"}, {100, "100"}, {-2.5, "-2.5"}, {0.0001, "0.0001"}, {0.00001, "1E-5"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E15"}, {1e20, "1E20"}, {1e-6, "1E-6"},
        {0.1 + 0.2, "0.3"}, {1.0 / 3.0, "0.333333333333333"}, {0.0, "0"}, {-0.0, "0"},
        {2.5e-300, "2.5E-300"}, {-1234.5678, "-1234.5678"}, {999999999999999.9, "1E15"},
        {-999999999999999.0, "-999999999999999"}, {100000000000000.0, "100000000000000"}, {-7.0, "-7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.FValue), c.FText) << c.FValue;
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");
}

TEST(StrToFloat, StrictAndLocaleFree)
{
    const struct {
        const char* FText;
        bool FOk;
        double FValue;
    } cases[] = {
        {"1.5", true, 1.5}, {" -2 ", true, -2}, {"+3", true, 3}, {".5", true, 0.5}, {"5.", true, 5},
        {"1E3", true, 1000}, {"1e-3", true, 0.001}, {"1,5", false, 0}, {"", false, 0}, {"abc", false, 0},
        {"1.5x", false, 0}, {"e5", false, 0}, {"1e", false, 0}, {"--1", false, 0},
    };
    for (const auto& c : cases) {
        double v = -99;
        EXPECT_EQ(TryStrToFloat(c.FText, v), c.FOk) << c.FText;
        if (c.FOk) {
            EXPECT_DOUBLE_EQ(v, c.FValue) << c.FText;
        }
        EXPECT_DOUBLE_EQ(StrToFloatDef(c.FText, -7), c.FOk ? c.FValue : -7) << c.FText;
    }
    EXPECT_THROW(StrToFloat("x"), EConvertError);
}

TEST(StrToFloat, PlainDecimalsReadBitForBitAsTheGeneralParserReadsThem)
{
    // Up to 17 digits, so that both sides of the 15-digit short form are read,
    // with a point anywhere, a sign or none, and leading zeros.
    std::mt19937_64 random(18);
    for (int n = 0; n < 200000; ++n) {
        std::string text = random() % 3 == 0 ? "-" : "";
        const int count = 1 + static_cast<int>(random() % 17);
        const int point = static_cast<int>(random() % (count + 1));
        for (int i = 0; i < count; ++i) {
            if (i == point && i > 0)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        const std::string_view digits = std::string_view(text).substr(text.front() == '-' ? 1 : 0);
        double expected = 0;
        const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), expected);
        ASSERT_EQ(res.ec, std::errc()) << text;
        if (text.front() == '-')
            expected = -expected;
        double value = 0;
        ASSERT_TRUE(TryStrToFloat(text, value)) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << text;
    }
    double value = 1;
    EXPECT_TRUE(TryStrToFloat("-0", value));
    EXPECT_TRUE(std::signbit(value));
    for (const char* text : {"-", "1..2", "1.2.3", "1-2", "0x10", "1.-2"})
        EXPECT_FALSE(TryStrToFloat(text, value)) << text;
}

TEST(StrToInt, RangesAndSigns)
{
    std::int32_t i = 0;
    EXPECT_TRUE(TryStrToInt("-2147483648", i));
    EXPECT_EQ(i, -2147483647 - 1);
    EXPECT_FALSE(TryStrToInt("2147483648", i));
    std::uint32_t u = 0;
    EXPECT_TRUE(TryStrToUInt32("4294967295", u));
    EXPECT_EQ(u, 4294967295u);
    EXPECT_FALSE(TryStrToUInt32("4294967296", u));
    EXPECT_FALSE(TryStrToUInt32("-1", u));
    EXPECT_THROW(StrToInt("1.0"), EConvertError);
}

TEST(Round, TiesToEven)
{
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(2.6), 3);
    EXPECT_EQ(Trunc(-2.7), -2);
}

TEST(FloatToStrG, SignificantDigitsAndFixedRange)
{
    const struct {
        double FValue;
        int FPrecision;
        const char* FText;
    } cases[] = {
        {static_cast<double>(0.1F), 8, "0.1"}, {0.1, 16, "0.1"}, {0.1, 20, "0.10000000000000000555"},
        {12345678.0, 8, "12345678"}, {123456789.0, 8, "1.2345679E8"}, {1.0 / 3.0, 16, "0.3333333333333333"},
        {0.00001, 8, "1E-5"}, {-2.5, 20, "-2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrG(c.FValue, c.FPrecision), c.FText) << c.FValue << " " << c.FPrecision;
}
