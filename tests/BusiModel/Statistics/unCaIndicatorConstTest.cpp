/*
 * Checks the small text helpers that clean and test input: removing zeros, recognising steel
 * grades, trimming, replacing characters, normalising numbers and building error texts. The checks
 * run on plain strings and share no state. Several cases mix Chinese text with ASCII, to show that
 * multi-byte characters stay whole.
 */
#include "BusiModel/Statistics/unCaIndicatorConst.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(IndicatorConst, RemoveLeadingZerosDropsTheZerosThatLeadANumber)
{
    // Zeros that start a run of digits go, so C020 becomes C20, while those after another digit
    // stay, as in 100. After a non-digit nothing need remain (A0 gives A), but a text that starts
    // with zeros keeps one where no other digit would follow: 00 gives 0 and 00.5 gives 0.5.
    const std::pair<const char*, const char*> cases[] = {
        {"007", "7"},   {"00", "0"},    {"0", "0"},      {"0.05", "0.05"}, {"00.5", "0.5"}, {"1.50", "1.50"},
        {"100", "100"}, {"C020", "C20"}, {"2C08", "2C8"}, {"A0", "A"},      {"A0B", "AB"},   {"2-0", "2-"},
        {"", ""},       {"钢0", "钢"},   {"钢筋007", "钢筋7"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(RemoveLeadingZeros(text), expected) << text;
}

TEST(IndicatorConst, SteelGradeCodesAreTheGradeLettersOnly)
{
    for (const char* code : {"A", "B", "C", "D", "E", "BF", "CF", "EF"})
        EXPECT_TRUE(IsSteelGradeCode(code)) << code;
    // The match is exact: lower case, a trailing space or an F after A or D is refused.
    for (const char* code : {"F", "AF", "DF", "c", "", "CC", "C ", "bf"})
        EXPECT_FALSE(IsSteelGradeCode(code)) << code;
}

TEST(IndicatorConst, TrimmingChecksStoreTheTrimmedText)
{
    std::string text = "  12 \t";
    EXPECT_TRUE(TrimIsInteger(text));
    EXPECT_EQ(text, "12");
    text = " 1.5 ";
    // The text is trimmed even when the check fails, so the next call starts from "1.5" and not
    // from " 1.5 ".
    EXPECT_FALSE(TrimIsInteger(text));
    EXPECT_EQ(text, "1.5");
    EXPECT_TRUE(TrimIsFloat(text));
    text = " \r\n";
    EXPECT_FALSE(TrimIsNotEmpty(text));
    EXPECT_EQ(text, "");
    text = "x1";
    EXPECT_FALSE(TrimIsFloat(text));
}

TEST(IndicatorConst, CaseReplacementAndNumberTexts)
{
    EXPECT_EQ(AsciiUpperCase("c25"), "C25");
    // Only ASCII letters change; the full-width ｃ stays as it is.
    EXPECT_EQ(AsciiUpperCase("ｃ混凝土b"), "ｃ混凝土B");
    EXPECT_EQ(ReplaceChar("a,b,,c", ",", ";"), "a;b;;c");
    EXPECT_EQ(ReplaceChar("a,b", ",", ""), "ab");
    // A search text of two characters replaces nothing. The next case shows that characters are
    // counted and not bytes, since 钢 takes several bytes and is replaced.
    EXPECT_EQ(ReplaceChar("a,,b", ",,", ";"), "a,,b");
    EXPECT_EQ(ReplaceChar("钢筋,钢", "钢", "铁"), "铁筋,铁");
    EXPECT_EQ(NormalizeFloatText("1.50"), "1.5");
    EXPECT_EQ(NormalizeFloatText("007"), "7");
    // A text that is not a number comes back unchanged.
    EXPECT_EQ(NormalizeFloatText("C20"), "C20");
}

TEST(IndicatorConst, InputErrorTextsFollowTheLabel)
{
    std::string text = "梁宽";
    AppendInputErrorText(0, text);
    EXPECT_EQ(text, "梁宽不能为空！");
    text = "数量";
    AppendInputErrorText(5, text);
    EXPECT_EQ(text, "数量只能为 1 ！");
    text = "梁宽";
    // Unlike the codes above, 6 replaces the label instead of adding to it.
    AppendInputErrorText(6, text);
    EXPECT_EQ(text, "输入有误！");
}

} // namespace
