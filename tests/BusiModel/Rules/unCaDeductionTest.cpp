/*
 * These tests run the deduction driver over small scenes and read what is left in each floor's
 * scratch pad. TCaDeduction::Calculate is called on a shape whose neighbours and rules the fixture
 * sets up; it breaks the shape, then passes over its records. TCaRuleResultCalc::CalcShape is also
 * called directly, to test that pass alone. A drained pad means the pass visited the instance, and
 * a return value of 1 means the elevations were not ready. The calculation switches are global, so
 * each test sets the ones it depends on.
 */
#include "BusiModel/Rules/unCaDeduction.h"

#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Rules/unCaRuleResultCalc.h"

#include "support/DeductionRun.h"
#include "support/RuleFileScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TDeductionScene;
using kvld::test::TSceneShape;

struct DeductionDriver : kvld::test::BreakRuleTest {
    // A concrete wall cut by an end pillar, which leaves formwork records.
    TSceneShape& WallWithEndPillar()
    {
        TSceneShape& wall = FScene.AddShape("墙", "砼墙", {0, 0, 6000, 200}, 0, 3000);
        wall.SetParam("定额模板", 0, "m2");
        TSceneShape& pillar = FScene.AddShape("柱", "端柱", {2800, 0, 3200, 200}, 0, 3000);
        wall.FHasSection = pillar.FHasSection = false;
        // The pillar counts as the wall's neighbour only once the two have met; the rule added
        // next lets it cut the wall.
        TDeductionScene::Meet(wall, pillar);
        kvld::test::AddAnswer(FRules, "砼墙", "构件大类", "柱", "是");
        return wall;
    }
};

TEST_F(DeductionDriver, TheRecordsBecomeLinesOnlyWithAutomaticCalculation)
{
    // Automatic calculation: the option "AutoCalc", or a project's full recalculation.
    struct TCase {
        bool AutoCalc;
        bool FullRecalculation;
    };
    for (const TCase c : {TCase{false, false}, TCase{true, false}, TCase{false, true}}) {
        // Shapes and rules are dropped in each round, because WallWithEndPillar adds both again.
        FScene.FShapes.clear();
        kvld::SetAutoCalcEnabled(c.AutoCalc);
        kvld::SetFullRecalculationRunning(c.FullRecalculation);
        TSceneShape& wall = WallWithEndPillar();
        EXPECT_EQ(TCaDeduction::Calculate(&wall), 0);
        // The pillar covers 2800..3200 of the wall's 6000, so 5600 of its length stays whichever
        // switches are on.
        EXPECT_DOUBLE_EQ(wall.RemainingArea("1"), 5600.0 * 200);
        // The pass drains the scratch pad (the neighbour resolves to no line here).
        const bool on = c.AutoCalc || c.FullRecalculation;
        EXPECT_EQ(wall.Floor1().FScratchpad->GetCount(), on ? 0 : 1) << c.AutoCalc << c.FullRecalculation;
        FRules.Clear();
    }
    // The last case switches this on, so it is switched off again before the test ends.
    kvld::SetFullRecalculationRunning(false);
}

TEST_F(DeductionDriver, AShapeWithoutCalculatorStillRunsThePassAndARefusalSkipsIt)
{
    kvld::SetAutoCalcEnabled(true);
    TSceneShape& note = FScene.AddShape("零星构件", "栏板", {0, 0, 1000, 100}, 0, 900);
    note.FGraphicClassName = "TCaShapeNote";
    note.Floor1().FScratchpad->AddItem(kvld::NewObject<TCaDeductItemScratchpadItem>());
    EXPECT_EQ(TCaDeduction::Calculate(&note), 0);
    EXPECT_EQ(note.Floor1().FScratchpad->GetCount(), 0);

    // A neighbour whose elevations are not calculated yet: 1, records kept.
    TSceneShape& wall = WallWithEndPillar();
    wall.Floor1().FScratchpad->AddItem(kvld::NewObject<TCaDeductItemScratchpadItem>());
    TSceneShape& pillar = *FScene.FShapes.back();
    // Equal top and bottom together with the stale mark make the pillar's elevations count as not
    // yet calculated.
    pillar.Floor1().FTop = pillar.Floor1().FBottom;
    pillar.Floor1().FStale = true;
    EXPECT_EQ(TCaDeduction::Calculate(&wall), 1);
    EXPECT_EQ(wall.Floor1().FScratchpad->GetCount(), 1);
}

TEST_F(DeductionDriver, AnInstanceWithoutHeightEndsThePass)
{
    // Bottom and top are both 0, so neither instance has a height.
    TSceneShape& slab = FScene.AddShape("板", "现浇板", {0, 0, 1000, 1000}, 0, 0, {"1", "2"});
    for (auto& instance : slab.FComponent.FInstances)
        instance->FScratchpad->AddItem(kvld::NewObject<TCaDeductItemScratchpadItem>());
    EXPECT_EQ(TCaRuleResultCalc::CalcShape(&slab), 0);
    EXPECT_EQ(slab.FComponent.Instance("1")->FScratchpad->GetCount(), 0);
    EXPECT_EQ(slab.FComponent.Instance("2")->FScratchpad->GetCount(), 1); // not visited
    slab.FComponent.Instance("2")->FStale = true;
    slab.FComponent.Instance("1")->FStale = true;
    EXPECT_EQ(TCaRuleResultCalc::CalcShape(&slab), 1);
    // Stale elevations are calculated before they are compared.
    for (auto& instance : slab.FComponent.FInstances)
        instance->FTopOnceCalculated = 120;
    EXPECT_EQ(TCaRuleResultCalc::CalcShape(&slab), 0);
    EXPECT_EQ(slab.FComponent.Instance("2")->FScratchpad->GetCount(), 0) << "visited";
}

TEST(BreakComponent, IntersectAreaAppendsEveryOverlapAndSumsTheTarget)
{
    TCaMultiPolygonList polygons;
    TCaMultiPolygonList cutters;
    kvld::test::AddRectPolygon(polygons, {0, 0, 1000, 200});
    kvld::test::AddRectPolygon(polygons, {2000, 0, 3000, 200});
    // The cutter spans 900..2100 and overlaps the last 100 of the first rectangle and the first
    // 100 of the second, which gives two pieces of 100 x 200.
    kvld::test::AddRectPolygon(cutters, {900, -100, 2100, 300});
    TCaMultiPolygonList target;
    double area = -1;
    TCaBreakComponent::IntersectArea(&polygons, &cutters, area, target);
    EXPECT_EQ(target.GetCount(), 2);
    EXPECT_DOUBLE_EQ(area, 2 * 100.0 * 200);
    // With a null list the area keeps the value it came in with; it is not set to zero.
    area = -1;
    TCaBreakComponent::IntersectArea(nullptr, &cutters, area, target);
    EXPECT_EQ(area, -1);
}

} // namespace
