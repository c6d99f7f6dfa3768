/*
 * Checks Base64 in both directions and that decoding gives no value for text that is not in strict
 * form.
 */
#include "Library/Text/kvldBase64.h"

#include <gtest/gtest.h>

using kvld::Base64Decode;
using kvld::Base64Encode;

TEST(Base64, StandardVectorsBothWays)
{
    const struct {
        std::string_view FData, FText;
    } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(c.FData), c.FText);
        EXPECT_EQ(Base64Decode(c.FText), std::string(c.FData)) << c.FText;
    }
}

TEST(Base64, RejectsEverythingButStrictText)
{
    // "Zh==" and "Zm9=" have the right length and alphabet but carry nonzero spare bits: h is 33,
    // or 100001, and its last four bits belong to no byte.
    for (std::string_view bad : {"Zg", "Zg=", "Zm9", "Zg==Zg==", "Z===", "====", "Zm9v\n", " Zm9v", "Zm-v", "Zm9v=",
                                 "Zh==", "Zm9=", "Zm8=\r\n", "@@@@"})
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
}
