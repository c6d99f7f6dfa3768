// The coupling-beam steel operation: a coupling beam's steel calculates its
// bars with the coupling-beam calculator of its floor position.
#include "BusiModel/SteelCalc/unCaLGirderCompSteelOper.h"

#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/SteelCalc/unCaAGirderCompSteelOper.h"
#include "BusiModel/SteelCalc/unCaBaseAGirderSteelCalc.h"
#include "BusiModel/SteelCalc/unCaBaseLGirderSteelCalc.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteel.h"

#include "SteelCalcScene.h"

#include <gtest/gtest.h>

namespace {

// Registers the coupling-beam bars and calculators for each test on top of the scene and removes
// them in reverse order. The factories outlive a test, so classes left behind would carry over
// into the next one.
class LGirderCompSteelOper : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterLGirderCompSteelClasses();
        RegisterLGirderSteelCalcClasses();
    }
    void TearDown() override
    {
        UnregisterLGirderSteelCalcClasses();
        UnregisterLGirderCompSteelClasses();
        TSteelCalcScene::TearDown();
    }
    // The cast is to a reference, so an item that is not a TCaSteel throws instead of giving null.
    TCaSteel& SteelOf(TCaComponent& Beam) { return dynamic_cast<TCaSteel&>(*Beam.GetCaSteel()->GetSteelItem()); }
};

} // namespace

TEST_F(LGirderCompSteelOper, TheFloorPositionsCalculatorOrElseTheBaseCalculatesTheBars)
{
    EXPECT_EQ(GetCompSteelOperFactory().FindClass("连梁"), &TCaLGirderCompSteelOper::StaticClassInfo());
    TCaComponent& beam = NewComponent("梁", "连梁");
    // The position selects the calculator. The first half of the test rests on a new beam being on
    // the middle floor, so this is asserted before anything is calculated.
    ASSERT_EQ(beam.GetCompFloorPosition(), "中间层");
    auto& top = AddBar<TCaLGirderCompTopLongSteel>(beam, "25");
    auto& bottom = AddBar<TCaLGirderCompBottomLongSteel>(beam, "25");
    SteelOf(beam).Calculate();
    // Both through bars run over the clear length between their anchorages.
    EXPECT_NE(top.GetSteelFormula().find("[单筋!净长]"), std::string::npos) << top.GetSteelFormula();
    EXPECT_NE(bottom.GetSteelFormula().find("[单筋!净长]"), std::string::npos) << bottom.GetSteelFormula();

    // Without the middle-floor calculator the base one leaves top bars alone.
    TCaLGirderSteelCalcFactory::Instance().UnregisterClass(TCaCenterLGirderSteelCalc::StaticClassInfo());
    // A new beam is needed because the first one's bars already have formulas, which would hide
    // that the base calculator sets none for the top bar.
    TCaComponent& other = NewComponent("梁", "连梁");
    auto& otherTop = AddBar<TCaLGirderCompTopLongSteel>(other, "25");
    auto& otherBottom = AddBar<TCaLGirderCompBottomLongSteel>(other, "25");
    SteelOf(other).Calculate();
    EXPECT_EQ(otherTop.GetSteelFormula(), "");
    // The bottom bar still gets its formula, which shows that the base calculator did run.
    EXPECT_NE(otherBottom.GetSteelFormula().find("[单筋!净长]"), std::string::npos);
}

TEST_F(LGirderCompSteelOper, AHiddenBeamIsCalculatedByTheHiddenBeamCalculatorOfItsFloor)
{
    // The fixture registers only the coupling-beam calculators, so this test adds those of hidden
    // beams and removes them at its end.
    RegisterAGirderSteelCalcClasses();
    EXPECT_EQ(GetCompSteelOperFactory().FindClass("暗梁"), &TCaAGirderCompSteelOper::StaticClassInfo());
    // The class name is put together from the floor position and the beam part: 顶层 gives "Top",
    // followed by "AGirder".
    EXPECT_EQ(TCaLGirderCompSteelOper::CalcClassOfFloorPosition("顶层", "AGirder"), "TCaTopAGirderSteelCalc");
    TCaComponent& beam = NewComponent("墙", "暗梁");
    auto& top = AddBar<TCaAGirderCompTopLongSteel>(beam, "25");
    SteelOf(beam).Calculate();
    // The net length in the formula shows that a calculator for the hidden beam was found and
    // handled the top bar.
    EXPECT_NE(top.GetSteelFormula().find("[单筋!净长]"), std::string::npos) << top.GetSteelFormula();
    UnregisterAGirderSteelCalcClasses();
}
