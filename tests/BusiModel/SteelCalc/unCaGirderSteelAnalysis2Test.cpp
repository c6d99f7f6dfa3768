// The side bars of a beam: the check that reads a notation without a letter
// as structural bars, the definition items of both letters, and the side bars
// of a drawn beam continued over the supports by the side-bar rules.
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysis2.h"

#include "BusiModel/Steel/unCaSysSteelList.h"
#include "GirderNotationScene.h"

#include <gtest/gtest.h>

using kvld::test::GirderNotationScene;
using Texts = std::vector<std::string>;

namespace {

class GirderSideBars : public GirderNotationScene {
protected:
    // One build request for the torsion kind yields the structural bars too, so the tests below
    // read both letters from the same result.
    Texts Side() { return Build("侧面受扭筋", TCaGirderCompTorqueSteel::StaticClassInfo()); }
    // The code of the definition item the notation gives and its count.
    std::string DefinitionOf(const char* SubClass, const char* Text)
    {
        // A refused notation and a list without exactly one item both come back as "none", so
        // Items(0) is read only when it exists.
        auto items = kvld::MakeObject<TCaSysSteelList>();
        if (!ApplySteelNotation(kvld::SteelAnalysisList(), "梁", SubClass, items.get(), Text, "侧面纵筋")
            || items->GetCount() != 1)
            return "none";
        return items->Items(0)->GetCode() + " " + items->Items(0)->GetSteelRadical();
    }
};

} // namespace

TEST_F(GirderSideBars, ANotationWithoutLetterIsStructural)
{
    ExpectChecks("侧面纵筋", {
        {"N4A12", true, ""},
        {"4A12", true, ""},
        {"N0A12", false, "钢筋根数范围为(0,1000]，正确格式如N4A12或G4A12"},
        {"G4A13", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"G4X12", false, "侧面纵筋信息格式输入有误，正确格式如N4A12或G4A12"},
    }, "非框架梁");
    // The text is passed by reference and rewritten by the check: "4a12" is raised to upper case
    // and gets the G in front.
    std::string message;
    std::string text = "4a12";
    ASSERT_TRUE(CheckSteelNotation(kvld::SteelAnalysisList(), "梁", "框架梁", message, text, "侧面纵筋"));
    EXPECT_EQ(text, "G4A12");
}

TEST_F(GirderSideBars, FrameBeamDefinitionsKeepTorsionBarsApart)
{
    // The letter decides the item only for 框架梁; for 非框架梁 even N4A12 lands in the structural item.
    // The count is stored without its letter.
    EXPECT_EQ(DefinitionOf("框架梁", "N4A12"), "侧面受扭筋 4");
    EXPECT_EQ(DefinitionOf("框架梁", "G4A12"), "侧面构造筋 4");
    EXPECT_EQ(DefinitionOf("非框架梁", "N4A12"), "侧面构造筋 4");

    auto items = kvld::MakeObject<TCaSysSteelList>();
    TCaGirderSteelAnalysis2 analysis;
    ASSERT_TRUE(analysis.ApplyToSteelList("侧面纵筋", "G6B14", items.get()));
    const TCaSysSteel& item = *items->Items(0);
    EXPECT_EQ(item.GetSteelLevel(), "B");
    EXPECT_EQ(item.GetSteelDiameter(), "14");
    EXPECT_EQ(item.GetSteelPicNum(), "8002") << "the new item's own picture stays";
    EXPECT_EQ(item.GetSteelFormula(), "[构件!梁长]*1000-[bhc]-[bhc]+30*[d]");
}

TEST_F(GirderSideBars, SpanNotationsOfTheOtherLetterInterruptTheCollectiveBars)
{
    // The continuity rule lets bars pass every support, so the gap at span 2 comes from the letter
    // N alone. Each notation has two bars, hence every text appears twice, and item 4 is the first
    // torsion bar behind four structural ones.
    SetSpans({6000, 6000, 6000});
    Collective(3).SetSideSteel("G2A12");
    Span(2).SetSideSteel("N2A12");
    FSettings.FTyped[{"梁侧面通长筋遇支座做法", "KJL"}] = "遇支座连续通过";
    EXPECT_EQ(Side(), (Texts{"侧面构造筋 A12 1-1", "侧面构造筋 A12 3-3", "侧面构造筋 A12 1-1", "侧面构造筋 A12 3-3",
                             "侧面受扭筋 A12 2-2", "侧面受扭筋 A12 2-2"}));
    EXPECT_TRUE(FBuilt);
    EXPECT_NE(dynamic_cast<TCaGirderCompTorqueSteel*>(List()->Items(4)), nullptr);
    EXPECT_EQ(BarAt<TCaGirderCompStructSteel>(0).GetSteelPicNum(), "2002");

    List()->ClearGenerated();
    // Letter, count, grade and diameter now equal the collective notation, so span 2 no longer
    // splits the run.
    Span(2).SetSideSteel("G2A12");
    EXPECT_EQ(Side(), (Texts{"侧面构造筋 A12 1-3", "侧面构造筋 A12 1-3"})) << "equal bars run on";
}

TEST_F(GirderSideBars, BreakingAtSupportsMakesOneBarPerSpan)
{
    SetSpans({6000, 6000});
    Collective(2).SetSideSteel("G2A12");
    // Two bars times two spans make four, listed bar by bar and not span by span.
    FSettings.FTyped[{"梁侧面通长筋遇支座做法", "KJL"}] = "遇支座断开";
    EXPECT_EQ(Side(), (Texts{"侧面构造筋 A12 1-1", "侧面构造筋 A12 2-2", "侧面构造筋 A12 1-1", "侧面构造筋 A12 2-2"}));
    // This analyser builds side bars alone and answers false for the top bar kind.
    EXPECT_FALSE(TCaGirderSteelAnalysis2().CreateCompSteels(FGirder.get(), "面筋", TCaGirderCompTopSteel::StaticClassInfo(),
                                                            List(), {}));
}
