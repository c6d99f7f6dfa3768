// The ties of a beam: the check of their notation, the tie item of a
// definition, and one tie bar per span with side bars of a drawn beam.
#include "BusiModel/SteelCalc/unCaGirderStretchSteelAnalysis.h"

#include "BusiModel/Steel/unCaSysSteelList.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "GirderNotationScene.h"

#include <gtest/gtest.h>

using kvld::test::GirderNotationScene;
using Texts = std::vector<std::string>;

namespace {

class GirderTies : public GirderNotationScene {
protected:
    Texts Ties() { return Build("拉筋", TCaGirderCompStretchSteel::StaticClassInfo()); }
    TCaGirderCompStretchSteel& Tie(int Index) { return BarAt<TCaGirderCompStretchSteel>(Index); }
};

} // namespace

TEST_F(GirderTies, ChecksDiameterAndSpacings)
{
    // Each row gives a notation, the expected verdict and the exact message. The spacing range is
    // probed just outside both ends, with 0 and 5001. In a pair the first spacing is the dense
    // one: 400/200 fails, while the equal pair 200/200 passes.
    ExpectChecks("拉筋", {
        {"A6", true, ""},
        {"A6@300", true, ""},
        {"A8@200/200", true, ""},
        {"CF8@200/400", true, ""},
        {"A8@400/200", false, "拉筋加密间距应小于非加密间距，正确格式如A8@200/400"},
        {"A6@0", false, "拉筋间距范围为(0,5000]，正确格式如A6或A6@300"},
        {"A6@5001", false, "拉筋间距范围为(0,5000]，正确格式如A6或A6@300"},
        {"A21", false, "拉筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"A6@", false, "拉筋信息格式输入有误，正确格式如A6或A6@300"},
    });
}

TEST_F(GirderTies, TheDefinitionTieFollowsTheHoopItem)
{
    auto items = kvld::MakeObject<TCaSysSteelList>();
    TCaGirderStretchSteelAnalysis analysis;
    EXPECT_FALSE(analysis.ApplyToSteelList("拉筋", "A6", items.get())) << "no side bars nor hoops yet";
    // The refused call above ran on an empty list. The side-bar and hoop items must both be there
    // before the next call, which reads its spacings from the hoop item.
    items->AddSteel("侧面构造筋", "侧面构造筋", soSystem);
    TCaBaseSteel* hoop = items->EntryAt(items->AddSteel("箍筋", "箍筋", soSystem));
    hoop->SetSteelMin(100);
    hoop->SetSteelMax(200);
    ASSERT_TRUE(analysis.ApplyToSteelList("拉筋", "A6", items.get()));
    TCaBaseSteel* tie = items->FindSteelByCode("拉筋");
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(tie->GetSteelLevel(), "A");
    EXPECT_EQ(tie->GetSteelDiameter(), "6");
    // Both spacings are twice the hoop's: 100 becomes 200 and 200 becomes 400.
    EXPECT_EQ(tie->GetSteelMin(), 200);
    EXPECT_EQ(tie->GetSteelMax(), 400);
    EXPECT_EQ(tie->GetSteelBelong(), "箍筋");
    const TCaSteelParam* count = tie->GetSteelParamList().FindParamByCode("Radical");
    ASSERT_NE(count, nullptr);
    // The two spacings stand in the count as plain numbers. With a 梁长 of 6 the expression gives 30
    // + 30 = 60.
    EXPECT_EQ(count->GetParamExpr(), "[构件!梁长]*1000/200+[构件!梁长]*1000*2/400");
    EXPECT_EQ(tie->GetSteelFormula(), "[构件!梁长]*1000-[构件!保护层厚度]");
}

TEST_F(GirderTies, OneTiePerSpanWithSideBars)
{
    SetSpans({6000, 6000, 6000});
    TCaGirderLable& all = Collective(3);
    // Only the collective label holds the tie text, so a span's tie must take it from there. Span
    // 2 has no side bars and is passed over.
    all.SetStretchSteel("A6@200/400");
    Span(1).SetSideSteel("G4A12");
    Span(3).SetSideSteel("G4A12");
    EXPECT_EQ(Ties(), (Texts{"拉筋 A6 1-1", "拉筋 A6 3-3"}));
    const TCaGirderCompStretchSteel& tie = Tie(0);
    EXPECT_EQ(tie.GetSteelMin(), 200);
    EXPECT_EQ(tie.GetSteelMax(), 400);
    EXPECT_EQ(tie.GetSteelPicNum(), "0201");
    EXPECT_EQ(tie.GetHoopSteelNo(), "单肢箍(1#)");
    EXPECT_EQ(tie.GetOwnerLimbs(), "1");

    // Side bars on the collective label reach every span.
    List()->ClearGenerated();
    // The list was cleared first, so the 3 counted next are the ties of this second build alone.
    all.SetSideSteel("G4A12");
    EXPECT_EQ(Ties().size(), 3U);
}

TEST_F(GirderTies, ATieWithoutSpacingsTakesTwiceTheHoopSpacing)
{
    SetSpans({6000, 6000});
    TCaGirderLable& all = Collective(2);
    all.SetSideSteel("G4A12");
    all.SetStretchSteel("A6");
    Span(1).SetHoopSteel("A10@100/200(2)");
    // The second span has no hoop text at all and gets no tie.
    EXPECT_EQ(Ties(), (Texts{"拉筋 A6 1-1"}));
    // With no spacing in the tie text, both values come from the hoop's second spacing: 2 * 200 =
    // 400. The dense 100 plays no part, unlike in the definition's tie above.
    EXPECT_EQ(Tie(0).GetSteelMin(), 400);
    EXPECT_EQ(Tie(0).GetSteelMax(), 400);
}

TEST(GirderTieTexts, GradeLettersAndSpacings)
{
    EXPECT_EQ(TCaGirderSteelAnalysis3::GetGradeLetters("CF8"), "CF");
    EXPECT_EQ(TCaGirderSteelAnalysis3::GetGradeLetters("A8"), "A");
    EXPECT_EQ(TCaGirderSteelAnalysis3::GetGradeLetters("F8"), "");
    std::string normal;
    std::string dense;
    // The outputs come back normal first and dense second, so the checks join them in reverse to
    // read like the notation. A single spacing fills both.
    EXPECT_TRUE(TCaGirderSteelAnalysis3::GetSpacings("A10@100/200(2)", normal, dense));
    EXPECT_EQ(dense + "/" + normal, "100/200");
    EXPECT_TRUE(TCaGirderSteelAnalysis3::GetSpacings("A10@150", normal, dense));
    EXPECT_EQ(dense + "/" + normal, "150/150");
    // The limb count in brackets is accepted after the spacing but not before the @.
    EXPECT_FALSE(TCaGirderSteelAnalysis3::GetSpacings("A10(2)@150", normal, dense));
}
