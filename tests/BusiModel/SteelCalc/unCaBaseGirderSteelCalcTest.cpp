/*
 * Checks how the beam calculators turn rule texts into the length formula, length, weight, joints
 * and pictures of long bars. The rules give a left, a middle and a right part for a bar kind; the
 * end parts get names for their side, node references are replaced by the node's formula, and the
 * parts are joined with "+". The fake rules are shared by the calculators of a test, so an
 * assignment to FParts replaces the earlier parts. Some tests run Execute on the whole list, which
 * also prefixes and orders the bars, while others call a single step on one bar.
 */
#include "BusiModel/SteelCalc/unCaBaseGirderSteelCalc.h"

#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"

#include "GirderCalcScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::GirderCalcScene;
using kvld::test::TRuleCalc;

// A support-kind word on a bar of another class.
class TOddBearingSteel : public TCaBaseGirderCompSteel {
    KVLD_CLASS(TOddBearingSteel, TCaBaseGirderCompSteel)

public:
    // The rules have parts for this word, so a calculator that chose bars by word would give this
    // one a formula. It is missing from the expected lists because the class decides.
    TOddBearingSteel() { SetCompSteelType("负筋"); }
};
KVLD_DEFINE_CLASS_INLINE(TOddBearingSteel, TCaBaseGirderCompSteel, &kvld::NewModelObject<TOddBearingSteel>, {})

// A lap-tied bar whose joint lap a test sets.
class TLappedSteel : public TCaGirderCompStructSteel {
    KVLD_CLASS(TLappedSteel, TCaGirderCompStructSteel)

public:
    // The same lap whatever is asked, with a fraction that makes the rounding visible.
    double GetJointLapLength(std::string_view) override { return FLap; }
    double FLap = 839.2;
};
KVLD_DEFINE_CLASS_INLINE(TLappedSteel, TCaGirderCompStructSteel, &kvld::NewModelObject<TLappedSteel>, {})

// Gives a fixed formula and leaves a node picture text on the bar.
class TFrameNodeInterpret : public TCaBaseNodeFomulateInterpret {
    KVLD_CLASS(TFrameNodeInterpret, TCaBaseNodeFomulateInterpret)

public:
    void Interpret(TArguments, std::string& Formula) override
    {
        Formula = FFormula;
        // The interpreter leaves more than a picture: "True!" tells SetPicNumFromNode to check the
        // reach past the support before the picture counts.
        GetSteel()->SetSteelPicNum("True!1021");
    }
    // Static because the factory creates the interpreter, so a test has no object on which to set
    // the formula.
    static inline std::string FFormula;
};
KVLD_DEFINE_CLASS_INLINE(TFrameNodeInterpret, TCaBaseNodeFomulateInterpret, &kvld::NewOnHeap<TFrameNodeInterpret>,
                         {})

class BaseGirderSteelCalc : public GirderCalcScene {
protected:
    // Every kind of long bar, one of each, in the rules' kinds order.
    void AddEveryLongBar()
    {
        AddBar<TCaGirderCompTopSteel>("1", "2");
        AddBar<TCaGirderCompBottomSteel>("1", "1");
        AddBar<TCaGirderCompBearingSteel>("1", "1");
        AddBar<TOddBearingSteel>("1", "1");
        AddBar<TCaGirderCompAuxiliarySteel>("1", "1");
        AddBar<TCaGirderCompStructSteel>("1", "2");
        AddBar<TCaGirderCompTorqueSteel>("1", "2");
        for (const char* kind : {"面筋", "底筋", "负筋", "架立筋", "侧面构造筋", "侧面受扭筋"})
            FRules.FParts[{kind, "中部长"}] = "1000";
    }
    template <class TCalc> std::vector<std::string> CalculatedKinds()
    {
        TRuleCalc<TCalc> calc(FRules);
        calc.SetCompSteelList(&BeamList());
        calc.Execute();
        std::vector<std::string> kinds;
        // A bar counts as calculated when it has a formula, so bars must come in without one.
        for (int i = 0; i < BeamList().GetCount(); ++i)
            if (!BeamList().Items(i)->GetSteelFormula().empty())
                kinds.push_back(BeamList().Items(i)->ClassName());
        return kinds;
    }
    // The bar calculated alone by a middle-floor calculator.
    template <class TBar> TBar& Calculated(TBar& Bar)
    {
        // Works on one bar without a bar list, so the span prefix and the ordering of Execute play
        // no part. The current bar has to be set by hand before the step.
        TRuleCalc<TCaCenterGirderSteelCalc> calc(FRules);
        calc.SetCurSteel(&Bar);
        calc.CalcLongSteel(&Bar);
        return Bar;
    }
};

TEST_F(BaseGirderSteelCalc, TheFloorCalculatorsCalculateTheLongBarsOfTheirClasses)
{
    AddEveryLongBar();
    const std::vector<std::string> everyKind{"TCaGirderCompTopSteel",      "TCaGirderCompBottomSteel",
                                             "TCaGirderCompBearingSteel",  "TCaGirderCompAuxiliarySteel",
                                             "TCaGirderCompStructSteel",   "TCaGirderCompTorqueSteel"};
    std::vector<std::string> sorted = CalculatedKinds<TCaTopGirderSteelCalc>();
    // Execute may reorder the bar list, so both sides are sorted and only the set of classes is
    // compared.
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> expected = everyKind;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
    // Formulas left by the first calculator would make its bars look calculated by the second.
    for (int i = 0; i < BeamList().GetCount(); ++i)
        BeamList().Items(i)->SetSteelFormula("");
    sorted = CalculatedKinds<TCaBottomGirderSteelCalc>();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected);
}

TEST_F(BaseGirderSteelCalc, TheBaseCalculatesOnlyTheSideBars)
{
    AddEveryLongBar();
    std::vector<std::string> kinds = CalculatedKinds<TCaBaseGirderSteelCalc>();
    std::sort(kinds.begin(), kinds.end());
    // Top, bottom, support and erection bars are left to the floor calculators, even though the
    // rules have parts for them.
    EXPECT_EQ(kinds, (std::vector<std::string>{"TCaGirderCompStructSteel", "TCaGirderCompTorqueSteel"}));
}

TEST_F(BaseGirderSteelCalc, EachEndTakesItsSideWordsAndTheMiddleStaysAsItIs)
{
    // At the left end hc becomes the left support width and the other names get the left prefix;
    // LaE is also brought to the spelling laE. The trailing "undefine" is dropped.
    FRules.FParts[{"面筋", "左部长"}] =
        "hc-[构件!保护层]+[单筋!屋面梁高]+[单筋!悬挑梁高]+[单筋!悬挑跨长]+[单筋!△h]+[单筋!LaE]undefine";
    // The clear length and la belong to no end here, so they keep their names without a side.
    FRules.FParts[{"面筋", "中部长"}] = "[单筋!净长]+[单筋!la]undefine";
    FRules.FParts[{"面筋", "右部长"}] = "hc+[单筋!lab]+[单筋!labE]+[单筋!悬挑梁高]";
    auto& bar = Calculated(AddBar<TCaGirderCompTopSteel>("1", "2"));
    EXPECT_EQ(bar.GetSteelFormula(),
              "[单筋!左支座宽]-[构件!保护层]+[单筋!左屋面梁高]+[单筋!左悬挑梁高]+[单筋!左悬挑跨长]+[单筋!左△h]"
              "+[单筋!左laE]+[单筋!净长]+[单筋!la]+[单筋!右支座宽]+[单筋!右lab]+[单筋!右labE]+[单筋!右悬挑梁高]");
    EXPECT_EQ(bar.GetSteelPicNum(), "0001");

    // Missing parts give nothing; a rule picture is taken as it comes.
    FRules.FParts = {{{"面筋", "中部长"}, "6000"}};
    FRules.FPicture = "1021";
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "6000");
    EXPECT_DOUBLE_EQ(bar.GetSteelLength(), 6000);
    EXPECT_EQ(bar.GetSteelPicNum(), "1021");
    // With the right part alone no "+" is left in front of it.
    FRules.FParts = {{{"面筋", "右部长"}, "500"}};
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "500");
}

TEST_F(BaseGirderSteelCalc, FlaggedEndsOfTopBarsAreLeftToTheSupportBars)
{
    FRules.FParts = {{{"面筋", "左部长"}, "100"}, {{"面筋", "中部长"}, "6000"}, {{"面筋", "右部长"}, "200"}};
    auto& both = AddBar<TCaGirderCompTopSteel>("1", "2");
    // The flag takes away the whole part of that end, here the 100 at the left and the 200 at the
    // right.
    both.SetLapAtLeft(true);
    both.SetLapAtRight(true);
    EXPECT_EQ(Calculated(both).GetSteelFormula(), "6000");
    auto& left = AddBar<TCaGirderCompTopSteel>("1", "2");
    left.SetLapAtLeft(true);
    EXPECT_EQ(Calculated(left).GetSteelFormula(), "6000+200");
}

TEST_F(BaseGirderSteelCalc, PlainBarsGetTheirHooksAndARaisedPicture)
{
    FRules.FParts = {{{"面筋", "中部长"}, "6000"}};
    auto& bar = AddBar<TCaGirderCompTopSteel>("1", "2");
    // Grade A bars are the plain ones. One hook term is added to the whole bar, and both end
    // pictures change from 0000 to 0100.
    bar.SetSteelLevel("A");
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "6000+12.5*[单筋!d]");
    EXPECT_EQ(bar.GetLeftPicNo(), "0100");
    EXPECT_EQ(bar.GetRightPicNo(), "0100");
}

TEST_F(BaseGirderSteelCalc, BottomBarsShortOfTheSupportsLoseTheCoverAtAnUnsupportedEnd)
{
    // The bracketed cover is an optional piece of the rule: it stays with its brackets or goes as
    // a whole, depending on the end and on IntoSupport.
    const std::string end = "[单筋!la](-[构件!保护层])";
    FRules.FParts = {{{"底筋", "左部长"}, end}, {{"底筋", "右部长"}, end}};
    // Kind 1 leaves the left end of the first span without a support, so in the next check only
    // the left part loses its bracket.
    FGirder->FSpans[0].FKind = 1;
    auto& bar = AddBar<TCaGirderCompBottomSteel>("1", "2");
    bar.SetIntoSupport(0);
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "[单筋!左la]+[单筋!右la](-[构件!保护层])");
    // With 3 in place of 0 the brackets stay at both ends, although the left end is still
    // unsupported.
    bar.SetIntoSupport(3);
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "[单筋!左la](-[构件!保护层])+[单筋!右la](-[构件!保护层])");
    // The end of the last span, unsupported at both ends.
    FGirder->FSpans[0].FKind = 0;
    // The bar ends in span 2, index 1, so the kind of that span decides on its right part.
    FGirder->FSpans[1].FKind = 3;
    bar.SetIntoSupport(0);
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "[单筋!左la](-[构件!保护层])+[单筋!右la]");
}

TEST_F(BaseGirderSteelCalc, NodeReferencesBecomeTheNodeFormulaAndItsPicture)
{
    // The factory is shared beyond this test, so the name has to be taken out again at the end.
    // The checks between are EXPECTs, which do not leave the test early; an ASSERT could skip that
    // step.
    GetNodeInterpretFactory().RegisterClass(TFrameNodeInterpret::StaticClassInfo(), "楼层框架梁单筋节点");
    // The blanks around the reference do not keep it from being recognised.
    FRules.FParts = {{{"面筋", "左部长"}, " 楼层框架梁单筋节点!x "}, {{"面筋", "中部长"}, "6000"}};
    FGirder->GetParamList()->AddParam("保护层厚度", "保护层厚度", etEditBox, pitInput, ptText, "其它", false, "25");
    // Less the cover of 25 this support offers 475. The first formula gives 500-20+15*d, past it
    // by 5+15*d, so the node picture counts; 400 falls short by 75 and the straight picture 0000
    // is used.
    FGirder->FSpans[0].FStartWidth = 500;
    auto& bar = AddBar<TCaGirderCompTopSteel>("1", "2");
    // The node's anchorage reaches past the support less its cover.
    TFrameNodeInterpret::FFormula = "hc-20+15*[单筋!d]";
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "[单筋!左支座宽]-20+15*[单筋!d]+6000");
    EXPECT_EQ(bar.GetLeftPicNo(), "1021");
    // 400 ends inside the 500 of the support less its cover of 25.
    TFrameNodeInterpret::FFormula = "400";
    EXPECT_EQ(Calculated(bar).GetSteelFormula(), "400+6000");
    EXPECT_EQ(bar.GetLeftPicNo(), "0000");
    GetNodeInterpretFactory().UnregisterClass("楼层框架梁单筋节点");
}

TEST_F(BaseGirderSteelCalc, NodePicturesCountOnlyWhereTheCheckReachesPastTheSupport)
{
    TRuleCalc<TCaCenterGirderSteelCalc> calc(FRules);
    auto& bar = AddBar<TCaGirderCompTopSteel>("1", "2");
    auto& bottom = AddBar<TCaGirderCompBottomSteel>("1", "2");
    struct TCase {
        TCaBaseCompSteel* FBar;
        const char* FLevel;
        const char* FMark;
        const char* FCheck;
        const char* FPicture;
    };
    // With "True!" the picture counts only if the check comes out clearly above zero: 600-500
    // does, 0.001 does not, and 1/0 has no value. With "False!" the check is not needed. An empty
    // mark gives the straight picture, or 1000 for a bottom bar with a positive check. For plain
    // bars the second digit is raised, 1021 to 1121, except for 0004 and the text 1x21, which is
    // no number.
    const TCase cases[] = {
        {&bar, "C", "True!1021", "400-([单筋!d]*20)", "0000"},
        {&bar, "C", "True!1021", "600-500", "1021"},
        {&bar, "C", "true!1021", "0.001", "0000"},
        {&bar, "C", "1!1021", "1", "1021"},
        {&bar, "C", "True!1021", "1/0", "0000"},
        {&bar, "C", "False!1021", "1/0", "1021"},
        {&bar, "C", "是!1021", "1", "0000"},
        {&bar, "C", "True!", "1", "True!"},
        {&bar, "C", "", "1", "0000"},
        {&bar, "C", "0004", "1", "0004"},
        {&bottom, "C", "", "1", "1000"},
        {&bottom, "C", "", "-1", "0000"},
        {&bar, "A", "False!1021", "", "1121"},
        {&bar, "A", "0004", "", "0004"},
        {&bar, "A", "", "", "0100"},
        {&bar, "A", "False!1x21", "", "1x21"},
    };
    for (const TCase& c : cases) {
        c.FBar->SetSteelLevel(c.FLevel);
        // The method reads its mark from the bar and writes the picture over it, so the mark has
        // to be set afresh for each case.
        c.FBar->SetSteelPicNum(c.FMark);
        calc.SetPicNumFromNode(c.FBar, c.FCheck);
        EXPECT_EQ(c.FBar->GetSteelPicNum(), c.FPicture) << c.FMark << " " << c.FCheck << " " << c.FLevel;
    }
}

TEST_F(BaseGirderSteelCalc, HookCodesGiveTheirPictures)
{
    TRuleCalc<TCaCenterGirderSteelCalc> calc(FRules);
    auto& bar = AddBar<TCaGirderCompTopSteel>("1", "2");
    // SetPicNumFromHook takes only the code and finds the bar, and with it the grade, through the
    // current bar.
    calc.SetCurSteel(&bar);
    // Codes 1001 and 1000 give the bent picture 1000; the rest, including an empty and an unknown
    // code, give the straight 0000. Plain bars have the second digit raised in both.
    for (const auto& [code, ribbed, plain] : {std::tuple{"1001", "1000", "1100"}, {"1000", "1000", "1100"},
                                             {"0001", "0000", "0100"}, {"", "0000", "0100"},
                                             {"2002", "0000", "0100"}}) {
        bar.SetSteelLevel("C");
        EXPECT_EQ(calc.SetPicNumFromHook(code), ribbed) << code;
        EXPECT_EQ(bar.GetSteelPicNum(), ribbed);
        bar.SetSteelLevel("A");
        EXPECT_EQ(calc.SetPicNumFromHook(code), plain) << code;
    }
}

TEST_F(BaseGirderSteelCalc, LapTiedBarsCountTheWholeLapInJointsAndWeight)
{
    // The stock length: a bar of 10000 needs one joint, one of 20000 needs two.
    FSteelRules.FColumns = {{"其余钢筋定尺长度", "9000"}};
    auto& bar = AddBar<TLappedSteel>("1", "2");
    bar.SetSteelJoinType("绑扎");
    bar.SetSteelFormula("10000");
    TRuleCalc<TCaCenterGirderSteelCalc> calc(FRules);
    calc.CalcLengthAndWeight(&bar);
    // One lap of 839.2 is rounded up to 840 and added to the 10000 of the formula.
    EXPECT_DOUBLE_EQ(bar.GetSteelLength(), 10840) << "the length holds the laps its weight counts";
    // For a tied bar this field holds the total lap length, not a number of joints; for the
    // threaded bar below it is the number.
    EXPECT_EQ(bar.GetSteelJoinCount(), 840);
    // The weight is rounded to the precision of its unit.
    EXPECT_NEAR(bar.GetSteelWeight(), 10.840 * 3.85, 0.005);

    bar.SetSteelJoinType("直螺纹连接");
    // 20000 / 9000 is more than two stock lengths, so three pieces and two joints. Threaded joints
    // add no length, and the weight is that of 20 m.
    bar.SetSteelFormula("20000");
    calc.CalcLengthAndWeight(&bar);
    EXPECT_EQ(bar.GetSteelJoinCount(), 2);
    EXPECT_NEAR(bar.GetSteelWeight(), 20 * 3.85, 0.005);
}

TEST_F(BaseGirderSteelCalc, FormulaErrorsKeepTheLengthAndShowTheFormula)
{
    auto& bar = AddBar<TCaGirderCompStructSteel>("1", "2");
    // A value from before, to show that a formula that cannot be evaluated does not reset the
    // length.
    bar.SetSteelLength(1234);
    bar.SetSteelFormula("[单筋!左悬挑梁高]*2/0");
    TRuleCalc<TCaCenterGirderSteelCalc> calc(FRules);
    calc.CalcLengthAndWeight(&bar);
    EXPECT_DOUBLE_EQ(bar.GetSteelLength(), 1234);
    // The shown formula is still built, with × and ÷ for the operators and the bracketed name
    // replaced, so the user can see what failed.
    EXPECT_NE(bar.GetSteelMathFormula().find("×2÷0"), std::string::npos) << bar.GetSteelMathFormula();
    EXPECT_EQ(bar.GetSteelMathFormula().find("左悬挑梁高"), std::string::npos) << bar.GetSteelMathFormula();
    EXPECT_EQ(bar.GetMathExprWithoutNote().find('<'), std::string::npos) << bar.GetMathExprWithoutNote();

    // Without a formula nothing is touched.
    bar.SetSteelFormula("");
    // A marker text: without a length formula the step must return before it rewrites the shown
    // one.
    bar.SetSteelMathFormula("kept");
    calc.CalcLengthAndWeight(&bar);
    EXPECT_EQ(bar.GetSteelMathFormula(), "kept");
}

TEST_F(BaseGirderSteelCalc, BottomAnchorageComesFromTheNonFrameSettingOfTheGrade)
{
    TRuleCalc<TCaCenterGirderSteelCalc> calc(FRules);
    auto& bar = AddBar<TCaGirderCompBottomSteel>("1", "2");
    bar.SetSteelFormula("[单筋!净长]+2*[单筋!底筋锚入支座长度]");
    // The reference is replaced by the text of the setting, not by a number, so the 2 in front
    // stays: 12*d for grade C, 15*d for grade A.
    EXPECT_EQ(calc.ReplaceBottomAnchorSetting(&bar), "[单筋!净长]+2*12*[单筋!d]");
    EXPECT_EQ(FCalcSettings.FAskedAnchor, "FKJL|C");
    bar.SetSteelLevel("A");
    EXPECT_EQ(calc.ReplaceBottomAnchorSetting(&bar), "[单筋!净长]+2*15*[单筋!d]");
    bar.SetSteelFormula("[单筋!净长]");
    // Emptied so that the last check can tell that no setting was asked for when the formula has
    // no reference.
    FCalcSettings.FAskedAnchor.clear();
    EXPECT_EQ(calc.ReplaceBottomAnchorSetting(&bar), "[单筋!净长]");
    EXPECT_EQ(FCalcSettings.FAskedAnchor, "");
}

TEST_F(BaseGirderSteelCalc, NonSeismicMathFormulasNameTheNonSeismicAnchorages)
{
    TRuleCalc<TCaCenterGirderSteelCalc> calc(FRules);
    auto& bar = AddBar<TCaGirderCompTopSteel>("1", "2");
    bar.SetSteelFormula("[单筋!laE]+[单筋!labE]+[单筋!lle]");
    bar.SetSteelMathFormula("laE<laE>+labE<labE>+lle<lle>");
    // The scene's beam is seismic at first, so this call must leave the text alone.
    calc.UseNonSeismicMathFormula(&bar);
    EXPECT_EQ(bar.GetSteelMathFormula(), "laE<laE>+labE<labE>+lle<lle>");
    FGirder->FSeismic = false;
    calc.UseNonSeismicMathFormula(&bar);
    EXPECT_EQ(bar.GetSteelMathFormula(), "la<la>+lab<lab>+ll<ll>");
    // Each name only where the length formula holds it.
    bar.SetSteelFormula("[单筋!lle]");
    // The length formula no longer holds laE, so laE in the shown text keeps its name and only lle
    // becomes ll.
    bar.SetSteelMathFormula("laE+lle");
    calc.UseNonSeismicMathFormula(&bar);
    EXPECT_EQ(bar.GetSteelMathFormula(), "laE+ll");
}

TEST_F(BaseGirderSteelCalc, AnchorageReferencesTakeTheSideInAnyCase)
{
    TCaBaseGirderSteelCalc calc;
    // Only a whole name in the bracketed form is taken: LAE is matched and respelled laE, while
    // lae2 and the bare la outside brackets stay as they are.
    EXPECT_EQ(calc.PrefixAnchorNames("[单筋!la]+[单筋!LAE]+[单筋!Lab]+[单筋!labE]+[单筋!lae2]+la", "右"),
              "[单筋!右la]+[单筋!右laE]+[单筋!右lab]+[单筋!右labE]+[单筋!lae2]+la");
}

TEST_F(BaseGirderSteelCalc, FinishingPrefixesTheSpanAndOrdersTheBars)
{
    // The bar of span 2 is added first, so the order expected below can only come from Execute.
    auto& hoopLike = AddBar<TCaGirderCompBottomSteel>("2", "2");
    auto& top = AddBar<TCaGirderCompTopSteel>("1", "2");
    top.SetCode("面筋");
    hoopLike.SetCode("底筋");
    // The base calculator gives these two bars no length formula, yet they are prefixed and
    // ordered like the others.
    TRuleCalc<TCaBaseGirderSteelCalc> calc(FRules);
    calc.SetCompSteelList(&BeamList());
    calc.Execute();
    ASSERT_EQ(BeamList().GetCount(), 2);
    EXPECT_EQ(BeamList().Items(0), &top);
    // A bar over several spans is named after the span it starts in.
    EXPECT_EQ(top.GetCode(), "第1跨.面筋");
    EXPECT_EQ(hoopLike.GetCode(), "第2跨.底筋");
}

} // namespace
