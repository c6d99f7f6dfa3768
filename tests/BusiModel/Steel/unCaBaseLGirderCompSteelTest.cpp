#include "BusiModel/Steel/unCaBaseLGirderCompSteel.h"

#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaWallCompHorzSteelPoint.h"
#include "FakeGirderEndPoint.h"
#include "GirderScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// A side bar whose end points the test describes.
using TSideBar = kvld::test::TPointedBar<TCaGirderCompSideSteel>;

class CouplingBeamBars : public kvld::test::GirderScene {
protected:
    void SetUp() override
    {
        GirderScene::SetUp();
        FGirder->SetCompSubClass("连梁");
        FGirder->FWholeLengths = {"2400"};
    }
};

} // namespace

TEST_F(CouplingBeamBars, NetLengthByWhatTheEndsMeet)
{
    auto& bar = AddBar<TSideBar>("1", "1");
    EXPECT_EQ(bar.GetNetLength(), 2400);
    // An outer corner at a hidden pillar adds the support width; the inner face does not.
    bar.FStart.FEndKind = "拐角";
    bar.FStart.FColumnKind = "暗柱";
    bar.FStart.FSupportWidth = 400;
    EXPECT_EQ(bar.GetNetLength(), 2800);
    bar.FStart.FSide = "内侧";
    EXPECT_EQ(bar.GetNetLength(), 2400);

    // An oblique T wall at angle 0: b/2 − c on the inner face, taken off on the outer.
    bar.FEnd.FEndKind = "斜交丁字墙";
    bar.FEnd.FSide = "内侧";
    EXPECT_EQ(bar.GetNetLength(), 2400 + 125);
    bar.FEnd.FSide = "外侧";
    EXPECT_EQ(bar.GetNetLength(), 2400 - 125);
    // An oblique corner of 90°: tan 45° × 125 on the outer face.
    bar.FEnd.FEndKind = "斜交转角墙";
    bar.FEnd.FAngle = std::numbers::pi / 2;
    EXPECT_EQ(bar.GetNetLength(), 2400 + 125);
    double value = 0;
    std::string unit;
    ASSERT_TRUE(bar.GetVariableValue("右夹角", value, unit));
    EXPECT_DOUBLE_EQ(value, 1.57);
}

TEST_F(CouplingBeamBars, SlantCoverAndLapOfSideBars)
{
    auto& bar = AddBar<TSideBar>("1", "1");
    bar.FStart.FCover = 20;
    // Angle 0: |b − k|.
    EXPECT_EQ(bar.GetVariableText("左斜长", 3), "280");
    bar.FStart.FEndKind = "斜交转角墙";
    EXPECT_EQ(bar.GetVariableText("左斜长", 3), "255");
    EXPECT_EQ(bar.GetVariableText("左保护层", 3), "25");
    bar.FStart.FSupportCover = 15;
    EXPECT_EQ(bar.GetVariableText("左保护层", 3), "15");

    bar.SetSteelJoinType("绑扎");
    EXPECT_EQ(bar.GetBarLapLength(), 300);
    FSettings.FByCode["墙身钢筋搭接长度"] = "按平法图集计算";
    EXPECT_EQ(bar.GetVariableText("搭接长度", 3), "300");
    bar.SetSteelJoinType("直螺纹连接");
    EXPECT_EQ(bar.GetBarLapLength(), 0);
    EXPECT_EQ(bar.GetLapMethodSetting(), "按搭接错开百分率计算");
}

TEST_F(CouplingBeamBars, MadeByKindWordAndStored)
{
    std::unique_ptr<TCaBaseCompSteelFactory> factory = GetCompSteelFactoryFactory().CreateFactory("梁", "连梁");
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<TCaBaseCompSteel> made = factory->CreateSteel("侧面纵筋");
    auto* side = dynamic_cast<TCaGirderCompSideSteel*>(made.get());
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->GetSteelTypeChs(), "水平筋,侧面纵筋");
    EXPECT_EQ(side->GetCompSubClass(), "连梁");
    side->SetBarTypeNo(4);
    side->SetSidePosition(2);
    EXPECT_TRUE(side->GetXmlAttributes().ends_with(R"( BT="4" PTP="2")"));
    auto* start = dynamic_cast<TCaGirderCompSteelPoint*>(side->GetStartPoint());
    ASSERT_NE(start, nullptr);
    start->SetEndKind("拐角");
    start->SetStartPoint(100, 200);
    dynamic_cast<TCaGirderCompSteelPoint&>(*side->GetEndPoint()).SetColumnKind("暗柱");
    auto copy = kvld::MakeObject<TCaGirderCompSideSteel>();
    copy->Assign(side);
    EXPECT_EQ(copy->GetBarTypeNo(), 4);
    // The copy keeps its own points, with what the source's ends hold.
    auto* copiedStart = dynamic_cast<TCaGirderCompSteelPoint*>(copy->GetStartPoint());
    ASSERT_NE(copiedStart, nullptr);
    EXPECT_NE(copiedStart, start);
    EXPECT_EQ(copiedStart->GetEndKind(), "拐角");
    EXPECT_EQ(copiedStart->GetStartPoint(), (GPointF{100, 200}));
    EXPECT_TRUE(copiedStart->GetIsStart());
    EXPECT_EQ(dynamic_cast<TCaGirderCompSteelPoint&>(*copy->GetEndPoint()).GetColumnKind(), "暗柱");
    EXPECT_FALSE(dynamic_cast<TCaGirderCompSteelPoint&>(*copy->GetEndPoint()).GetIsStart());
    start->SetEndKind("端部");
    // The bar makes its end points by class name; with nothing met there it
    // answers its clear length alone.
    EXPECT_NE(side->GetStartPoint(), nullptr);
    EXPECT_EQ(side->GetNetLength(), 0);
}

TEST_F(CouplingBeamBars, HiddenBeamBarsTakeTheDrawnLength)
{
    auto& bar = AddBar<TCaBaseAGirderCompSteel>("1", "1");
    FGirder->FWholeLengths.clear();
    EXPECT_EQ(bar.GetNetLength(), 0);
    FGirder->FWholeLengths = {"3650", "100"};
    EXPECT_EQ(bar.GetNetLength(), 3650);
    EXPECT_EQ(bar.GetVariableText("净长", 3), "3650");
}
