// The hoops of a beam: the check of their notation and the hoops of a drawn
// beam, laid out by the legs and the hoop shape of the span's label.
#include "BusiModel/SteelCalc/unCaGirderHoopSteelAnalysis.h"

#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "GirderNotationScene.h"

#include <gtest/gtest.h>

using kvld::test::GirderNotationScene;
using Texts = std::vector<std::string>;

namespace {

// Builds the hoops of a drawn beam from its span labels and gives them back as short texts for
// comparison.
class GirderHoops : public GirderNotationScene {
protected:
    // "hoop number index dense/normal span" of every hoop.
    Texts Hoops()
    {
        // Each call builds into the same list, so a test that calls this twice has to clear the
        // generated bars in between.
        Build("箍筋", TCaGirderCompHoopSteel::StaticClassInfo());
        Texts texts;
        // Bars of other classes in the list are passed over.
        for (int i = 0; i < List()->GetCount(); ++i)
            if (auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(List()->Items(i)))
                texts.push_back(hoop->GetHoopSteelNo() + " " + std::to_string(hoop->GetSteelIndex()) + " "
                                + hoop->GetSteelLevel() + hoop->GetSteelDiameter() + "@"
                                + kvld::FloatToStr(hoop->GetSteelMin()) + "/" + kvld::FloatToStr(hoop->GetSteelMax())
                                + " " + hoop->GetStartSpanID() + "-" + hoop->GetEndSpanID());
        return texts;
    }
};

} // namespace

TEST_F(GirderHoops, ChecksSpacingsDiameterAndLegs)
{
    // Each row holds a notation, whether it is accepted and the message expected. Leg counts 0 and
    // 11 lie just outside the range up to 10, and a dense spacing of 200 is not below a normal one
    // of 100. A single spacing has nothing to be compared with and passes.
    ExpectChecks("箍筋", {
        {"A10@100/200(2)", true, ""},
        {"A10@200(2)", true, ""},
        {"A10@200/100(2)", false, "箍筋加密间距应小于非加密间距，正确格式如A10@100/200(2)"},
        {"A10@100/200(0)", false, "箍筋肢数范围为(0,10]，正确格式如A10@100/200(2)"},
        {"A10@100/200(11)", false, "箍筋肢数范围为(0,10]，正确格式如A10@100/200(2)"},
        {"A10@0/200(2)", false, "箍筋加密区间距范围为(0,5000]，正确格式如A10@100/200(2)"},
        {"A10@100/6000(2)", false, "箍筋非加密区间距范围为(0,5000]，正确格式如A10@100/200(2)"},
        {"A11@100/200(2)", false, "箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"A10@100/200", false, "箍筋信息格式输入有误，正确格式如A10@100/200(2)"},
    });
}

TEST_F(GirderHoops, SpansTakeTheCollectiveHoopsWithTheirOwnLegs)
{
    SetSpans({6000, 6000});
    TCaGirderLable& all = Collective(2);
    all.SetHoopSteel("A10@100/200(2)");
    all.SetSteelLimbs("2");
    // The legs stand in a field of their own besides the bracket in the hoop text, and the two are
    // set alike here.
    Span(2).SetSteelLimbs("3");
    Span(2).SetHoopSteel("C8@150(3)");
    // Span 1 has no hoops of its own and takes the collective A10. Span 2 uses its own text: three
    // legs give an outer hoop and a single leg, numbered 1 and 2, and the one spacing of 150 fills
    // both minimum and maximum.
    EXPECT_EQ(Hoops(), (Texts{"外侧箍筋(1#) 1 A10@100/200 1-1", "外侧箍筋(1#) 1 C8@150/150 2-2",
                              "单肢箍(2#) 2 C8@150/150 2-2"}));
    EXPECT_TRUE(FBuilt);
}

TEST_F(GirderHoops, WithoutAnOuterHoopNumberingStartsAtOne)
{
    SetSpans({6000});
    TCaGirderLable& all = Collective(1);
    all.SetHoopSteel("A10@100/200(4)");
    all.SetSteelLimbs("4");
    // Picks another arrangement for four legs, one without an outer hoop.
    all.SetHoopShapeNo("2");
    const Texts hoops = Hoops();
    // Stops the test before the two texts are indexed.
    ASSERT_EQ(hoops.size(), 2U);
    // Takes the one character after the first blank, which is the hoop's index in the text built
    // by Hoops.
    EXPECT_EQ(hoops[0].substr(hoops[0].find(' ') + 1, 1), "1");
    EXPECT_EQ(hoops[1].substr(hoops[1].find(' ') + 1, 1), "2");

    // A span whose hoop text does not match gets none.
    List()->ClearGenerated();
    // The legs in brackets are missing. The hoops built before were cleared first, so an empty
    // result can come only from this text.
    all.SetHoopSteel("A10@100");
    EXPECT_TRUE(Hoops().empty());
    EXPECT_FALSE(FBuilt);
}
