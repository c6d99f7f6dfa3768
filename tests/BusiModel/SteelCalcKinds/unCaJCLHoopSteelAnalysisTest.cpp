// The hoops of a foundation beam: the beam hoop check, and the hoops of every
// span laid out by its label's legs and shape with both spacings.
#include "BusiModel/SteelCalcKinds/unCaJCLHoopSteelAnalysis.h"

#include "BusiModel/SteelCalcKinds/unCaJCLCompHoopSteel.h"
#include "JCLNotationScene.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

namespace {

// BarClass is what the analyser is asked to make, but only bars that cast to TCaJCLCompHoopSteel
// are put into the texts.
class JCLHoops : public kvld::test::JCLNotationScene {
protected:
    // "hoop-number index grade+diameter span dense/normal" of every hoop.
    Texts Hoops(const kvld::TClassInfo& BarClass = TCaJCLCompHoopSteel::StaticClassInfo())
    {
        BuildJCL("箍筋", BarClass);
        Texts texts;
        for (int i = 0; i < List()->GetCount(); ++i)
            if (auto* hoop = dynamic_cast<TCaJCLCompHoopSteel*>(List()->Items(i)))
                texts.push_back(hoop->GetHoopSteelNo() + " " + std::to_string(hoop->GetSteelIndex()) + " "
                                + hoop->GetSteelLevel() + hoop->GetSteelDiameter() + " " + hoop->GetStartSpan() + "-"
                                + hoop->GetEndSpan() + " " + kvld::FloatToStr(hoop->GetSteelMin()) + "/"
                                + kvld::FloatToStr(hoop->GetSteelMax()));
        return texts;
    }
};

} // namespace

TEST_F(JCLHoops, ChecksAsBeamHoops)
{
    // A lower-case grade letter passes. The refused texts lack the legs in brackets or have a
    // dense spacing of 200 that is not below the normal 100.
    ExpectChecks("箍筋", {
        {"a10@100/200(4)", true, ""},
        {"A10@200", false, "箍筋信息格式输入有误，正确格式如A10@100/200(2)"},
        {"A10@200/100(2)", false, "箍筋加密间距应小于非加密间距，正确格式如A10@100/200(2)"},
    }, "基础梁", false, "基础工程");
}

TEST_F(JCLHoops, EverySpanTakesItsLabelsLegsOrTheCollectiveOnes)
{
    SetSpans({6000, 6000});
    TCaGirderLable& all = Collective(2);
    // Span 1 has no hoop text and falls back to this one. Four legs in shape 1 are laid out as an
    // outer hoop and an inner one numbered 2#, both with 100/200.
    all.SetHoopSteel("A10@100/200(4)");
    all.SetSteelLimbs("4");
    all.SetHoopShapeNo("1");
    // The span's own text wins over the collective one. Two legs need only the outer hoop, the
    // index starts again at 1, and the single spacing 150 serves as both dense and normal spacing.
    Span(2).SetHoopSteel("BF12@150(2)");
    Span(2).SetSteelLimbs("2");
    EXPECT_EQ(Hoops(), (Texts{"外侧箍筋(1#) 1 A10 1-1 100/200", "2# 2 A10 1-1 100/200",
                              "外侧箍筋(1#) 1 BF12 2-2 150/150"}));
    EXPECT_TRUE(FBuilt);
    EXPECT_EQ(FConnect.FColumn, "基础");
    // The inner hoop keeps the common code, and only its hoop number sets it apart from the outer
    // one.
    EXPECT_EQ(List()->Items(1)->GetCode(), "箍筋");
}

TEST_F(JCLHoops, OnlyFoundationBeamHoopBarsAreMade)
{
    SetSpans({6000});
    Collective(1).SetHoopSteel("A10@100/200(2)");
    Collective(1).SetSteelLimbs("2");
    // The notation itself is valid and would give a hoop for the right class, so the refusal comes
    // from the class alone. FBuilt adds what the texts cannot show, since they list one bar class
    // only.
    EXPECT_EQ(Hoops(TCaJCLAdditionalHoopSteel::StaticClassInfo()), Texts{});
    EXPECT_FALSE(FBuilt);
}
