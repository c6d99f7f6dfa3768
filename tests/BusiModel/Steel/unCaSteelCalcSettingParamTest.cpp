#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "support/SettingsXml.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TCaSteelCalcSettingParam> ReadSetting(std::string_view Xml)
{
    auto setting = kvld::MakeObject<TCaSteelCalcSettingParam>();
    EXPECT_TRUE(kvld::test::ReadElement(Xml, *setting)) << Xml;
    return setting;
}

} // namespace

TEST(SteelCalcSettingParam, ReadsAndWritesItsElementWithTheAlternatives)
{
    const std::string xml = "<SteelCalSetting Code=\"分布钢筋配置\" Value=\"A6@200\" DefValue=\"A6@250\" Group=\"板\" "
                            "Type=\"BAN\" IsEnable=\"T\">"
                            "<CalExpr Code=\"0\" Value=\"a\" DefValue=\"a\" Type=\"1\" IMF=\"F\"></CalExpr>"
                            "<CalExpr Code=\"1~100\" Value=\"b\" DefValue=\"\" Type=\"\" IMF=\"T\"></CalExpr>"
                            "</SteelCalSetting>";
    auto setting = ReadSetting(xml);
    EXPECT_EQ(setting->GetCode(), "分布钢筋配置");
    EXPECT_EQ(setting->GetCalType(), "BAN");
    EXPECT_EQ(setting->GetGroup(), "板");
    EXPECT_EQ(setting->GetEditCalExprList()->GetCount(), 2);
    EXPECT_EQ(kvld::test::WriteElement(*setting), xml);

    // A new setting is in the group "全部"; missing DefValue and IsEnable take the value and "F".
    EXPECT_EQ(kvld::MakeObject<TCaSteelCalcSettingParam>()->GetGroup(), "全部");
    auto bare = ReadSetting("<SteelCalSetting Code=\"c\" Value=\"v\" Group=\"全部\" Type=\"\"/>");
    EXPECT_EQ(bare->GetDefValue(), "v");
    EXPECT_EQ(bare->GetIsEnable(), "F");
}

TEST(SteelCalcSettingParam, AlternativesByIndexAndByThickness)
{
    auto setting = ReadSetting("<SteelCalSetting Code=\"c\" Value=\"v\" Group=\"g\" Type=\"\">"
                               "<CalExpr Code=\"0\" Value=\"first\" DefValue=\"\" Type=\"\" IMF=\"F\"/>"
                               "<CalExpr Code=\"1~100\" Value=\"\" DefValue=\"\" Type=\"\" IMF=\"F\"/>"
                               "<CalExpr Code=\"101~200\" Value=\"A8@200\" DefValue=\"\" Type=\"\" IMF=\"F\"/>"
                               "<CalExpr Code=\"250\" Value=\"A10@200\" DefValue=\"\" Type=\"\" IMF=\"F\"/>"
                               "</SteelCalSetting>");
    EXPECT_EQ(setting->GetOptionValue(0), "first");
    EXPECT_EQ(setting->GetOptionValue(3), "A10@200");
    EXPECT_EQ(setting->GetOptionValue(4), "");
    EXPECT_EQ(setting->GetOptionValue(-1), "");

    // The first alternative is never consulted; an empty value falls back.
    for (auto [key, value] : {std::pair{"150", "A8@200"}, std::pair{"101", "A8@200"}, std::pair{"200", "A8@200"},
                              std::pair{"250", "A10@200"}, std::pair{"0", "A6@250"}, std::pair{"50", "A6@250"},
                              std::pair{"300", "A6@250"}})
        EXPECT_EQ(setting->GetValueForKey(key), value) << key;
}
