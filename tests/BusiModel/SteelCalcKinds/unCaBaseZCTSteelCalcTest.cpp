// Pile-cap steel calculation: the formulas of straight
// and loop main bars with their bends and hooks, of the top and bottom bars
// and of the side bars, and the hook angle of hoops.
#include "BusiModel/SteelCalcKinds/unCaBaseZCTSteelCalc.h"

#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/unCaZCTCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaZCTSteelClasses.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

// The fixture sets both bend lengths to "0", so a test starts with straight bars, and a bend in an
// expected formula comes from a setting the test makes itself.
class ZCTSteelCalc : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterZCTSteelClasses();
        Set("承台上部钢筋弯折长度", "0");
        Set("承台下部钢筋弯折长度", "0");
    }

    TCaBaseZCTSteelCalc FCalc;
};

// The calculator with its current bar set by the test.
class TOpenZCTSteelCalc : public TCaBaseZCTSteelCalc {
public:
    using TCaBaseZCTSteelCalc::SetCurSteel;
};

} // namespace

TEST_F(ZCTSteelCalc, TheCapCalculatorIsRegistered)
{
    EXPECT_NE(TCaZCTSteelCalcFactory::Instance().CreateByName("TCaBaseZCTSteelCalc"), nullptr);
}

TEST_F(ZCTSteelCalc, StraightMainBarsTakeTheBendsOfTheirLayer)
{
    auto bottom = kvld::MakeObject<TCaZCTCompHorzStressSteel>();
    bottom->SetSteelLevel("B");
    EXPECT_EQ(FCalc.BuildFormula(*bottom), "[单筋!净长]-2*[构件!保护层]");
    EXPECT_EQ(bottom->GetSteelPicNum(), "0001");

    // The setting's text does not appear in the formula. A non-zero value adds the placeholder
    // [底部弯折] twice, one for each end, and moves the figure from 0001 to 2001.
    Set("承台下部钢筋弯折长度", "15*d");
    EXPECT_EQ(FCalc.BuildFormula(*bottom), "[单筋!净长]-2*[构件!保护层]+2*[底部弯折]");
    EXPECT_EQ(bottom->GetSteelPicNum(), "2001");

    // The bottom bend is still "15*d" here. The first top formula has no bend all the same, so
    // SetIsUpper decides which of the two settings is read.
    auto top = kvld::MakeObject<TCaZCTCompVertStressSteel>();
    top->SetIsUpper(true);
    top->SetSteelLevel("B");
    EXPECT_EQ(FCalc.BuildFormula(*top), "[单筋!净长]-2*[构件!保护层]") << "the top bend is 0";
    Set("承台上部钢筋弯折长度", "10*d");
    EXPECT_EQ(FCalc.BuildFormula(*top), "[单筋!净长]-2*[构件!保护层]+2*[顶部弯折]");
}

TEST_F(ZCTSteelCalc, PlainBarsHookButLoopsDoNot)
{
    auto straight = kvld::MakeObject<TCaZCTCompHorzStressSteel>();
    straight->SetSteelLevel("A");
    // Grade A is the plain round bar, whose two end hooks together add 12.5 diameters: 125 mm for
    // a bar of 10 mm.
    EXPECT_EQ(FCalc.BuildFormula(*straight), "[单筋!净长]-2*[构件!保护层]+12.5*[单筋!d]");
    EXPECT_EQ(straight->GetSteelPicNum(), "0201");

    auto loop = kvld::MakeObject<TCaZCTLoopCompHorzStressSteel>();
    loop->SetIsLoop(true);
    loop->SetSteelLevel("A");
    // A loop runs round length and height, each less two covers. With a net length of 2000, a
    // height of 800 and a cover of 50 that is 2*(1900+700) = 5200, before the two closing hooks.
    EXPECT_EQ(FCalc.BuildFormula(*loop), "2*([单筋!净长]-2*[构件!保护层]+[构件!桩承台高]-2*[构件!保护层])+2*([单筋!"
                                         "环式弯钩]+1.9*[单筋!d])");
    EXPECT_EQ(loop->GetSteelPicNum(), "8002");

    auto side = kvld::MakeObject<TCaZCTCompSideStressSteel>();
    side->SetSteelLevel("A");
    side->SetReinforceForm("环式配筋");
    side->SetSteelFormula("[单筋!周长]");
    EXPECT_EQ(FCalc.BuildFormula(*side), "[单筋!周长]");
    // Grade and base formula stay the same between the two calls, so the reinforcement form alone
    // decides whether the side bar gets its hooks.
    side->SetReinforceForm("板式配筋");
    side->SetSteelPicNum("0001");
    EXPECT_EQ(FCalc.BuildFormula(*side), "[单筋!周长]+12.5*[单筋!d]");
}

TEST_F(ZCTSteelCalc, TopAndBottomBarsAddTheirOwnBend)
{
    Set("承台下部钢筋弯折长度", "15*d");
    auto bottom = kvld::MakeObject<TCaZCTCompDownStressSteel>();
    bottom->SetSteelLevel("C");
    // Unlike the straight main bars above, these bars bring their own base formula, and the
    // calculator appends the bend to it.
    bottom->SetSteelFormula("[单筋!净长]-2*[构件!保护层]");
    EXPECT_EQ(FCalc.BuildFormula(*bottom), "[单筋!净长]-2*[构件!保护层]+2*[底部弯折]");
    EXPECT_EQ(bottom->GetSteelPicNum(), "2001");
    auto top = kvld::MakeObject<TCaZCTCompUpStressSteel>();
    top->SetSteelLevel("C");
    top->SetSteelFormula("[单筋!净长]-2*[构件!保护层]");
    EXPECT_EQ(FCalc.BuildFormula(*top), "[单筋!净长]-2*[构件!保护层]");
}

TEST_F(ZCTSteelCalc, HoopsHookByTheFoundationAngleAndCountTheLargerLayer)
{
    SetTyped("箍筋弯勾角度", "JCZL", "135");
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    for (const auto& [down, count] : {std::pair{true, "4"}, std::pair{true, "2"}, std::pair{false, "5"}}) {
        std::unique_ptr<TCaBaseCompSteel> bar;
        if (down)
            bar = kvld::MakeObject<TCaZCTCompDownStressSteel>();
        else
            bar = kvld::MakeObject<TCaZCTCompUpStressSteel>();
        bar->SetSteelRadical(count);
        bar->SetOwner(list.get());
        // The smart pointer gives the bar up, so it outlives this pass of the loop and can still
        // be fetched from the list below.
        list->Add(bar.release());
    }
    auto hoop = kvld::MakeObject<TCaZCTCompHoopSteel>();
    TOpenZCTSteelCalc calc;
    calc.SetCompSteelList(list.get());
    calc.SetCurSteel(hoop.get());
    EXPECT_EQ(calc.GetHookAngleSetting(), "135");
    // The bottom bars add up to 4 + 2 = 6 and the top bars to 5. The larger layer counts, not the
    // sum of 11.
    EXPECT_EQ(calc.GetMainBarCount(hoop.get()), 6);
    // Without a cap hoops and ties count 1.
    EXPECT_EQ(calc.CountHoops(hoop.get()), 1);
    EXPECT_EQ(calc.CountTies(hoop.get()), 1);

    // Item 0 is a bottom main bar. The setting still holds 135, but a current bar that is no hoop
    // gets an empty angle.
    calc.SetCurSteel(list->Items(0));
    EXPECT_EQ(calc.GetHookAngleSetting(), "");
    // The calculator was given raw pointers to objects this test owns, so both are taken back
    // before those objects go.
    calc.SetCompSteelList(nullptr);
    calc.SetCurSteel(nullptr);
}
