/*
 * Checks the text helpers of the formula evaluator: upper-casing, the test for Chinese characters,
 * splitting into pieces, and the fast number conversions. The conversions are measured against the
 * slower way through FloatToStr and StrToFloat, which they must match exactly.
 */
#include "BusiModel/Expression/kvldCalcText.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace kvld;

TEST(CalcText, UpperCasingKeepsChineseAndByteOffsets)
{
    EXPECT_EQ(UpperCaseUnicode("pm!l_max"), "PM!L_MAX");
    EXPECT_EQ(UpperCaseUnicode("构件!板厚"), "构件!板厚");
    EXPECT_EQ(UpperCaseUnicode("àéþ÷ÿ"), "ÀÉÞ÷ÿ");
    EXPECT_EQ(UpperCaseUnicode("āĳłž"), "ĀĲŁŽ");
    EXPECT_EQ(UpperCaseUnicode("αβς дё"), "ΑΒΣ ДЁ");
    EXPECT_EQ(UpperCaseUnicode("ａｂ１"), "ＡＢ１");
    EXPECT_EQ(UpperCaseUnicode("ı"), "ı") << "its upper case is one byte shorter";
    // The literal is split because a hex escape would otherwise take the following b as another
    // digit.
    EXPECT_EQ(UpperCaseUnicode("a\xFF" "b"), "A\xFF" "B") << "damaged bytes stay";
}

TEST(CalcText, ChineseCharacters)
{
    EXPECT_TRUE(HasChineseChar("长+1"));
    EXPECT_TRUE(HasChineseChar("b（"));
    EXPECT_FALSE(HasChineseChar("b+[a]"));
    EXPECT_FALSE(HasChineseChar("ä€"));
    EXPECT_FALSE(HasChineseChar(""));
}

TEST(CalcText, PiecesEndAtEveryDelimiterAndBlankRun)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitPieces("a,b,c", ','), (V{"a", "b", "c"}));
    // The comma ends one piece and the blank run ends another, hence the empty piece between them.
    // Inside quotes neither ends a piece, and a doubled quote stands for one.
    EXPECT_EQ(SplitPieces("a, b", ','), (V{"a", "", "b"}));
    EXPECT_EQ(SplitPieces("a  b", ','), (V{"a", "b"}));
    EXPECT_EQ(SplitPieces("a,,b,", ','), (V{"a", "", "b", ""}));
    EXPECT_EQ(SplitPieces("\"x, \"\"y\",z", ','), (V{"x, \"y", "z"}));
    EXPECT_EQ(SplitPieces("B+[A]", ']'), (V{"B+[A", ""}));
    EXPECT_EQ(SplitPieces("", ','), V{});
}

TEST(CalcText, NumberFastPathsAgreeWithTheTextRoundTrip)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 random(7);
    std::uniform_int_distribution<long long> mantissa(-999999999999999, 999999999999999);
    std::uniform_int_distribution<int> scale(0, 15);
    for (int i = 0; i < 5000; ++i) {
        const double d = static_cast<double>(mantissa(random)) / std::pow(10.0, scale(random));
        const std::string text = FloatToStr(d);
        EXPECT_EQ(PostfixNumber(text), StrToFloat(text)) << text;
        EXPECT_EQ(RoundTo15Digits(d), StrToFloat(FloatToStr(d))) << text;
        // The small factor adds digits beyond the fifteenth, so rounding has something to remove.
        const double noisy = d * (1 + 1e-13);
        EXPECT_EQ(RoundTo15Digits(noisy), StrToFloat(FloatToStr(noisy)));
    }
    EXPECT_EQ(RoundTo15Digits(0.1 + 0.2), 0.3);
    EXPECT_TRUE(std::isnan(RoundTo15Digits(NAN)));
    // A trailing percent sign divides by 100.
    EXPECT_EQ(PostfixNumber("-12.5%"), -0.125);
    EXPECT_EQ(PostfixNumber("2E3"), 2000);
    EXPECT_EQ(PostfixNumber("1234567890123456"), 1234567890123456.0);
    EXPECT_THROW(PostfixNumber("1E+"), EConvertError);
    EXPECT_THROW(PostfixNumber("C30"), EConvertError);
}
