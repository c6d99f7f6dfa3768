/*
 * Checks that fields joined into one delimited text split back into the same fields, first in the
 * comma form, then with a delimiter, quote and strict flag chosen by the caller.
 */
#include "Platform/Core/kvldCommaText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Fields = std::vector<std::string>;

TEST(CommaText, QuotesOnlyFieldsThatNeedItAndReadsThemBack)
{
    struct Case {
        Fields FFields;
        std::string FText;
    };
    // A list of one empty field is written as a quoted pair, because the empty text already stands
    // for the empty list; beside other fields an empty one needs no quotes.
    const Case cases[] = {
        {{"a", "b", "c"}, "a,b,c"},
        {{"a b", "c"}, "\"a b\",c"},
        {{"say \"hi\"", "x"}, "\"say \"\"hi\"\"\",x"},
        {{"1,5", ""}, "\"1,5\","},
        {{"", "a", ""}, ",a,"},
        {{""}, "\"\""},
        {{"中文", "墙 体"}, "中文,\"墙 体\""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvld::JoinCommaText(c.FFields), c.FText);
        EXPECT_EQ(kvld::SplitCommaText(c.FText), c.FFields) << c.FText;
    }
}

TEST(CommaText, SplittingSkipsBlanksAroundFieldsAndEndsUnquotedFieldsAtBlanks)
{
    EXPECT_EQ(kvld::SplitCommaText("  a , b  "), (Fields{"a", "b"}));
    EXPECT_EQ(kvld::SplitCommaText("a b,c"), (Fields{"a", "b", "c"}));
    EXPECT_EQ(kvld::SplitCommaText("a, ,b"), (Fields{"a", "", "b"}));
    EXPECT_EQ(kvld::SplitCommaText("\"a\"b,c"), (Fields{"a", "b", "c"}));
    // An unterminated quote runs to the end; a NUL ends the text.
    EXPECT_EQ(kvld::SplitCommaText("\"a,b"), (Fields{"a,b"}));
    // The length 6 carries the NUL and the ",c" behind it into the string; built from the bare
    // literal, it would end at the NUL and prove nothing.
    EXPECT_EQ(kvld::SplitCommaText(std::string("a,b\0,c", 6)), (Fields{"a", "b"}));
}

TEST(DelimitedText, StrictDelimiterKeepsBlanksAndOwnQuoteAndDelimiterApply)
{
    EXPECT_EQ(kvld::JoinDelimited({"a b", "c;d", "it's"}, ';', '\'', true), "a b;'c;d';'it''s'");
    EXPECT_EQ(kvld::SplitDelimited("a b;'c;d';'it''s'", ';', '\'', true), (Fields{"a b", "c;d", "it's"}));
    EXPECT_EQ(kvld::SplitDelimited(" a |b ", '|', '"', true), (Fields{" a ", "b "}));
    EXPECT_EQ(kvld::SplitDelimited(" a |b ", '|', '"', false), (Fields{"a", "b"}));
}
