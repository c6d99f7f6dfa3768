// The through bars of a beam: the check of top, bottom and support notations,
// and the top and bottom through bars built over the spans of a drawn beam.
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysis5.h"

#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/Steel/unCaSteelParamConst.h"
#include "GirderNotationScene.h"

#include <gtest/gtest.h>

using kvld::test::GirderNotationScene;
using Texts = std::vector<std::string>;

namespace {

class GirderThroughBars : public GirderNotationScene {
protected:
    Texts Top() { return Build("面筋", TCaGirderCompTopSteel::StaticClassInfo()); }
    Texts Bottom() { return Build("底筋", TCaGirderCompBottomSteel::StaticClassInfo()); }
};

} // namespace

TEST_F(GirderThroughBars, ChecksTheNotationOfEveryLabelSide)
{
    const std::string pattern = "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22、4C20+2C22 4/2、4C20/2C22等";
    // In "4C20 3/2" the rows add up to 5 against 4 bars, so the sum is refused although the form
    // is right. A bracketed negative count is a format error here, while the call in the next
    // test, with 框架梁 and a true flag, accepts such counts.
    ExpectChecks("通长筋", {
        {"4c20", true, ""},
        {"2C25+2C22 2/2", true, ""},
        {"4C20/2C22", true, ""},
        {"4C20 3/2", false, "各排钢筋数之和与配筋信息中的钢筋数之和不相等！"},
        {"4C22(-1)", false, pattern.c_str()},
        {"4C21", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"1001C20", false, "钢筋根数范围为(0,1000]，正确格式如4C20"},
    });
    std::string message;
    std::string text = "4c20";
    ASSERT_TRUE(CheckSteelNotation(kvld::SteelAnalysisList(), "梁", "非框架梁", message, text, "通长筋"));
    EXPECT_EQ(text, "4C20") << "checked in upper case";
}

TEST_F(GirderThroughBars, ValidatesRowsAndUnanchoredBarsAlone)
{
    // A bracket standing alone is a row of its own, so (-2)/4 counts 2 + 4 = 6. Behind a number it
    // only marks part of that row: 2(-2)/4 is again 2 + 4 = 6, not 8. The bracket may cover all
    // bars, 4 of 4, but not 5 of 4.
    ExpectChecks("通长筋", {
        {"4C20 4", true, ""},
        {"6C25 (-2)/4", true, ""},
        {"6C25 2(-2)/4", true, ""},
        {"6C25 (-2)/3", false, "各排钢筋数之和与配筋信息中的钢筋数之和不相等！"},
        {"4C20(-5)", false, "钢筋输入格式有误，有架立钢筋数量必须大于0并且小于总数量！"},
        {"4C20(-4)", true, ""},
        {"0C20", false, "钢筋根数范围为(0,1000]，正确格式如4C20"},
        {"1001C20", false, "钢筋根数范围为(0,1000]，正确格式如4C20"},
    }, "框架梁", true);
}

TEST_F(GirderThroughBars, TheRegistryKeepsOrdinalOrderAndTheListFollowsIt)
{
    TCaSteelAnalysisFactory& factory = GetSteelAnalysisFactory();
    const int count = factory.GetCount();
    // The strict comparison rules out duplicate names as well as a wrong order.
    for (int i = 1; i < count; ++i)
        EXPECT_LT(factory.GetClass(i - 1)->FName, factory.GetClass(i)->FName);
    EXPECT_EQ(factory.RegisterClass("TCaGirderSteelAnalysis5", nullptr), -1) << "a name is registered once";
    EXPECT_EQ(factory.GetCount(), count);
    // An index one past the end gives null, so callers can probe without checking the count first.
    EXPECT_EQ(factory.GetClass(count), nullptr);
    EXPECT_EQ(factory.CreateByName("TCaGirderSteelAnalysis99"), nullptr);
    ASSERT_EQ(static_cast<int>(kvld::SteelAnalysisList().size()), count);
    // The analyser list has the same positions as the factory, so an index found by class name can
    // be used directly on the list.
    EXPECT_EQ(kvld::SteelAnalysisList()[static_cast<std::size_t>(factory.IndexOfClass("TCaGirderSteelAnalysis5_Roofframe"))]
                  ->GetCompSubClass(),
              "屋面框架梁");
}

TEST_F(GirderThroughBars, CollectiveBarsRunOverEverySpanTheSupportsLetThrough)
{
    SetSpans({6000, 6000, 6000});
    Collective(3).SetTopSteel("2C25");
    // Each of the two bars is an entry of its own that spans the whole beam, so the count of a
    // notation shows as repeated texts.
    EXPECT_EQ(Top(), (Texts{"面筋 C25 1-3", "面筋 C25 1-3"}));
    EXPECT_TRUE(FBuilt);

    List()->ClearGenerated();
    // The step lies at the support between spans 1 and 2, so every bar is cut there and the rest
    // runs on to span 3.
    Girder().FSteppedTops = {1};
    EXPECT_EQ(Top(), (Texts{"面筋 C25 1-1", "面筋 C25 2-3", "面筋 C25 1-1", "面筋 C25 2-3"}));
    const auto endTypes = [&](int Index) { return BarAt<TCaGirderCompTopSteel>(Index).GetEndSectionChanges(); };
    // The end types are a bit mask with the enum value as bit position. The piece before the step
    // is marked at its right end and the piece after it at its left end; comparing the whole mask
    // also proves that no other bit is set.
    EXPECT_EQ(endTypes(0), 1U << etRightBigEndian);
    EXPECT_EQ(endTypes(1), 1U << etLeftLittleEndian);
}

TEST_F(GirderThroughBars, ASpanOfItsOwnTakesEqualBarsAndStartsTheOthers)
{
    SetSpans({6000, 6000, 6000});
    Collective(3).SetTopSteel("2C25");
    // The 2C25 part matches the collective bars, which therefore run through span 2 unbroken. Only
    // the 2C22 remainder begins and ends in the span.
    Span(2).SetErectionSteel("2C25+2C22");
    EXPECT_EQ(Top(), (Texts{"面筋 C25 1-3", "面筋 C25 1-3", "面筋 C22 2-2", "面筋 C22 2-2"}));
}

TEST_F(GirderThroughBars, ACollectiveBarThatReachesNoSpanIsDropped)
{
    SetSpans({6000, 6000});
    Collective(2).SetTopSteel("2C25");
    // Neither span repeats the C25, so the collective bars have nowhere to lie. The equal C22 bars
    // of both spans are joined into one run instead of staying separate per span.
    Span(1).SetErectionSteel("2C22");
    Span(2).SetErectionSteel("2C22");
    EXPECT_EQ(Top(), (Texts{"面筋 C22 1-2", "面筋 C22 1-2"}));
}

TEST_F(GirderThroughBars, NewBarsTakeTheirRowsCountersAndConnection)
{
    SetSpans({6000});
    Collective(1).SetTopSteel("4C25 2/2");
    // The assertion stops the test here if bars are missing, before the loop reads them by index.
    ASSERT_EQ(Top().size(), 4U);
    for (int i = 0; i < 4; ++i) {
        const auto& bar = BarAt<TCaGirderCompTopSteel>(i);
        EXPECT_EQ(bar.GetSteelIndex(), i + 1);
        // Rows count from 0, while the index and the place within the row count from 1. For i = 3
        // that gives index 4, row 1 and group number 2.
        EXPECT_EQ(bar.GetRowNo(), i / 2) << "rows in written order";
        EXPECT_EQ(bar.GetRowGroupNo(), i % 2 + 1);
        EXPECT_EQ(bar.GetOverHalf(), i < 2) << "the first row's first half";
        EXPECT_EQ(bar.GetSteelRadical(), "1");
        EXPECT_EQ(bar.GetSteelPicNum(), "0001");
        EXPECT_EQ(bar.GetSteelJoinType(), "绑扎");
        EXPECT_EQ(bar.GetCompSubClass(), "框架梁");
    }
    EXPECT_EQ(FConnect.FColumn, "框架梁") << "the beam's sub-class is the connection column";
}

TEST_F(GirderThroughBars, BottomBarsBreakAtSupportsByTheThroughRule)
{
    SetSpans({3000, 3000, 3000});
    Collective(3).SetDownSteel("2C25");
    FSettings.FTyped[{"下部通长筋遇支座做法", "KJL"}] = "遇支座断开";
    EXPECT_EQ(Bottom(), (Texts{"底筋 C25 1-1", "底筋 C25 2-2", "底筋 C25 3-3", "底筋 C25 1-1", "底筋 C25 2-2",
                               "底筋 C25 3-3"}));

    List()->ClearGenerated();
    FSettings.FTyped[{"下部通长筋遇支座做法", "KJL"}] = "钢筋连续长度大于钢筋搭接定尺长度时就近支座断开";
    // With spans of 3000 a bar holds 3000 after span 1, still below 5000, and 6000 after span 2,
    // which is over it. It therefore breaks at the support behind span 2, and span 3 starts anew.
    FConnect.FStockLength = "5000";
    EXPECT_EQ(Bottom(), (Texts{"底筋 C25 1-2", "底筋 C25 3-3", "底筋 C25 1-2", "底筋 C25 3-3"}));

    List()->ClearGenerated();
    FSettings.FTyped[{"下部通长筋遇支座做法", "KJL"}] = "遇支座连续通过";
    EXPECT_EQ(Bottom(), (Texts{"底筋 C25 1-3", "底筋 C25 1-3"}));
}

TEST_F(GirderThroughBars, TopBarsKeepNoRuleOfAnEarlierBottomBuild)
{
    SetSpans({3000, 3000});
    Collective(2);
    Span(1).SetErectionSteel("2C25");
    Span(2).SetErectionSteel("2C25");
    Span(1).SetDownSteel("2C22");
    Span(2).SetDownSteel("2C22");
    // The bottom build must come first: if its break rule were still in force for the top build,
    // the C25 bars would end as 1-1 and 2-2.
    FSettings.FTyped[{"下部原位标注钢筋做法", "KJL"}] = "遇支座断开";
    EXPECT_EQ(Bottom(), (Texts{"底筋 C22 1-1", "底筋 C22 2-2", "底筋 C22 1-1", "底筋 C22 2-2"}));
    List()->ClearGenerated();
    EXPECT_EQ(Top(), (Texts{"面筋 C25 1-2", "面筋 C25 1-2"}));
}

TEST_F(GirderThroughBars, UnanchoredSpanBottomBarsStayInTheirSpan)
{
    SetSpans({3000, 3000});
    Collective(2);
    // One bar of each pair is not anchored and ends within its span; the other finds its equal in
    // the next span and runs from 1 to 2. That makes three bars, not four.
    Span(1).SetDownSteel("2C25(-1)");
    Span(2).SetDownSteel("2C25(-1)");
    EXPECT_EQ(Bottom(), (Texts{"底筋 C25 1-1", "底筋 C25 1-2", "底筋 C25 2-2"}));
    // The unanchored bar enters no support and holds 0, while the continuous one holds 3.
    EXPECT_EQ(BarAt<TCaGirderCompBottomSteel>(0).GetIntoSupport(), 0);
    EXPECT_EQ(BarAt<TCaGirderCompBottomSteel>(1).GetIntoSupport(), 3);
}

TEST_F(GirderThroughBars, CantileverBarsCoveredByTheNeighboursReachAreDropped)
{
    SetSpans({1000, 6000});
    // Kind 1 makes the short first span a cantilever. Its own C22 keeps the collective C25 out,
    // which therefore starts at span 2.
    FGirder->FSpans[0].FKind = 1;
    Collective(2).SetTopSteel("2C25");
    Span(1).SetErectionSteel("2C22");
    Span(1).SetRightBearingSteel("4C20");
    // The neighbour's support bars reach 6000 / 8 = 750 into the 1000 cantilever, so they do not
    // cover it and its C22 bars stay.
    FSettings.FByCode["上部第一排非通长筋伸入跨内的长度"] = "ln/8";
    EXPECT_EQ(Top(), (Texts{"面筋 C25 2-2", "面筋 C25 2-2", "面筋 C22 1-1", "面筋 C22 1-1"}));
    EXPECT_TRUE(BarAt<TCaGirderCompTopSteel>(2).GetLapAtRight()) << "no equal support bar at its end";
    // The lap takes the diameter of the C20 support bars it meets, not that of the C22 bar itself.
    EXPECT_EQ(BarAt<TCaGirderCompTopSteel>(2).GetRightLapDiameter(), "20");

    List()->ClearGenerated();
    FSettings.FByCode["上部第一排非通长筋伸入跨内的长度"] = "ln/3";
    EXPECT_EQ(Top(), (Texts{"面筋 C25 2-2", "面筋 C25 2-2"})) << "6000 / 3 reaches over the 1000 cantilever";
}

TEST_F(GirderThroughBars, OtherKindsAndBeamsWithoutLabelsMakeNothing)
{
    SetSpans({6000});
    EXPECT_EQ(Top(), Texts{});
    EXPECT_FALSE(FBuilt) << "no labels";
    Collective(1).SetTopSteel("2C25");
    // The beam now has a label with steel, so the empty result is down to the bar kind alone.
    EXPECT_EQ(Build("架立筋", TCaGirderCompAuxiliarySteel::StaticClassInfo()), Texts{});
    EXPECT_FALSE(FBuilt);
}
