// Foundation-beam bars over the spans of a beam: the reach of the
// non-extended ends, the erection and support bar lengths, codes, anchorage
// formulas and the status the formula rules test.
#include "BusiModel/Steel/unCaJCLCompLongSteel.h"

#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteelStatus.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "GirderScene.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace kvld::test {
namespace {

// A support bar whose anchorage on its floor is set by the test.
class TAnchoredBearing : public TCaJCLCompBearingSteel {
public:
    // Both arguments are ignored, so the anchorage is the same whatever diameter or side is asked
    // for.
    double GetAnchorLength(std::string_view, bool) override { return FAnchorage; }
    double FAnchorage = 0;
};

// Settings that also hand out one setting with its expressions.
class TSettingsWithOptions : public TFakeSettings {
public:
    const TCaSteelCalcSettingParam* FindSettingByCode(std::string_view Code) const override
    {
        // Settings with another code answer null, so for them the text in FTyped is the sole
        // source.
        return Code == FSetting->GetCode() ? FSetting.get() : nullptr;
    }
    std::unique_ptr<TCaSteelCalcSettingParam> FSetting = MakeObject<TCaSteelCalcSettingParam>();
};

// Turns the girder of the scene into a foundation beam. The category and subclass are fixed here,
// while the calculation type follows FBeamKind, which tests change between calls.
class JCLSpans : public GirderScene {
protected:
    void SetUp() override
    {
        GirderScene::SetUp();
        FGirder->SetCompCategory("基础工程");
        FGirder->SetCompSubClass("基础梁");
    }
    // Stores a value under the type JCZL unless told otherwise. A test that makes the beam a
    // secondary one has to pass JCCL, or the beam will not find the entry.
    void Setting(const char* Code, const char* Value, const char* Type = "JCZL")
    {
        FSettings.FTyped[{Code, Type}] = Value;
    }
    void Reach(const char* Value) { Setting("基础主梁非外伸端下部非通长筋伸入跨内的长度", Value); }
    void ExtendedReach(const char* Value) { Setting("基础主梁外伸端下部非通长筋伸入跨内的长度", Value); }
    template <class T> T& AddJCLBar(const char* First, const char* Last)
    {
        T& bar = AddBar<T>(First, Last);
        bar.SetStartSpan(First);
        bar.SetEndSpan(Last);
        return bar;
    }
    // The answer starts out empty, so an empty result also covers a name that the status does not
    // answer for this bar.
    std::string Status(TCaBaseCompSteel& Bar, const char* Name, const char* Part)
    {
        std::string value;
        TCaJCLCompSteelStatus::GetJCLSteelStatus(&Bar, Name, value, Part);
        return value;
    }
};

TEST_F(JCLSpans, TheBottomBarStopsByTheReachOfTheNonExtendedEnd)
{
    SetSpans({6000, 4500});
    auto& bar = AddBar<TCaJCLCompBottomSteel>("2", "2");
    bar.SetLapAtLeft(true);
    Reach("Ln/3");
    // Ln is the larger of the spans 6000 and 4500, so the cut is 2000 and 4500 - 2000 = 2500 is
    // left.
    EXPECT_DOUBLE_EQ(bar.GetStartSpanPart(), 2500);
    Reach("1500");
    // A plain number is the cut itself: 4500 - 1500 = 3000.
    EXPECT_DOUBLE_EQ(bar.GetStartSpanPart(), 3000);
    // A secondary beam reads its own setting.
    FGirder->FBeamKind = "基础次梁";
    Setting("非外伸端下部非通长筋伸入跨内的长度", "Ln/2", "JCCL");
    // The entry under JCCL now applies: 6000/2 = 3000 is cut, which leaves 1500 of the 4500.
    EXPECT_DOUBLE_EQ(bar.GetStartSpanPart(), 1500);

    FGirder->FBeamKind = "基础主梁";
    SetSpans({5000, 6000, 7000});
    auto& both = AddBar<TCaJCLCompBottomSteel>("2", "2");
    both.SetLapAtLeft(true);
    both.SetLapAtRight(true);
    both.SetRowNo(3); // the row plays no part
    Reach("Ln/3");
    // Each end takes the larger of the two spans at its own support, 6000 at the start and 7000 at
    // the end.
    EXPECT_DOUBLE_EQ(both.GetStartCut(), 2000);
    EXPECT_DOUBLE_EQ(both.GetEndCut(), 7000.0 / 3);
}

TEST_F(JCLSpans, TheErectionBarLosesTheReachAtBothEnds)
{
    SetSpans({5000, 6000, 7000});
    auto& bar = AddJCLBar<TCaJCLCompAuxiliarySteel>("2", "2");
    double value = 0;
    std::string describe;
    Reach("1200");
    ASSERT_TRUE(bar.GetNetLength(value, describe));
    // A fixed reach is lost once at each end: 6000 - 2 * 1200 = 3600.
    EXPECT_EQ(value, 3600);
    EXPECT_EQ(describe, "-1200(端部伸入左负筋长度)+6000(净跨长)-1200(端部伸入右负筋长度)");
    Reach("Ln/3");
    bar.GetNetLength(value, describe);
    // 6000 - 6000/3 - 7000/3 = 1666.67 is rounded up to 1667, while the description keeps the
    // fractions.
    EXPECT_EQ(value, 1667);
    EXPECT_EQ(describe, "-6000/3(端部伸入左负筋长度)+6000(净跨长)-7000/3(端部伸入右负筋长度)");
    // A kind without a calculation type reads no setting, which is no length.
    FGirder->FBeamKind = "其它";
    EXPECT_THROW(bar.GetNetLength(value, describe), kvld::EConvertError);
}

TEST_F(JCLSpans, CodesAndTheCalculationTypeFollowTheBeamKind)
{
    SetSpans({1500, 6000, 6000});
    // A first span of kind 1 is an extension and is left out of the numbering, so the bars on span
    // 2 get codes that begin with 第1跨.
    FGirder->FSpans[0].FKind = 1;
    auto& top = AddBar<TCaJCLCompTopSteel>("2", "2");
    auto& bottom = AddBar<TCaJCLCompBottomSteel>("2", "2");
    top.SetCode("面筋");
    // The prefix also replaces the kind word by the foundation beam's own term, as 面筋 becomes
    // 上部钢筋.
    top.PrefixCodeWithSpan();
    bottom.SetCode("底筋");
    bottom.PrefixCodeWithSpan();
    EXPECT_EQ(top.GetCode(), "第1跨.上部钢筋");
    EXPECT_EQ(bottom.GetCode(), "第1跨.下部通长筋");
    // The distance is returned as formula text, not as a length worked out for the span.
    EXPECT_EQ(top.GetNotIntoSupportDistance(), "0.1*L");

    auto& bar = AddJCLBar<TCaJCLCompStructSteel>("1", "1");
    // The type is worked out at each call from the beam kind. A kind that is not known gives an
    // empty type, under which no setting is found.
    for (const auto& [kind, type] : {std::pair{"承台梁", "JCZL"}, {"基础次梁", "JCCL"}, {"其它", ""}}) {
        FGirder->FBeamKind = kind;
        EXPECT_EQ(bar.GetCalcType(), type) << kind;
    }
    FGirder->FBeamKind = "基础次梁";
    Setting("侧面构造筋的搭接长度", "15*d", "JCCL");
    // 15 times the diameter of 25 is 375, read from the JCCL entry because the beam is now a
    // secondary one.
    EXPECT_EQ(bar.GetJointLapLength(""), 375);
    // The bottom bar's lap staggers by the foundation beam's setting.
    Setting("纵筋搭接接头错开百分率(不考虑架立筋)", "50%", "JCCL");
    EXPECT_EQ(bottom.GetCalcSetting("纵筋搭接接头错开百分率(不考虑架立筋)"), "50%");
}

TEST_F(JCLSpans, ASettingLeftToTheRulesGivesTheCantileverAnchorageByGrade)
{
    TSettingsWithOptions settings;
    // This value holds no formula and leaves the choice to the rules, so the bar picks from the
    // expressions of the setting. The second entry holds a formula of its own.
    settings.FTyped[{"悬挑跨下部钢筋锚入支座的长度", "JCZL"}] = "按规范计算";
    settings.FTyped[{"底部设置", "JCZL"}] = "15*d";
    settings.FSetting->SetCode("悬挑跨下部钢筋锚入支座的长度");
    for (const char* option : {"15*d", "12*d"}) {
        auto expression = MakeObject<TCaEditCalExprParam>();
        expression->SetValue(option);
        // The list takes over the expression, so the pointer has to be released here or it would
        // be deleted twice.
        settings.FSetting->GetEditCalExprList()->Add(expression.release());
    }
    // The shared state now points at a local object. It has to be set before the bar is asked, and
    // set back before this test ends.
    SteelState().FCalcSettings = &settings;
    SetSpans({1500});
    auto& bar = AddJCLBar<TCaJCLCompAuxiliarySteel>("1", "1");
    EXPECT_EQ(bar.GetCalcSetting("悬挑跨下部钢筋锚入支座的长度"), "15*d");
    bar.SetSteelLevel("A");
    // The same bar now takes the other option, since the grade is read at each call. For a
    // diameter of 25 that is 12*25 = 300 instead of 375.
    EXPECT_EQ(bar.GetCalcSetting("悬挑跨下部钢筋锚入支座的长度"), "12*d");
    // A setting with its own formula is returned as stored, grade A or not.
    EXPECT_EQ(bar.GetCalcSetting("底部设置"), "15*d");
    // Without this the shared state would keep a pointer to settings that are destroyed on return.
    SteelState().FCalcSettings = &FSettings;
}

TEST_F(JCLSpans, TheTopBarBendsIntoAnUnsupportedOuterSpanInTheFirstRowOnly)
{
    SetSpans({1500, 6000, 6000});
    FGirder->FSpans[0].FKind = 1;
    auto& top = AddBar<TCaJCLCompTopSteel>("2", "2");
    // Rows count from 0 here, so this is the first row and the later row 1 is the second.
    top.SetRowNo(0);
    // The start faces the extension span and gets the bent formula. Its bend adds 12*25 = 300 for
    // a bar of 25. The end faces an ordinary span and keeps the plain anchorage.
    EXPECT_EQ(top.GetAnchorFormula(true), "hc-[构件!保护层]+12*[单筋!d]");
    EXPECT_EQ(top.GetAnchorFormula(false), "[单筋!laE]");
    top.SetRowNo(1);
    EXPECT_EQ(top.GetAnchorFormula(true), "[单筋!laE]");
}

TEST_F(JCLSpans, ASupportBarReachesIntoItsSpansByTheEndKinds)
{
    std::string describe;
    // A left bar within an extension span reaches over all of it.
    SetSpans({1800, 6000});
    FGirder->FSpans[0].FKind = 1;
    auto& left = AddJCLBar<TCaJCLCompBearingSteel>("1", "1");
    EXPECT_EQ(left.GetReachLength(describe), 1800);

    // Next to an extension span the extended-end formula holds.
    auto& next = AddJCLBar<TCaJCLCompBearingSteel>("2", "2");
    const struct {
        const char* FSetting;
        double FReach;
    } cases[] = {{"LN'/3", 600}, {"max(Ln,Ln')/3", 2000}, {"1000", 1000}, {"Ln''", 0}};
    // Ln is the bar's span of 6000 and Ln' the extension of 1800. LN'/3 gives 600, the larger of
    // both over 3 gives 2000, a plain number stands for itself, and a formula that cannot be read
    // gives 0. Letter case does not matter.
    for (const auto& c : cases) {
        ExtendedReach(c.FSetting);
        EXPECT_EQ(next.GetReachLength(describe), c.FReach) << c.FSetting;
    }

    FGirder->FBeamKind = "其它";
    // Without a calculation type there is no reach setting. A support bar then answers 0, where
    // the erection bar throws.
    EXPECT_EQ(next.GetReachLength(describe), 0);
}

TEST_F(JCLSpans, AnEndPartThatOutreachesItsSpanAnchorsInTheSupport)
{
    Reach("Ln/3");
    SetSpans({6000, 2000});
    FGirder->FSpans[0].FEndWidth = 500;
    // This is the same support as the end of span 1, entered on both spans. The bar counts its 500
    // once.
    FGirder->FSpans[1].FStartWidth = 500;
    auto& bar = AddJCLBar<TCaJCLCompBearingSteel>("1", "2");
    bar.SetRightPicNo("DWCLC");
    std::string describe;
    // The reach into span 2 is max(6000, 2000)/3 = 2000, which just fits the net span, so nothing
    // is anchored in the support beyond.
    EXPECT_EQ(bar.GetReachLength(describe), 6000 + 500 + 2000);
    EXPECT_EQ(describe, "6000(1跨净长)+500(1跨支座宽)+6000/3(跨净长/3)");
    // GetReachLength also sets the end picture, replacing the one given above. The picture is
    // therefore valid after the length has been asked for.
    EXPECT_EQ(bar.GetRightPicNo(), "0000");

    // At 1900 the span is shorter than the reach of 2000. The bar now takes the whole span and
    // adds its anchorage: 6000 + 500 + 850 + 1900 = 9250.
    FGirder->FSpans[1].FNet = 1900;
    // The picture is put back so that the value checked below can come from the second call alone.
    bar.SetRightPicNo("DWCLC");
    // 15 d + w − c = 375 + 500 − 25 at the beam's end support: a bent end.
    EXPECT_EQ(bar.GetReachLength(describe), 6000 + 500 + 850 + 1900);
    EXPECT_EQ(describe, "6000(1跨净长)+500(1跨支座宽)+850(伸入支座长)+1900(1跨净长)");
    EXPECT_EQ(bar.GetRightPicNo(), "1000");
}

TEST_F(JCLSpans, AMiddleSupportBarSumsItsEndPartsAndTheSpansBetween)
{
    Reach("Ln/3");
    SetSpans({6000, 6000, 6000});
    auto& bar = AddJCLBar<TCaJCLCompBearingSteel>("1", "3");
    // Kind 2 is a middle support bar, which ends inside its first and last span and runs through
    // those between.
    bar.SetSupportBarKind(2);
    std::string describe;
    // 6000/3 + 6000 + 6000/3 = 10000.
    EXPECT_EQ(bar.GetMiddleNetLength(describe), 10000);
    EXPECT_EQ(describe, "6000/3(跨净长/3)+6000(2-2跨净长)+6000/3(跨净长/3)");
    double value = 0;
    std::string unit;
    // For a middle bar the reach variable is still answered, but as 0, because its length is a net
    // length.
    EXPECT_TRUE(bar.GetVariableValue("伸入跨内长度", value, unit));
    EXPECT_EQ(value, 0);
    bar.SetSupportBarKind(0);
    // The net length belongs to the middle bar, so for a bar of kind 0 the name throws instead of
    // giving 0.
    EXPECT_THROW(bar.GetVariableValue("净长", value, unit), kvld::Exception);
}

TEST_F(JCLSpans, BeamVariablesAnswerFromTheSpans)
{
    SetSpans({1500, 6000});
    FGirder->FSpans[0].FKind = 1;
    FGirder->FSpans[0].FHeight = 700;
    FGirder->FTopStep = 150;
    auto& bar = AddJCLBar<TCaJCLCompAuxiliarySteel>("1", "2");
    // One plain object stands for both supports.
    TObject support;
    FGirder->FEndSupport = &support;
    FGirder->FDrawnSupport = &support;
    FGirder->FDrawnWidth = 450;
    const struct {
        const char* FName;
        double FValue;
    } cases[] = {{"净跨长", 1500}, {"左外伸端梁高", 700}, {"左悬挑跨长", 1500}, {"右Ln\"", 6000},
                 {"支座宽", 450},  {"右支座宽", 450},    {"左支座宽", 1100},  {"右△h", 150}};
    for (const auto& c : cases) {
        // The start value of -1 is expected in no row, so a variable that is answered without
        // being filled in fails the check.
        double value = -1;
        std::string unit;
        EXPECT_TRUE(bar.GetVariableValue(c.FName, value, unit)) << c.FName;
        EXPECT_EQ(value, c.FValue) << c.FName;
    }
    EXPECT_EQ(bar.GetVariableText("左外伸端梁高", 3), "700");
}

TEST_F(JCLSpans, TheStatusAnchorsAndBendsByTheSupportWidth)
{
    SetSpans({1500, 6000});
    FGirder->FSeismic = false;
    auto bar = MakeObject<TAnchoredBearing>();
    // The owner links the bar to the girder, but the bar is not added to the list, so the local
    // pointer still deletes it.
    bar->SetOwner(dynamic_cast<TCaSteel&>(*FGirder->GetCaSteel()->GetSteelItem()).GetCompSteelList());
    bar->SetSteelDiameter("25");
    bar->FAnchorage = 875;
    bar->SetStartSpan("1");
    bar->SetEndSpan("1");
    TObject support;
    FGirder->FStartSupport = &support;
    FGirder->FDrawnSupport = &support;
    const struct {
        double FWidth;
        double FSpan;
        const char* FAnchor;
        // The anchorage of 875 does not fit into a support of 500 or 300, so the bar is hooked
        // there. A support of 2000 holds it straight.
        const char* FBend;
    } cases[] = {{500, 1500, "弯锚", "非弯折"}, {300, 400, "弯锚", "弯折"}, {2000, 400, "直锚", "非弯折"}};
    for (const auto& c : cases) {
        FGirder->FDrawnWidth = c.FWidth;
        FGirder->FSpans[0].FNet = c.FSpan;
        EXPECT_EQ(Status(*bar, "锚固形式", "左部长"), c.FAnchor) << c.FWidth;
        EXPECT_EQ(Status(*bar, "是否需要弯折", "左部长"), c.FBend) << c.FWidth;
    }
    // A support is set at the start of the beam alone, so the left part is at an end support and
    // the right part is not.
    EXPECT_EQ(Status(*bar, "是否端支座", "左部长"), "是");
    EXPECT_EQ(Status(*bar, "是否端支座", "右部长"), "否");

    auto& top = AddBar<TCaJCLCompTopSteel>("1", "1");
    top.SetIntoSupport(0);
    EXPECT_EQ(Status(top, "是否伸入支座", "左部长"), "否");
    EXPECT_EQ(Status(top, "基础梁筋类型", "右部长"), "面筋");
    // A girder bar answers from its girder spans.
    FGirder->FSpans[0].FKind = 1;
    auto& girder = AddBar<TCaGirderCompTopSteel>("1", "1");
    girder.SetRowNo(1);
    // Span 1 is both the first and the last span of this bar, so its kind 1 shows in the left part
    // and in the right part.
    EXPECT_EQ(Status(girder, "端部是否外伸", "左部长"), "是");
    EXPECT_EQ(Status(girder, "是否悬挑", "右部长"), "是");
    // Row 1 is already the second row, as rows count from 0.
    EXPECT_EQ(Status(girder, "是否第一排", "左部长"), "否");
    // The foundation beam bar type is left empty for a plain girder bar.
    EXPECT_EQ(Status(girder, "基础梁筋类型", "左部长"), "");
}

TEST(JCLDrawnBeam, SupportBarsAndStatusReadTheDrawnSpans)
{
    TDrawnProject scene;
    scene.DrawLines = true;
    TCaComponent* beam = scene.Draw("梁", "框架梁", "1", 0, 0, 10000, 0);
    TCaFloorMultiPolygonList* floors = scene.LastShape->GetFloorMultiPolygonList();
    floors->SetItemCount(1);
    TCaFloorMultiPolygonItem& item = *floors->GetFloorItem(0);
    // The floor item has to carry the beam's floor number, which ties the supports and spans below
    // to the floor the beam stands on.
    item.SetFloor(beam->GetFloorNo());
    // Supports at 0 and 6000; the second span hangs free at 10000.
    for (const auto& [x, left, right] : {std::tuple{0.0, 0.0, 200.0}, {6000.0, 250.0, 250.0}}) {
        auto* seat = NewObject<TCaUpHoldSeat>();
        seat->SetOwner(item.GetUpHoldList());
        seat->SetPoint(x, 0);
        seat->SetLeftLength(left);
        seat->SetRightLength(right);
        item.GetUpHoldList()->Add(seat);
    }
    // The spans are drawn from axis to axis. The support widths are not taken off here.
    for (const auto& [start, end] : {std::pair{0.0, 6000.0}, {6000.0, 10000.0}}) {
        auto* span = NewObject<TCaPrjCompSpan>();
        span->SetStartPoint(start, 0);
        span->SetEndPoint(end, 0);
        item.AddSpan(span);
    }

    // A right support bar within the free span reaches over all of it.
    TCaCompSingleSteelList* list = dynamic_cast<TCaSteel&>(*beam->GetCaSteel()->GetSteelItem()).GetCompSteelList();
    auto bar = MakeObject<TCaJCLCompBearingSteel>();
    bar->SetOwner(list);
    // The reference is taken before the list takes over the bar, because the local pointer is null
    // after release.
    TCaJCLCompBearingSteel& right = *bar;
    list->Add(bar.release());
    right.SetSteelDiameter("25");
    right.SetStartSpan("2");
    right.SetEndSpan("2");
    // Kind 1 is a right support bar.
    right.SetSupportBarKind(1);
    std::string describe;
    // The free span runs from 6000 to 10000. Less the 250 that the support extends into it, 3750
    // is left.
    EXPECT_EQ(right.GetReachLength(describe), 3750);
    std::string value;
    // The right part ends at 10000, where there is no support, while the left part begins at the
    // support at 6000.
    TCaJCLCompSteelStatus::GetJCLSteelStatus(&right, "端部是否外伸", value, "右部长");
    EXPECT_EQ(value, "是");
    TCaJCLCompSteelStatus::GetJCLSteelStatus(&right, "端部是否外伸", value, "左部长");
    EXPECT_EQ(value, "否");
}

} // namespace
} // namespace kvld::test
