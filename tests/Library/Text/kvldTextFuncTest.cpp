/*
 * Checks small text helpers for splitting, bracket fields, brace comments, trimming and replacing.
 * Those that fill a caller's list or string start from old content, to show when it is replaced
 * and when it is kept.
 */
#include "Library/Text/kvldTextFunc.h"

#include <gtest/gtest.h>

using List = std::vector<std::string>;

TEST(TextFunc, SplitTextToList)
{
    const struct {
        const char* FText;
        const char* FSeparator;
        List FPieces;
    } cases[] = {
        {"a;;b", ";", {"a", "", "b"}},
        {"a;b;", ";", {"a", "b"}},
        {";a", ";", {"", "a"}},
        {"a", ";", {"a"}},
        {"甲，，乙", "，", {"甲", "", "乙"}},
        {"a--b", "--", {"a", "b"}},
    };
    // Old entries are replaced. An empty piece at the start or in the middle is kept, but the one
    // after a closing separator is dropped, so "a;b;" gives two pieces.
    for (const auto& c : cases) {
        List list{"old"};
        SplitTextToList(c.FText, c.FSeparator, list);
        EXPECT_EQ(list, c.FPieces) << c.FText;
    }
    List list{"old"};
    // An empty text or an empty separator returns without touching the list.
    SplitTextToList("", ";", list);
    SplitTextToList("a;b", "", list);
    EXPECT_EQ(list, List{"old"});
}

TEST(TextFunc, ExtractBracketFields)
{
    const struct {
        const char* FText;
        List FFields;
    } cases[] = {
        {"[a][b]", {"a", "b"}},
        {"[a[b]c]", {"b"}},
        {"x+[长度]*2]", {"长度"}},
        {"[]", {""}},
        {"[open", {}},
    };
    // A closing bracket pairs with the nearest opening one before it, so "[a[b]c]" yields just
    // "b". An unclosed field yields nothing, yet the old content is still cleared.
    for (const auto& c : cases) {
        List list{"old"};
        ExtractBracketFields(c.FText, list);
        EXPECT_EQ(list, c.FFields) << c.FText;
    }
}

TEST(TextFunc, StripBraces)
{
    const struct {
        const char* FText;
        const char* FResult;
        bool FBalanced;
    } cases[] = {
        {"1+{note}2", "1+2", true},
        {"1}+2", "1", false},
        {"1+{2", "1+", false},
        {"a{b{c}d", "ad", true},
        {"无注释", "无注释", true},
    };
    // Comments do not nest: in "a{b{c}d" the first closing brace ends the comment. A stray closing
    // brace cuts the result off at that point, and the text so far is delivered even when the
    // answer is false.
    for (const auto& c : cases) {
        std::string result = "old";
        EXPECT_EQ(StripBraces(c.FText, result), c.FBalanced) << c.FText;
        EXPECT_EQ(result, c.FResult) << c.FText;
    }
}

TEST(TextFunc, TrimText)
{
    EXPECT_EQ(TrimText(" \t\r\n a b \x01\x1f "), "a b");
    EXPECT_EQ(TrimText("\x7f" "a"), "\x7f" "a");  // DEL is no control character here
    EXPECT_EQ(TrimText("  "), "");
    EXPECT_EQ(TrimText("　甲　"), "　甲　");      // the ideographic space is kept
}

TEST(TextFunc, SplitKeepingEmptyParts)
{
    using Parts = std::vector<std::string_view>;
    const struct {
        const char* FText;
        char FSeparator;
        Parts FParts;
    } cases[] = {
        {"a||b", '|', {"a", "", "b"}},
        {"|a|", '|', {"", "a", ""}},
        {"", '|', {""}},
        {"a", '|', {"a"}},
        {"梁|基础梁", '|', {"梁", "基础梁"}},
        {"a\\b\\", '\\', {"a", "b", ""}},
    };
    // Unlike SplitTextToList, this keeps the empty part after a final separator and gives one
    // empty part for an empty text.
    for (const auto& c : cases)
        EXPECT_EQ(kvld::SplitKeepingEmptyParts(c.FText, c.FSeparator), c.FParts) << c.FText;
}

TEST(TextFunc, ReplaceAll)
{
    EXPECT_EQ(kvld::ReplaceAll("一层一层柱图", "一层", "二层"), "二层二层柱图");
    EXPECT_EQ(kvld::ReplaceAll("aaa", "aa", "b"), "ba") << "matches do not overlap";
    EXPECT_EQ(kvld::ReplaceAll("abc", "", "x"), "abc");
    // The last argument is the text in which matches are sought, while the replacement is made in
    // the first. Positions carry over between them, so both need the same length.
    EXPECT_EQ(kvld::ReplaceAll("[Ab] ab", "AB", "x", "[AB] AB"), "[x] x") << "found in the folded copy";
}
