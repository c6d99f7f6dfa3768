/*
 * Checks how the bars of a lintel get their formula, picture, net length, hoop count and tie bar.
 * The static helpers are called directly with support names and text pieces, while the other steps
 * work on one current bar, which has to be set before each calculation. Supports decide the result
 * at both ends: a concrete one keeps the anchorage piece or the hoop edge distance, and another
 * one falls back to the cover. The last tests go through the registered operation and through the
 * bar list of a lintel, where a side bar adds the tie.
 */
#include "BusiModel/SteelCalc/unCaGuoGirderCompSteelCalc.h"

#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "BusiModel/SteelCalc/unCaGuoGirderCompSteel.h"
#include "BusiModel/SteelCalc/unCaGuoGirderCompSteelOper.h"

#include "BusiModel/Steel/SectionSteelParams.h"
#include "RingBeamCalcScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using L = TCaGuoGirderCompSteel;
using C = TCaGuoGirderCompSteelCalc;

// The using-declaration makes the setter public here, so a test can choose the bar that the next
// calculation works on.
class TOpenLintelCalc : public TCaGuoGirderCompSteelCalc {
public:
    using TCaGuoGirderCompSteelCalc::SetCurSteel;
};

class GuoGirderCompSteelCalc : public kvld::test::TRingBeamCalcScene {
protected:
    TCaComponent& Lintel(const char* Seismic = "一级抗震") { return SeismicComponent("梁", "过梁", Seismic); }
    // The default grade C gets no hook piece. Tests that need hooks or a plain bar pass "A".
    L& Bar(TCaComponent& Lintel, const char* Kind, const char* Grade = "C") { return KindBar<L>(Lintel, Kind, Grade); }

    TOpenLintelCalc FCalc;
};

} // namespace

TEST_F(GuoGirderCompSteelCalc, OnlyConcretePillarsAndWallsHoldALintel)
{
    for (const char* support : {"构造柱", "砼墙", "暗柱", "端柱", "砼柱"})
        EXPECT_FALSE(L::IsExcludedSupport("柱", support)) << support;
    // The empty sub-class counts as excluded too, so an end without a named support is treated
    // like brickwork.
    for (const char* other : {"砖墙", "填充墙", "圈梁", "框架梁", "基础梁", ""})
        EXPECT_TRUE(L::IsExcludedSupport("墙", other)) << other;

    // Pillars first, then concrete walls, then construct pillars.
    EXPECT_EQ(C::LintelEndShapeRank("柱", "砼柱"), 1);
    // The sub-class decides within a category: 暗柱 ranks 1 and 构造柱 ranks 3, though both come under
    // 柱.
    EXPECT_EQ(C::LintelEndShapeRank("柱", "暗柱"), 1);
    EXPECT_EQ(C::LintelEndShapeRank("墙", "砼墙"), 2);
    EXPECT_EQ(C::LintelEndShapeRank("柱", "构造柱"), 3);
    EXPECT_EQ(C::LintelEndShapeRank("墙", "砖墙"), 4);
}

TEST_F(GuoGirderCompSteelCalc, EndsAnchorInConcreteSupportsAndStopAtTheCoverElsewhere)
{
    // The anchorage piece is passed in and either returned unchanged or replaced by the cover
    // deduction. The result is a signed term that can be appended to the net length.
    for (const char* support : {"构造柱", "砼柱", "暗柱", "端柱", "砼墙"})
        EXPECT_EQ(C::LintelEndPiece("+[单筋!lae]", support), "+[单筋!lae]") << support;
    for (const char* other : {"", "砖墙", "圈梁"})
        EXPECT_EQ(C::LintelEndPiece("+[单筋!lae]", other), "-[构件!保护层]") << other;

    // Between two brick-wall ends: the cover at both ends, the drawn length.
    L& top = Bar(Lintel(), "面筋");
    // The start point keeps its default, so the drawn length is 1800. The cover is deducted in the
    // formula only, and the net length stays 1800.
    top.GetEndPoint().SetX(1800);
    FCalc.SetCurSteel(&top);
    FCalc.BuildLongBarFormula();
    EXPECT_EQ(top.GetSteelFormula(), "[单筋!净长]-[构件!保护层]-[构件!保护层]");
    EXPECT_EQ(top.GetSteelPicNum(), "0001");
    EXPECT_EQ(top.GetNetLength(), 1800);

    // Hoops and other kinds get no long-bar formula.
    L& hoopLike = Bar(Lintel(), "拉筋");
    FCalc.SetCurSteel(&hoopLike);
    FCalc.BuildLongBarFormula();
    EXPECT_EQ(hoopLike.GetSteelFormula(), "");
}

TEST_F(GuoGirderCompSteelCalc, PicturesByAnchoredEndsAndHooksOfPlainBars)
{
    const struct {
        const char* Grade;
        const char* Start;
        const char* End;
        const char* Picture;
        const char* Formula;
    } rows[] = {
        {"C", "+[单筋!lae]", "-[构件!保护层]", "1001", "F"},
        {"C", "-[构件!保护层]", "+[单筋!lae]", "1006", "F"},
        // "la" alone does not count as anchored.
        {"C", "+[单筋!la]", "+[单筋!la]", "0001", "F"},
        {"A", "+[单筋!lae]", "+[单筋!lae]", "2202", "F+12.5*[单筋!d]"},
        {"A", "-[构件!保护层]", "+[单筋!lae]", "1212", "F+12.5*[单筋!d]"},
        {"A", "-[构件!保护层]", "-[构件!保护层]", "0201", "F+12.5*[单筋!d]"},
    };
    // Each row uses a new bar that starts with the formula "F". The call appends to the formula
    // already there, so a reused bar would collect hook terms. A plain bar gets 12.5*d whichever
    // ends are anchored, while the picture depends on grade and ends together.
    for (const auto& row : rows) {
        L& bar = Bar(Lintel(), "面筋", row.Grade);
        bar.SetSteelFormula("F");
        FCalc.SetCurSteel(&bar);
        FCalc.SetLintelBarPicture(row.Start, row.End);
        EXPECT_EQ(bar.GetSteelPicNum(), row.Picture) << row.Grade << row.Start << row.End;
        EXPECT_EQ(bar.GetSteelFormula(), row.Formula) << row.Grade << row.Start << row.End;
    }
}

TEST_F(GuoGirderCompSteelCalc, NetLengthDeductsBothOffsetsForEveryKind)
{
    for (const char* kind : {"面筋", "侧面纵筋", "拉筋"}) {
        L& bar = Bar(Lintel(), kind);
        // The points are 2500 apart. Less the offsets 100 and 0.4 this leaves 2399.6, and the
        // expected net length is the whole number 2400.
        bar.GetStartPoint().SetX(100);
        bar.GetEndPoint().SetX(2600);
        bar.SetStartExtension(100);
        bar.SetEndExtension(0.4);
        EXPECT_EQ(bar.GetNetLength(), 2400) << kind;
    }
}

TEST_F(GuoGirderCompSteelCalc, HoopCountsHaveNoDensifiedZones)
{
    C::THoopCountTexts texts;
    // The zone length is filled in but must not show up in any of the count texts below.
    texts.Zone = "500";
    texts.Method = "向上取整+1";
    texts.EdgeDistance = "50";
    texts.Cover = "25";
    texts.Spacing = "200";
    // Each end deducts the edge distance 50 at a support that stops hoops and the cover 25
    // otherwise. Here (2000 - 100) / 200 = 9.5 rounds up to 10, and the method text adds 1, which
    // makes 11.
    EXPECT_EQ(C::LintelHoopCountText(texts, "2000", "柱", "砼柱", "柱", "砼柱"), "_Ceil((2000-50-50)/200)+1");
    EXPECT_EQ(C::LintelHoopCountText(texts, "2000", "柱", "构造柱", "墙", "砖墙"), "_Ceil((2000-50-25)/200)+1");
    EXPECT_EQ(C::LintelHoopCountText(texts, "2000", "", "", "墙", "砼墙"), "_Ceil((2000-25-50)/200)+1");
    for (const char* stop : {"构造柱", "砼墙", "暗柱", "端柱"})
        EXPECT_TRUE(C::IsLintelHoopStopSupport("", stop)) << stop;
    // Either name is enough: the category 柱 without a sub-class, or one of the sub-classes above
    // without a category.
    EXPECT_TRUE(C::IsLintelHoopStopSupport("柱", ""));
    // Beams and foundation beams stop ring-beam hoops, not lintel hoops.
    EXPECT_FALSE(C::IsLintelHoopStopSupport("梁", "框架梁"));
    EXPECT_FALSE(C::IsLintelHoopStopSupport("基础工程", "基础梁"));

    AddSetting("过梁箍筋根数计算方式", "向上取整+1", {});
    AddSetting("过梁箍筋距构造柱边缘的距离", "50", {});
    TCaComponent& lintel = Lintel();
    auto& hoop = AddBar<TCaGirderCompHoopSteel>(lintel, "10");
    // The hoop's minimum spacing is the divisor of the count. Both supports are null below, so the
    // edge distance of 50 set above is not used: 1950 / 200 = 9.75, rounded up to 10, plus 1.
    hoop.SetSteelMin(200);
    FCalc.SetCurSteel(&hoop);
    // Free ends at the cover: _Ceil((2000-25-25)/200)+1.
    EXPECT_EQ(FCalc.BuildLintelHoopCountFormula("2000", nullptr, nullptr), 11);
    // A piece that does not evaluate counts none.
    EXPECT_EQ(FCalc.BuildLintelHoopCountFormula("x", nullptr, nullptr), 0);
    // Without a drawn lintel or top bar there are no hoops.
    EXPECT_EQ(FCalc.GetRingBeamHoopCount(&hoop), 0);
}

TEST_F(GuoGirderCompSteelCalc, TheOperationRunsTheLintelCalculatorOnlyOnADrawnLintel)
{
    EXPECT_EQ(GetCompSteelOperFactory().FindClass("过梁"), &TCaGuoGirderCompSteelOper::StaticClassInfo());
    EXPECT_NE(TCaGirderSteelCalcFactory::Instance().FindClass("TCaGuoGirderCompSteelCalc"), nullptr);

    // A lintel that is not drawn keeps what its notations gave its bars.
    TCaComponent& lintel = Lintel();
    L& top = Bar(lintel, "面筋");
    // The marker text is no valid formula. If the calculator ran on this lintel, it would replace
    // the text or set a length.
    top.SetSteelFormula("kept");
    SteelOf(lintel).Calculate();
    EXPECT_EQ(top.GetSteelFormula(), "kept");
    EXPECT_EQ(top.GetSteelLength(), 0);
    EXPECT_EQ(L().GetCompSubClass(), "过梁");
    EXPECT_EQ(L().GetCompCategory(), "梁");
}

// The lintel's side bars make its tie as the ring beam's do: a lintel bar
// "拉筋" once a run, bent at the lintel's own hook angle.
TEST_F(GuoGirderCompSteelCalc, TheFirstSideBarMakesTheLintelsTieBar)
{
    FRules.FHook = "11.9*[gd]";
    AddSetting("过梁箍筋/拉筋弯勾角度", "90°", {});
    TCaComponent& lintel = Lintel();
    lintel.GetParamList()->AddParam("线宽", "线宽", etEditBox, pitInput, ptNumber, "其它", false, "240");
    // The width has to be evaluated before the side bars are calculated, because the tie's length
    // is taken across it: 240 - 2 * 25 = 190.
    ASSERT_EQ(lintel.GetParamList()->CalculateParamList(), 0);
    kvld::test::SetSectionSteelParams(lintel, {{"侧面纵筋", "2A12"}, {"箍筋", "A8@150(2)"}, {"拉筋", "A6"}});
    Bar(lintel, "面筋");
    L& side = Bar(lintel, "侧面纵筋", "A");
    side.SetSteelRadical("2");
    TCaCompSingleSteelList& list = *SteelOf(lintel).GetCompSteelList();
    FCalc.SetCurSteel(&side);
    FCalc.CalcLintelSideBars();
    // The list holds the top bar, the side bar and the new tie, which is appended last and so sits
    // at index 2.
    ASSERT_EQ(list.GetCount(), 3);
    auto* tie = dynamic_cast<L*>(list.Items(2));
    ASSERT_NE(tie, nullptr) << "a lintel bar";
    EXPECT_EQ(tie->GetCode(), "拉筋");
    EXPECT_EQ(tie->GetCompSteelType(), "拉筋");
    EXPECT_EQ(tie->GetSteelLevel() + tie->GetSteelDiameter(), "A6");
    EXPECT_EQ(tie->GetSteelPicNum(), "8102");
    EXPECT_EQ(tie->GetSteelFormula(), "([单筋!B]-2*[单筋!bhc])+2*(11.9*[单筋!d])");
    // The angle asked of the rules comes from the lintel's own setting, joined with the seismic
    // state.
    EXPECT_EQ(FRules.FAskedHook, "90°|抗震");
    // Across the drawn width less the cover of 25 at both sides, with two
    // hooks of 11.9 d: 190 + 2 * 71.4 = 332.8.
    EXPECT_DOUBLE_EQ(tie->GetSteelLength(), 333);
    // The same side bar is still current, so this repeats the step that made the tie. The list
    // must stay at three bars.
    FCalc.CalcLintelSideBars();
    EXPECT_EQ(list.GetCount(), 3) << "one tie bar a run";
}
