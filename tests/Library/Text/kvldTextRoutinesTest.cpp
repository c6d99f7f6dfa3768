/*
 * Checks text routines for expressions, MIME64, searching, splitting, padding and numbering.
 * Positions and widths count characters rather than bytes, which is why many samples mix Chinese
 * with ASCII. Searching and splitting ignore letter case.
 */
#include "Library/Text/kvldTextRoutines.h"

#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <cctype>

TEST(TextRoutines, DisplaySignsRoundTrip)
{
    EXPECT_EQ(ExprToDisplayText("a*b/c+d-e"), "a×b÷c＋d－e");
    EXPECT_EQ(DisplayTextToExpr("a×b÷c＋d－e"), "a*b/c+d-e");
}

TEST(TextRoutines, Mime64)
{
    EXPECT_EQ(StrToMime64("中文\x01"), "5Lit5paHAQ==");
    EXPECT_EQ(Mime64ToStr("5Lit5paHAQ=="), "中文\x01");
    EXPECT_EQ(Mime64ToStr(""), "");
    try {
        Mime64ToStr("5Lit5paH*");
        // Reached only when the bad input raised no exception.
        ADD_FAILURE();
    } catch (const kvld::EConvertError& e) {
        EXPECT_STREQ(e.what(), "Input can not be convert to MIME64 Format.");
    }
}

TEST(TextRoutines, BracketIfSignedLooksBeforeHashAndLastCharacter)
{
    // A sign in last place does not count, so "5-" stays bare, and neither does one after a hash.
    // "-中" shows that a leading sign is enough.
    const struct {
        std::string_view FText, FResult;
    } cases[] = {
        {"a+b", "(a+b)"}, {"5-", "5-"}, {"a#+b", "a#+b"}, {"", ""}, {"-中", "(-中)"}, {"中-", "中-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BracketIfSigned(c.FText), c.FResult) << c.FText;
}

TEST(TextRoutines, SmallTests)
{
    EXPECT_EQ(FontStyleFromText("[fsItalic,fsBold]"), 3);
    // Without the square brackets the text names no style.
    EXPECT_EQ(FontStyleFromText("fsUnderline"), 0);
    // Counts the characters after the point, digits or not: 2, 中 and 5.
    EXPECT_EQ(DecimalCount("1.2中5"), 3);
    EXPECT_EQ(DecimalCount("12"), 0);
    EXPECT_TRUE(HasTopLevelSign("a+(b)"));
    EXPECT_FALSE(HasTopLevelSign("(a+b)*(c-d)"));
    // The surplus closing bracket must not hide the minus sign that follows it.
    EXPECT_TRUE(HasTopLevelSign("(a))-b"));
    EXPECT_TRUE(IsAllNumberChars(""));
    // Fullwidth, circled, Roman and fraction characters all count as numbers; the ideograph 一 and
    // a broken byte do not.
    EXPECT_TRUE(IsAllNumberChars("12３４①Ⅻ½"));
    EXPECT_FALSE(IsAllNumberChars("12a"));
    EXPECT_FALSE(IsAllNumberChars("一"));
    EXPECT_FALSE(IsAllNumberChars("1\xFF"));
}

TEST(TextRoutines, FindTextIgnoringCaseCountsCharactersWithoutCrLf)
{
    EXPECT_EQ(FindTextIgnoringCase("中文ABC", "bc"), 4u);
    // Line breaks are skipped before matching, so "ab" is found across one. Positions start at 1,
    // which leaves 0 for not found.
    EXPECT_EQ(FindTextIgnoringCase("a\r\nBc", "ab"), 1u);
    // The search starts at character 2, past the first match, but the result still counts from the
    // beginning of the text.
    EXPECT_EQ(FindTextIgnoringCase("abcabc", "ABC", 2), 4u);
    EXPECT_EQ(FindTextIgnoringCase("abc", "x"), 0u);
    EXPECT_EQ(FindTextIgnoringCase("abc", ""), 0u);
}

TEST(TextRoutines, SplitTextIgnoresCaseAndKeepsTheRest)
{
    EXPECT_EQ(SplitText("aXbxc", "x"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SplitText("中AND文and", "and"), (std::vector<std::string>{"中", "文", ""}));
    EXPECT_EQ(SplitText("abc", ""), (std::vector<std::string>{"abc"}));
    std::vector<std::string> list{"x"};
    SplitTextInto(list, "1;2", ";");
    EXPECT_EQ(list, (std::vector<std::string>{"x", "1", "2"}));
}

TEST(TextRoutines, PaddingCountsCharacters)
{
    EXPECT_EQ(PadText("7", "0", 2, true), "07");
    EXPECT_EQ(PadText("123", "0", 2, true), "123");
    EXPECT_EQ(PadText("中", "文", 3, false), "中文文");
    std::string result = "kept";
    PadTo("中文字", 2, " ", true, result);
    // PadTo writes its result only when padding is needed. Three characters already exceed the
    // width of 2, so the old text stays.
    EXPECT_EQ(result, "kept");
    PadTo("中文", 3, "*", true, result);
    EXPECT_EQ(result, "*中文");
}

TEST(TextRoutines, IncrementTrailingNumber)
{
    const struct {
        std::string_view FText, FResult;
    } cases[] = {
        {"A09", "A10"}, {"A99", "A100"}, {"B7", "B8"}, {"12", "13"}, {"A", "A1"}, {"", ""}, {"中0", "中1"},
        {"A9223372036854775807", "A9223372036854775808"}, {"A99999999999999999999", "A100000000000000000000"},
        {"A0000000000000000000009", "A0000000000000000000010"},
    };
    // Leading zeros keep the width, so A09 becomes A10, and the number grows when it must, as in
    // A99 to A100. Digits past the 64-bit range still carry correctly, and a text without a number
    // gets a 1 unless it is empty.
    for (const auto& c : cases)
        EXPECT_EQ(IncrementTrailingNumber(c.FText), c.FResult) << c.FText;
}

TEST(TextRoutines, TimeStampText)
{
    const std::string stamp = TimeStampText();
    ASSERT_EQ(stamp.size(), 19u) << stamp;
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        // Separators fall at 4, 7, 10, 13 and 16: four digits, then five groups of an underscore
        // and two digits, 19 characters in all.
        const bool separator = i == 4 || (i > 4 && (i - 4) % 3 == 0);
        EXPECT_TRUE(separator ? stamp[i] == '_' : std::isdigit(static_cast<unsigned char>(stamp[i]))) << stamp;
    }
}
