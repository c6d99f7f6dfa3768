// Main and side bar notations of pile caps: the checks shared with the
// isolated footings, the forms each main-bar kind serves, the count rounding
// and the distance of the first bar from the edge.
#include "BusiModel/SteelCalcKinds/unCaZCTSteelAnalysis.h"

#include "PileCapScene.h"

#include <gtest/gtest.h>

#include <string>

using ZCTSteelAnalysis = kvld::test::PileCapScene;

// The message column also carries the expected verdict: an empty text means the notation must be
// accepted, and a filled one must match the refusal word for word.
TEST_F(ZCTSteelAnalysis, MainAndSideNotationChecks)
{
    // The slash limit depends on the kind: B12@200/B10@200/B10@200 is refused for the straight
    // bars but passes for the loop bars, and side bars take no slash at all. B12@20 is well formed
    // and fails on its spacing, 20 being below 50, while 4B11 fails on the diameter, since 4B12
    // passes.
    const struct {
        const char* Kind;
        const char* Text;
        const char* Message;
    } cases[] = {
        {"横向受力筋", "B12@200", ""},
        {"横向受力筋", "B12@200/B10@200", ""},
        {"横向受力筋", "B12@200/B10@200/B10@200", "横向受力筋信息格式有误，/连接符号不能超过1个"},
        {"环式横向受力筋", "B12@200/B10@200/B10@200", ""},
        {"纵向受力筋", "B12@20", "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！"},
        {"纵向受力筋", "B12+B10", "纵向受力筋信息格式有误，正确格式如B12@100或12B14，下上部用\"/\"隔开"},
        {"侧面受力筋", "4B12", ""},
        {"侧面受力筋", "4B12/4B12", "侧面受力筋信息格式有误，正确格式如B12@100或12B14"},
        {"侧面受力筋", "4B11", "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
    };
    for (const auto& c : cases) {
        // A fresh string per case keeps the text of one refusal from showing up in a later case
        // that expects none.
        std::string message;
        EXPECT_EQ(CheckCap(c.Kind, c.Text, message), *c.Message == 0) << c.Kind << " " << c.Text;
        EXPECT_EQ(message, c.Message) << c.Text;
    }
}

TEST_F(ZCTSteelAnalysis, EachMainKindServesItsForms)
{
    // The two kinds divide the forms between them: plate form goes to the straight bars, loop form
    // to the loop bars, and beam form to neither.
    const TCaZCTStressSteelAnalysis_Horz straight;
    const TCaZCTLoopStressSteelAnalysis_Vert loop;
    EXPECT_FALSE(straight.ServesForm("梁式配筋"));
    EXPECT_FALSE(loop.ServesForm("梁式配筋"));
    EXPECT_FALSE(straight.ServesForm("环式配筋"));
    EXPECT_TRUE(loop.ServesForm("环式配筋"));
    EXPECT_TRUE(straight.ServesForm("板式配筋"));
    EXPECT_FALSE(loop.ServesForm("板式配筋"));
    // A cap with no form set yet is served by both kinds, so an empty form must not be treated as
    // an unknown one.
    EXPECT_TRUE(straight.ServesForm(""));
    EXPECT_TRUE(loop.ServesForm(""));
    EXPECT_EQ(straight.GetBarCode(true), "横向面筋");
    EXPECT_EQ(loop.GetBarCode(false), "纵向受力筋");
}

TEST_F(ZCTSteelAnalysis, CountRoundingBySetting)
{
    // A "+1" setting adds the bar after rounding, so 9.8 rounded down is 9 and gives 10. An empty
    // or unknown setting acts as rounding up plus one: 9.2 gives 10 + 1 = 11, and 9.0 gives 9 + 1
    // = 10. A whole value gains nothing from rounding up, so 9.0 stays 9.
    const struct {
        const char* Setting;
        double Value;
        int Count;
    } cases[] = {{"向上取整", 9.2, 10}, {"向下取整", 9.8, 9},       {"四舍五入", 9.5, 10},  {"四舍五入", 9.49, 9},
                 {"向上取整+1", 9.2, 11}, {"向下取整+1", 9.8, 10}, {"四舍五入+1", 9.5, 11}, {"", 9.2, 11},
                 {"其他", 9.0, 10},      {"向上取整", 9.0, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(TCaZCTBaseSteelAnalysis::RoundCount(c.Setting, c.Value), c.Count) << c.Setting << " " << c.Value;
}

TEST_F(ZCTSteelAnalysis, EdgeDistanceFromANumberOrAnExpression)
{
    // The setting is changed between calls on the same cap, so its value has to be looked up at
    // each call and not kept from the first.
    FSettings.FValues["桩承台基础边缘第一根钢筋距基础边的距离"] = "50";
    EXPECT_DOUBLE_EQ(TCaZCTBaseSteelAnalysis::GetEdgeDistance(FCap.get(), 200), 50);
    FSettings.FValues["桩承台基础边缘第一根钢筋距基础边的距离"] = "min(75,s/2)";
    // The second argument stands in for s: 100 gives min(75, 50) = 50, and 200 gives min(75, 100)
    // = 75.
    EXPECT_DOUBLE_EQ(TCaZCTBaseSteelAnalysis::GetEdgeDistance(FCap.get(), 100), 50);
    EXPECT_DOUBLE_EQ(TCaZCTBaseSteelAnalysis::GetEdgeDistance(FCap.get(), 200), 75);
    // A text that cannot be evaluated yields a distance of 0 instead of an exception.
    FSettings.FValues["桩承台基础边缘第一根钢筋距基础边的距离"] = "nonsense(";
    EXPECT_DOUBLE_EQ(TCaZCTBaseSteelAnalysis::GetEdgeDistance(FCap.get(), 200), 0);
}
