/*
 * Checks the conversion between GBK and UTF-8, where what cannot be converted is replaced and the
 * rest kept, and the cutting of UTF-8 text to a limit counted in GBK bytes.
 */
#include "Platform/Core/kvldEncoding.h"

#include <gtest/gtest.h>

using namespace kvld;

TEST(Encoding, GbkAndUtf8)
{
    const struct {
        std::string_view FGbk;
        std::string_view FUtf8;
    } roundTrips[] = {
        {"abc", "abc"}, {"\xD6\xD0\xCE\xC4", "中文"}, {"\xA1\xA1", "\xE3\x80\x80"}, {"\x80", "€"}, {"", ""},
    };
    for (const auto& c : roundTrips) {
        EXPECT_EQ(GbkToUtf8(c.FGbk), c.FUtf8);
        EXPECT_EQ(Utf8ToGbk(c.FUtf8), c.FGbk);
    }
    // Read as GB18030: its four-byte characters load; GBK cannot write them back.
    EXPECT_EQ(GbkToUtf8("\x81\x39\xEF\x30"), "\xE3\x90\x81");
    // One question mark for each whole character, not for each of its UTF-8 bytes.
    EXPECT_EQ(Utf8ToGbk("a\xE3\x90\x81😀b"), "a??b");
    // Damaged bytes are replaced one by one and the rest still converts.
    EXPECT_EQ(GbkToUtf8("\xFF\xD6\xD0\x81"), "\xEF\xBF\xBD中\xEF\xBF\xBD");
    EXPECT_EQ(Utf8ToGbk("\xFF中\xE4\xB8"), "?\xD6\xD0??");
}

TEST(Encoding, CutToGbkBytesKeepsCharactersWhole)
{
    const struct {
        std::string_view FText;
        // Counted in GBK bytes although the text is UTF-8: 3 has room for 中 and half of 文, so only
        // 中 stays, while the emoji fits into 1 because it counts as its one-byte replacement.
        std::size_t FMax;
        std::string_view FCut;
    } cases[] = {
        {"中文ab", 0, ""}, {"中文ab", 1, ""}, {"中文ab", 3, "中"}, {"中文ab", 4, "中文"}, {"中文ab", 5, "中文a"},
        {"中文ab", 7, "中文ab"},
        {"中文ab", 8, "中文ab"}, {"中文ab", 99, "中文ab"}, {"😀中", 1, "😀"}, {"\xFF中", 2, "\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CutToGbkBytes(c.FText, c.FMax), c.FCut) << c.FText << " " << c.FMax;
        EXPECT_LE(GbkLength(CutToGbkBytes(c.FText, c.FMax)), c.FMax);
    }
    // Two bytes for each Chinese character, one each for a, b and the emoji.
    EXPECT_EQ(GbkLength("中文ab😀"), 7u);
}
