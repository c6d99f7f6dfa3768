#include "BusiModel/Rules/unCaWallBreakDeductionCalc.h"

#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "Platform/Core/kvldNumText.h"

#include "support/DeductionRun.h"
#include "support/RuleFileScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::RecordsOf;
using kvld::test::RunDeduction;
using kvld::test::TDeductionScene;
using kvld::test::TSceneComponent;
using kvld::test::TSceneShape;

// A wall along X of 200 (or the given width) from 0 to Length, 0..3000 high,
// with the parameters its records and lengths need.
struct WallBreak : kvld::test::BreakRuleTest {

    TSceneShape& Wall(std::string_view SubClass, double Length, double Width = 200, std::string_view Position = "外墙")
    {
        TSceneShape& wall = FScene.AddShape("墙", SubClass, {0, 0, Length, Width}, 0, 3000);
        wall.FHasSection = false;
        for (const char* name : {"墙净长", "墙体外露周长", "墙脚手架长"})
            wall.SetParam(name, 0, "m");
        wall.SetParam("线宽", Width);
        for (const char* name : {"定额模板", "砼墙定额模板", "定额超高模板", "定额脚手架", "定额外脚手架",
                                 "定额里脚手架", "定额单排脚手架"})
            wall.SetParam(name, 0, "m2");
        for (const char* name : {"清单模板", "清单脚手架"}) {
            wall.SetParam(name, 0, "m2");
            wall.Floor1().FGroups[name] = "清单工程量";
        }
        wall.Floor1().FParams["墙位置"] = {std::string(Position), std::string(Position), ""};
        return wall;
    }
    TSceneShape& Pillar(std::string_view SubClass, const kvld::test::TSceneRect& Rect, double Top = 3000)
    {
        TSceneShape& pillar = FScene.AddShape("柱", SubClass, Rect, 0, Top);
        pillar.FHasSection = false;
        return pillar;
    }
    // The wall is broken by every pillar.
    void BrokenByPillars(std::string_view SubClass) { kvld::test::AddAnswer(FRules, SubClass, "构件大类", "柱", "是"); }
};

TEST_F(WallBreak, TheFactoryGivesEachWallKindItsCalculator)
{
    struct TCase {
        const char* FCategory;
        const char* FSubClass;
        const kvld::TClassInfo& FClass;
    };
    const TCase cases[] = {
        {"墙", "砼墙", TCaWallBreakDeductionCalc::StaticClassInfo()},
        {"墙", "填充墙", TCaWallBreakDeductionCalc::StaticClassInfo()},
        {"墙", "电梯井墙", TCaWallBreakDeductionCalc::StaticClassInfo()},
        {"墙", "砖墙", TCaBrickWallBreakDeductionCalc::StaticClassInfo()},
        {"梁", "暗梁", TCaAGirderBreakDeductionCalc::StaticClassInfo()},
    };
    for (const TCase& c : cases) {
        auto calc = GetDeductionCalcFactory().CreateCalc(c.FCategory, c.FSubClass, "TCaShapeLineArea");
        ASSERT_TRUE(calc) << c.FSubClass;
        EXPECT_EQ(&calc->ClassInfo(), &c.FClass) << c.FSubClass;
    }
}

TEST_F(WallBreak, APillarThroughTheWallTakesItsWidthOffTheNetLengthAndSplitsKeepingAPartialCover)
{
    for (const double pillarTop : {3000.0, 1500.0}) {
        FScene.FShapes.clear();
        TSceneShape& wall = Wall("砼墙", 6000);
        TSceneShape& pillar = Pillar("砼柱", {2800, 0, 3200, 200}, pillarTop);
        TDeductionScene::Meet(wall, pillar);
        BrokenByPillars("砼墙");
        EXPECT_EQ(RunDeduction(wall), 0);
        FRules.Clear();
        const bool partial = pillarTop < 3000;
        EXPECT_EQ(wall.Floor1().FParams["墙净长"].FExpr, "6-0.4") << pillarTop;
        EXPECT_EQ(wall.Remaining("1").GetCount(), 2);
        EXPECT_DOUBLE_EQ(wall.RemainingArea("1"), 5600.0 * 200);
        // Split-and-keep: the covered part still counts with the wall.
        EXPECT_EQ(wall.FloorItem("1")->FCutList.GetCount(), partial ? 1 : 0) << pillarTop;
        EXPECT_EQ(wall.Floor1().GetChildCount(), 2);
    }
}

TEST_F(WallBreak, ACutPillarLeavesSideFormworkAndScaffoldRecordsByTheBillYear)
{
    struct TCase {
        const char* FYear;
        const char* FScaffold;
        const char* FExpected;
    };
    // The middle pillar takes its width off both faces (800 of side), its
    // footprint over the width (400) off the scaffolding; the outer wall has
    // no inner scaffolding ("定额脚手架") for it to touch.
    const TCase cases[] = {
        {"2008", "是", "定额外脚手架(-1,400,1);砼墙定额模板(3000,800,1);定额超高模板(3000,800,1);"},
        {"2013", "是",
         "清单脚手架(-1,400,1);定额外脚手架(-1,400,1);清单模板(3000,800,1);"
         "砼墙定额模板(3000,800,1);定额超高模板(3000,800,1);"},
        {"2008", "否", "砼墙定额模板(3000,800,1);定额超高模板(3000,800,1);"},
    };
    for (const TCase& c : cases) {
        FScene.FShapes.clear();
        TSceneShape& wall = Wall("砼墙", 6000);
        wall.Floor1().FQDYear = c.FYear;
        wall.Floor1().FParams["计算脚手架"] = {c.FScaffold, c.FScaffold, ""};
        TSceneShape& pillar = Pillar("砼柱", {2800, 0, 3200, 200});
        TDeductionScene::Meet(wall, pillar);
        BrokenByPillars("砼墙");
        RunDeduction(wall);
        FRules.Clear();
        EXPECT_EQ(RecordsOf(wall.Floor1()), c.FExpected) << c.FYear << c.FScaffold;
    }
}

TEST_F(WallBreak, AnEndPillarInsideTheWallTakesItsFacesOffTheFormworkAtOnce)
{
    TSceneShape& wall = Wall("砼墙", 6000, 200, "内墙");
    TSceneShape& pillar = Pillar("端柱", {2800, 0, 3200, 200});
    TDeductionScene::Meet(wall, pillar);
    BrokenByPillars("砼墙");
    RunDeduction(wall);
    // Both faces of the pillar lie on the wall's outline; the side formwork is
    // not written again for a neighbour that already takes it off.
    EXPECT_EQ(RecordsOf(wall.Floor1()), "定额模板(3000,800,1);定额超高模板(3000,800,1);");
}

TEST_F(WallBreak, PillarsAtBothEndsLeaveThePerimeterLessTheSharedFaces)
{
    TSceneShape& wall = Wall("砼墙", 6650, 400);
    TSceneShape& left = Pillar("砼柱", {0, 0, 400, 400});
    TSceneShape& right = Pillar("砼柱", {6250, 0, 6650, 400});
    TDeductionScene::Meet(wall, left);
    TDeductionScene::Meet(wall, right);
    BrokenByPillars("砼墙");
    RunDeduction(wall);
    EXPECT_EQ(wall.Floor1().FParams["墙体外露周长"].FExpr, "12.5-0.4-0.4");
    EXPECT_EQ(wall.Floor1().FParams["墙净长"].FExpr, "6.65-0.8");
}

TEST_F(WallBreak, TouchingConcreteWallsThatDoNotBreakGiveSignZeroFormwork)
{
    TSceneShape& wall = Wall("砼墙", 3000);
    TSceneShape& other = FScene.AddShape("墙", "砼墙", {3000, 0, 6000, 200}, 0, 2800);
    TDeductionScene::Meet(wall, other);
    BrokenByPillars("砼墙");
    auto quota = kvld::MakeObject<TCaResvLenRuleList>();
    quota->AddRule("定额模板", "定额模板")->AddBranch("扣减项目", "砼墙")->SetValue("是");
    wall.Floor1().FQuotaRules = quota.get();
    wall.SetParam("模板支撑高度", 4, "m");
    wall.SetParam("超高模板起算高度", 3.6, "m");
    RunDeduction(wall);
    EXPECT_EQ(wall.RemainingArea("1"), 3000.0 * 200);
    EXPECT_EQ(RecordsOf(wall.Floor1()), "砼墙定额模板(2800,200,0);定额超高模板(2800,200,0);");

    // Without the quota rule nothing is written.
    wall.Floor1().FScratchpad->Clear();
    wall.Floor1().FQuotaRules = nullptr;
    RunDeduction(wall);
    EXPECT_EQ(RecordsOf(wall.Floor1()), "");
}

// Each wall only with the scaffolding of its position: an outer wall's outer
// and inner-face scaffolding, an inner wall's inner scaffolding.
TEST_F(WallBreak, AnOuterBrickWallLosesInnerScaffoldingOnlyToAConstructPillar)
{
    struct TCase {
        const char* FPillar;
        const char* FPosition;
        const char* FExpected;
    };
    const TCase cases[] = {
        {"构造柱", "外墙", "定额外脚手架(-1,240,1);定额里脚手架(-1,240,1);定额单排脚手架(-1,240,1);"},
        {"砼柱", "外墙", "定额外脚手架(-1,240,1);"},
        {"构造柱", "内墙", "定额脚手架(-1,240,1);定额单排脚手架(-1,240,1);"},
        {"砼柱", "内墙", ""},
    };
    for (const TCase& c : cases) {
        FScene.FShapes.clear();
        TSceneShape& wall = Wall("砖墙", 6000, 240, c.FPosition);
        TSceneShape& pillar = Pillar(c.FPillar, {2880, 0, 3120, 240});
        TDeductionScene::Meet(wall, pillar);
        BrokenByPillars("砖墙");
        RunDeduction(wall);
        FRules.Clear();
        // Brick walls write no side formwork of their own.
        EXPECT_EQ(RecordsOf(wall.Floor1()), c.FExpected) << c.FPillar << " " << c.FPosition;
    }
}

TEST_F(WallBreak, AnOuterWallCornerOnAConcretePillarShortensTheScaffoldLength)
{
    TSceneShape& wall = Wall("砼墙", 6000);
    wall.SetFillUpPoints({50, 100}, {6000, 100});
    TSceneShape& pillar = Pillar("砼柱", {-200, -200, 300, 300});
    TSceneShape& cross = FScene.AddShape("墙", "砼墙", {-100, 0, 100, 5000}, 0, 3000);
    cross.SetFillUpPoints({50, 100}, {50, 5000});
    TDeductionScene::Meet(wall, pillar);
    TDeductionScene::Meet(wall, cross);
    BrokenByPillars("砼墙");
    RunDeduction(wall);
    // 6 less the pillar's 0.3 inside the wall, less half the width at the one corner.
    EXPECT_EQ(wall.Floor1().FParams["墙净长"].FExpr, "6-0.3");
    EXPECT_DOUBLE_EQ(wall.Floor1().FParams["墙脚手架长"].FValue, 5.6);

    // An inner wall keeps the length it had.
    FScene.FShapes.clear();
    TSceneShape& inner = Wall("砼墙", 6000, 200, "内墙");
    inner.SetFillUpPoints({0, 100}, {6000, 100});
    BrokenByPillars("砼墙");
    RunDeduction(inner);
    EXPECT_EQ(inner.Floor1().FParams["墙脚手架长"].FExpr, "0");
}

TEST_F(WallBreak, TheHeightDeductionRunsAfterEachFloorOnlyWithAutomaticCalculation)
{
    for (const bool autoCalc : {false, true}) {
        FScene.FShapes.clear();
        kvld::SetAutoCalcEnabled(autoCalc);
        TSceneShape& wall = Wall("砼墙", 6000);
        BrokenByPillars("砼墙");
        RunDeduction(wall);
        FRules.Clear();
        // The wall height calculator rebuilds the polygon lines of the wall.
        EXPECT_EQ(wall.FLinesRebuilt > 0, autoCalc);
    }
}

} // namespace
