// The side bars of a foundation beam: the check with its implied "G", and the
// bars of the labels carried over the supports by the foundation beam's rules.
#include "BusiModel/SteelCalcKinds/unCaJCLSideSteelAnalysis.h"

#include "JCLNotationScene.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

namespace {

class JCLSideBars : public kvld::test::JCLNotationScene {
protected:
    // Spans of 6000 with supports of 500 on both sides; the collective label.
    TCaGirderLable& SetSupportedSpans(int Count)
    {
        FGirder->FSpans.assign(static_cast<std::size_t>(Count), {6000, 0, 500, 500});
        FGirder->FChildren = Count;
        return Collective(Count);
    }
    // "code index grade+diameter first-last joint" of every side bar.
    Texts SideBars(std::string_view Kind = "侧面构造筋")
    {
        BuildJCL(Kind, TCaJCLCompStructSteel::StaticClassInfo());
        Texts texts;
        for (int i = 0; i < List()->GetCount(); ++i)
            if (auto* bar = dynamic_cast<TCaJCLCompBaseMiddleSteel*>(List()->Items(i)))
                texts.push_back(bar->GetCode() + " " + std::to_string(bar->GetSteelIndex()) + " "
                                + bar->GetSteelLevel() + bar->GetSteelDiameter() + " " + bar->GetStartSpan() + "-"
                                + bar->GetEndSpan() + " " + bar->GetSteelJoinType());
        return texts;
    }
};

} // namespace

TEST_F(JCLSideBars, ChecksWithTheStructuralLetterImplied)
{
    ExpectChecks("侧面纵筋", {
        {"4A12", true, ""},
        {"n4a12", true, ""},
        {"G1001A12", false, "钢筋根数范围为(0,1000]，正确格式如N4A12或G4A12"},
        {"G4A13", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"X4A12", false, "侧面纵筋信息格式输入有误，正确格式如N4A12或G4A12"},
    }, "基础梁", false, "基础工程");
}

TEST_F(JCLSideBars, CollectiveBarsBreakWhereTheStockLengthIsCovered)
{
    TCaGirderLable& all = SetSupportedSpans(3);
    FSettings.FTyped[{"侧面通长筋遇支座做法", "JCZL"}] = "钢筋连续长度大于钢筋搭接定尺长度时就近支座断开";
    FConnect.FStockLength = "9000";
    all.SetSideSteel("G2C12");
    // Into span 2: 6000 + 500 + 500 is short of the stock length; into span 3: 13500 is not.
    EXPECT_EQ(SideBars(), (Texts{"侧面构造筋 1 C12 1-2 绑扎", "侧面构造筋 1 C12 3-3 绑扎", "侧面构造筋 2 C12 1-2 绑扎",
                                 "侧面构造筋 2 C12 3-3 绑扎"}));
    EXPECT_FALSE(FBuilt) << "the other analysers are asked too";
    EXPECT_EQ(FConnect.FColumn, "基础");
}

TEST_F(JCLSideBars, InSituBarsFollowTheirRuleAndLetter)
{
    FGirder->FBeamKind = "基础次梁";
    SetSupportedSpans(2);
    FSettings.FTyped[{"侧面原位标注筋做法", "JCCL"}] = "遇支座连续通过";
    Span(1).SetSideSteel("N2C14");
    Span(2).SetSideSteel("N2C14");
    EXPECT_EQ(SideBars("侧面受扭筋"), (Texts{"侧面受扭筋 1 C14 1-2 绑扎", "侧面受扭筋 2 C14 1-2 绑扎"}));
    EXPECT_NE(dynamic_cast<TCaJCLCompTorqueSteel*>(List()->Items(0)), nullptr);

    List()->Clear();
    FSettings.FTyped[{"侧面原位标注筋做法", "JCCL"}] = "遇支座断开";
    EXPECT_EQ(SideBars("侧面受扭筋"), (Texts{"侧面受扭筋 1 C14 1-1 绑扎", "侧面受扭筋 2 C14 1-1 绑扎",
                                             "侧面受扭筋 1 C14 2-2 绑扎", "侧面受扭筋 2 C14 2-2 绑扎"}));
    List()->Clear();
    EXPECT_EQ(SideBars("侧面纵筋"), Texts{}) << "only the two side kinds";
}
