/*
 * Checks that the steel setting query reads the settings of whichever project is open at the time
 * of the call. One query reference is taken before any context exists and used with no document,
 * with an open one and after closing it. In between, the open project's list is filled from XML
 * with one setting for each kind of lookup.
 */
#include "BusiModel/Project/kvldSteelCalcSettingQuery.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"
#include "support/SettingsXml.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

TEST(SteelCalcSettingQuery, AnswersFromTheOpenProjectsSettings)
{
    const ICaSteelCalcSettingQuery& query = kvld::CurrentSteelCalcSettingQuery();
    kvld::test::TFreshAppContext context;
    // With no document open, each lookup answers an empty text instead of failing.
    EXPECT_EQ(query.GetTieSteelSetting("框架梁", 300), "");
    EXPECT_EQ(query.GetValueByCodeAndCalcType("纵筋搭接接头错开百分率", "JC"), "");
    EXPECT_EQ(query.GetDistributionBars("120"), "");

    context.NewDocument();
    // The list belongs to the open document, so it can only be fetched after NewDocument.
    TCaSteelCalcSettingParamList* list = GetCurSteelCalcSettingParamList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(kvld::test::ReadElement(
        "<SteelCalSettingList>"
        "<SteelCalSetting Code=\"拉筋配置\" Value=\"按规范计算\" Group=\"全部\" Type=\"KJL\">"
        "<CalExpr Code=\"0\" Value=\"A8@400\" DefValue=\"\" Type=\"\" IMF=\"F\"/>"
        "<CalExpr Code=\"1\" Value=\"A6@400\" DefValue=\"\" Type=\"\" IMF=\"F\"/></SteelCalSetting>"
        "<SteelCalSetting Code=\"纵筋搭接接头错开百分率\" Value=\"50%\" Group=\"全部\" Type=\"JC\"/>"
        "<SteelCalSetting Code=\"分布钢筋配置\" Value=\"按设定计算\" Group=\"全部\" Type=\"\">"
        "<CalExpr Code=\"1~100\" Value=\"A6@250\" DefValue=\"\" Type=\"\" IMF=\"F\"/>"
        "<CalExpr Code=\"101~150\" Value=\"A8@250\" DefValue=\"\" Type=\"\" IMF=\"F\"/></SteelCalSetting>"
        "</SteelCalSettingList>",
        *list));
    // The tie bars of a beam kind follow the section width.
    EXPECT_EQ(query.GetTieSteelSetting("框架梁", 300), "A6@400");
    // Width 300 takes the expression of code 1, A6@400, and width 400 that of code 0, A8@400.
    EXPECT_EQ(query.GetTieSteelSetting("框架梁", 400), "A8@400");
    // A wall is no beam kind, so it gets no tie bars even at a width that has them for a beam.
    EXPECT_EQ(query.GetTieSteelSetting("墙", 400), "");
    EXPECT_EQ(query.GetValueByCodeAndCalcType("纵筋搭接接头错开百分率", "JC"), "50%");
    // The distribution bars of a slab thickness.
    EXPECT_EQ(query.GetDistributionBars("100"), "A6@250");
    // 100 is the upper end of 1~100 and still belongs to it, while 120 falls in 101~150.
    EXPECT_EQ(query.GetDistributionBars("120"), "A8@250");
    context.CloseDocument();
    // The same reference answers empty again, so nothing of the closed project is kept.
    EXPECT_EQ(query.GetTieSteelSetting("框架梁", 300), "");
}
