#include "BusiModel/Rules/unCaGirderBreakDeductionCalc.h"

#include "BusiModel/Shapes/kvldGirderShapeIntf.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"

#include "support/DeductionRun.h"
#include "support/RuleFileScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::RecordsOf;
using kvld::test::TDeductionScene;
using kvld::test::TSceneShape;

// A scene shape that counts the purges of its supports.
class TGirderSceneShape : public TSceneShape, public kvld::IGirderShape {
    KVLD_CLASS(TGirderSceneShape, TSceneShape)

public:
    int FPurges = 0;
    void PurgeSupports() override { ++FPurges; }
};

class TOpenGirderCalc : public TCaGirderBreakDeductionCalc {
public:
    using TCaGirderBreakDeductionCalc::CanDeduct;
};

// A frame beam along X, 200 wide and 0..3000 high, with the parameters its
// records need; broken by every pillar and wall.
struct GirderBreak : kvld::test::BreakRuleTest {
    TSceneShape& Beam(std::string_view SubClass = "框架梁")
    {
        TSceneShape& beam = FScene.AddShape("梁", SubClass, {0, -100, 6000, 100}, 0, 3000);
        beam.FHasSection = false;
        beam.SetParam("线宽", 200);
        for (const char* name : {"清单实体", "定额实体", "清单脚手架", "定额脚手架"})
            beam.SetParam(name, 0, "m3");
        kvld::test::AddAnswer(FRules, SubClass, "构件大类", "柱", "是");
        kvld::test::AddAnswer(FRules, SubClass, "构件大类", "墙", "是");
        return beam;
    }
    TSceneShape& Pillar(std::string_view SubClass, double Top = 3000)
    {
        TSceneShape& pillar = FScene.AddShape("柱", SubClass, {2800, -200, 3200, 200}, 0, Top);
        pillar.FHasSection = false;
        TDeductionScene::Meet(*FScene.FShapes.front(), pillar);
        return pillar;
    }
    static int Run(TSceneShape& Beam) { return TCaGirderBreakDeductionCalc().Execute(&Beam); }
};

TEST_F(GirderBreak, AWallAlongTheBeamNeverBreaksItButOneAcrossDoes)
{
    struct TCase {
        const char* FBeam;
        const char* FWall;
        double FY1;
        double FY2;
        bool FBreaks;
    };
    const TCase cases[] = {
        {"框架梁", "砼墙", 0, 0, false},     // along, under the beam
        {"框架梁", "砼墙", 50, 50.9, false}, // ends 0.9 apart in distance
        {"框架梁", "砼墙", 0, 3000, true},   // across
        {"框架梁", "砖墙", 0, 0, true},      // not of the kinds that run along
        {"圈梁", "砼墙", 0, 0, true},        // ring beams follow the rule alone
    };
    for (const TCase& c : cases) {
        FScene.FShapes.clear();
        FRules.Clear();
        TSceneShape& beam = Beam(c.FBeam);
        TSceneShape& wall = FScene.AddShape("墙", c.FWall, {1000, -100, 5000, 100}, 0, 3000);
        wall.FFirst = {1000, c.FY1};
        wall.FLast = {5000, c.FY2};
        EXPECT_EQ(TCaGirderBreakDeductionCalc::IsBeamAlongWall(&beam, &wall), !c.FBreaks) << c.FBeam << c.FWall;
        TOpenGirderCalc calc;
        EXPECT_EQ(calc.CanDeduct(&beam, &wall), c.FBreaks) << c.FBeam << c.FWall << c.FY2;
    }
}

TEST_F(GirderBreak, APillarShorterThanTheBeamLeavesEntityRecords)
{
    TSceneShape& beam = Beam();
    Pillar("砖柱", 1800);
    ASSERT_EQ(Run(beam), 0);
    // 1200 of the height stays; the pillar covers 400 x 200 of the beam.
    EXPECT_EQ(RecordsOf(beam.Floor1()), "清单实体(1200,80000,1);定额实体(1200,80000,1);");
    // Split and kept: the covered part still counts with the beam.
    EXPECT_EQ(beam.Remaining("1").GetCount(), 2);
    EXPECT_EQ(beam.FloorItem("1")->FCutList.GetCount(), 1);
}

TEST_F(GirderBreak, AFrameBeamLosesScaffoldingToConcreteAndHiddenPillars)
{
    struct TCase {
        const char* FBeam;
        const char* FPillar;
        const char* FScaffold;
        const char* FYear;
        const char* FExpected;
    };
    const TCase cases[] = {
        {"非框架梁", "暗柱", "是", "2008", "定额脚手架(-1,400,1);"},
        {"框架梁", "砼柱", "是", "2013", "清单脚手架(-1,400,1);定额脚手架(-1,400,1);"},
        {"框架梁", "砼柱", "否", "2013", ""},
        {"框架梁", "构造柱", "是", "2008", ""},
        {"悬挑梁", "砼柱", "是", "2008", ""},
    };
    for (const TCase& c : cases) {
        FScene.FShapes.clear();
        FRules.Clear();
        TSceneShape& beam = Beam(c.FBeam);
        beam.Floor1().FQDYear = c.FYear;
        beam.Floor1().FParams["计算脚手架"] = {c.FScaffold, c.FScaffold, ""};
        TSceneShape& pillar = Pillar(c.FPillar);
        pillar.FComponent.FCategory = "柱";
        ASSERT_EQ(Run(beam), 0);
        EXPECT_EQ(RecordsOf(beam.Floor1()), c.FExpected) << c.FBeam << c.FPillar << c.FScaffold << c.FYear;
        EXPECT_EQ(beam.Floor1().GetChildCount(), 0); // pieces follow the spans, not the polygons
    }
}

TEST_F(GirderBreak, TheSupportsArePurgedBeforeTheFloorsAndTheBeamKindsAreRegistered)
{
    auto& beam = *FScene.FShapes.emplace_back(std::make_unique<TGirderSceneShape>());
    beam.FSheet = &FScene.FSheet;
    beam.FComponent.FCategory = "梁";
    beam.FComponent.FSubClass = "框架梁";
    kvld::test::AddAnswer(FRules, "框架梁", "构件大类", "柱", "是");
    Run(beam);
    EXPECT_EQ(static_cast<TGirderSceneShape&>(beam).FPurges, 1);

    TCaDeductionCalcFactory factory;
    kvld::RegisterGirderBreakDeductionCalc(factory);
    for (const char* kind : {"基础梁", "框架梁", "非框架梁", "屋面框架梁", "独立梁", "悬挑梁", "圈梁", "过梁"}) {
        auto calc = factory.CreateCalc("梁", kind, "TCaShapeLineArea");
        ASSERT_TRUE(calc) << kind;
        EXPECT_EQ(&calc->ClassInfo(), &TCaGirderBreakDeductionCalc::StaticClassInfo()) << kind;
    }
}

} // namespace

KVLD_DEFINE_CLASS(TGirderSceneShape, kvld::test::TSceneShape, nullptr, {})
