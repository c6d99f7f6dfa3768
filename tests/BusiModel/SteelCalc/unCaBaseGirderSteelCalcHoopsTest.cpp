/*
 * Checks how a beam calculator counts hoops and ties and builds hoop formulas, hook angles and
 * picture numbers. A test puts a bar on the scene's fake girder, gives its span a label, sets
 * answers in the fake settings and rules, and asks the calculator. Span kinds, supports, labels
 * and settings are shared by the bars of one test, so a change made for one check holds for those
 * after it. The counts and formulas take the bar as an argument, while the hook angle and the
 * picture work from the bar given to SetCurSteel. The last test runs the steps through Execute on
 * the whole list.
 */
#include "BusiModel/SteelCalc/unCaBaseGirderSteelCalc.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/SteelCalc/kvldBeamBarItems.h"
#include "BusiModel/SteelCalc/unCaGirderCompHangSteel.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"

#include "GirderCalcScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using kvld::test::GirderCalcScene;
using kvld::test::TRuleCalc;

class GirderHoopCalc : public GirderCalcScene {
protected:
    void SetUp() override
    {
        GirderCalcScene::SetUp();
        RegisterBeamBarItemClasses();
        // The cover of 25 is taken off at the free end of a cantilever in the counts below, as in
        // (6000 - 1500 - 25) / 200.
        FGirder->GetParamList()->AddParam("保护层厚度", "保护层厚度", etEditBox, pitInput, ptText, "其它", false, "25");
        // A support that is a beam by its category. The girder gets it as a bare pointer, so the
        // fixture keeps it alive.
        FBeamSupport = kvld::MakeObject<TCaComponent>();
        FBeamSupport->SetCompCategory("梁");
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, so that the registration does not outlast the
        // test.
        UnregisterBeamBarItemClasses();
        GirderCalcScene::TearDown();
    }
    // An in-situ label of the span.
    TCaGirderLable& SpanLable(const char* Span)
    {
        auto lable = kvld::MakeObject<TCaGirderLable>();
        lable->SetIsIn_SituLabel(true);
        lable->SetSpanNo(Span);
        // The reference is taken before release() hands the label to the list. It is valid only
        // until the list is cleared.
        TCaGirderLable& added = *lable;
        FGirder->GetGirderLableList()->Add(lable.release());
        return added;
    }
    // Adds a bar over span 1 and also a new label holding the dense zone length. A second call
    // without clearing the label list leaves two labels for the same span.
    template <class THoop> THoop& Hoop(double Min, double Max, const char* Dens)
    {
        auto& hoop = AddBar<THoop>("1", "1", "10");
        hoop.SetSteelMin(Min);
        hoop.SetSteelMax(Max);
        SpanLable("1").SetHoopEncryptionLength(Dens);
        return hoop;
    }

    TRuleCalc<TCaCenterGirderSteelCalc> FCalc{FRules};
    std::unique_ptr<TCaComponent> FBeamSupport;
};

TEST_F(GirderHoopCalc, HoopCountsDensifyBothEndsUnlessTheZonesFillTheSpan)
{
    struct TCase {
        double FMin, FMax;
        const char* FDens;
        int FKind;
        int FCount;
    };
    const TCase cases[] = {
        // Spaces over a net span of 6000 without the method's "+1": 15 in
        // each dense zone and 15 between.
        {100, 200, "1500", 0, 45},
        // The zones fill the span: (6000 - 2*50) / 100.
        {100, 200, "3000", 0, 59},
        // One spacing over the whole span.
        {200, 200, "1500", 0, 30},
        // A cantilever end: one zone and the rest to the cover.
        {100, 200, "1500", 1, 15 + 23},
        // The larger of two lengths as the settings write it, or as the
        // evaluator spells it: 1500, as above.
        {100, 200, "max(1500,1000)", 0, 45},
        {100, 200, "_MAX(1000,1500)", 0, 45},
        // A densified length that does not evaluate.
        {100, 200, "X", 0, 1},
    };
    for (const TCase& c : cases) {
        // Without this the label of the first case, with its own zone length, would still stand
        // for span 1. The old bars may stay, since the count is asked for one bar.
        FGirder->GetGirderLableList()->Clear();
        FGirder->FSpans[0].FKind = c.FKind;
        auto& hoop = Hoop<TCaGirderCompHoopSteel>(c.FMin, c.FMax, c.FDens);
        EXPECT_EQ(FCalc.GetHoopCount(&hoop), c.FCount) << c.FDens << " " << c.FMin << " " << c.FKind;
    }
    // No bar counts as 1, the same as a zone length that does not evaluate.
    EXPECT_EQ(FCalc.GetHoopCount(nullptr), 1);
}

TEST_F(GirderHoopCalc, EndsAtBeamsOfASeismicBeamAreNotDensifiedUnlessTheSettingSaysSo)
{
    auto& hoop = Hoop<TCaGirderCompHoopSteel>(100, 200, "1500");
    FGirder->FStartSupport = FBeamSupport.get();
    FGirder->FEndSupport = FBeamSupport.get();
    // Both ends at beams: one spacing of 200 over the span.
    EXPECT_EQ(FCalc.GetHoopCount(&hoop), 30);
    // One end at a beam: the other end's zone and the rest of the span.
    FGirder->FStartSupport = nullptr;
    // The start has its dense zone of 15 again; the rest runs to the end at the beam, (6000 - 1500
    // - 25) / 200 rounded up to 23.
    EXPECT_EQ(FCalc.GetHoopCount(&hoop), 15 + 23);
    // With the setting on, the end at a beam gets its dense zone back: 15 + 15 + 15.
    FCalcSettings.FByCode["抗震KL、WKL端支座为梁时,则在该支座一侧箍筋加密"] = "是";
    EXPECT_EQ(FCalc.GetHoopCount(&hoop), 45);
    FCalcSettings.FByCode.clear();
    // The end still rests on a beam and the setting is gone, yet both ends are dense: the
    // exception applies to seismic beams only.
    FGirder->FSeismic = false;
    EXPECT_EQ(FCalc.GetHoopCount(&hoop), 45);
}

TEST_F(GirderHoopCalc, CountingMethodAndStartDistanceComeFromTheSettings)
{
    auto& hoop = Hoop<TCaGirderCompHoopSteel>(200, 200, "1500");
    FCalcSettings.FByCode["框架梁箍筋、拉筋根数计算方式"] = "向下取整+1";
    // The distance is taken off at both supports, hence the 200 subtracted in the sum below.
    FCalcSettings.FByCode["起始箍筋距支座边的距离"] = "100";
    // Trunc((6000 - 200) / 200) + 1.
    EXPECT_EQ(FCalc.GetHoopCount(&hoop), 30);
}

// With the shipped counting method "向上取整+1" a span's hoops are its spaces
// plus one: the hoop where a dense zone meets the sparse one counts once.
// Net span 6000, first hoop 50 from each support, cover 25.
TEST_F(GirderHoopCalc, AHoopWhereTwoZonesMeetCountsOnce)
{
    // Named outright, the method adds its one hoop: the layout that gave 45 in the first count
    // test gives 46 here.
    FCalcSettings.FByCode["框架梁箍筋、拉筋根数计算方式"] = "向上取整+1";
    const struct {
        double FMax;
        const char* FDens;
        int FKind;
        int FCount;
    } cases[] = {
        // (1050 - 50) / 100 = 10, (6000 - 2100) / 150 = 26, 10: 46 spaces, 47 hoops.
        {150, "1050", 0, 47},
        // (1500 - 50) / 100 = 14.5 -> 15, 3000 / 200 = 15, 15: 45 spaces, 46 hoops.
        {200, "1500", 0, 46},
        // One supported end: 15, then (6000 - 1500 - 25) / 200 = 22.4 -> 23: 39.
        {200, "1500", 1, 39},
    };
    for (const auto& c : cases) {
        FGirder->GetGirderLableList()->Clear();
        FGirder->FSpans[0].FKind = c.FKind;
        auto& hoop = Hoop<TCaGirderCompHoopSteel>(100, c.FMax, c.FDens);
        EXPECT_EQ(FCalc.GetHoopCount(&hoop), c.FCount) << c.FDens << " " << c.FKind;
    }
    // Ties in ceil(4 / 2) = 2 rows over the same 46-hoop layout.
    FGirder->GetGirderLableList()->Clear();
    FGirder->FSpans[0].FKind = 0;
    auto& tie = Hoop<TCaGirderCompStretchSteel>(100, 200, "1500");
    // Label 0 is the one Hoop has just added, because the list was cleared before. "G4C12" gives
    // four side bars, two to a row of ties.
    FGirder->GetGirderLableList()->GetLable(0)->SetSideSteel("G4C12");
    EXPECT_EQ(FCalc.GetTieCount(&tie), 2 * 46);
}

TEST_F(GirderHoopCalc, TieRowsFollowTheSideBarsAndTheHoopZones)
{
    auto& tie = Hoop<TCaGirderCompStretchSteel>(200, 200, "1500");
    FGirder->GetGirderLableList()->GetLable(0)->SetSideSteel("G4C12");
    // 2 rows of ceil((6000 - 100) / 200).
    EXPECT_EQ(FCalc.GetTieCount(&tie), 60);
    // Unequal spacings bring the dense zones in: 15 at each end and 15 between, times two rows,
    // makes 90.
    tie.SetSteelMin(100);
    EXPECT_EQ(FCalc.GetTieCount(&tie), 2 * (2 * 15 + 15));
    // Kind 2 is dense at one end only, and the count is the one kind 1 gives for hoops: 15 + 23 in
    // each row.
    FGirder->FSpans[0].FKind = 2;
    EXPECT_EQ(FCalc.GetTieCount(&tie), 2 * (15 + 23));
    // Six side bars make three rows, so 3 * 38 = 114.
    FGirder->GetGirderLableList()->GetLable(0)->SetSideSteel("N6C14");
    EXPECT_EQ(FCalc.GetTieCount(&tie), 3 * (15 + 23));
    // Ties fall to 0 when the zone length does not evaluate, where hoops fall to 1.
    FGirder->GetGirderLableList()->GetLable(0)->SetHoopEncryptionLength("X");
    EXPECT_EQ(FCalc.GetTieCount(&tie), 0);
}

TEST_F(GirderHoopCalc, HoopFormulasAddHooksAndTheExtraLengthOfTheLimbKind)
{
    FSteelRules.FHoopB = "B-2*[bhc]";
    FSteelRules.FHoopH = "H-2*[bhc]";
    FSteelRules.FHook = "10*[gd]";
    // An extra length of "0" leaves no term in the closed hoop's formula. The single limb's extra
    // is added once, after its two hooks.
    FSteelRules.FDoubleExtra = "0";
    FSteelRules.FSingleExtra = "2*[gd]";
    FCalcSettings.FTyped[{"箍筋弯勾角度", "KJL"}] = "135°";
    auto& hoop = Hoop<TCaGirderCompHoopSteel>(100, 200, "1500");
    // At diameter 6 each hook is a fixed 75 instead of the rule's text; at diameter 8 further
    // down, the text 10*[gd] goes into the formula.
    hoop.SetSteelDiameter("6");
    hoop.SetOwnerLimbs("2");
    hoop.SetHoopSteelNo("2#");
    FCalc.SetCurSteel(&hoop);
    EXPECT_EQ(FCalc.GetHoopFormula(&hoop), "2*(B-2*[bhc]+H-2*[bhc])+2*75");
    EXPECT_EQ(hoop.GetSteelPicNum(), "8002");
    // The question holds the limbs, the shape number, the hoop number and the top bar count. Shape
    // and bar count stay empty for a hoop without a shape number.
    EXPECT_EQ(FSteelRules.FAskedHoop, "2||2#|");

    hoop.SetSteelDiameter("8");
    // The words in front of the number make it a single limb: one side instead of twice the sum of
    // two, and a picture from the 81 group instead of the 80 group.
    hoop.SetHoopSteelNo("单肢箍(2#)");
    hoop.SetHoopSteelType(hstHSide);
    // A single limb's H side, as the hoop formulas give it.
    EXPECT_EQ(FCalc.GetHoopFormula(&hoop), "B-2*[bhc]+2*10*[gd]+2*[gd]");
    EXPECT_EQ(FSteelRules.FAskedHook, "135°|抗震");
    EXPECT_EQ(hoop.GetSteelPicNum(), "8103");

    // A laid-out hoop names its shape and the most top bars over its span.
    hoop.SetOwnerLimbs("4");
    hoop.SetHoopSteelNo("3#");
    hoop.SetHoopShapeNo(2);
    // 2C25+2C22 makes four bars, the last field of the question. The formula returned by the next
    // call is not looked at.
    FGirder->GetGirderLableList()->GetLable(0)->SetErectionSteel("2C25+2C22");
    FCalc.GetHoopFormula(&hoop);
    EXPECT_EQ(FSteelRules.FAskedHoop, "4|2|3#|4");

    // Outer and custom hoops get no formula, although limbs, number and shape are still set from
    // above.
    for (const THoopSteelType type : {hstOuter, hstCustom}) {
        hoop.SetHoopSteelType(type);
        EXPECT_EQ(FCalc.GetHoopFormula(&hoop), "");
    }
    auto& side = AddBar<TCaGirderCompStructSteel>("1", "1");
    EXPECT_EQ(FCalc.GetHoopFormula(&side), "");
}

TEST_F(GirderHoopCalc, HoopPicturesFollowTheHookAngleAndTheLimbKind)
{
    auto& hoop = Hoop<TCaGirderCompHoopSteel>(100, 200, "1500");
    FCalc.SetCurSteel(&hoop);
    // The last digit follows the angle and the leading digits the limb kind. "180" counts without
    // its degree sign, while 45° and an empty setting have no picture.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"90°", "2#", "8001"},         {"135°", "2#", "8002"},        {"180", "2#", "8004"},
        {"0°", "单肢箍(1#)", "8101"}, {"90°", "单肢箍(1#)", "8102"}, {"135°", "单肢箍(1#)", "8103"},
        {"180°", "单肢箍(1#)", "8104"}, {"45°", "2#", "undefined"}, {"", "2#", "undefined"},
    };
    for (const auto& [angle, number, picture] : cases) {
        FCalcSettings.FTyped[{"箍筋弯勾角度", "KJL"}] = angle;
        hoop.SetHoopSteelNo(number);
        EXPECT_EQ(FCalc.GetHoopPicNo(), picture) << angle << " " << number;
    }
    // A side bar is no hoop, so it has neither a hoop picture nor a hook angle.
    auto& side = AddBar<TCaGirderCompStructSteel>("1", "1");
    FCalc.SetCurSteel(&side);
    EXPECT_EQ(FCalc.GetHoopPicNo(), "undefined");
    EXPECT_EQ(FCalc.GetHoopHookAngle(), "");
}

TEST_F(GirderHoopCalc, HookAnglesByTheBeamKind)
{
    FCalcSettings.FTyped[{"箍筋弯勾角度", "KJL"}] = "135°";
    FCalcSettings.FTyped[{"箍筋弯勾角度", "FKJL"}] = "90°";
    FCalcSettings.FByCode["圈梁箍筋弯勾角度"] = "180°";
    FCalcSettings.FByCode["过梁箍筋/拉筋弯勾角度"] = "0°";
    // Ring beams and lintels have settings of their own; the others read the typed setting under
    // KJL or FKJL. The last kind matches none of these and gets no angle.
    const std::pair<const char*, const char*> cases[] = {{"框架梁", "135°"}, {"屋面框架梁", "135°"},
                                                         {"非框架梁", "90°"}, {"圈梁", "180°"},
                                                         {"过梁", "0°"},     {"压顶", "135°"},
                                                         {"独立梁", ""}};
    for (const auto& [subClass, angle] : cases) {
        auto beam = kvld::MakeObject<kvld::test::TFakeGirder>();
        beam->SetCompCategory("梁");
        beam->SetCompSubClass(subClass);
        FCalc.SetCurSteel(&AddBarTo<TCaGirderCompHoopSteel>(*beam, "1", "1"));
        EXPECT_EQ(FCalc.GetHoopHookAngle(), angle) << subClass;
        // The beam and its bar are gone at the end of this pass but the calculator lives on, so it
        // must let go of the bar first.
        FCalc.SetCurSteel(nullptr);
    }
}

TEST_F(GirderHoopCalc, TheMostTopBarsOverTheSpanOfTheHoop)
{
    SetSpans({6000, 5000, 4000});
    // A label with no span number, which serves the spans that have no value of their own.
    auto collective = kvld::MakeObject<TCaGirderLable>();
    collective->SetTopSteel("2C25");
    FGirder->GetGirderLableList()->Add(collective.release());
    auto& hoop = AddBar<TCaGirderCompHoopSteel>("2", "2");
    EXPECT_EQ(FCalc.GetMaxTopBarCount(&hoop), 2);
    // Of "6C25 4/2" only the upper row of 4 counts.
    SpanLable("1").SetRightBearingSteel("6C25 4/2");
    SpanLable("3").SetLeftBearingSteel("5C25");
    SpanLable("2");
    // The hoop of span 2 sees 4 bars at its left support, from span 1, and 5 at its right, from
    // span 3; the larger wins.
    EXPECT_EQ(FCalc.GetMaxTopBarCount(&hoop), 5);
    // Label 3 is that of span 2, added last. Its own 3C25 now stands at the right support in place
    // of the neighbour's 5C25, so the 4 at the left is the most.
    FGirder->GetGirderLableList()->GetLable(3)->SetRightBearingSteel("3C25");
    EXPECT_EQ(FCalc.GetMaxTopBarCount(&hoop), 4);
    // A bar without span numbers covers no span and finds no bars.
    EXPECT_EQ(FCalc.GetMaxTopBarCount(&AddBar<TCaGirderCompHoopSteel>("", "")), 0);
}

TEST_F(GirderHoopCalc, TheStepsGiveHoopsAndTiesTheirCountsAndHangingBarsTheirLength)
{
    auto& hoop = Hoop<TCaGirderCompHoopSteel>(100, 200, "1500");
    // Added with AddBar, not Hoop, so that span 1 keeps its single label, which both bars then
    // read.
    auto& tie = AddBar<TCaGirderCompStretchSteel>("1", "1");
    tie.SetSteelMin(200);
    tie.SetSteelMax(200);
    FGirder->GetGirderLableList()->GetLable(0)->SetSideSteel("G4C12");
    auto& extra = AddBar<TCaGirderAdditionalHoopSteel>("1", "1");
    // A count entered beforehand on an additional hoop has to come through Execute unchanged.
    extra.SetSteelRadical("6");
    auto& hanging = AddBar<TCaGirderCompHangSteel>("1", "1");
    // For a hanging bar the steps evaluate the formula it already has: 2*600 gives 1200.
    hanging.SetSteelFormula("2*600");
    FCalc.SetCompSteelList(&BeamList());
    FCalc.Execute();
    EXPECT_EQ(hoop.GetSteelRadical(), "45");
    EXPECT_EQ(tie.GetSteelRadical(), "60");
    EXPECT_EQ(extra.GetSteelRadical(), "6");
    EXPECT_DOUBLE_EQ(hanging.GetSteelLength(), 1200);
}

} // namespace
