// The U-shaped edge bars of a foundation beam: which end spans get them, the
// formula of the end's node, and bars by count or spread over the width.
#include "BusiModel/SteelCalcKinds/unCaJCLUStructSteelAnalysis.h"

#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHangSteel.h"
#include "JCLNotationScene.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

namespace {

class JCLEdgeBars : public kvld::test::JCLNotationScene {
protected:
    void SetUp() override
    {
        JCLNotationScene::SetUp();
        FConnect.FNodes = FNodes.get();
    }
    void SetNode(const char* Node, const char* DispName)
    {
        FNodes->AddNode({Node, "", DispName, DispName, "", "", "否", "否", "", "T"});
    }
    // Spans with their support kinds, and the labels for them.
    void SetSpanKinds(std::initializer_list<int> Kinds)
    {
        FGirder->FSpans.clear();
        for (int kind : Kinds)
            FGirder->FSpans.push_back({6000, kind});
        FGirder->FChildren = static_cast<int>(Kinds.size());
        Collective(static_cast<int>(Kinds.size()));
    }
    // "grade+diameter span index joint" of every edge bar.
    Texts EdgeBars()
    {
        BuildJCL("U形构造封边筋", TCaJCLCompUStructSteel::StaticClassInfo());
        Texts texts;
        for (int i = 0; i < List()->GetCount(); ++i)
            if (auto* bar = dynamic_cast<TCaJCLCompUStructSteel*>(List()->Items(i)))
                texts.push_back(bar->GetSteelLevel() + bar->GetSteelDiameter() + " " + bar->GetStartSpan() + "-"
                                + bar->GetEndSpan() + " " + std::to_string(bar->GetSteelIndex()) + " "
                                + bar->GetSteelJoinType());
        return texts;
    }

    std::unique_ptr<TCaNodeSettingList> FNodes = kvld::MakeObject<TCaNodeSettingList>();
};

} // namespace

TEST_F(JCLEdgeBars, TheNodeChoosesTheFormula)
{
    EXPECT_EQ(TCaJCLUStructSteelAnalysis::FormulaOfNode("节点2"),
              "[构件!基础梁高]-[构件!保护层]-[构件!保护层]+_MAX(15*[单筋!d],200)+_MAX(15*[单筋!d],200)");
    EXPECT_EQ(TCaJCLUStructSteelAnalysis::FormulaOfNode("节点4"),
              "[构件!基础梁高]-[构件!保护层]-[构件!保护层]+15*[单筋!d]+15*[单筋!d]");
    EXPECT_EQ(TCaJCLUStructSteelAnalysis::FormulaOfNode("节点1"), "");
}

TEST_F(JCLEdgeBars, BarsByCountAtBothUnsupportedEnds)
{
    SetNode("基础主梁端部外伸构造", "节点4");
    FSettings.FTyped[{"U形构造封边筋", "JCZL"}] = "2C12+1BF14";
    SetSpanKinds({1, 0, 2});
    // Bars by count keep the bar's own joint kind.
    const std::string own = TCaJCLCompUStructSteel().GetSteelJoinType();
    EXPECT_EQ(EdgeBars(), (Texts{"C12 1-1 1 " + own, "C12 1-1 2 " + own, "BF14 1-1 1 " + own, "C12 3-3 1 " + own,
                                 "C12 3-3 2 " + own, "BF14 3-3 1 " + own}));
    EXPECT_FALSE(FBuilt);
    EXPECT_EQ(List()->Items(0)->GetSteelFormula(), TCaJCLUStructSteelAnalysis::FormulaOfNode("节点4"));
    EXPECT_EQ(List()->Items(0)->GetCode(), "U形构造封边筋");
}

TEST_F(JCLEdgeBars, BarsSpreadOverTheWidthAtASpacing)
{
    // A secondary beam reads its own node and setting; 600 wide with cover 40: Ceil(520/200) + 1 bars.
    FGirder->FBeamKind = "基础次梁";
    FGirder->FBeamWidth = 600;
    FGirder->FCover = 40;
    SetNode("基础次梁端部外伸构造", "节点2");
    FSettings.FTyped[{"U形构造封边筋", "JCCL"}] = "BF12@200";
    SetSpanKinds({2});
    EXPECT_EQ(EdgeBars(), (Texts{"BF12 1-1 1 绑扎", "BF12 1-1 2 绑扎", "BF12 1-1 3 绑扎", "BF12 1-1 4 绑扎"}))
        << "a single span with an unsupported end gets its bars once";
}

TEST_F(JCLEdgeBars, NoBarsWithoutAnOverhangANodeOrForPileCapBeams)
{
    FSettings.FTyped[{"U形构造封边筋", "JCZL"}] = "2C12";
    SetSpanKinds({0, 0});
    EXPECT_EQ(EdgeBars(), Texts{}) << "both ends supported";
    FGirder->FSpans[0].FKind = 1;
    EXPECT_EQ(EdgeBars(), Texts{}) << "no node setting";
    SetNode("基础主梁端部外伸构造", "节点1");
    EXPECT_EQ(EdgeBars(), Texts{}) << "a node without edge bars";
    FGirder->FBeamKind = "承台梁";
    EXPECT_EQ(EdgeBars(), Texts{});
}
