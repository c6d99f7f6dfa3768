// The ties of a foundation beam: one tie bar for every span with side bars,
// its spacings from the tie or from twice the hoop's normal spacing.
#include "BusiModel/SteelCalcKinds/unCaJCLStretchSteelAnalysis.h"

#include "BusiModel/SteelCalcKinds/unCaJCLCompHoopSteel.h"
#include "JCLNotationScene.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

namespace {

class JCLTies : public kvld::test::JCLNotationScene {
protected:
    // "code grade+diameter span dense/normal index" of every tie.
    Texts Ties()
    {
        BuildJCL("拉筋", TCaJCLCompStretchSteel::StaticClassInfo());
        Texts texts;
        for (int i = 0; i < List()->GetCount(); ++i)
            if (auto* tie = dynamic_cast<TCaJCLCompStretchSteel*>(List()->Items(i)))
                texts.push_back(tie->GetCode() + " " + tie->GetSteelLevel() + tie->GetSteelDiameter() + " "
                                + tie->GetStartSpan() + "-" + tie->GetEndSpan() + " "
                                + kvld::FloatToStr(tie->GetSteelMin()) + "/" + kvld::FloatToStr(tie->GetSteelMax())
                                + " " + std::to_string(tie->GetSteelIndex()));
        return texts;
    }
};

} // namespace

TEST_F(JCLTies, EverySpanWithSideBarsGetsOneTie)
{
    SetSpans({6000, 6000});
    TCaGirderLable& all = Collective(2);
    all.SetSideSteel("G4C12");
    all.SetStretchSteel("A8@200/400");
    EXPECT_EQ(Ties(), (Texts{"拉筋 A8 1-1 200/400 1", "拉筋 A8 2-2 200/400 1"}));
    EXPECT_TRUE(FBuilt);
    EXPECT_EQ(FConnect.FColumn, "基础");
    const auto& tie = dynamic_cast<TCaJCLCompStretchSteel&>(*List()->Items(0));
    EXPECT_EQ(tie.GetSteelPicNum(), "0201");
    EXPECT_EQ(tie.GetHoopSteelNo(), "单肢箍(1#)");
}

TEST_F(JCLTies, SpacingsFromTheHoopAndSpansLeftOut)
{
    SetSpans({6000, 6000, 6000});
    TCaGirderLable& all = Collective(3);
    all.SetStretchSteel("A6");
    Span(1).SetSideSteel("G4C12");
    Span(1).SetHoopSteel("A10@100/200(4)");
    Span(2).SetSideSteel("G4C12");
    Span(2).SetHoopSteel("A10@150(4)");
    Span(3).SetStretchSteel("CF8@200");
    // The third span has no side bars: no tie although one is written.
    EXPECT_EQ(Ties(), (Texts{"拉筋 A6 1-1 400/400 1", "拉筋 A6 2-2 300/300 1"}));

    // Without a hoop text the span gets none, and the answer follows the later spans.
    List()->ClearGenerated();
    Span(2).SetHoopSteel("");
    Span(3).SetSideSteel("G4C12");
    EXPECT_EQ(Ties(), (Texts{"拉筋 A6 1-1 400/400 1", "拉筋 CF8 3-3 200/200 1"}));
    EXPECT_TRUE(FBuilt);
}

TEST_F(JCLTies, OnlyTheFoundationTieClassIsBuilt)
{
    SetSpans({6000});
    TCaGirderLable& all = Collective(1);
    all.SetSideSteel("G4C12");
    all.SetStretchSteel("A8@200");
    TCaJCLStretchSteelAnalysis analysis;
    EXPECT_FALSE(analysis.CreateCompSteels(FGirder.get(), "拉筋", TCaJCLCompHoopSteel::StaticClassInfo(), List(), {}));
    EXPECT_FALSE(analysis.CreateCompSteels(FGirder.get(), "箍筋", TCaJCLCompStretchSteel::StaticClassInfo(), List(), {}));
    EXPECT_EQ(List()->GetCount(), 0);
}
