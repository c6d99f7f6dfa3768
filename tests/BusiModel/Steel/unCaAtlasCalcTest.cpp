// Atlas bars: the hook of plain bars, the stair lap, the joint count and a bar
// built from an input steel item.
#include "BusiModel/Steel/unCaAtlasCalc.h"

#include "BusiModel/Params/unCaInputCompSteelInfo.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"

#include <gtest/gtest.h>

// The hook is appended to the formula as text. For level A it is 6.25 diameters for the stair
// formula over the slab thickness, but 12.5 for the same formula on a balcony or for a plain 3000
// on a stair. Level C leaves the formula unchanged.
TEST(AtlasCalc, PlainBarsGetTheirHook)
{
    const char* overSlab = "[参数!梯板厚度]-2*[参数!保护层]";
    EXPECT_EQ(TCaAtlasCalc::AddPlainBarHook(overSlab, "A", "楼梯"), std::string(overSlab) + "+6.25*[单筋!直径]");
    EXPECT_EQ(TCaAtlasCalc::AddPlainBarHook(overSlab, "A", "阳台"), std::string(overSlab) + "+12.5*[单筋!直径]");
    EXPECT_EQ(TCaAtlasCalc::AddPlainBarHook("3000", "A", "楼梯"), "3000+12.5*[单筋!直径]");
    EXPECT_EQ(TCaAtlasCalc::AddPlainBarHook(overSlab, "C", "楼梯"), overSlab);
}

TEST(AtlasCalc, LapAndJointsOfStairBars)
{
    // 588 is 1.4 times the anchorage length of 420.
    EXPECT_EQ(TCaAtlasCalc::StairLapLength(12, 420), 588);
    // Joints are one fewer than the pieces needed: 9001 from stock of 9000 takes two pieces, so
    // one joint, while exactly 9000 takes none. With a lap, 12000 still needs one. Stock of 0, or
    // of 500 that is shorter than the 588 lap, gives 0.
    const struct {
        double FLength, FStock;
        bool FLapped;
        double FLap;
        int FJoints;
    } cases[] = {
        {4500, 9000, false, 0, 0}, {9001, 9000, false, 0, 1}, {9000, 9000, false, 0, 0},
        {12000, 9000, true, 588, 1}, {9000, 9000, true, 588, 0}, {12000, 500, true, 588, 0},
        {12000, 0, false, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCaAtlasCalc::JointCount(c.FLength, c.FStock, c.FLapped, c.FLap), c.FJoints) << c.FLength;
}

TEST(AtlasCalc, ABarIsBuiltFromTheInputItem)
{
    auto item = kvld::MakeObject<TCaInputCompSteelInfo>();
    item->SetSteelCode("梯板底筋");
    item->SetCompSubClass("楼梯");
    item->SetSteelLevel("C");
    item->SetSteelDiameter("12");
    item->SetSteelPicNum("1001");
    item->SetSteelBelong("直筋");
    item->SetSteelJoinType("直螺纹连接");
    item->SetLengthFormula("3000+[单位换算系数]");
    item->SetCountFormula("2*4");
    item->SetCountByFormula(true);
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    TCaAtlasCalc calc;
    // The bar is added to the list, and the returned reference is to that same object.
    TCaBaseCompSteel& bar = calc.BuildBar(*item, *list);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->Items(0), &bar);
    EXPECT_EQ(bar.GetCode(), "梯板底筋");
    EXPECT_EQ(bar.GetCompSubClass(), "楼梯");
    EXPECT_EQ(bar.GetSteelFormula(), "3000+[单位换算系数]");
    // With counting by formula on, 2*4 is evaluated to 8.
    EXPECT_EQ(bar.GetSteelRadical(), "8");
    // The unit factor in the formula counts as 1000, so 3000 + 1000 = 4000.
    EXPECT_EQ(bar.GetSteelLength(), 4000);
    EXPECT_EQ(bar.GetSteelJoinType(), "直螺纹连接");
    EXPECT_EQ(bar.GetSteelJoinCount(), 0);

    // A formula that gives no number makes a bar of length 0.
    item->SetLengthFormula("[不存在]");
    // The item still carries 2*4, but with this off the count is taken from the text 5.
    item->SetCountByFormula(false);
    item->SetSteelRadical("5");
    TCaBaseCompSteel& broken = calc.BuildBar(*item, *list);
    EXPECT_EQ(broken.GetSteelLength(), 0);
    EXPECT_EQ(broken.GetSteelWeight(), 0);
    EXPECT_EQ(broken.GetSteelRadical(), "5");
}
