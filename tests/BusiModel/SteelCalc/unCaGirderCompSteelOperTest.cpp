/*
 * Calculates the bars of a beam through its steel item and checks what lands on each bar: formula,
 * length, weight, picture number, code and summary. The fixture lays down what the calculation
 * reads, namely the formula and picture rules, a weight and a stock length, so a test adds a beam
 * with its bars and calls Calculate. Other tests take one condition away, such as the floor
 * calculators or the operation's data, to show what is left undone. Rules and registries are
 * reached through global accessors, so their content has to stand before Calculate runs.
 */
#include "BusiModel/SteelCalc/unCaGirderCompSteelOper.h"

#include "BusiModel/Rules/unCaResvLenRuleBranch.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/Steel/unCaSteelFormulaRule.h"
#include "BusiModel/Steel/unCaSteelPicNoRule.h"
#include "BusiModel/SteelCalc/unCaBaseGirderSteelCalc.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"

#include "BeamPartCond.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::TSteelCalcScene;

class GirderCompSteelOper : public TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterGirderSteelClasses();
        // Registered under the code of the formula rule added below, 梁筋, and taken out under the
        // same name in TearDown.
        GetCondFactory().Register(kvld::test::TBeamPartCond::StaticClassInfo(), "梁筋");
        // 面筋: a left end of 15 d, a middle of 6000 and no right end.
        TRule* rule = GetSteelFormulaRuleList().AddRule("梁筋", "测试");
        rule->AddBranch("部位", "左部长")->SetValue("15*[单筋!d]");
        rule->AddBranch("部位", "中部长")->SetValue("6000");
        GetSteelPicNoRuleList().AddRule("梁筋图号", "")->SetValue("1021");
        // 3.85 kilograms per metre for diameter 25, the diameter the tests give their bars.
        FRules.FWeights->AddProportion("25", "3.85", "3.85", "普通钢筋");
        // A bar of 6375 is shorter than this stock length of 9000.
        FRules.FColumns = {{"其余钢筋定尺长度", "9000"}};
    }
    void TearDown() override
    {
        GetCondFactory().Unregister("梁筋");
        TSteelCalcScene::TearDown();
    }

    // Throws if the steel item is not a TCaSteel, so a wrong setup ends the test at the cast.
    TCaSteel& SteelOf(TCaComponent& Beam) { return dynamic_cast<TCaSteel&>(*Beam.GetCaSteel()->GetSteelItem()); }
};

TEST_F(GirderCompSteelOper, ABeamsBarsAreCalculatedAndSummarisedThroughItsSteel)
{
    TCaComponent& beam = NewComponent("梁", "框架梁");
    auto& top = AddBar<TCaGirderCompTopSteel>(beam, "25");
    // The bare kind word. The calculation puts the span in front of it, which the check of the
    // code below expects.
    top.SetCode("面筋");
    top.SetStartSpanID("1");
    top.SetEndSpanID("1");
    SteelOf(beam).Calculate();

    // The parts are joined with a plus sign in order from left to right. The right end has no
    // branch and leaves no empty term behind, and the diameter stays a variable in this text.
    EXPECT_EQ(top.GetSteelFormula(), "15*[单筋!d]+6000");
    // 15 times the diameter 25 is 375, and with the middle of 6000 that makes 6375.
    EXPECT_DOUBLE_EQ(top.GetSteelLength(), 6375);
    // The project keeps weights in its precision for kilograms.
    EXPECT_NEAR(top.GetSteelWeight(), 6.375 * 3.85, 0.5);
    EXPECT_EQ(top.GetSteelPicNum(), "1021");
    // Searching backwards from position 0 can match only at the start, so this is a test of the
    // prefix. Here the diameter has been put in as a number.
    EXPECT_EQ(top.GetSteelMathFormula().rfind("15×25", 0), 0u) << top.GetSteelMathFormula();
    EXPECT_EQ(top.GetCode(), "第1跨.面筋");
    EXPECT_NE(top.GetSummary(), nullptr);

    // Calculated once: a second call leaves the bar alone.
    top.SetSteelLength(1);
    SteelOf(beam).Calculate();
    EXPECT_DOUBLE_EQ(top.GetSteelLength(), 1);
}

TEST_F(GirderCompSteelOper, IndependentBeamsKeepTheirBarsUncalculated)
{
    // The rules of the fixture cover this beam too, so the empty formula comes from its subclass
    // and not from a lack of rules.
    TCaComponent& beam = NewComponent("梁", "独立梁");
    auto& top = AddBar<TCaGirderCompTopSteel>(beam, "25");
    SteelOf(beam).Calculate();
    EXPECT_EQ(top.GetSteelFormula(), "");
    EXPECT_EQ(top.GetSummary(), nullptr);
}

TEST_F(GirderCompSteelOper, TheBaseCalculatorStandsInForAFloorWithoutOne)
{
    TCaGirderSteelCalcFactory& factory = TCaGirderSteelCalcFactory::Instance();
    // The three calculators bound to a floor position. The base calculator is left in the factory.
    const kvld::TClassInfo* floors[] = {&TCaTopGirderSteelCalc::StaticClassInfo(),
                                        &TCaCenterGirderSteelCalc::StaticClassInfo(),
                                        &TCaBottomGirderSteelCalc::StaticClassInfo()};
    for (const kvld::TClassInfo* floor : floors)
        factory.UnregisterClass(*floor);
    TCaComponent& beam = NewComponent("梁", "框架梁");
    auto& top = AddBar<TCaGirderCompTopSteel>(beam, "25");
    // Same beam, diameter and rules as the top bar, so the kind of bar alone accounts for the
    // different outcome below.
    auto& side = AddBar<TCaGirderCompStructSteel>(beam, "25");
    TRule* rule = GetSteelFormulaRuleList().FindRuleByCode("梁筋");
    // Without this rule the empty formula expected of the top bar would prove nothing.
    ASSERT_NE(rule, nullptr);
    SteelOf(beam).Calculate();
    for (const kvld::TClassInfo* floor : floors)
        factory.RegisterClass(*floor);
    // The base leaves top bars to the floor calculators.
    EXPECT_EQ(top.GetSteelFormula(), "");
    // The base calculator does handle this kind, and it reads the same rule as the floor
    // calculators.
    EXPECT_EQ(side.GetSteelFormula(), "15*[单筋!d]+6000");
}

TEST_F(GirderCompSteelOper, FloorPositionsNameTheirCalculators)
{
    // Positions outside the three known ones, the foundation floor and the empty text included,
    // give an empty class name.
    const std::pair<const char*, const char*> cases[] = {{"底层", "TCaBottomGirderSteelCalc"},
                                                         {"中间层", "TCaCenterGirderSteelCalc"},
                                                         {"顶层", "TCaTopGirderSteelCalc"},
                                                         {"基础层", ""},
                                                         {"", ""}};
    for (const auto& [position, name] : cases)
        EXPECT_EQ(TCaGirderCompSteelOper::CalcClassOfFloorPosition(position), name) << position;
    // The names returned above are mere text, so each has to be found in the factory as well. A
    // renamed class would otherwise go unnoticed.
    for (const char* name : {"TCaBottomGirderSteelCalc", "TCaCenterGirderSteelCalc", "TCaTopGirderSteelCalc",
                             "TCaBaseGirderSteelCalc"})
        EXPECT_NE(TCaGirderSteelCalcFactory::Instance().FindClass(name), nullptr) << name;
    EXPECT_EQ(GetCompSteelOperFactory().FindClass("梁"), &TCaGirderCompSteelOper::StaticClassInfo());
}

TEST_F(GirderCompSteelOper, AnOperationWithoutDataDoesNothing)
{
    // Neither call is given a component or a bar. The test passes by coming to its end.
    TCaGirderCompSteelOper oper;
    oper.Execute();
    oper.CalcSteel();
    SUCCEED();
}

} // namespace
