#include "Library/Xml/kvldXmlName.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(XmlName, TheParsersNameRule)
{
    struct TCase {
        std::string_view FName;
        bool FValid;
    };
    const TCase cases[] = {
        {"R", true},
        {"_a-1.b", true},
        {"p:b", true},
        {"数据", true},
        {"」", true},          // U+300D: a name since the fifth edition, as the parser reads it
        {"名称」", true},
        {"a\xC2\xB7", true},     // middle dot inside
        {"", false},
        {"1a", false},
        {"-a", false},
        {"two words", false},
        {"a=", false},
        {"\xC2\xB7", false},     // middle dot first
        {"\xE3\x80\x80", false}, // ideographic space
        {"a\xFF", false},        // no UTF-8
        {"\xC0\x81", false},     // overlong
        {"\xED\xA0\x80", false}, // surrogate
        {"\xE6\x95", false},     // cut short
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvld::IsXmlName(c.FName), c.FValid) << c.FName;
}
