/*
 * Checks the walk over a bar list and the helpers that calculators share. Execute runs BeforeCalc,
 * then CalcSteel for each bar, then FinishCalc; afterwards bars of negative length are gone and
 * the others are in the project's steel summary. A recording calculator logs these steps and sets
 * the lengths. The helper tests first run a walk over one bar, because joint counts, evaluation
 * and translation work with the current bar that the walk leaves behind.
 */
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"

#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"

#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using kvld::test::TSteelCalcScene;

// Records the steps the walk runs and gives each bar the length set for its
// diameter.
class TRecordingCalc : public TCaBaseSteelCalc {
public:
    void BeforeCalc() override { FSteps.emplace_back("before"); }
    // A bar whose diameter has no entry in FLengths keeps its length, so a test can set the length
    // on the bar itself and still run the walk.
    void CalcSteel() override
    {
        FSteps.push_back("calc " + GetCurSteel()->GetSteelDiameter());
        if (const auto found = FLengths.find(GetCurSteel()->GetSteelDiameter()); found != FLengths.end())
            GetCurSteel()->SetSteelLength(found->second);
    }
    void FinishCalc() override
    {
        FSteps.emplace_back("finish");
        // The base step has to run as well, since this override would otherwise replace the
        // closing work of the walk.
        TCaBaseSteelCalc::FinishCalc();
    }

    std::vector<std::string> FSteps;
    std::map<std::string, double> FLengths;
};

class BaseSteelCalc : public TSteelCalcScene {
protected:
    // The reference cast throws if the component's steel item is of another class, so a wrong
    // scene fails here and not later on a null list.
    TCaCompSingleSteelList& ListOf(TCaComponent& Component)
    {
        return *dynamic_cast<TCaSteel&>(*Component.GetCaSteel()->GetSteelItem()).GetCompSteelList();
    }
    // The calculator working on the bar, as a kind calculator does in CalcSteel.
    TRecordingCalc& On(TCaBaseCompSteel& Bar)
    {
        FCalc.SetCompSteelList(dynamic_cast<TCaCompSingleSteelList*>(Bar.GetOwnerList()));
        // FCalc is shared within a test. Old steps are dropped, and old lengths too, as they would
        // overwrite the length the test has just given the bar.
        FCalc.FSteps.clear();
        FCalc.FLengths.clear();
        FCalc.Execute();
        return FCalc;
    }

    TRecordingCalc FCalc;
};

TEST_F(BaseSteelCalc, WalksTheListThenSummarisesAndDropsNegativeLengths)
{
    TCaComponent& beam = NewComponent("梁", "框架梁");
    TCaBaseCompSteel& kept = AddBar(beam, "20");
    TCaBaseCompSteel& zero = AddBar(beam, "22");
    AddBar(beam, "25");
    FCalc.SetCompSteelList(&ListOf(beam));
    // Zero and negative differ: the bar of length 0 stays in the list and in the summary, the one
    // of -1 is removed.
    FCalc.FLengths = {{"20", 5000}, {"22", 0}, {"25", -1}};
    FCalc.Execute();

    EXPECT_EQ(FCalc.FSteps, (std::vector<std::string>{"before", "calc 20", "calc 22", "calc 25", "finish"}));
    ASSERT_EQ(ListOf(beam).GetCount(), 2);
    EXPECT_EQ(ListOf(beam).Items(0), &kept);
    EXPECT_EQ(ListOf(beam).Items(1), &zero);
    EXPECT_NE(kept.GetSummary(), nullptr);
    EXPECT_NE(zero.GetSummary(), nullptr);
    int summarised = 0;
    // Adds up the bars of all summary entries, so the check does not depend on how bars are
    // grouped into entries.
    for (int i = 0; i < FProject->GetSteelSummaryList()->GetCount(); ++i)
        summarised += FProject->GetSteelSummaryList()->GetSummary(i)->GetSteelCount();
    EXPECT_EQ(summarised, 2);
}

TEST_F(BaseSteelCalc, ClearingOrFreeingAListTakesItsBarsOutOfTheSummary)
{
    const auto summarised = [&] {
        int count = 0;
        for (int i = 0; i < FProject->GetSteelSummaryList()->GetCount(); ++i)
            count += FProject->GetSteelSummaryList()->GetSummary(i)->GetSteelCount();
        return count;
    };
    TCaComponent& cleared = NewComponent("梁", "框架梁");
    AddBar(cleared, "20");
    AddBar(cleared, "22");
    TCaComponent& freed = NewComponent("梁", "框架梁");
    AddBar(freed, "25");
    for (TCaComponent* beam : {&cleared, &freed}) {
        FCalc.SetCompSteelList(&ListOf(*beam));
        // One table serves both beams. Lengths for diameters that a list does not hold have no
        // effect.
        FCalc.FLengths = {{"20", 5000}, {"22", 4000}, {"25", 3000}};
        FCalc.Execute();
    }
    ASSERT_EQ(summarised(), 3);
    ListOf(cleared).Clear();
    EXPECT_EQ(summarised(), 1);
    // Here the list itself is replaced, not emptied, and its bar has to leave the summary all the
    // same.
    dynamic_cast<TCaSteel&>(*freed.GetCaSteel()->GetSteelItem()).RecreateSteelData();
    EXPECT_EQ(summarised(), 0) << "the old data's list went with its bars";
}

TEST_F(BaseSteelCalc, AnEmptyListRunsOnlyTheFrameAndNoListNothing)
{
    TRecordingCalc calc;
    calc.Execute();
    // Without a list not even the first and last steps run, while an empty list runs both.
    EXPECT_TRUE(calc.FSteps.empty());
    TCaComponent& beam = NewComponent("梁", "框架梁");
    calc.SetCompSteelList(&ListOf(beam));
    calc.Execute();
    EXPECT_EQ(calc.FSteps, (std::vector<std::string>{"before", "finish"}));
}

TEST_F(BaseSteelCalc, BarsWithoutAProjectStayOutOfTheSummary)
{
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    auto bar = kvld::MakeObject<TCaBaseCompSteel>();
    bar->SetOwner(list.get());
    // The reference is taken before release() hands the bar to the list, because the pointer is
    // empty afterwards.
    TCaBaseCompSteel& added = *bar;
    list->Add(bar.release());
    FCalc.SetCompSteelList(list.get());
    FCalc.Execute();
    EXPECT_EQ(FCalc.GetProjectIntf(), nullptr);
    EXPECT_EQ(added.GetSummaryIDPath(), "");
    // Without a project the unit factor is 1, so formulas that multiply by it keep their value.
    EXPECT_DOUBLE_EQ(FCalc.GetUnitFactor(), 1);
}

// A bar needs ceil(length/stock) pieces and one joint fewer: 9001 from 9000 takes 2 pieces and 1
// joint, 6500 from 3000 takes 3 pieces and 2 joints. A stock length that is empty, not a number,
// or no longer than the lap gives 0 joints.
TEST_F(BaseSteelCalc, CountsJointsByTheStockLengthOfTheColumn)
{
    struct TCase {
        const char* FCategory;
        const char* FColumn;
        const char* FStock;
        const char* FJoinType;
        double FLength;
        int FJoints;
    };
    const TCase cases[] = {
        {"梁", "其余钢筋定尺长度", "9000", "直螺纹连接", 9000, 0},
        {"梁", "其余钢筋定尺长度", "9000", "直螺纹连接", 9001, 1},
        {"梁", "其余钢筋定尺长度", "9000", "直螺纹连接", 27001, 3},
        {"墙", "墙/柱垂直筋定尺长度", "3000", "电渣压力焊", 6500, 2},
        {"柱", "墙/柱垂直筋定尺长度", "3000", "直螺纹连接", 3000, 0},
        // Lap-tied: no lap unless longer than the stock.
        {"梁", "其余钢筋定尺长度", "9000", "绑扎", 9000, 0},
        // A stock length the lap (at least 300) does not fall short of.
        {"梁", "其余钢筋定尺长度", "300", "绑扎", 10000, 0},
        {"梁", "其余钢筋定尺长度", "定尺", "直螺纹连接", 20000, 0},
        {"梁", "其余钢筋定尺长度", "", "直螺纹连接", 20000, 0},
    };
    for (const TCase& c : cases) {
        // The table holds just the expected column. The check of FAsked below also shows that
        // walls and pillars ask for a different column than beams do.
        FRules.FColumns = {{c.FColumn, c.FStock}};
        TCaBaseCompSteel& bar = BarOf(c.FCategory, "x", "20");
        bar.SetSteelJoinType(c.FJoinType);
        bar.SetSteelLength(c.FLength);
        On(bar);
        // CalcSteel of the walk leaves the current bar at the last bar.
        EXPECT_EQ(FCalc.GetJoinCount(), c.FJoints) << c.FCategory << " " << c.FStock << " " << c.FLength;
        EXPECT_EQ(FRules.FAsked, std::string("C|20|") + c.FColumn);
    }
    // A calculator that has not walked a list has no current bar and counts no joints.
    EXPECT_EQ(TRecordingCalc().GetJoinCount(), 0);
}

TEST_F(BaseSteelCalc, LapTiedBarsLoseTheLapAtEveryJoint)
{
    FRules.FColumns = {{"其余钢筋定尺长度", "9000"}};
    TCaBaseCompSteel& bar = BarOf("梁", "框架梁", "20");
    bar.SetSteelJoinType("绑扎");
    bar.SetSteelLength(20000);
    On(bar);
    const double lap = bar.GetLapLength("20");
    ASSERT_GT(lap, 0);
    // Both bounds guard the formula below: a lap of 9000 would make its divisor zero, and a longer
    // one would make it negative.
    ASSERT_LT(lap, 9000);
    // The first piece covers the full stock, each further one the stock less the lap. With a lap
    // of 800, for instance, (20000-800)/(9000-800) = 2.34 gives 3 pieces and 2 joints.
    EXPECT_EQ(FCalc.GetJoinCount(), static_cast<int>(std::ceil((20000 - lap) / (9000 - lap))) - 1);
}

// The names are matched with their case, so LAE stays as it is. UseNonSeismicAnchor rewrites the
// bar's own formula, UseNonSeismicAnchorText returns the changed text. The first half relies on
// the scene's project starting without a seismic grade; once one is set, both leave the names
// alone.
TEST_F(BaseSteelCalc, NonSeismicComponentsAnchorWithoutTheSeismicNames)
{
    TCaBaseCompSteel& bar = BarOf("梁", "框架梁", "20");
    bar.SetSteelFormula("2*laE+labE+LAE");
    FCalc.UseNonSeismicAnchor(&bar);
    EXPECT_EQ(bar.GetSteelFormula(), "2*la+lab+LAE");
    EXPECT_EQ(FCalc.UseNonSeismicAnchorText(&bar, "[单筋!laE]+[单筋!labE]"), "[单筋!la]+[单筋!lab]");

    FProject->FGrade = "一级抗震";
    bar.SetSteelFormula("2*laE+labE");
    FCalc.UseNonSeismicAnchor(&bar);
    EXPECT_EQ(bar.GetSteelFormula(), "2*laE+labE");
    EXPECT_EQ(FCalc.UseNonSeismicAnchorText(&bar, "laE"), "laE");

    auto unowned = kvld::MakeObject<TCaBaseCompSteel>();
    unowned->SetSteelFormula("laE");
    // A bar without an owner keeps its formula, and a null bar is accepted.
    FCalc.UseNonSeismicAnchor(unowned.get());
    EXPECT_EQ(unowned->GetSteelFormula(), "laE");
    FCalc.UseNonSeismicAnchor(nullptr);
}

// Only the text is built, nothing is calculated, and a "+1" stands outside the rounding call. The
// method must match exactly: a trailing blank or "+2" gives an empty text, so a caller has to
// expect one.
TEST_F(BaseSteelCalc, WrapsCountsByTheCountingMethod)
{
    const std::pair<const char*, const char*> cases[] = {
        {"向上取整", "_Ceil(x/200)"},      {"向下取整", "_Trunc(x/200)"},      {"四舍五入", "_RoundTo(x/200)"},
        {"向上取整+1", "_Ceil(x/200)+1"}, {"向下取整+1", "_Trunc(x/200)+1"}, {"四舍五入+1", "_RoundTo(x/200)+1"},
        {"", ""},                         {"四舍五入 ", ""},                 {"向上取整+2", ""},
    };
    for (const auto& [mode, wrapped] : cases)
        EXPECT_EQ(TCaBaseSteelCalc::WrapRounding(mode, "x/200"), wrapped) << mode;
}

TEST_F(BaseSteelCalc, EvaluatesWithTheCurrentBarAndReportsFailuresAsCodes)
{
    TCaBaseCompSteel& bar = BarOf("梁", "框架梁", "20");
    On(bar);
    kvld::TVariant value;
    EXPECT_EQ(FCalc.Evaluate("2*[单筋!d]+1", "mm", value), 0);
    EXPECT_DOUBLE_EQ(value.AsDouble(), 41);
    for (const char* broken : {"1/0", "2*(", "[单筋!没有的变量]"}) {
        // The value is preset so that a failure has to overwrite it: the caller gets a code other
        // than 0 and the error text, not the old 7.
        value = kvld::TVariant(7.0);
        EXPECT_NE(FCalc.Evaluate(broken, "mm", value), 0) << broken;
        EXPECT_EQ(value.AsString(), "出错") << broken;
    }
}

TEST_F(BaseSteelCalc, TranslatesFormulasForDisplayWithTheUnitFactor)
{
    TCaBaseSteelCalc idle;
    // Without a current bar the unit factor becomes 1, while the bar variable and the operators
    // stay as written.
    EXPECT_EQ(idle.TranslateFormula("[单位换算系数]*2/[单筋!d]", "mm", true), "1*2/[单筋!d]");

    TCaBaseCompSteel& bar = BarOf("梁", "框架梁", "20");
    On(bar);
    EXPECT_DOUBLE_EQ(FCalc.GetUnitFactor(), 1);
    EXPECT_EQ(FCalc.GetProjectIntf(), static_cast<ICaProject*>(FProject.get()));
    EXPECT_EQ(FCalc.TranslateFormula("3*[单位换算系数]/2", "mm", false), "3×1÷2");
    const std::string plain = FCalc.TranslateFormula("2*[单筋!d]", "mm", false);
    const std::string noted = FCalc.TranslateFormula("2*[单筋!d]", "mm", true);
    EXPECT_EQ(plain, "2×20");
    // rfind with position 0 tests for a prefix. With the flag set, the same text is followed by a
    // note in angle brackets.
    EXPECT_EQ(noted.rfind("2×20<", 0), 0u) << noted;
    EXPECT_EQ(noted.back(), '>');
}

} // namespace
