#include "BusiModel/Rules/unCaRuleItem.h"

#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "support/RuleLineComponent.h"
#include "support/RuleLineEvaluator.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using kvld::TRuleLineParam;
using kvld::test::TLineComponent;

class TRuleItemLines : public ::testing::Test {
protected:
    kvld::test::TRuleLineEvaluatorScope FEvaluator;
};

TEST_F(TRuleItemLines, OpeningsGiveFormworkVolumeOrWallThicknessLines)
{
    TLineComponent wall("Q1", "墙", "砼墙");
    wall.Set("清单墙厚", 240, "mm");
    TLineComponent window("C1", "门窗洞口", "窗");
    window.Set("洞口面积", 1.8, "m2");
    window.Set("洞侧壁模板", 0.72, "m2");
    window.Set("洞口体积", 0.432, "m3");

    auto quota = kvld::MakeObject<TCaDERuleItem>();
    ASSERT_EQ(quota->CalcOpeningLine(&wall, &window, "定额模板"), 0);
    EXPECT_EQ(quota->GetParamExpr(), "-1.8 * 2 + 0.72");
    EXPECT_EQ(quota->GetDeductionResult(), "-2.88");
    EXPECT_EQ(quota->GetUnits(), "m2");
    EXPECT_EQ(quota->GetCompName(), "C1");
    EXPECT_EQ(quota->GetResultType(), "定额模板");

    // Bills: the formwork line only under the 2013 bills; a door in a wall
    // takes its area times the bill wall thickness.
    TLineComponent door("M1", "门窗洞口", "门");
    door.Set("洞口面积", 2.1, "m2");
    auto bill = kvld::MakeObject<TCaQDRuleItem>();
    ASSERT_EQ(bill->CalcOpeningLine(&wall, &door, "清单模板"), 0);
    EXPECT_EQ(bill->GetDeductionResult(), "-0.504");
    EXPECT_EQ(bill->GetParamExpr(), "-0.504");
    EXPECT_EQ(bill->GetUnits(), "m3");
    wall.FYear = "2013";
    auto bill13 = kvld::MakeObject<TCaQDRuleItem>();
    bill13->CalcOpeningLine(&wall, &window, "清单模板");
    EXPECT_EQ(bill13->GetDeductionResult(), "-2.88");

    // Outside a wall: the quota item gives no line, the bill item the volume.
    TLineComponent board("B1", "板", "现浇板");
    auto quotaOutside = kvld::MakeObject<TCaDERuleItem>();
    quotaOutside->CalcOpeningLine(&board, &window, "定额实体");
    EXPECT_EQ(quotaOutside->GetDeductionResult(), "0");
    auto billOutside = kvld::MakeObject<TCaQDRuleItem>();
    billOutside->CalcOpeningLine(&board, &window, "清单实体");
    EXPECT_EQ(billOutside->GetDeductionResult(), "-0.432");

    // A wall without either thickness gives "0"; 4 decimals in the formwork.
    TLineComponent bare("Q2", "墙", "砖墙");
    auto none = kvld::MakeObject<TCaQDRuleItem>();
    none->CalcOpeningLine(&bare, &door, "清单实体");
    EXPECT_EQ(none->GetDeductionResult(), "0");
    window.Set("洞口面积", 1.23456, "m2");
    auto rounded = kvld::MakeObject<TCaRuleItem>();
    rounded->CalcOpeningLine(&wall, &window, "定额模板");
    EXPECT_EQ(rounded->GetParamExpr(), "-1.2346 * 2 + 0.72");

    // A parameter that cannot be calculated stops the line.
    window.FParams["洞口面积"].FCalculable = false;
    auto stale = kvld::MakeObject<TCaDERuleItem>();
    EXPECT_EQ(stale->CalcOpeningLine(&wall, &window, "定额模板"), 1);
    EXPECT_EQ(stale->GetDeductionResult(), "0");
}

TEST_F(TRuleItemLines, SlabHolesGiveAreaAndSideFormworkLinesAboveOneSquareMetre)
{
    TLineComponent slab("B1", "板", "现浇板");
    slab.Set("面积", 20, "m2");
    slab.Set("板厚", 120, "mm");
    slab.Set("模板支撑高度", 3.0, "m");
    slab.Set("超高模板起算高度", 3.6, "m");
    struct TCase {
        const char* FWhat;
        const char* FResultType;
        double FPerimeter, FArea;
        const char* FName;
        const char* FExpr;
        const char* FResult;
    };
    for (const TCase& c : {
             TCase{"area line", "定额模板", 0, 1.2e6, "B1板洞面积", "-1.2", "-1.2"},
             TCase{"side line", "定额模板", 4400, 1.2e6, "B1板洞位置侧模", "4.4*0.12", "0.528"},
             TCase{"exactly 1 m²", "定额模板", 0, 1.0e6, "B1板洞", "0", "0"},
             TCase{"exactly 1 m², side", "定额模板", 4000, 1.0e6, "B1板洞", "0", "0"},
             TCase{"2008 bills: volume", "清单模板", 0, 1.2e6, "B1板洞", "-0.144", "-0.144"},
             TCase{"support below the extra height", "定额超高模板", 0, 1.2e6, "B1板洞", "0", "0"},
         }) {
        auto item = kvld::MakeObject<TCaDERuleItem>();
        ASSERT_EQ(item->FillSlabHoleLine(&slab, c.FResultType, c.FPerimeter, c.FArea), 0) << c.FWhat;
        EXPECT_EQ(item->GetCompName(), c.FName) << c.FWhat;
        EXPECT_EQ(item->GetParamExpr(), c.FExpr) << c.FWhat;
        EXPECT_EQ(item->GetDeductionResult(), c.FResult) << c.FWhat;
    }
    slab.Set("模板支撑高度", 4.5, "m");
    auto high = kvld::MakeObject<TCaDERuleItem>();
    high->FillSlabHoleLine(&slab, "定额超高模板", 0, 1.2e6);
    EXPECT_EQ(high->GetDeductionResult(), "-1.2");
    // The slab's area being measured anew does not stop a line, which does
    // not read it; a thickness that cannot be calculated does.
    slab.FParams["面积"].FCalculable = false;
    auto measuring = kvld::MakeObject<TCaDERuleItem>();
    EXPECT_EQ(measuring->FillSlabHoleLine(&slab, "定额模板", 4400, 1.2e6), 0);
    EXPECT_EQ(measuring->GetParamExpr(), "4.4*0.12");
    slab.FParams["板厚"].FCalculable = false;
    auto stale = kvld::MakeObject<TCaDERuleItem>();
    EXPECT_EQ(stale->FillSlabHoleLine(&slab, "定额模板", 0, 1.2e6), 1);
}

TEST_F(TRuleItemLines, PositionQuantitiesTakeTheWallThicknessOrTheRaftHeight)
{
    TLineComponent wall("Q1", "墙", "砼墙");
    wall.Set("线宽", 240, "mm");
    wall.Set("清单墙厚", 200, "mm");
    TLineComponent pillar("Z1", "柱", "砼柱");
    auto line = kvld::MakeObject<TCaQDRuleItem>();
    line->SetIsCustom(true);
    ASSERT_EQ(line->FillPositionQtyLine(&wall, &pillar, "清单实体", 240000, 3000), 0);
    EXPECT_EQ(line->GetParamExpr(), "0.2*3");
    EXPECT_EQ(line->GetDeductionResult(), "0.6");
    EXPECT_EQ(line->GetCompName(), "Z1位置工程量");
    EXPECT_FALSE(line->GetIsCustom());

    TLineComponent beam("JL1", "基础工程", "基础梁");
    beam.FShapeParams["h"] = 500;
    TLineComponent raft("FB1", "基础工程", "筏板");
    auto onRaft = kvld::MakeObject<TCaDERuleItem>();
    onRaft->FillPositionQtyLine(&beam, &raft, "定额实体", 400000, 3000);
    EXPECT_EQ(onRaft->GetParamExpr(), "0.4*0.5");
}

TEST_F(TRuleItemLines, FormworkLinesAndTheirExtraHighPart)
{
    TLineComponent wall("Q1", "墙", "砼墙");
    wall.Set("超高模板起算高度", 3.6, "m");
    wall.Set("模板支撑高度", 5.6, "m");
    TLineComponent beam("L1", "梁", "框架梁");
    beam.FMasterIDPath = "3";
    auto line = kvld::MakeObject<TCaDERuleItem>();
    ASSERT_EQ(line->FillFormworkLine(&wall, &beam, false, "定额模板", 2000, 3000), 0);
    EXPECT_EQ(line->GetParamExpr(), "-(2*3)");
    EXPECT_EQ(line->GetDeductionResult(), "-6");
    EXPECT_EQ(line->GetCompName(), "与L1相交部分");
    EXPECT_EQ(line->GetDCIDPath(), "3");

    auto bill08 = kvld::MakeObject<TCaQDRuleItem>();
    bill08->FillFormworkLine(&wall, &beam, true, "清单模板", 2000, 3000);
    EXPECT_EQ(bill08->GetDeductionResult(), "0");

    // 5.6 - 3.6 is two whole metres of support, not three.
    auto high = kvld::MakeObject<TCaDERuleItem>();
    ASSERT_EQ(high->FillFormworkLine(&wall, &beam, true, "定额超高模板", 2000, 4500), 0);
    EXPECT_EQ(high->GetParamExpr(), "2*(4.5-3.6)*2");
    EXPECT_EQ(high->GetDeductionResult(), "3.6");
    auto low = kvld::MakeObject<TCaDERuleItem>();
    low->FillFormworkLine(&wall, &beam, true, "定额超高模板", 2000, 3600);
    EXPECT_EQ(low->GetDeductionResult(), "0");
}

TEST_F(TRuleItemLines, ScaffoldLinesNeedBothHeights)
{
    TLineComponent wall("Q1", "墙", "砖墙");
    wall.Set("脚手架起算高度", 3.6, "m");
    wall.Set("墙净高", 4.2, "m");
    TLineComponent pillar("GZ1", "柱", "构造柱");
    auto line = kvld::MakeObject<TCaDERuleItem>();
    ASSERT_EQ(line->FillScaffoldLine(&wall, &pillar, false, "定额里脚手架", 1500), 0);
    EXPECT_EQ(line->GetParamExpr(), "-(1.5*4.2)");
    EXPECT_EQ(line->GetDeductionResult(), "-6.3");
    EXPECT_EQ(line->GetSubClass(), "");

    auto outer = kvld::MakeObject<TCaDERuleItem>();
    EXPECT_EQ(outer->FillScaffoldLine(&wall, &pillar, false, "定额外脚手架", 1500), 1); // no "墙高"
    wall.Set("墙净高", 3.6, "m");
    auto level = kvld::MakeObject<TCaDERuleItem>();
    EXPECT_EQ(level->FillScaffoldLine(&wall, &pillar, true, "定额里脚手架", 1500), 0);
    EXPECT_EQ(level->GetDeductionResult(), "0");
}

TEST_F(TRuleItemLines, RingBeamLinesDeductTheirBillVolume)
{
    TLineComponent ringBeam("QL1", "梁", "圈梁");
    ringBeam.Set("清单实体", 0.456, "m3");
    auto line = kvld::MakeObject<TCaDERuleItem>();
    line->FillRingBeamLine(&ringBeam, "定额实体");
    EXPECT_EQ(line->GetDeductionResult(), "-0.46");
    ringBeam.Set("清单实体", 0, "m3");
    auto none = kvld::MakeObject<TCaDERuleItem>();
    none->FillRingBeamLine(&ringBeam, "定额实体");
    EXPECT_EQ(none->GetDeductionResult(), "0");
}

} // namespace
