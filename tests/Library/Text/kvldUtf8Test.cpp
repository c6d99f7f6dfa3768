/*
 * Checks UTF-8 helpers that count, cut, search, edit and walk by character, with positions
 * starting at 1. Malformed input does not stop them: a byte that belongs to no valid sequence
 * counts as one character. The functions must agree on that division, or positions from one would
 * be wrong for another.
 */
#include "Library/Text/kvldUtf8.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kvld;

TEST(Utf8, LengthCopyAndCharAt)
{
    // Overlong forms and surrogates are malformed too, so "\xC0\x80" counts 2 and "\xED\xA0\x80"
    // counts 3.
    const struct {
        std::string_view FText;
        std::size_t FLength;
    } lengths[] = {
        {"", 0}, {"abc", 3}, {"中文ab", 4}, {"😀", 1}, {"\xFF\xE4\xB8", 3}, {"\xC0\x80", 2}, {"\xED\xA0\x80", 3},
    };
    for (const auto& c : lengths)
        EXPECT_EQ(Utf8Length(c.FText), c.FLength) << c.FText;

    // A position below 1 is taken as 1 without shortening the count, so {0, 1} still yields a
    // whole character.
    const struct {
        std::ptrdiff_t FPos, FCount;
        std::string_view FPart;
    } copies[] = {
        {1, 2, "中文"}, {2, 2, "文a"}, {0, 1, "中"}, {-5, 9, "中文ab"}, {4, 5, "b"}, {5, 1, ""}, {2, 0, ""}, {2, -1, ""},
    };
    for (const auto& c : copies)
        EXPECT_EQ(Utf8Copy("中文ab", c.FPos, c.FCount), c.FPart) << c.FPos << "," << c.FCount;

    EXPECT_EQ(Utf8CharAt("中文ab", 2), "文");
    EXPECT_EQ(Utf8CharAt("中文ab", 0), "");
    EXPECT_EQ(Utf8CharAt("中文ab", 5), "");
    EXPECT_EQ(Utf8CharAt("a\xE4\xB8z", 2), "\xE4");
}

TEST(Utf8, Pos)
{
    // Matches have to cover whole characters. "\xE4" is not found within 中, whose first byte it
    // is, but it is found before z, where it stands alone. The result counts from the start of the
    // text, wherever the search began.
    const struct {
        std::string_view FSub, FText;
        std::ptrdiff_t FFrom;
        std::size_t FPos;
    } cases[] = {
        {"文", "中文文", 1, 2}, {"文", "中文文", 3, 3}, {"文", "中文文", 4, 0}, {"b", "中文ab", 1, 4},
        {"", "abc", 1, 0}, {"x", "abc", 1, 0}, {"\xB8", "中", 1, 0}, {"\xE4", "中", 1, 0}, {"\xE4", "a\xE4z", 1, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8Pos(c.FSub, c.FText, c.FFrom), c.FPos) << c.FSub << " in " << c.FText;
}

TEST(Utf8, DeleteInsertAndPad)
{
    const struct {
        std::ptrdiff_t FPos, FCount;
        const char* FResult;
    } deletes[] = {{2, 1, "中ab"}, {1, 9, ""}, {0, 1, "中文ab"}, {5, 1, "中文ab"}, {3, 0, "中文ab"}};
    // A position outside the text deletes nothing, even 0, which Utf8Copy would take as 1.
    // Inserting instead moves such a position to the nearest end.
    for (const auto& c : deletes) {
        std::string text = "中文ab";
        Utf8Delete(text, c.FPos, c.FCount);
        EXPECT_EQ(text, c.FResult) << c.FPos << "," << c.FCount;
    }
    const struct {
        std::ptrdiff_t FPos;
        const char* FResult;
    } inserts[] = {{1, "X中文"}, {2, "中X文"}, {3, "中文X"}, {9, "中文X"}, {-1, "X中文"}};
    for (const auto& c : inserts) {
        std::string text = "中文";
        Utf8Insert("X", text, c.FPos);
        EXPECT_EQ(text, c.FResult) << c.FPos;
    }
    EXPECT_EQ(Utf8PadLeft("7", 2, "0"), "07");
    EXPECT_EQ(Utf8PadLeft("123", 2, "0"), "123");
    EXPECT_EQ(Utf8PadLeft("中", 3), "  中");
    EXPECT_EQ(Utf8PadRight("中文", 3, "　"), "中文　");
}

TEST(Utf8, WalksBothWaysAlike)
{
    // Going back must find the same boundaries as going forward. In the last sample they are 0, 3
    // and 4: the two stray trailing bytes are characters of their own and must not be joined to
    // the 中 before them.
    for (std::string_view text : {"a中😀b", "\xFF\xE4\xB8\xAD\xB8\xE4", "\xF0\x9F\x98", "\xE4\xB8\xAD\x80\x80"}) {
        std::vector<std::size_t> forward, backward;
        for (std::size_t i = 0; i < text.size(); i = Utf8Next(text, i))
            forward.push_back(i);
        for (std::size_t i = text.size(); i > 0;) {
            i = Utf8Prev(text, i);
            backward.insert(backward.begin(), i);
        }
        EXPECT_EQ(forward, backward) << text;
        EXPECT_EQ(forward.size(), Utf8Length(text));
    }
}
