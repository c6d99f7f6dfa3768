#include "Library/Text/kvldUtf8.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kvld;

TEST(Utf8, LengthCopyAndCharAt)
{
    const struct {
        std::string_view text;
        std::size_t length;
    } lengths[] = {
        {"", 0}, {"abc", 3}, {"中文ab", 4}, {"😀", 1}, {"\xFF\xE4\xB8", 3}, {"\xC0\x80", 2}, {"\xED\xA0\x80", 3},
    };
    for (const auto& c : lengths)
        EXPECT_EQ(Utf8Length(c.text), c.length) << c.text;

    const struct {
        std::ptrdiff_t pos, count;
        std::string_view part;
    } copies[] = {
        {1, 2, "中文"}, {2, 2, "文a"}, {0, 1, "中"}, {-5, 9, "中文ab"}, {4, 5, "b"}, {5, 1, ""}, {2, 0, ""}, {2, -1, ""},
    };
    for (const auto& c : copies)
        EXPECT_EQ(Utf8Copy("中文ab", c.pos, c.count), c.part) << c.pos << "," << c.count;

    EXPECT_EQ(Utf8CharAt("中文ab", 2), "文");
    EXPECT_EQ(Utf8CharAt("中文ab", 0), "");
    EXPECT_EQ(Utf8CharAt("中文ab", 5), "");
    EXPECT_EQ(Utf8CharAt("a\xE4\xB8z", 2), "\xE4");
}

TEST(Utf8, Pos)
{
    const struct {
        std::string_view sub, text;
        std::ptrdiff_t from;
        std::size_t pos;
    } cases[] = {
        {"文", "中文文", 1, 2}, {"文", "中文文", 3, 3}, {"文", "中文文", 4, 0}, {"b", "中文ab", 1, 4},
        {"", "abc", 1, 0}, {"x", "abc", 1, 0}, {"\xB8", "中", 1, 0}, {"\xE4", "中", 1, 0}, {"\xE4", "a\xE4z", 1, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8Pos(c.sub, c.text, c.from), c.pos) << c.sub << " in " << c.text;
}

TEST(Utf8, DeleteInsertAndPad)
{
    const struct {
        std::ptrdiff_t pos, count;
        const char* result;
    } deletes[] = {{2, 1, "中ab"}, {1, 9, ""}, {0, 1, "中文ab"}, {5, 1, "中文ab"}, {3, 0, "中文ab"}};
    for (const auto& c : deletes) {
        std::string text = "中文ab";
        Utf8Delete(text, c.pos, c.count);
        EXPECT_EQ(text, c.result) << c.pos << "," << c.count;
    }
    const struct {
        std::ptrdiff_t pos;
        const char* result;
    } inserts[] = {{1, "X中文"}, {2, "中X文"}, {3, "中文X"}, {9, "中文X"}, {-1, "X中文"}};
    for (const auto& c : inserts) {
        std::string text = "中文";
        Utf8Insert("X", text, c.pos);
        EXPECT_EQ(text, c.result) << c.pos;
    }
    EXPECT_EQ(Utf8PadLeft("7", 2, "0"), "07");
    EXPECT_EQ(Utf8PadLeft("123", 2, "0"), "123");
    EXPECT_EQ(Utf8PadLeft("中", 3), "  中");
    EXPECT_EQ(Utf8PadRight("中文", 3, "　"), "中文　");
}

TEST(Utf8, WalksBothWaysAlike)
{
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
