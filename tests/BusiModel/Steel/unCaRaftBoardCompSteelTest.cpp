// Raft bars: the spanning bar's length formula and picture number, the number
// formula without its zero terms, and the status the raft rules test.
#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Does not keep the owner alive, so callers declare the owner before the bar and the bar is
// destroyed first. The line is 6000 long, the figure the inner length test starts from.
std::unique_ptr<TCaSpanRaftBoardCompSteel> SpanBar(TObject* Owner)
{
    auto bar = kvld::MakeObject<TCaSpanRaftBoardCompSteel>();
    bar->SetOwner(Owner);
    bar->SetSteelLine(0, 0, 6000, 0);
    bar->SetSteelDiameter("20");
    return bar;
}

// Code is passed for both of the first two texts, so a parameter is found by the same word that a
// formula uses. The scope object comes first so that it covers fetching the list as well as adding
// to it.
void AddParam(TCaComponent& Component, std::string_view Code, std::string_view Expr)
{
    kvld::TUndoSuspendScope suspended;
    TCaCompParamList* list = Component.GetParamList();
    list->AddParam(Code, Code, etEditBox, pitInput, ptText, "", false, Expr);
}

} // namespace

// A grade A bar gets 12.5*d added to its formula and the second digit of its picture number raised
// by 2. With both bends, 2001 becomes 2201; with none, 0001 becomes 0201. A grade C bar with only
// a right bend keeps its plain number 1006 and has no hook term.
TEST(SpanRaftBoardCompSteel, AGradeABarGetsTheHookAndARaisedPictureNumber)
{
    auto owner = kvld::MakeObject<TCaBoardSteelComponent>();
    auto bar = SpanBar(owner.get());
    bar->SetSteelLevel("A");
    bar->SetLeftBendLength(150);
    bar->SetRightBendLength(150);
    ASSERT_TRUE(bar->BuildSteelFormula());
    EXPECT_EQ(bar->GetSteelPicNum(), "2201");
    EXPECT_EQ(bar->GetSteelFormula(),
              "[单筋!左标注]+[单筋!左弯折长]+[单筋!板内净长]+[单筋!右标注]+[单筋!右弯折长]+12.5*[单筋!d]");

    bar->SetLeftBendLength(0);
    bar->SetRightBendLength(0);
    ASSERT_TRUE(bar->BuildSteelFormula());
    EXPECT_EQ(bar->GetSteelPicNum(), "0201");
    bar->SetSteelLevel("C");
    bar->SetRightBendLength(10);
    ASSERT_TRUE(bar->BuildSteelFormula());
    EXPECT_EQ(bar->GetSteelPicNum(), "1006");
    EXPECT_EQ(bar->GetSteelFormula().find("12.5"), std::string::npos);
}

// The bar needs an owner of the slab steel class. With a plain component the build returns false
// and leaves the earlier formula "1" in place, so a caller has to check the result before using
// the text.
TEST(SpanRaftBoardCompSteel, WithoutASlabSteelOwnerThereIsNoFormula)
{
    auto plain = kvld::MakeObject<TCaComponent>();
    auto bar = SpanBar(plain.get());
    bar->SetSteelFormula("1");
    EXPECT_FALSE(bar->BuildSteelFormula());
    EXPECT_EQ(bar->GetSteelFormula(), "1");
    EXPECT_EQ(bar->GetOverlapFormula(), "");
}

TEST(SpanRaftBoardCompSteel, TheOverlapFormulaFollowsTheSupportsFound)
{
    auto owner = kvld::MakeObject<TCaBoardSteelComponent>();
    AddParam(*owner, "标注长度位置", "支座内边线");
    auto bar = SpanBar(owner.get());
    TCaCompParam* position = owner->FindParam("标注长度位置");
    // Two supports give the net length plus one lae for each. With one support on the outline and
    // a crossing support, the formula starts from the dimension on the free side and takes off the
    // support width as the position parameter says: all of it at the inner edge, half at the
    // centre line, nothing at the outer edge. A parallel beam adds the bend on the supported side.
    // Without a crossing support no width is taken off. Away from the outline the net length stays
    // and the free side's dimension and bend are added. No support at either end gives an empty
    // text.
    const struct {
        bool FStart, FEnd, FOutline, FCross, FParallel;
        const char* FPosition;
        const char* FFormula;
    } cases[] = {
        {true, true, false, false, false, "支座内边线", "[单筋!板内净长]+[单筋!lae]+[单筋!lae]"},
        {true, false, true, true, false, "支座内边线", "[单筋!右标注]-[单筋!左支座宽]+[单筋!lae]+[单筋!右弯折长]"},
        {true, false, true, true, true, "支座中心线",
         "[单筋!右标注]-[单筋!左支座宽]*0.5+[单筋!lae]+[单筋!右弯折长]+[单筋!左弯折长]"},
        {true, false, true, false, false, "支座中心线", "[单筋!右标注]+[单筋!lae]+[单筋!右弯折长]"},
        {true, false, false, true, false, "支座内边线", "[单筋!板内净长]+[单筋!lae]+[单筋!右标注]+[单筋!右弯折长]"},
        {false, true, true, true, true, "支座内边线",
         "[单筋!左标注]-[单筋!右支座宽]+[单筋!lae]+[单筋!左弯折长]+[单筋!右弯折长]"},
        {false, true, true, true, false, "支座外边线", "[单筋!左标注]+[单筋!lae]+[单筋!左弯折长]"},
        {false, true, false, false, false, "支座外边线", "[单筋!板内净长]+[单筋!lae]+[单筋!左标注]+[单筋!左弯折长]"},
        {false, false, true, true, true, "支座内边线", ""},
    };
    owner->SetSupportsFound(true);
    for (const auto& c : cases) {
        owner->SetStartSupported(c.FStart);
        owner->SetEndSupported(c.FEnd);
        owner->SetOnOutline(c.FOutline);
        owner->SetCrossSupport(c.FCross);
        owner->SetParallelBeam(c.FParallel);
        position->SetParamExpr(c.FPosition);
        // The parameter is recalculated after each change of expression, so that its value follows
        // the new text before the formula is asked for.
        position->Calculate();
        EXPECT_EQ(bar->GetOverlapFormula(), c.FFormula) << c.FStart << c.FEnd << c.FOutline << c.FCross;
    }
    owner->SetSupportsFound(false);
    EXPECT_EQ(bar->GetOverlapFormula(), "");
}

// With no support both dimensions come off the line: 6000 - 500 - 300 = 5200. Once the start is
// supported, the 500 on the left is no longer taken off, which leaves 6000 - 300 = 5700.
TEST(SpanRaftBoardCompSteel, TheInnerLengthTakesTheDimensionsASupportHolds)
{
    auto owner = kvld::MakeObject<TCaBoardSteelComponent>();
    AddParam(*owner, "左标注", "500");
    AddParam(*owner, "右标注", "300");
    auto bar = SpanBar(owner.get());
    double value = 0;
    std::string units;
    ASSERT_TRUE(bar->GetVariableValue("板内净长", value, units));
    EXPECT_EQ(value, 5200);
    owner->SetStartSupported(true);
    ASSERT_TRUE(bar->GetVariableValue("板内净长", value, units));
    EXPECT_EQ(value, 5700);
}

TEST(RaftMathFormula, ZeroTermsLeaveWithTheirFactors)
{
    // The sign > closes a value. A zero value takes the factor behind it along, so "+0>*0.5" goes
    // as a whole, whether or not the factor is itself closed by >. A zero factor likewise removes
    // the value before it, as in "+300>*0>". Values as small as 0.00000000001 count as zero, and a
    // plus left at the front is dropped.
    const struct {
        const char* FIn;
        const char* FOut;
    } cases[] = {
        {"+120>+0>+3000>", "120>+3000>"},
        {"+0>+3000>", "3000>"},
        {"+120>+0>*0.5>+3000>", "120>+3000>"},
        {"+120>+0>*0.5+40>", "120>+40>"},
        {"+120>+300>*0>+15", "120>+15"},
        {"+0.00000000001>", ""},
        {"+25>-0.0>", "25>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvld::CleanZeroTerms(c.FIn), c.FOut) << c.FIn;
    // The number is handled as text, so a leading zero survives.
    EXPECT_EQ(kvld::RaisePicNumForHook("2001"), "2201");
    EXPECT_EQ(kvld::RaisePicNumForHook("0001"), "0201");
}

TEST(RaftBoardCompSteelStatus, AnswersTheRaftRuleVariables)
{
    // Starting from "x" shows that a null bar clears the result instead of leaving it alone.
    std::string value = "x";
    TCaRaftBoardCompSteelStatus::GetRaftBoardSteelStatus(nullptr, "长度类型", value, true, "");
    EXPECT_EQ(value, "");
    auto middle = kvld::MakeObject<TCaRaftBoardCompMiddleSteel>();
    auto bottom = kvld::MakeObject<TCaRaftBoardCompBottomSteel>();
    auto top = kvld::MakeObject<TCaRaftBoardCompTopSteel>();
    // The bar's class decides the answer to 钢筋类型. The bars have no owner here, so the other known
    // names give their answers for a bar without surroundings. The last case follows one that left
    // 无 in the shared variable, so its empty result proves that an unknown name overwrites the old
    // value.
    const struct {
        TCaBaseCompSteel* FBar;
        const char* FName;
        const char* FValue;
    } cases[] = {
        {middle.get(), "钢筋类型", "中间层筋"}, {bottom.get(), "钢筋类型", "底筋"}, {top.get(), "钢筋类型", "面筋"},
        {top.get(), "长度类型", "端点长度"},   {top.get(), "是否变截面", "否"},   {top.get(), "是否有梁", "否"},
        {top.get(), "相交构件", "无"},         {top.get(), "未知", ""},
    };
    for (const auto& c : cases) {
        TCaRaftBoardCompSteelStatus::GetRaftBoardSteelStatus(c.FBar, c.FName, value, true, "");
        EXPECT_EQ(value, c.FValue) << c.FName;
    }
}
