#include "BusiModel/SteelCalcKinds/unCaPillarHoopSteelAnalysis.h"

#include "PillarNotationScene.h"

#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"
#include "BusiModel/SteelCalcKinds/unCaPillarCompCoreAreaHoopSteel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PillarHoops = kvld::test::PillarNotationScene;

constexpr const char* kBaseCount = "柱/墙柱在基础插筋锚固区内的箍筋数量";
constexpr const char* kGirderCount = "梁(板)上柱/墙柱在插筋锚固区内的箍筋数量";

TEST_F(PillarHoops, AnchorageZoneCountSettingWithThePillarsHoops)
{
    SetParam("箍筋", "A10@100/200");
    SetParam("肢数", "4*4");
    FSettings.FValues[kBaseCount] = "3";
    FSettings.FValues["矩形柱基础锚固区箍筋形式"] = "复合";
    ASSERT_TRUE(Build("基础插筋锚固区箍筋", TCaPillarCompHoopSteelInBase::StaticClassInfo(), {}));
    ASSERT_EQ(Count(), 3);
    for (int i = 0; i < Count(); ++i) {
        auto& hoop = Bar<TCaPillarCompHoopSteelInBase>(i);
        EXPECT_EQ(hoop.GetSteelRadical(), "3");
        EXPECT_EQ(hoop.GetSteelLevel() + hoop.GetSteelDiameter(), "A10");
        EXPECT_EQ(hoop.GetHoopSteelNumReceiveType(), hsnrtDirectCount);
        EXPECT_EQ(hoop.GetCode(), "箍筋");
    }
}

TEST_F(PillarHoops, AnchorageZoneSpacingSettingAndTheSingleOuterHoop)
{
    SetParam("箍筋", "C8@100/200");
    SetParam("肢数", "4*4");
    FSettings.FValues[kGirderCount] = "间距100";
    FSettings.FValues["矩形柱基础锚固区箍筋形式"] = "非复合";
    ASSERT_TRUE(Build("梁板插筋锚固区箍筋", TCaPillarCompHoopSteelInGirder::StaticClassInfo(), {}));
    ASSERT_EQ(Count(), 1);
    auto& hoop = Bar<TCaPillarCompHoopSteelInGirder>(0);
    EXPECT_EQ(hoop.GetHoopSteelNo(), "外侧箍筋(1#)");
    EXPECT_EQ(hoop.GetSteelLevel() + hoop.GetSteelDiameter(), "C8");
    EXPECT_EQ(hoop.GetSteelMin(), 100);
    EXPECT_EQ(hoop.GetSteelMax(), 100);
    EXPECT_EQ(hoop.GetHoopSteelNumReceiveType(), hsnrtDistance);
}

TEST_F(PillarHoops, EndPillarsTakeTheLimbLayoutWhateverTheHoopForm)
{
    FPillar = NewPillar("DZ1", "端柱");
    SetParam("肢数", "4*4");
    FSettings.FValues[kBaseCount] = "C10@100";
    FSettings.FValues["矩形柱基础锚固区箍筋形式"] = "非复合";
    ASSERT_TRUE(Build("基础插筋锚固区箍筋", TCaPillarCompHoopSteelInBase::StaticClassInfo(), {}));
    EXPECT_EQ(Count(), 3);
}

TEST_F(PillarHoops, UnknownSettingOrAnotherClassBuildsNothing)
{
    SetParam("肢数", "4*4");
    FSettings.FValues[kBaseCount] = "很多";
    FSettings.FValues["矩形柱基础锚固区箍筋形式"] = "复合";
    EXPECT_FALSE(Build("基础插筋锚固区箍筋", TCaPillarCompHoopSteelInBase::StaticClassInfo(), {}));
    FSettings.FValues[kBaseCount] = "3";
    EXPECT_FALSE(Build("基础插筋锚固区箍筋", TCaPillarCompHoopSteelInGirder::StaticClassInfo(), {}));
    EXPECT_FALSE(Build("箍筋", TCaPillarCompCoreAreaHoopSteel::StaticClassInfo(), "A10@100/200"));
    EXPECT_EQ(Count(), 0);
}

TEST_F(PillarHoops, AnEditedSectionsHoopsAreNotLaidOutFromTheLimbs)
{
    SetParam("肢数", "4*4");
    SetParam("截面编辑", "是");
    FSettings.FValues[kBaseCount] = "3";
    FSettings.FValues["矩形柱基础锚固区箍筋形式"] = "非复合";
    EXPECT_FALSE(Build("箍筋", TCaPillarCompHoopSteel::StaticClassInfo(), "A10@100/200"));
    EXPECT_FALSE(Build("基础插筋锚固区箍筋", TCaPillarCompHoopSteelInBase::StaticClassInfo(), {}));
    EXPECT_EQ(Count(), 0);
}

} // namespace
