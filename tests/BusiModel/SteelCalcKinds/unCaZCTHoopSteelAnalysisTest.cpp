// Hoops and ties of beam-style pile caps: the checks of both notations, the
// hoop layout by limbs with the outer hoop first, the count form, the ties as
// single-leg hoops, and nothing for a cap of another reinforcement form.
#include "BusiModel/SteelCalcKinds/unCaZCTHoopSteelAnalysis.h"

#include "BusiModel/SteelCalcKinds/unCaZCTCompSteel.h"
#include "PileCapScene.h"

#include <gtest/gtest.h>

#include <string>

using ZCTHoopSteelAnalysis = kvld::test::PileCapScene;

TEST_F(ZCTHoopSteelAnalysis, HoopAndTieChecks)
{
    const struct {
        const char* Kind;
        const char* Text;
        const char* Message;
    } cases[] = {
        {"箍筋", "A10@100(4)", ""},
        {"箍筋", "4A10(2)", ""},
        {"箍筋", "CF10@100(2)", ""},
        {"箍筋", "A10@40(2)", "箍筋加密区间距范围为[50,5000]，正确格式如A10@100(2)或4A10(2)"},
        {"箍筋", "A10@100(11)", "箍筋肢数范围为(0,10]，正确格式如A10@100(2)或4A10(2)"},
        {"箍筋", "A11@100(2)", "箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"箍筋", "4A11(2)", "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"箍筋", "4A10(11)", "箍筋肢数范围为(0,10]，正确格式如A10@100(2)或4A10(2)"},
        {"箍筋", "0A10(2)", "钢筋输入格式有误，根数的范围是[1,30000]之间的整数"},
        {"箍筋", "A10@100/200(2)", "箍筋信息格式输入有误，正确格式如A10@100(2)或4A10(2)"},
        {"拉筋", "4A6@300", ""},
        {"拉筋", "4A6", ""},
        {"拉筋", "4A6@300/200", "拉筋信息格式输入有误，正确格式如4A6或4A6@300"},
        {"拉筋", "0A6", "拉筋根数输入有误，正确范围[1,30000]"},
        {"拉筋", "4A7", "拉筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"拉筋", "4A6@40", "拉筋间距范围为[50,5000]，正确格式如4A6或4A6@300"},
    };
    for (const auto& c : cases) {
        std::string message;
        EXPECT_EQ(CheckCap(c.Kind, c.Text, message), *c.Message == 0) << c.Text;
        EXPECT_EQ(message, c.Message) << c.Text;
    }
}

TEST_F(ZCTHoopSteelAnalysis, SpacingHoopsFollowTheLimbLayoutOuterHoopFirst)
{
    EXPECT_TRUE(Build("箍筋", TCaZCTCompHoopSteel::StaticClassInfo(), "CF10@100(4)"));
    ASSERT_GE(Count(), 2);
    auto& outer = Bar<TCaZCTCompHoopSteel>(0);
    EXPECT_EQ(outer.GetHoopSteelNo(), "外侧箍筋(1#)");
    EXPECT_EQ(outer.GetSteelIndex(), 1);
    for (int i = 0; i < Count(); ++i) {
        auto& hoop = Bar<TCaZCTCompHoopSteel>(i);
        EXPECT_EQ(hoop.GetSteelLevel(), "CF");
        EXPECT_EQ(hoop.GetSteelDiameter(), "10");
        EXPECT_DOUBLE_EQ(hoop.GetSteelMin(), 100);
        EXPECT_EQ(hoop.GetCode(), "箍筋");
    }
}

TEST_F(ZCTHoopSteelAnalysis, CountHoopsLeaveTheCountToTheCalculator)
{
    EXPECT_TRUE(Build("箍筋", TCaZCTCompHoopSteel::StaticClassInfo(), "4A10(2)"));
    ASSERT_GE(Count(), 1);
    EXPECT_EQ(Bar<TCaZCTCompHoopSteel>(0).GetSteelLevel(), "A");
    EXPECT_DOUBLE_EQ(Bar<TCaZCTCompHoopSteel>(0).GetSteelMin(), 1);
}

TEST_F(ZCTHoopSteelAnalysis, TiesAreSingleLegHoops)
{
    EXPECT_FALSE(Build("拉筋", TCaZCTCompStretchSteel::StaticClassInfo(), "4a6@300"));
    ASSERT_EQ(Count(), 1);
    auto& tie = Bar<TCaZCTCompStretchSteel>(0);
    EXPECT_EQ(tie.GetHoopSteelNo(), "单肢箍(1#)");
    EXPECT_EQ(tie.GetHoopSteelType(), hstHSide);
    EXPECT_EQ(tie.GetSteelPicNum(), "0201");
    EXPECT_EQ(tie.GetCode(), "拉筋");
    EXPECT_EQ(tie.GetSteelIndex(), 1);
    EXPECT_EQ(tie.GetSteelDiameter(), "6");
    EXPECT_DOUBLE_EQ(tie.GetSteelMin(), 300);
}

TEST_F(ZCTHoopSteelAnalysis, OtherFormsGetNoHoopsOrTies)
{
    for (const char* form : {"板式配筋", "环式配筋", ""}) {
        SetForm(form);
        EXPECT_FALSE(Build("箍筋", TCaZCTCompHoopSteel::StaticClassInfo(), "A10@100(2)")) << form;
        EXPECT_FALSE(Build("拉筋", TCaZCTCompStretchSteel::StaticClassInfo(), "4A6")) << form;
        EXPECT_EQ(Count(), 0) << form;
    }
}
