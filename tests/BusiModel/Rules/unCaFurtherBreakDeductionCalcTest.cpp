/*
 * These tests cover the break calculators for coupling beams, water-stop bands, strip foundations
 * and slab reinforcement. The first checks that the factory gives each subclass its own class. The
 * others build a scene, let the shapes meet, call RunDeduction and then read the remaining
 * polygons, the cut list and the scratch pad records. The expected results show where a kind
 * departs from the plain rule answer, for example by ignoring elevations or a wall that runs along
 * it.
 */
#include "BusiModel/Rules/unCaFurtherBreakDeductionCalc.h"

#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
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

struct FurtherBreak : kvld::test::BreakRuleTest {};

TEST_F(FurtherBreak, TheFactoryGivesEachKindItsCalculator)
{
    struct TCase {
        const char* FSubClass;
        const kvld::TClassInfo& FClass;
    };
    const TCase cases[] = {
        {"连梁", TCaLGirderBreakDeductionCalc::StaticClassInfo()},
        {"止水素砼带", TCaPlainConcreteStructureBreakDeductionCalc::StaticClassInfo()},
        {"砼条基", TCaStripFoundationBreakDeductionCalc::StaticClassInfo()},
        {"砖石条基", TCaStripFoundationBreakDeductionCalc::StaticClassInfo()},
        {"板受力筋", TCaBoardSteelBreakDeductionCalc::StaticClassInfo()},
        {"板负筋", TCaBoardSteelBreakDeductionCalc::StaticClassInfo()},
        {"跨板受力筋", TCaBoardSteelBreakDeductionCalc::StaticClassInfo()},
    };
    for (const TCase& c : cases) {
        // The category is empty and the graphic class is the same throughout, so the subclass
        // alone decides.
        auto calc = GetDeductionCalcFactory().CreateCalc("", c.FSubClass, "TCaShapeLineArea");
        ASSERT_TRUE(calc) << c.FSubClass;
        // Class infos are compared by address, so a calculator of a base or derived class would
        // not pass.
        EXPECT_EQ(&calc->ClassInfo(), &c.FClass) << c.FSubClass;
    }
}

TEST_F(FurtherBreak, ACouplingBeamAlongAConcreteWallStaysWholeAndIsBrokenAcrossIt)
{
    kvld::test::AddAnswer(FRules, "连梁", "构件大类", "墙", "是");
    TSceneShape& beam = FScene.AddShape("梁", "连梁", {0, 0, 3000, 200}, 2500, 3000);
    // This wall covers the beam's whole plan and the rule says yes to walls. Without the exception
    // for walls running along the beam, nothing would remain.
    TSceneShape& along = FScene.AddShape("墙", "砼墙", {0, 0, 3000, 200}, 0, 3000);
    along.FHasSection = beam.FHasSection = false;
    TDeductionScene::Meet(beam, along);
    RunDeduction(beam);
    EXPECT_DOUBLE_EQ(beam.RemainingArea("1"), 3000.0 * 200);

    // Only 1400..1600 lies on the beam, so 200 of its 3000 length goes and a piece is left on
    // either side.
    TSceneShape& across = FScene.AddShape("墙", "砼墙", {1400, -500, 1600, 700}, 0, 3000);
    across.FHasSection = false;
    TDeductionScene::Meet(beam, across);
    RunDeduction(beam);
    EXPECT_DOUBLE_EQ(beam.RemainingArea("1"), 2800.0 * 200);
    EXPECT_EQ(beam.Remaining("1").GetCount(), 2);
}

TEST_F(FurtherBreak, AWaterStopBandRunsItsHeightDeductionEvenWithoutAutomaticCalculation)
{
    kvld::SetAutoCalcEnabled(false);
    kvld::test::AddAnswer(FRules, "止水素砼带", "构件大类", "柱", "是");
    TSceneShape& band = FScene.AddShape("零星构件", "止水素砼带", {0, 0, 3000, 200}, 0, 200);
    // The band has met no neighbour and automatic calculation is off, so the rebuilt lines can
    // only come from the calculator's own height step.
    RunDeduction(band);
    EXPECT_GT(band.FLinesRebuilt, 0);
}

TEST_F(FurtherBreak, AStripFoundationUnderAPartialPillarIsCutInFullWithEntityRecords)
{
    kvld::test::AddAnswer(FRules, "砼条基", "构件大类", "柱", "是");
    TSceneShape& footing = FScene.AddShape("基础", "砼条基", {0, 0, 6000, 600}, 0, 1000);
    footing.FHasSection = false;
    footing.SetParam("清单实体", 0, "m3");
    footing.SetParam("定额实体", 0, "m3");
    // The pillar starts at 500, halfway up the footing's 0..1000, and in Y only 0..500 of it lies
    // inside the footing.
    TSceneShape& pillar = FScene.AddShape("柱", "砼柱", {2800, -100, 3200, 500}, 500, 3000);
    pillar.FHasSection = false;
    TDeductionScene::Meet(footing, pillar);
    RunDeduction(footing);
    // The pillar's 400 x 500 inside the footing, over the 500 it does not reach.
    EXPECT_DOUBLE_EQ(footing.RemainingArea("1"), 6000.0 * 600 - 400 * 500);
    // No piece is kept in the cut list although the pillar is partial; the records alone carry the
    // volume beneath it, 500 high over 200000.
    EXPECT_EQ(footing.FloorItem("1")->FCutList.GetCount(), 0);
    EXPECT_EQ(RecordsOf(footing.Floor1()), "清单实体(500,200000,1);定额实体(500,200000,1);");

    // A pillar through the whole height leaves no records.
    footing.Floor1().FScratchpad->Clear();
    pillar.Floor1().FBottom = -100;
    RunDeduction(footing);
    EXPECT_EQ(RecordsOf(footing.Floor1()), "");
}

TEST_F(FurtherBreak, SlabBarsLoseEveryCrossingBeamWhateverTheElevations)
{
    // The bars lie at elevation 0 with no height; one beam is wholly below them and the other
    // wholly above.
    TSceneShape& bars = FScene.AddShape("钢筋", "板受力筋", {0, 0, 6000, 6000}, 0, 0);
    TSceneShape& low = FScene.AddShape("梁", "框架梁", {1000, 0, 1300, 6000}, -900, -500);
    TSceneShape& high = FScene.AddShape("梁", "框架梁", {4000, 0, 4300, 6000}, 5000, 5500);
    TSceneShape& pillar = FScene.AddShape("柱", "砼柱", {2000, 2000, 2400, 2400}, 0, 3000);
    for (TSceneShape* other : {&low, &high, &pillar})
        TDeductionScene::Meet(bars, *other);
    EXPECT_EQ(RunDeduction(bars), 0);
    // Two strips of 300 x 6000 leave 32.4 million of the 36 million. The pillar takes nothing,
    // although its plan lies within the bars.
    EXPECT_DOUBLE_EQ(bars.RemainingArea("1"), 36e6 - 2 * 300 * 6000.0);
    // The strips at 1000..1300 and 4000..4300 run from edge to edge, so three separate fields
    // remain.
    EXPECT_EQ(bars.Remaining("1").GetCount(), 3);
}

} // namespace
