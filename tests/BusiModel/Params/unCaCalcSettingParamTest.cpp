/*
 * Tests a calculation setting and the list of expressions it owns. It looks at the state of a new
 * setting, at what reading does when attributes are missing, and at whether reading, writing and
 * copying keep the expressions and their order.
 */
#include "BusiModel/Params/unCaCalcSettingParam.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Expression/unCaEditCalExprParam.h"
#include "support/SettingsXml.h"

#include <gtest/gtest.h>

using kvld::test::ReadElement;
using kvld::test::WriteElement;

TEST(CalcSettingParam, ANewParameterIsInGroupAllWithAnOwnedEmptyExpressionList)
{
    auto param = kvld::MakeObject<TCaCalcSettingParam>();
    EXPECT_EQ(param->GetGroup(), "全部");
    EXPECT_EQ(param->GetEditCalExprList()->GetCount(), 0);
    EXPECT_EQ(param->GetEditCalExprList()->GetOwner(), param.get());
    EXPECT_EQ(param->GetLevel(), 1);
    // Without a settings manager above it the value just changes.
    param->SetValue("是");
    EXPECT_EQ(param->GetValue(), "是");
}

TEST(CalcSettingParam, MissingDefaultAndEnabledFlagTakeTheirFallbacks)
{
    auto param = kvld::MakeObject<TCaCalcSettingParam>();
    // DefValue and IsEnable are left out: the default then takes over the value, "1", and the flag
    // becomes "F".
    ASSERT_TRUE(ReadElement("<CalSetting Code=\"A\" Value=\"1\" Group=\"墙\" Type=\"T1\"/>", *param));
    EXPECT_EQ(param->GetCode(), "A");
    EXPECT_EQ(param->GetDefValue(), "1");
    EXPECT_EQ(param->GetIsEnable(), "F");
    EXPECT_EQ(param->GetCalType(), "T1");

    // The first element lacks Code and the second Group. Neither has a fallback, so the read fails
    // with a message that speaks of a missing attribute.
    for (const char* missing : {"<CalSetting Value=\"1\" Group=\"g\" Type=\"t\"/>",
                                "<CalSetting Code=\"A\" Value=\"1\" Type=\"t\"/>"}) {
        auto other = kvld::MakeObject<TCaCalcSettingParam>();
        std::string error;
        EXPECT_FALSE(ReadElement(missing, *other, &error)) << missing;
        EXPECT_NE(error.find("缺少属性"), std::string::npos) << error;
    }
}

TEST(CalcSettingParam, WritesAndReadsItsExpressionsInOrder)
{
    // Spelled exactly as the writer puts it out, with its attribute order, the escaped ampersand
    // and separate closing tags, because the written text is compared with it as a whole.
    const std::string xml = "<CalSetting Code=\"C&amp;1\" Value=\"2\" DefValue=\"1\" Group=\"全部\" Type=\"t\" "
                            "IsEnable=\"T\"><CalExpr Code=\"0~100\" Value=\"a\" DefValue=\"a\" Type=\"x\" IMF=\"F\">"
                            "</CalExpr><CalExpr Code=\"200\" Value=\"b\" DefValue=\"c\" Type=\"y\" IMF=\"T\"></CalExpr>"
                            "</CalSetting>";
    auto param = kvld::MakeObject<TCaCalcSettingParam>();
    // An element the parameter does not know is passed over with what it holds.
    std::string withUnknown = xml;
    // Put in front of the first expression, with a Code of its own and a nested element. Neither
    // may leak into the setting: its code must not turn into 9, and the text written later must
    // equal the one without the insertion.
    withUnknown.insert(withUnknown.find("<CalExpr"), "<Other Code=\"9\"><Note/></Other>");
    ASSERT_TRUE(ReadElement(withUnknown, *param));
    TCaEditCalExprList& list = *param->GetEditCalExprList();
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetItem(1)->GetDefValue(), "c");
    // The second expression carries IMF="T", which is what this flag is read from.
    EXPECT_TRUE(list.GetItem(1)->GetIsModified());
    EXPECT_EQ(list.GetItem(0)->GetOwner(), &list);
    EXPECT_EQ(WriteElement(*param), xml);

    auto copy = kvld::MakeObject<TCaCalcSettingParam>();
    copy->Assign(param.get());
    EXPECT_EQ(WriteElement(*copy), xml);
    // The same text but different objects: Assign makes new expressions for the copy and does not
    // share those of the source.
    EXPECT_NE(copy->GetEditCalExprList()->GetItem(0), list.GetItem(0));
}
