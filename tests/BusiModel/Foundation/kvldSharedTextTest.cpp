#include "BusiModel/Foundation/kvldSharedText.h"

#include <gtest/gtest.h>

#include <string>

// The value is kept apart from the text it was made from, equal texts share
// one value, and a member keeps its value through copies and reassignment.
TEST(SharedText, KeepsItsValueApartFromTheSourceAndSharesEqualValues)
{
    std::string source = "穿孔塞焊锚板";
    kvld::TSharedText first(source);
    source.assign(source.size(), 'x');
    EXPECT_EQ(first, "穿孔塞焊锚板");

    const kvld::TSharedText second{std::string("穿孔塞焊锚板")};
    EXPECT_EQ(first.view().data(), second.view().data());

    kvld::TSharedText copy = first;
    first = "直螺纹连接";
    EXPECT_EQ(copy, "穿孔塞焊锚板");
    EXPECT_EQ(first.str(), "直螺纹连接");

    first = "";
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(first.view(), std::string_view());
    EXPECT_TRUE(kvld::TSharedText().empty());
}
