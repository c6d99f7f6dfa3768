// Raft steel calculation: the raft operation runs the raft calculator, which
// sends each raft bar to its step by kind word and class; negative bars take
// their formula from labels, supports and settings, main bars from the end
// rules around the inner length; display formulas lose zero support notes.
#include "BusiModel/SteelCalcKinds/unCaRaftBoardSteelCalc.h"

#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldRaftBoardSteelClasses.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompBearingSteel.h"
#include "BoardSteelScene.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A raft bar component whose supports and steel parameters the test sets.
class TTestRaftSteel : public kvld::test::TTestBoardSteelOwner {
public:
    bool IsSeismic() override { return true; }
};

// A bar of the class under another kind word.
template <class T> class TRetypedBar : public T {
public:
    void Retype(std::string_view Kind) { this->SetCompSteelType(Kind); }
};

class RaftBoardSteelCalc : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterRaftBoardSteelClasses();
        RegisterRaftBoardSteelCalcClasses();
        Reset();
    }
    // A new component (a negative-bar one, whose bars stay unsorted) with an
    // empty bar list.
    void Reset()
    {
        FList = kvld::MakeObject<TCaCompSingleSteelList>();
        FOwner = kvld::MakeObject<TTestRaftSteel>();
        FOwner->SetCompSubClass("筏板负筋");
        FOwner->SetSupports({400, 300});
        FList->SetOwner(FOwner.get());
    }

    template <class T> T& AddBar(const char* Level, const char* Left = "0", const char* Right = "0")
    {
        return kvld::test::AddBoardBar<T>(*FList, Level, Left, Right, 3000, "12");
    }
    void Run()
    {
        FCalc.SetCompSteelList(FList.get());
        FCalc.Execute();
    }

    std::unique_ptr<TTestRaftSteel> FOwner;
    std::unique_ptr<TCaCompSingleSteelList> FList;
    kvld::test::TRuleCalc<TCaRaftBoardSteelCalc> FCalc;
};

} // namespace

TEST_F(RaftBoardSteelCalc, TheRaftOperationRunsTheRaftCalculator)
{
    RegisterRaftBoardSteelCalcClasses(); // again: nothing changes
    const TCaRaftBoardSteelCalcFactory& factory = TCaRaftBoardSteelCalcFactory::Instance();
    EXPECT_EQ(factory.IndexOfClass("TCaRaftBoardSteelCalc"), factory.GetCount() - 1);
    std::unique_ptr<TCaBaseSteelCalc> calc = factory.CreateByName("TCaRaftBoardSteelCalc");
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->Is<TCaFloorBoardSteelCalc>());
}

TEST_F(RaftBoardSteelCalc, NegativeBarFormulasAndPictures)
{
    struct TCase {
        const char* FLevel;
        const char* FLeftLabel;
        const char* FRightLabel;
        const char* FRightSupport;
        double FLeftBend;
        const char* FPosition;
        const char* FFormula;
        const char* FPicture;
    };
    const TCase cases[] = {
        {"C", "900", "1200", "0", 0, "", "[单筋!左标注]+[单筋!右标注]", "0001"},
        {"A", "900", "1200", "0", 0, "", "6.25*[单筋!d]+[单筋!左标注]+[单筋!右标注]+6.25*[单筋!d]", "0201"},
        {"C", "900", "0", "2", 0, "支座内边线", "[单筋!左标注]+[单筋!右支座宽]-[单筋!右保护层]", "0001"},
        {"C", "900", "1200", "0", 150, "", "[单筋!左弯折长]+[单筋!左标注]+[单筋!右标注]", "1001"},
    };
    for (const TCase& c : cases) {
        Reset();
        FOwner->SetParam("非单边标注含支座", "是");
        FOwner->SetParam("左标注", c.FLeftLabel);
        FOwner->SetParam("右标注", c.FRightLabel);
        FOwner->SetParam("单边标注位置", c.FPosition);
        auto& bar = AddBar<TCaRaftBoardCompBearingSteel>(c.FLevel, "0", c.FRightSupport);
        bar.SetLeftBendLength(c.FLeftBend);
        Run();
        EXPECT_EQ(bar.GetSteelFormula(), c.FFormula) << c.FFormula;
        EXPECT_EQ(bar.GetSteelPicNum(), c.FPicture) << c.FFormula;
    }
}

TEST_F(RaftBoardSteelCalc, ANegativeBarBetweenTwoSupportsWaitsForTheOverlapSetting)
{
    FOwner->SetParam("左标注", "900");
    FOwner->SetParam("右标注", "1200");
    FOwner->SetParam("非单边标注含支座", "是");
    auto& bar = AddBar<TCaRaftBoardCompBearingSteel>("C", "1", "2");
    bar.SetSteelFormula("[单筋!左标注]");
    bar.SetSteelLength(777);
    Run();
    EXPECT_EQ(bar.GetSteelFormula(), "[单筋!左标注]");
    EXPECT_EQ(bar.GetSteelLength(), 777);

    Set("筏基与基础梁平行重叠部位是否布置筏基负筋", "是");
    Run();
    EXPECT_EQ(bar.GetSteelFormula(), "[单筋!左标注]+[单筋!右标注]");
    EXPECT_EQ(bar.GetSteelLength(), 2100);
}

TEST_F(RaftBoardSteelCalc, MainBarsJoinTheEndRulesAroundTheInnerLength)
{
    FCalc.FRules["筏板钢筋|右端点长度"] = "[单筋!支座宽]+[单筋!锚固长]";
    auto& top = AddBar<TCaRaftBoardCompTopSteel>("C");
    auto& hooked = AddBar<TCaRaftBoardCompBottomSteel>("A");
    hooked.SetSteelPicNum("0004");
    Run();
    // The left rule answers "undefine": only the inner length and the right
    // end, with no "+" in front (which evaluated to nothing).
    EXPECT_EQ(top.GetSteelFormula(), "[单筋!板内净长]+[单筋!右支座宽]+[单筋!右锚固长]");
    EXPECT_EQ(hooked.GetSteelFormula(), "[单筋!板内净长]+[单筋!右支座宽]+[单筋!右锚固长]+12.5*[单筋!d]");
    EXPECT_EQ(hooked.GetSteelPicNum(), "0102");

    FCalc.FRules["筏板钢筋|左端点长度"] = "[构件!保护层]";
    FCalc.FRules["筏板钢筋|右端点长度"] = "undefine";
    Run();
    EXPECT_EQ(top.GetSteelFormula(), "[单筋!左保护层]+[单筋!板内净长]");
    EXPECT_EQ(top.GetSteelMathFormula().find("+0<"), std::string::npos) << top.GetSteelMathFormula();

    // Without end rules a bar is its inner length, not 0.
    FCalc.FRules["筏板钢筋|左端点长度"] = "undefine";
    Run();
    EXPECT_EQ(top.GetSteelFormula(), "[单筋!板内净长]");
    EXPECT_EQ(top.GetSteelLength(), 3000);
}

TEST_F(RaftBoardSteelCalc, BarsOfAnotherKindOrClassAreLeftAlone)
{
    auto& wrongClass = AddBar<TRetypedBar<TCaRaftBoardCompTopSteel>>("C");
    wrongClass.Retype("负筋");
    auto& wrongKind = AddBar<TRetypedBar<TCaRaftBoardCompBearingSteel>>("C");
    wrongKind.Retype("温度筋");
    auto& middleAsBottom = AddBar<TRetypedBar<TCaRaftBoardCompMiddleSteel>>("C");
    middleAsBottom.Retype("底筋");
    Run();
    for (const TCaBaseCompSteel* bar : {static_cast<TCaBaseCompSteel*>(&wrongClass),
                                        static_cast<TCaBaseCompSteel*>(&wrongKind),
                                        static_cast<TCaBaseCompSteel*>(&middleAsBottom)})
        EXPECT_EQ(bar->GetSteelFormula(), "") << bar->ClassName();
}

TEST_F(RaftBoardSteelCalc, ASpanningBarShowsItsOwnCleanedFormula)
{
    FOwner->SetParam("左标注", "900");
    FOwner->SetParam("右标注", "1200");
    auto& bar = AddBar<TCaSpanRaftBoardCompSteel>("C");
    Run();
    ASSERT_FALSE(bar.GetSteelFormula().empty());
    EXPECT_EQ(bar.GetSteelMathFormula(), kvld::CleanZeroTerms(bar.GetSteelMathFormula()));
    EXPECT_EQ(bar.GetSteelMathFormula().find(">+0<"), std::string::npos) << bar.GetSteelMathFormula();
    EXPECT_GT(bar.GetSteelLength(), 2100);
}
