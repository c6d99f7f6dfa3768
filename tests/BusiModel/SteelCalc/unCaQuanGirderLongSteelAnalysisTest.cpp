// The long bars of ring beams, lintels and copings: the group checks, the
// bars made of the component's top, bottom and side notations, and the
// definition items of one and of two groups.
#include "BusiModel/SteelCalc/unCaQuanGirderLongSteelAnalysis.h"

#include "BusiModel/Steel/unCaGirderCompSteelData.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSysSteelList.h"
#include "FakeCalcSettings.h"
#include "RingBeamNotationScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Texts = std::vector<std::string>;

namespace {

class RingBeamLongNotations : public kvld::test::RingBeamNotationScene {
protected:
    // Clears the list first, so each result shows only the bars of its own call, and keeps the
    // analysers' answer in FMade for the test to check.
    Texts MakeBars(std::string_view Kind)
    {
        List()->Clear();
        // The ring beam class is passed for every component. Lintels and copings still get bars of
        // their own classes, so the analyser, not this argument, settles the class made.
        FMade = Make(Kind, TCaBaseRingBeamCompSteel::StaticClassInfo());
        return LongBars();
    }
    bool FMade = false;
};

constexpr const char* kRing = "TCaBaseRingBeamCompSteel";

// Joins the class name to the rest of an expected line. The rest is the code, the position, the
// count, and the level with the diameter: "上部通长筋 3 2 C20" is one item of two C20 bars at position
// 3.
std::string Bar(std::string_view Class, std::string_view Rest) { return std::string(Class) + " " + std::string(Rest); }

} // namespace

TEST_F(RingBeamLongNotations, GroupNotationsAreCheckedForCountAndDiameter)
{
    // Through bars may be written in one or more groups, each with its own count. A22 without a
    // count is a format error, and 40000 lies above the limit of 30000.
    ExpectChecks("通长筋", {
        {"4a22", true, ""},
        {"2B25+2B22", true, ""},
        {"2B25+2B22+2B20", true, ""},
        {"4C20/2C22", true, ""},
        {"4C20+2C22 4/2", true, ""},
        {"4A7", false, "钢筋直径不合法，正确的钢筋直径请查看钢筋比重表"},
        {"40000A22", false, "钢筋根数不合法，钢筋根数为[1, 30000]之间的整数"},
        {"A22", false, "钢筋输入格式有误，正确格式如：4A22或2B25+2B22"},
    }, "圈梁");
    // Side bars take a single group: 2A12+2A14 would pass as through bars but is a format error
    // here, as it is for the L形斜加筋 below.
    ExpectChecks("侧面纵筋", {
        {"4A12", true, ""},
        {"4A7", false, "钢筋直径不合法，正确的钢筋直径请查看钢筋比重表"},
        {"2A12+2A14", false, "钢筋输入格式有误，正确格式如：4A22"},
    }, "过梁");
    ExpectChecks("L形斜加筋", {
        {"2C12", true, ""},
        {"2C12+2C14", false, "钢筋输入格式有误，正确格式如：4A22"},
    }, "圈梁");
    ExpectChecks("通长筋", {{"3C20+2C16", true, ""}, {"C20", false, "钢筋输入格式有误，正确格式如：4A22或2B25+2B22"}},
                 "压顶", false, "零星构件");
    // A group whose count is no number fails the parse with the count message.
    ExpectChecks("通长筋", {{"xC20", false, "钢筋根数不合法，钢筋根数为[1, 30000]之间的整数"}}, "圈梁", true);
}

TEST_F(RingBeamLongNotations, RingBeamTopBarsTakeEdgeAndMiddlePositions)
{
    SetSteelParams({{"上部通长筋", "3C20"}, {"下部通长筋", "1C20"}});
    // The first two bars take the edge positions 1 and 2, and the third goes to the middle,
    // position 3.
    EXPECT_EQ(MakeBars("面筋"), (Texts{Bar(kRing, "上部通长筋 1 1 C20"), Bar(kRing, "上部通长筋 2 1 C20"),
                                       Bar(kRing, "上部通长筋 3 1 C20")}));
    EXPECT_TRUE(FMade);
    // A single bar does not start at 1: it gets position 2.
    EXPECT_EQ(MakeBars("底筋"), (Texts{Bar(kRing, "下部通长筋 2 1 C20")}));

    SetSteelParams({{"上部通长筋", "4C20"}});
    // Middle bars of one group are merged. Of 4C20 two bars stand at the edges as items of one,
    // and the other two form one item with a count of 2.
    EXPECT_EQ(MakeBars("面筋"), (Texts{Bar(kRing, "上部通长筋 1 1 C20"), Bar(kRing, "上部通长筋 2 1 C20"),
                                       Bar(kRing, "上部通长筋 3 2 C20")}));
    SetSteelParams({{"上部通长筋", "2C20+2C18+2C16"}});
    // The first group fills both edges, so each later group goes wholly to the middle as an item
    // of its own: 2C18 and 2C16 both stand at position 3.
    EXPECT_EQ(MakeBars("面筋"), (Texts{Bar(kRing, "上部通长筋 1 1 C20"), Bar(kRing, "上部通长筋 2 1 C20"),
                                       Bar(kRing, "上部通长筋 3 2 C18"), Bar(kRing, "上部通长筋 3 2 C16")}));
    auto& bar = BarAt<TCaBaseRingBeamCompSteel>(0);
    EXPECT_EQ(bar.GetCompSteelType(), "面筋");
    EXPECT_EQ(bar.GetSteelJoinType(), "绑扎");
    EXPECT_EQ(FConnect.FColumn, "圈梁");
}

TEST_F(RingBeamLongNotations, LintelsAndCopingsMakeOneItemPerGroup)
{
    SetKind("梁", "过梁");
    SetSteelParams({{"上部通长筋", "3C20"}, {"下部通长筋", "2C20+2C18"}, {"侧面纵筋", "4A12"}});
    // A lintel does not spread its bars over edges and middle: 3C20 stays one item with a count of
    // 3 at position 3, and two groups make two such items. Side bars have position 0.
    EXPECT_EQ(MakeBars("面筋"), (Texts{Bar("TCaGuoGirderCompSteel", "上部通长筋 3 3 C20")}));
    EXPECT_EQ(MakeBars("底筋"), (Texts{Bar("TCaGuoGirderCompSteel", "下部通长筋 3 2 C20"),
                                       Bar("TCaGuoGirderCompSteel", "下部通长筋 3 2 C18")}));
    EXPECT_EQ(MakeBars("侧面纵筋"), (Texts{Bar("TCaGuoGirderCompSteel", "侧面纵筋 0 4 A12")}));
    EXPECT_EQ(FConnect.FColumn, "过梁");

    // Only the kind changes; the parameters set for the lintel stay, so the coping reads the same
    // 3C20. Its top bars have position 0.
    SetKind("零星构件", "压顶");
    EXPECT_EQ(MakeBars("面筋"), (Texts{Bar("TCaBaseWallCapCompSteel", "上部通长筋 0 3 C20")}));
    EXPECT_EQ(FConnect.FColumn, "压顶");
}

TEST_F(RingBeamLongNotations, SideBarsAndNotationsThatDoNotParse)
{
    SetSteelParams({{"侧面纵筋", "4A12"}, {"上部通长筋", "4C?"}});
    EXPECT_EQ(MakeBars("侧面纵筋"), (Texts{Bar(kRing, "侧面纵筋 0 4 A12")}));
    EXPECT_TRUE(FMade);
    EXPECT_EQ(BarAt<TCaBaseRingBeamCompSteel>(0).GetCompSteelType(), "侧面纵筋");
    // The parameter is present but 4C? cannot be read, so no bar is made and the answer is false.
    EXPECT_EQ(MakeBars("面筋"), Texts{});
    EXPECT_FALSE(FMade);
    EXPECT_EQ(MakeBars("底筋"), Texts{}) << "no bottom bars written";
    EXPECT_FALSE(FMade);
    // Ties are not a long-bar kind, so nothing is added to the list.
    EXPECT_EQ(MakeBars("拉筋"), Texts{});
}

TEST(RingBeamDefinitionNotations, OneGroupTakesTheSideBarAnchorage)
{
    // This test has no fixture, so it registers the analysers and installs the settings itself
    // before the notation is applied.
    RegisterQuanGirderSteelAnalysisClasses();
    kvld::test::TFakeCalcSettings settings;
    settings.Values["圈梁侧面纵筋的锚固长度"] = "35*[d]";
    auto items = kvld::MakeObject<TCaSysSteelList>();
    ASSERT_TRUE(ApplySteelNotation(kvld::SteelAnalysisList(), "梁", "圈梁", items.get(), "4A22", "上部通长筋"))
;
    // Must hold before the item is read below; a single group gives a single item carrying the
    // whole count of 4.
    ASSERT_EQ(items->GetCount(), 1);
    const TCaSysSteel& item = *items->Items(0);
    EXPECT_EQ(item.GetCode(), "上部通长筋");
    EXPECT_EQ(item.GetSteelRadical(), "4");
    EXPECT_EQ(item.GetSteelLevel() + item.GetSteelDiameter(), "A22");
    EXPECT_EQ(item.GetSteelPicNum(), "2002");
    // The end of the formula is the text of the anchorage setting, put in unevaluated; the item
    // also keeps it as its parameter Anchor. A change of the setting's text therefore shows in
    // both.
    EXPECT_EQ(item.GetSteelFormula(), "[构件!梁长]*1000+30*[d]-2*[bhc]+35*[d]");
    EXPECT_EQ(item.GetSteelParamList().GetParamExpr("Anchor"), "35*[d]");
    EXPECT_EQ(item.GetSteelParamList().GetParamExpr("保护层"), "[构件!保护层厚度]");
}

TEST(RingBeamDefinitionNotations, TwoGroupsTakeTwoItems)
{
    RegisterQuanGirderSteelAnalysisClasses();
    auto items = kvld::MakeObject<TCaSysSteelList>();
    ASSERT_TRUE(
        ApplySteelNotation(kvld::SteelAnalysisList(), "梁", "圈梁", items.get(), "2B25+2B22+2B20", "上部通长筋"));
    ASSERT_EQ(items->GetCount(), 2) << "a third group has no item";
    // Both items share one formula, without the anchorage and the 30*[d] that a single group gets.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(items->Items(i)->GetSteelFormula(), "[构件!梁长]*1000-[bhc]");
    EXPECT_EQ(items->Items(0)->GetCode() + " " + items->Items(0)->GetSteelRadical() + items->Items(0)->GetSteelLevel()
                  + items->Items(0)->GetSteelDiameter(),
              "上部通长筋 2B25");
    // Two items may not share one code, so the second gets the suffix [1]; its original code stays
    // readable through GetOrgCode().
    EXPECT_EQ(items->Items(1)->GetCode() + " " + items->Items(1)->GetSteelRadical() + items->Items(1)->GetSteelLevel()
                  + items->Items(1)->GetSteelDiameter(),
              "上部通长筋[1] 2B22");
    EXPECT_EQ(items->Items(1)->GetOrgCode(), "上部通长筋");
}

TEST_F(RingBeamLongNotations, TheSteelDataBuildsEveryKindFromTheParameters)
{
    SetSteelParams({{"上部通长筋", "2C20"}, {"下部通长筋", "3C18"}, {"侧面纵筋", "2A12"}, {"箍筋", "A8@200(2)"}});
    auto& steel = dynamic_cast<TCaSteel&>(*FGirder->GetCaSteel()->GetSteelItem());
    ASSERT_NE(steel.GetCompSteelData(), nullptr);
    steel.GetCompSteelData()->GenerateSteel(FGirder.get());
    // LongBars() leaves out the hoops. Two top bars, three bottom bars and one item for both side
    // bars make six lines, and the hoop brings the list itself to seven.
    EXPECT_EQ(LongBars(), (Texts{Bar(kRing, "上部通长筋 1 1 C20"), Bar(kRing, "上部通长筋 2 1 C20"),
                                 Bar(kRing, "下部通长筋 1 1 C18"), Bar(kRing, "下部通长筋 2 1 C18"),
                                 Bar(kRing, "下部通长筋 3 1 C18"), Bar(kRing, "侧面纵筋 0 2 A12")}));
    ASSERT_EQ(List()->GetCount(), 7);
    // The five top and bottom bars fill places 0 to 4, so the hoop stands at 5 and the side bars
    // at 6.
    EXPECT_EQ(List()->Items(5)->GetCode(), "箍筋") << "the hoops come before the side bars";
}
