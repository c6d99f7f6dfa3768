// The support bars of a beam: the check of their notation, the definition
// item, and the left, right and crossing bars of a drawn beam with the merge
// of crossing bars over a short span.
#include "BusiModel/SteelCalc/unCaGirderBearingSteelAnalysis.h"

#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "BusiModel/Steel/unCaSteelParamConst.h"
#include "BusiModel/Steel/unCaSysSteelList.h"
#include "GirderNotationScene.h"

#include <gtest/gtest.h>

using kvld::test::GirderNotationScene;
using Texts = std::vector<std::string>;

namespace {

// Support() builds the bars and names their spans, while Details() shows the picture and row of
// the bars already in the list.
class GirderSupportBars : public GirderNotationScene {
protected:
    Texts Support() { return Build("负筋", TCaGirderCompBearingSteel::StaticClassInfo()); }
    // "code picture row/row-index" of every bar.
    Texts Details()
    {
        // This reads the list as it stands and builds nothing, so it is empty until Support() has
        // run.
        Texts texts;
        for (int i = 0; i < List()->GetCount(); ++i) {
            const auto& bar = BarAt<TCaGirderCompBearingSteel>(i);
            texts.push_back(bar.GetCode() + " " + bar.GetSteelPicNum() + " " + std::to_string(bar.GetRowNo()) + "/"
                            + std::to_string(bar.GetRowGroupNo()));
        }
        return texts;
    }
};

} // namespace

TEST_F(GirderSupportBars, ChecksTheRowsAgainstTheGroups)
{
    // The rows must add up to the bars of all groups: 4C25+2C22 has 6, which 4/2 meets, while 3/2
    // gives 5 for 6C25.
    ExpectChecks("负筋", {
        {"6C25 4/2", true, ""},
        {"4C25+2C22 4/2", true, ""},
        {"4C20/2C22", true, ""},
        {"6C25 3/2", false, "各排钢筋数之和与配筋信息中的钢筋数之和不相等！"},
        {"0C25", false, "钢筋根数范围为(0,1000]，正确格式如4C20"},
        {"4C21", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"4C25(-1)", false, "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22、4C20+2C22 4/2等"},
    }, "屋面框架梁");
}

TEST_F(GirderSupportBars, FillsTheDefinitionItemOfTheParameter)
{
    auto items = kvld::MakeObject<TCaSysSteelList>();
    TCaGirderBearingSteelAnalysis analysis;
    // The unreadable notation must leave no item behind, since the count after the valid call is
    // 1.
    EXPECT_FALSE(analysis.ApplyToSteelList("左支座筋", "4C25(", items.get()));
    ASSERT_TRUE(analysis.ApplyToSteelList("左支座筋", "4C25", items.get()));
    ASSERT_EQ(items->GetCount(), 1);
    TCaSysSteel& item = *items->Items(0);
    EXPECT_EQ(item.GetCode(), "左支座筋");
    EXPECT_EQ(item.GetSteelRadical(), "4");
    EXPECT_EQ(item.GetSteelLevel(), "C");
    EXPECT_EQ(item.GetSteelDiameter(), "25");
    EXPECT_EQ(item.GetSteelFormula(), "[构件!梁长]*1000+30*[d]-2*[bhc]");
    EXPECT_EQ(item.GetSteelParamList().GetParamExpr("保护层"), "[构件!保护层厚度]");
}

TEST_F(GirderSupportBars, ALeftSupportBeyondTheThroughBarsGivesLeftBarsRowByRow)
{
    SetSpans({6000});
    Collective(1).SetTopSteel("2C25");
    // The first row holds 4 bars, of which the 2 through bars take places 1 and 2. The support
    // bars therefore start at place 3 of row 0, and the second row adds places 1 and 2 of row 1.
    Span(1).SetLeftBearingSteel("6C25 4/2");
    EXPECT_EQ(Support(), (Texts{"左支座筋 C25 1-1", "左支座筋 C25 1-1", "左支座筋 C25 1-1", "左支座筋 C25 1-1"}));
    EXPECT_TRUE(FBuilt);
    EXPECT_EQ(Details(), (Texts{"左支座筋 001 0/3", "左支座筋 001 0/4", "左支座筋 001 1/1", "左支座筋 001 1/2"}));

    List()->ClearGenerated();
    Span(1).SetLeftBearingSteel("2C25");
    EXPECT_EQ(Support(), Texts{}) << "only the through bars";
}

TEST_F(GirderSupportBars, ARightSupportCrossesOrStopsAtAStep)
{
    SetSpans({6000, 6000});
    Collective(2).SetTopSteel("2C25");
    Span(1).SetRightBearingSteel("4C25");
    // Nothing has been built yet, which shows that the bars checked next come from the call to
    // Support().
    EXPECT_EQ(Details(), Texts{});
    Support();
    EXPECT_EQ(Details(), (Texts{"右支座筋 002 0/3", "右支座筋 002 0/4"}));

    List()->ClearGenerated();
    // With a step at this support a bar cannot cross. Each of the 2 crossing bars becomes a pair,
    // a right bar ending in the first span and a left bar starting in the next, so 4 entries
    // alternate.
    Girder().FSteppedTops = {1};
    Support();
    EXPECT_EQ(Details(), (Texts{"右支座筋 003 0/3", "左支座筋 001 0/3", "右支座筋 003 0/4", "左支座筋 001 0/4"}));
    // The end changes are a bit mask with one bit per kind. Comparing the whole mask shows that no
    // other change is set.
    EXPECT_EQ(BarAt<TCaGirderCompBearingSteel>(0).GetEndSectionChanges(), 1U << etRightBigEndian);
    EXPECT_EQ(BarAt<TCaGirderCompBearingSteel>(1).GetEndSectionChanges(), 1U << etLeftLittleEndian);
}

TEST_F(GirderSupportBars, TheNextSpansLeftSideBuildsWhatItAddsToTheCommonBars)
{
    SetSpans({6000, 6000});
    Collective(2).SetTopSteel("2C25");
    Span(1).SetRightBearingSteel("4C25");
    // Of the 6 bars on this side, 2 are through bars and 2 come across from span 1, so only the
    // remaining 2 start here as left bars.
    Span(2).SetLeftBearingSteel("6C25");
    EXPECT_EQ(Support(), (Texts{"右支座筋 C25 1-2", "右支座筋 C25 1-2", "左支座筋 C25 2-2", "左支座筋 C25 2-2"}));
}

TEST_F(GirderSupportBars, CrossingBarsOverAShortSpanMerge)
{
    SetSpans({6000, 1000, 6000});
    Collective(3).SetTopSteel("2C25");
    Span(1).SetRightBearingSteel("4C25");
    Span(2).SetRightBearingSteel("4C25");
    // The reach is 6000/3 = 2000 from each support, more than the 1000 of the middle span. The
    // bars over both supports would overlap there, so each pair becomes one bar from span 1 to
    // span 3.
    FSettings.FByCode["上部第一排非通长筋伸入跨内的长度"] = "ln/3";
    EXPECT_EQ(Support(), (Texts{"右支座筋 C25 1-3", "右支座筋 C25 1-3"}));

    List()->ClearGenerated();
    // FSpans counts from 0, so this is span 2. At 6000 it holds both reaches of 2000 with room
    // between them, and the bars stay apart.
    FGirder->FSpans[1].FNet = 6000;
    EXPECT_EQ(Support(), (Texts{"右支座筋 C25 1-2", "右支座筋 C25 1-2", "右支座筋 C25 2-3", "右支座筋 C25 2-3"}));
}

TEST_F(GirderSupportBars, OnlyTheSupportBarClassIsBuilt)
{
    SetSpans({6000});
    Collective(1).SetTopSteel("2C25");
    Span(1).SetLeftBearingSteel("4C25");
    // Asking for the top bars gives the 2 through bars only; the left support's notation adds
    // nothing to them.
    EXPECT_EQ(Build("面筋", TCaGirderCompTopSteel::StaticClassInfo()), (Texts{"面筋 C25 1-1", "面筋 C25 1-1"}));
    TCaGirderBearingSteelAnalysis analysis;
    // The analyser goes by the class it is asked for: with the top bar class it returns false even
    // though the code names support bars.
    EXPECT_FALSE(analysis.CreateCompSteels(FGirder.get(), "负筋", TCaGirderCompTopSteel::StaticClassInfo(), List(), {}));
}
