#include "BusiModel/CadRecognition/unCaCADSettingValValidCheck.h"

#include "BusiModel/CadRecognition/unCADSettingItem.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"

#include <gtest/gtest.h>

#include <string>

TEST(TCaCADSettingValValidCheck, LengthsAreWholeNumbersInTheRangeOfTheirCaption)
{
    const struct {
        const char* Caption;
        const char* Typed;
        bool Valid;
        const char* Result;
    } cases[] = {
        {"梁最大宽度", "0150", true, "150"},
        {"梁宽默认值", "0", false, "\"梁宽默认值\"的取值范围应为(0,1000]间的整数,请重新输入！"},
        {"梁宽默认值", "1000", true, "1000"},
        {"梁引线延伸长度", "0", true, "0"},
        {"梁引线延伸长度", "1001", false, "\"梁引线延伸长度\"的取值范围应为[0,1000]间的整数,请重新输入！"},
        {"墙宽度误差范围", "21", false, "\"墙宽度误差范围\"的取值范围应为[1,20]间的整数,请重新输入！"},
        {"墙宽度误差范围", "20", true, "20"},
        {"墙端头相交误差延伸范围", "-1", false, "\"墙端头相交误差延伸范围\"的取值范围应为[0,1000]间的整数,请重新输入！"},
        {"梁最大宽度", "60000", false, "\"梁最大宽度\"的取值范围应为[0,50000]间的整数,请重新输入！"},
        {"梁最大宽度", "12.5", false, "\"梁最大宽度\"的取值范围应为[0,50000]间的整数,请重新输入！"},
    };
    auto item = kvld::MakeUnrecorded<TCaCADSettingItem>();
    item->SetValueType("int");
    for (const auto& c : cases) {
        item->SetDisplayName(c.Caption);
        std::string value = c.Typed;
        std::string message;
        EXPECT_EQ(TCaCADSettingValValidCheck::CheckValue(*item, value, message), c.Valid) << c.Caption << c.Typed;
        EXPECT_EQ(c.Valid ? value : message, c.Result) << c.Caption << c.Typed;
        EXPECT_EQ(message.empty(), c.Valid);
    }
}

TEST(TCaCADSettingValValidCheck, CodeListsTakeAsciiCommas)
{
    auto item = kvld::MakeUnrecorded<TCaCADSettingItem>();
    item->SetValueType("str");
    std::string value = "KZ，XKZ，Z";
    std::string message;
    EXPECT_TRUE(TCaCADSettingValValidCheck::CheckValue(*item, value, message));
    EXPECT_EQ(value, "KZ,XKZ,Z");
    item->SetValueType("bool");
    value = "anything";
    EXPECT_TRUE(TCaCADSettingValValidCheck::CheckValue(*item, value, message));
    EXPECT_EQ(value, "anything");
}
