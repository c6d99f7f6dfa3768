#include "Platform/Core/kvldUtf16.h"

#include <gtest/gtest.h>

TEST(Utf16, ConvertsBothWaysAndReplacesWhatIsNoText)
{
    const std::string texts[] = {"", "abc", "楼层2", "𠀋x", "\xC3\xA9"};
    for (const std::string& text : texts)
        EXPECT_EQ(kvld::Utf16ToUtf8(kvld::Utf8ToUtf16(text)), text) << text;
    EXPECT_EQ(kvld::Utf8ToUtf16("𠀋"), std::u16string(u"\xD840\xDC0B"));
    EXPECT_EQ(kvld::Utf8ToUtf16("a\xFF" "b"), std::u16string(u"a\xFFFD" "b"));
    EXPECT_EQ(kvld::Utf8ToUtf16("\xE6\xA5"), std::u16string(u"\xFFFD\xFFFD")) << "a cut character";
    EXPECT_EQ(kvld::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}
