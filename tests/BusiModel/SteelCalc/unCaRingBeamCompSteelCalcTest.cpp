#include "BusiModel/SteelCalc/unCaRingBeamCompSteelCalc.h"

#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/kvldSteelCalcClasses.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"

#include "BusiModel/Steel/SectionSteelParams.h"
#include "Platform/Core/kvldNumText.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "RingBeamCalcScene.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using E = TCaBaseRingBeamCompSteel;

class TOpenRingBeamCalc : public TCaRingBeamCompSteelCalc {
public:
    using TCaRingBeamCompSteelCalc::SetCurSteel;
};

// Counts the ties as the drawn ring beam would, and tells what it was asked.
class TTieCountingCalc : public TOpenRingBeamCalc {
public:
    int GetRingBeamTieCount(int Count, int Mode, double Spacing) override
    {
        FAsked = std::to_string(Count) + " " + std::to_string(Mode) + " " + kvld::FloatToStr(Spacing);
        return 19;
    }
    std::string FAsked;
};

class RingBeamCompSteelCalc : public kvld::test::TRingBeamCalcScene {
protected:
    void Choose(const char* Node, const char* Choice)
    {
        TCaNodeSettingList::TTexts texts;
        texts[std::size_t(TNodeField::Node)] = Node;
        texts[std::size_t(TNodeField::DispName)] = Choice;
        FRules.FNodes->AddNode(texts);
    }
    TCaComponent& RingBeam(const char* Seismic = "一级抗震")
    {
        TCaComponent& beam = NewComponent("梁", "圈梁");
        beam.GetParamList()->AddParam("抗震等级", "抗震等级", etEditBox, pitInput, ptText, "其它", false, Seismic);
        return beam;
    }
    // A top bar of the grade in the place across the section, with the end kinds.
    E& TopBar(TCaComponent& Beam, const char* Grade, std::int16_t Position, std::int16_t Start, std::int16_t End)
    {
        auto& bar = AddBar<E>(Beam, "20");
        bar.SetCompSteelType("面筋");
        bar.SetSteelLevel(Grade);
        bar.SetBarPosition(Position);
        bar.SetStartEndType(Start);
        bar.SetEndEndType(End);
        return bar;
    }
    // A setting of the ring beams' ends as the shipped list holds it: by code
    // alone, of no calculation type.
    void RingSetting(const char* Code, const char* Value)
    {
        if (TCaSteelCalcSettingParam* setting = FSettings->FindByCode(Code))
            setting->SetValue(Value);
        else
            AddSetting(Code, Value, {});
    }
    void BuildFormula(E& Bar)
    {
        FCalc.SetCurSteel(&Bar);
        FCalc.BuildLongBarFormula();
    }

    TOpenRingBeamCalc FCalc;
};

} // namespace

TEST_F(RingBeamCompSteelCalc, LongBarFormulaByEndKindPositionAndNodes)
{
    const struct {
        const char* Corner;
        const char* Through;
        const char* Seismic;
        std::int16_t Position;
        std::int16_t Start;
        std::int16_t End;
        const char* Formula;
        const char* Picture;
    } rows[] = {
        // Corner node 1: edge bars anchored or cut at the cover, middle bars by the setting.
        {"圈梁拐角节点1", "是", "一级抗震", 1, E::kLCornerEnd, E::kLCornerEnd, "[单筋!净长]+[单筋!lae]+[单筋!lae]", "2002"},
        {"圈梁拐角节点1", "是", "一级抗震", 2, E::kLCornerEnd, E::kLCornerEnd,
         "[单筋!净长]-[单筋!保护层厚度]-[单筋!保护层厚度]", "0001"},
        {"圈梁拐角节点1", "是", "一级抗震", 3, E::kLCornerEnd, E::kLCornerEnd, "[单筋!净长]", "0001"},
        {"圈梁拐角节点1", "否", "一级抗震", 3, E::kLCornerEnd, E::kFreeEnd,
         "[单筋!净长]+[单筋!lae]-[单筋!保护层厚度]+[单筋!设定弯折]", "2002"},
        // Another corner node bends every edge and middle bar; bars of no place get nothing.
        {"圈梁拐角节点2", "是", "一级抗震", 2, E::kLCornerEnd, E::kSupportEnd,
         "[单筋!净长]-[单筋!保护层厚度]+[单筋!设定弯折]", "1001"},
        {"圈梁拐角节点2", "是", "一级抗震", 0, E::kLCornerEnd, E::kLCornerEnd, "[单筋!净长]", "0001"},
        // T junctions by the T node; "la" alone does not count as anchored.
        {"圈梁拐角节点1", "是", "非抗震", 1, E::kTJunctionEnd, E::kTJunctionEnd, "[单筋!净长]+[单筋!la]+[单筋!la]",
         "0001"},
        {"圈梁拐角节点1", "是", "一级抗震", 1, E::kSupportEnd, E::kTJunctionEnd, "[单筋!净长]+[单筋!lae]", "1006"},
    };
    for (const auto& row : rows) {
        FRules.FNodes = kvld::MakeObject<TCaNodeSettingList>();
        Choose("圈梁丁字节点", "圈梁丁字节点1");
        Choose("圈梁拐角节点", row.Corner);
        RingSetting("L型相交时圈梁中部钢筋是否连续通过", row.Through);
        E& bar = TopBar(RingBeam(row.Seismic), "C", row.Position, row.Start, row.End);
        BuildFormula(bar);
        EXPECT_EQ(bar.GetSteelFormula(), row.Formula) << row.Corner << row.Position;
        EXPECT_EQ(bar.GetSteelPicNum(), row.Picture) << row.Corner << row.Position;
    }
}

TEST_F(RingBeamCompSteelCalc, SupportedEndsFollowTheInfillWallConnection)
{
    Choose("圈梁拐角节点", "圈梁拐角节点1");
    RingSetting("填充墙圈梁端部连接构造", "预留埋件");
    E& embedded = TopBar(RingBeam(), "C", 1, E::kSupportEnd, E::kSupportEnd);
    BuildFormula(embedded);
    EXPECT_EQ(embedded.GetSteelFormula(), "[单筋!净长]+[单筋!预留设定弯折]+[单筋!预留设定弯折]");
    EXPECT_EQ(embedded.GetSteelPicNum(), "2002");

    RingSetting("填充墙圈梁端部连接构造", "采用植筋");
    E& planted = TopBar(RingBeam(), "C", 1, E::kSupportEnd, E::kSupportEnd);
    BuildFormula(planted);
    EXPECT_EQ(planted.GetSteelFormula(), "[单筋!净长]");
    EXPECT_EQ(planted.GetSteelPicNum(), "0001");
}

TEST_F(RingBeamCompSteelCalc, PlainBarsGetHooksAndARaisedPicture)
{
    Choose("圈梁拐角节点", "圈梁拐角节点1");
    E& free = TopBar(RingBeam(), "A", 1, E::kFreeEnd, E::kFreeEnd);
    BuildFormula(free);
    EXPECT_EQ(free.GetSteelFormula(),
              "[单筋!净长]-[单筋!保护层厚度]+[单筋!设定弯折]-[单筋!保护层厚度]+[单筋!设定弯折]+12.5*[单筋!d]");
    EXPECT_EQ(free.GetSteelPicNum(), "2202");

    // The second edge bar with one corner gets half the hooks and a picture of its own.
    E& oneCorner = TopBar(RingBeam(), "A", 2, E::kLCornerEnd, E::kSupportEnd);
    BuildFormula(oneCorner);
    EXPECT_EQ(oneCorner.GetSteelFormula(), "[单筋!净长]-[单筋!保护层厚度]+6.25*[单筋!d]");
    EXPECT_EQ(oneCorner.GetSteelPicNum(), "1108");

    // With both ends at corners it gets no hooks at all.
    E& twoCorners = TopBar(RingBeam(), "A", 2, E::kLCornerEnd, E::kLCornerEnd);
    BuildFormula(twoCorners);
    EXPECT_EQ(twoCorners.GetSteelFormula(), "[单筋!净长]-[单筋!保护层厚度]-[单筋!保护层厚度]");
    EXPECT_EQ(twoCorners.GetSteelPicNum(), "0201");

    const std::pair<const char*, const char*> pictures[] = {
        {"0004", "0102"}, {"1006", "1212"}, {"0001", "0201"}, {"1001", "1201"}, {"2002", "2202"}};
    for (const auto& [picture, plain] : pictures)
        EXPECT_EQ(TCaRingBeamCompSteelCalc::PlainBarPicture(picture), plain) << picture;
}

TEST_F(RingBeamCompSteelCalc, LaterBarsCopyTheEndsOfTheFirstTopOrBottomBar)
{
    TCaComponent& beam = RingBeam();
    E& first = TopBar(beam, "C", 1, E::kLCornerEnd, E::kTJunctionEnd);
    first.GetEndPoint().SetX(4200);
    first.SetStartExtension(120);
    first.SetStartAngle(1.5);
    E& later = TopBar(beam, "C", 3, E::kFreeEnd, E::kFreeEnd);
    FCalc.SetCurSteel(&later);
    FCalc.LocateBarEnds();
    EXPECT_EQ(later.GetStartEndType(), E::kLCornerEnd);
    EXPECT_EQ(later.GetEndEndType(), E::kTJunctionEnd);
    EXPECT_EQ(later.GetEndPoint().GetX(), 4200);
    EXPECT_EQ(later.GetStartExtension(), 120);
    // Corner angles stay the first bar's own.
    EXPECT_EQ(later.GetStartAngle(), 0);
}

TEST_F(RingBeamCompSteelCalc, TheOperationPicksTheCalculatorBySubClass)
{
    Choose("圈梁拐角节点", "圈梁拐角节点1");
    TCaComponent& beam = RingBeam();
    E& top = TopBar(beam, "C", 1, E::kFreeEnd, E::kFreeEnd);
    SteelOf(beam).Calculate();
    EXPECT_EQ(top.GetSteelFormula(), "[单筋!净长]-[单筋!保护层厚度]+[单筋!设定弯折]-[单筋!保护层厚度]+[单筋!设定弯折]");
    EXPECT_EQ(top.GetSteelPicNum(), "2002");

    // On a coping only coping bars get a formula, whichever calculator runs.
    TCaComponent& coping = NewComponent("零星构件", "压顶");
    auto& capTop = AddBar<E>(coping, "20");
    capTop.SetCompSteelType("面筋");
    SteelOf(coping).Calculate();
    EXPECT_EQ(capTop.GetSteelFormula(), "");
}

TEST_F(RingBeamCompSteelCalc, HoopCountTextsWithAndWithoutDensifiedZones)
{
    using C = TCaRingBeamCompSteelCalc;
    C::THoopCountTexts texts{"0", "100", "向上取整+1", "50", "25", "200"};
    // Between two concrete walls, no densification: the edge distance at both ends.
    EXPECT_EQ(C::HoopCountText(texts, "3600", "墙", "砼墙", "墙", "砼墙"), "_Ceil((3600-50-50)/200)+1");
    // An end that meets nothing keeps the cover; with the zone off a construct
    // pillar stops the hoops like any pillar.
    EXPECT_EQ(C::HoopCountText(texts, "3600", "", "", "柱", "构造柱"), "_Ceil((3600-25-50)/200)+1");

    texts.Zone = "500";
    EXPECT_EQ(C::HoopCountText(texts, "3600", "柱", "构造柱", "柱", "构造柱"),
              "(_Ceil((500-50)/100)+1)*2+_Ceil((3600-2*500)/200)-1");
    EXPECT_EQ(C::HoopCountText(texts, "3600", "柱", "构造柱", "", ""),
              "_Ceil((500-50)/100)+1+_Ceil((3600-500-25)/200)");
    // A piece shorter than the zone is densified all along.
    EXPECT_EQ(C::HoopCountText(texts, "400", "柱", "构造柱", "柱", "构造柱"), "_Ceil((400-2*50)/100)+1");
    EXPECT_EQ(C::HoopCountText(texts, "400", "", "", "柱", "构造柱"), "_Ceil((400-25-50)/100)+1");
}

TEST_F(RingBeamCompSteelCalc, HoopsOfARingBeamWithoutPlanShapeCountNone)
{
    TCaComponent& beam = RingBeam();
    TopBar(beam, "C", 1, E::kFreeEnd, E::kFreeEnd);
    auto& hoop = AddBar<TCaGirderCompHoopSteel>(beam, "10");
    hoop.SetSteelRadical("7");
    ASSERT_EQ(hoop.GetCompSteelType(), "箍筋");
    FCalc.SetCurSteel(&hoop);
    FCalc.CalcSteel();
    EXPECT_EQ(hoop.GetSteelRadical(), "0");
    EXPECT_EQ(FCalc.GetRingBeamHoopCount(&hoop), 0);
}

TEST_F(RingBeamCompSteelCalc, RadialHoopsNeedAFreeCornerOfTheFirstTopBar)
{
    TCaComponent& beam = RingBeam();
    AddBar<E>(beam, "20").SetCompSteelType("底筋");
    auto& radial = AddBar<TCaRingGirderCompHoopSteel>(beam, "10");
    radial.SetCode("L形放射箍筋");
    radial.SetSteelRadical("4");
    FCalc.SetCurSteel(&radial);
    // Bottom bars but no top bar: not calculated, the notation count stays.
    FCalc.CalcSteel();
    EXPECT_EQ(radial.GetSteelFormula(), "");
    EXPECT_EQ(radial.GetSteelRadical(), "4");
    EXPECT_EQ(radial.GetSteelLength(), 0);
}

TEST_F(RingBeamCompSteelCalc, SideBarsRunBetweenTheTopBarsEnds)
{
    TCaComponent& beam = RingBeam();
    E& top = TopBar(beam, "C", 1, E::kFreeEnd, E::kFreeEnd);
    top.GetEndPoint().SetX(3000);
    auto& side = AddBar<E>(beam, "20");
    side.SetCompSteelType("侧面纵筋");
    FCalc.SetCurSteel(&side);
    FCalc.CalcSteel();
    EXPECT_EQ(side.GetEndPoint().GetX(), 3000);
    EXPECT_EQ(side.GetNetLength(), 3000);
    // Free ends anchor the side bars.
    EXPECT_EQ(side.GetSteelFormula(), "[单筋!净长]+[单筋!锚固]+[单筋!锚固]");
    EXPECT_EQ(side.GetSteelPicNum(), "2002");

    // A ring beam without top bars: the side bars find no ends to copy.
    TCaComponent& bare = RingBeam();
    auto& lone = AddBar<E>(bare, "20");
    lone.SetCompSteelType("侧面纵筋");
    FCalc.SetCurSteel(&lone);
    FCalc.CalcSteel();
    EXPECT_EQ(lone.GetNetLength(), 0);
    EXPECT_EQ(lone.GetSteelFormula(), "[单筋!净长]+[单筋!锚固]+[单筋!锚固]");
}

TEST_F(RingBeamCompSteelCalc, TieNotationsWithTheirOwnOrTheHoopsSpacing)
{
    using C = TCaRingBeamCompSteelCalc;
    const struct {
        const char* Tie;
        const char* Hoop;
        bool Read;
        double Spacing;
        const char* Diameter;
        const char* Grade;
    } rows[] = {
        {"A6", "A10@200(2)", true, 200, "6", "A"},
        {"A6", "A10@150", true, 150, "6", "A"},
        {"A6@300", "", true, 300, "6", "A"},
        {"BF8@250", "A10@200(2)", true, 250, "8", "BF"},
        {"BF8", "A10@200/100(2)", false, 0, "", ""}, // the hoop spacing "200/100" is no number
        {"A6", "A10", false, 0, "", ""},             // no "@" anywhere
        {"Ax@200", "", false, 0, "", ""},
        {"A", "A10@200", false, 0, "", ""},
    };
    for (const auto& row : rows) {
        C::TTieNotation tie;
        EXPECT_EQ(C::ParseTieNotation(row.Tie, row.Hoop, tie), row.Read) << row.Tie << " " << row.Hoop;
        if (row.Read) {
            EXPECT_EQ(tie.Spacing, row.Spacing) << row.Tie;
            EXPECT_EQ(tie.Diameter, row.Diameter) << row.Tie;
            EXPECT_EQ(tie.Grade, row.Grade) << row.Tie;
        }
    }
}

TEST_F(RingBeamCompSteelCalc, TieCountsPerPieceByEndsAndCountingMethod)
{
    using C = TCaRingBeamCompSteelCalc;
    C::TTieCountTexts texts{"向上取整+1", "50", 25};
    // Supported at both ends: (3600-100)/(200*2) = 8.75.
    EXPECT_EQ(C::PieceTieCount(texts, 3600, true, true, 200, 2), 10);
    // One supported end: (3600-75)/200 = 17.625; none: (3600-50)/200 = 17.75.
    EXPECT_EQ(C::PieceTieCount(texts, 3600, true, false, 200, 1), 19);
    EXPECT_EQ(C::PieceTieCount(texts, 3600, false, false, 200, 1), 19);
    texts.Method = "向下取整";
    EXPECT_EQ(C::PieceTieCount(texts, 3600, true, true, 200, 2), 8);
    texts.Method = "四舍五入+1";
    EXPECT_EQ(C::PieceTieCount(texts, 3600, true, true, 200, 2), 10);
    texts.Method = "";
    EXPECT_EQ(C::PieceTieCount(texts, 3600, true, true, 200, 2), 0);
    // An edge distance that is no number allows nothing at supported ends.
    texts = {"向上取整", "x", 25};
    EXPECT_EQ(C::PieceTieCount(texts, 3600, true, true, 200, 1), 18);
    EXPECT_EQ(C::PieceTieCount(texts, 3600, true, true, 0, 1), 0);
}

TEST_F(RingBeamCompSteelCalc, TieFormulasAndPicturesByHookAngle)
{
    using C = TCaRingBeamCompSteelCalc;
    EXPECT_EQ(C::TieFormula("135°", true, "11.9", 6), "([单筋!B]-2*[单筋!bhc])+2*(75+1.9*[单筋!d])");
    EXPECT_EQ(C::TieFormula("135°", true, "11.9", 8), "([单筋!B]-2*[单筋!bhc])+2*(11.9*[单筋!d])");
    EXPECT_EQ(C::TieFormula("135°", false, "6.9", 6), "([单筋!B]-2*[单筋!bhc])+2*(6.9*[单筋!d])");
    EXPECT_EQ(C::TieFormula("90°", true, "5", 6), "([单筋!B]-2*[单筋!bhc])+2*(5*[单筋!d])");
    EXPECT_EQ(C::TiePicture("90°"), "8102");
    EXPECT_EQ(C::TiePicture("135°"), "8103");
    EXPECT_EQ(C::TiePicture("180°"), "8104");
    EXPECT_EQ(C::TiePicture(""), "8101");
}

TEST_F(RingBeamCompSteelCalc, TiesOfARingBeamWithoutPlanShapeCountNone)
{
    TCaComponent& beam = RingBeam();
    auto& side = AddBar<E>(beam, "20");
    side.SetCompSteelType("侧面纵筋");
    side.GetEndPoint().SetX(3600);
    FCalc.SetCurSteel(&side);
    EXPECT_EQ(FCalc.GetRingBeamTieCount(4, 2, 200), 0);
    E& top = TopBar(beam, "C", 1, E::kFreeEnd, E::kFreeEnd);
    FCalc.SetCurSteel(&top);
    EXPECT_EQ(FCalc.GetRingBeamTieCount(4, 2, 200), 0);
}

// The side bars' tie: one bar "拉筋" a run, of the tie notation's grade and
// diameter, counted for all side bars at the tie's own spacing (a tie at
// every spacing) or the hoops' (one at every second); none without a hoop
// notation, without a spacing anywhere or with a diameter that is no number.
TEST_F(RingBeamCompSteelCalc, TheFirstSideBarMakesTheTieBarOfTheRun)
{
    RingSetting("圈梁箍筋弯勾角度", "135°");
    FRules.FHook = "11.9*[gd]";
    const struct {
        const char* Hoops;
        const char* Ties;
        const char* Seismic;
        const char* Asked; // side bars, mode, spacing
        const char* Grade;
        const char* Diameter;
        const char* Formula;
        double Length; // worked over B 240 and bhc 25, to the whole mm
    } cases[] = {
        // 190 + 2 * (75 + 11.4) = 362.8
        {"A10@200(2)", "A6", "一级抗震", "4 2 200", "A", "6", "([单筋!B]-2*[单筋!bhc])+2*(75+1.9*[单筋!d])", 363},
        // 190 + 2 * 95.2 = 380.4
        {"A10@200(2)", "C8@300", "一级抗震", "4 1 300", "C", "8", "([单筋!B]-2*[单筋!bhc])+2*(11.9*[单筋!d])", 380},
        // 190 + 2 * 71.4 = 332.8
        {"A10@200(2)", "A6", "非抗震", "4 2 200", "A", "6", "([单筋!B]-2*[单筋!bhc])+2*(11.9*[单筋!d])", 333},
    };
    for (const auto& c : cases) {
        TTieCountingCalc calc;
        TCaComponent& beam = RingBeam(c.Seismic);
        // A drawn width, so that the section's width is known to the bar.
        for (const auto& [code, value] : {std::pair{"线宽", "240"}, std::pair{"保护层厚度", "25"}})
            beam.GetParamList()->AddParam(code, code, etEditBox, pitInput, ptNumber, "其它", false, value);
        ASSERT_EQ(beam.GetParamList()->CalculateParamList(), 0);
        kvld::test::SetSectionSteelParams(beam, {{"侧面纵筋", "4A12"}, {"箍筋", c.Hoops}, {"拉筋", c.Ties}});
        TopBar(beam, "C", 1, E::kFreeEnd, E::kFreeEnd).GetEndPoint().SetX(3000);
        auto& side = AddBar<E>(beam, "20");
        side.SetCompSteelType("侧面纵筋");
        side.SetSteelRadical("2");
        auto& other = AddBar<E>(beam, "20");
        other.SetCompSteelType("侧面纵筋");
        other.SetSteelRadical("2");
        TCaCompSingleSteelList& list = *SteelOf(beam).GetCompSteelList();
        calc.SetCurSteel(&side);
        calc.CalcSideBars();
        ASSERT_EQ(list.GetCount(), 4) << c.Ties;
        EXPECT_EQ(calc.FAsked, c.Asked) << c.Ties;
        auto& tie = dynamic_cast<E&>(*list.Items(3));
        EXPECT_EQ(tie.GetCode(), "拉筋");
        EXPECT_EQ(tie.GetCompSteelType(), "拉筋");
        EXPECT_EQ(tie.GetSteelRadical(), "19");
        EXPECT_EQ(tie.GetSteelLevel(), c.Grade);
        EXPECT_EQ(tie.GetSteelDiameter(), c.Diameter);
        EXPECT_EQ(tie.GetCompSubClass(), "圈梁");
        EXPECT_EQ(tie.GetSteelPicNum(), "8103");
        EXPECT_EQ(tie.GetSteelFormula(), c.Formula) << c.Ties << " " << c.Seismic;
        EXPECT_DOUBLE_EQ(tie.GetSteelLength(), c.Length) << c.Ties << " " << c.Seismic;
        EXPECT_EQ(FRules.FAskedHook, std::string("135°|") + (std::string(c.Seismic) == "非抗震" ? "非抗震" : "抗震"));
        EXPECT_EQ(calc.GetCurSteel(), &side) << "the current bar is restored";
        calc.SetCurSteel(&other);
        calc.CalcSideBars();
        EXPECT_EQ(list.GetCount(), 4) << "one tie bar a run";
    }
    for (const auto& [hoops, ties] : {std::pair{"", "A6@200"}, std::pair{"A10", "A6"}, std::pair{"A10@200", "AX@200"}}) {
        TTieCountingCalc calc;
        TCaComponent& beam = RingBeam();
        kvld::test::SetSectionSteelParams(beam, {{"侧面纵筋", "4A12"}, {"箍筋", hoops}, {"拉筋", ties}});
        auto& side = AddBar<E>(beam, "20");
        side.SetCompSteelType("侧面纵筋");
        calc.SetCurSteel(&side);
        calc.CreateTieBars();
        EXPECT_EQ(SteelOf(beam).GetCompSteelList()->GetCount(), 1) << hoops << " " << ties;
    }
}

TEST_F(RingBeamCompSteelCalc, EndConnectionBarsReservedOrPlantedByTheInfillWallSetting)
{
    TCaComponent& beam = RingBeam();
    E& top = TopBar(beam, "C", 1, E::kSupportEnd, E::kSupportEnd);
    top.SetCode("上部通长筋");
    top.SetSteelRadical("2");
    top.SetSteelPicNum("0001");
    FCalc.SetCurSteel(&top);
    TCaCompSingleSteelList& list = *SteelOf(beam).GetCompSteelList();

    // The scene names no lap method, which laps 300 (its floor); the depths are
    // 10 d for planted and 30 d for reserved bars: with d 20, 200 + 300 and
    // 600 + 300 mm.
    const struct {
        const char* Setting;
        const char* Code;
        const char* Formula;
        const char* Picture;
        const char* Kind;
        double Length;
    } cases[] = {
        {"采用植筋", "圈梁上部纵筋植筋", "[单筋!植筋锚固长度]+[单筋!露出长度]", "0001", "植筋", 500},
        {"预留钢筋", "圈梁上部纵筋预留钢筋", "[单筋!预留钢筋锚固长度]+[单筋!露出长度]", "1001", "预留筋", 900},
    };
    for (const auto& c : cases) {
        RingSetting("填充墙圈梁端部连接构造", c.Setting);
        FCalc.AddEndConnectionBar();
        ASSERT_EQ(list.GetCount(), 2) << c.Setting;
        auto* bar = dynamic_cast<E*>(list.Items(1));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetCode(), c.Code);
        EXPECT_EQ(bar->GetSteelFormula(), c.Formula);
        EXPECT_EQ(bar->GetSteelPicNum(), c.Picture);
        EXPECT_EQ(bar->GetCompSteelType(), c.Kind);
        EXPECT_EQ(bar->GetSteelRadical(), "2");
        EXPECT_EQ(bar->GetBarPosition(), 0);
        EXPECT_EQ(bar->GetCompSubClass(), "圈梁");
        EXPECT_DOUBLE_EQ(bar->GetSteelLength(), c.Length) << c.Setting;
        EXPECT_EQ(FCalc.GetCurSteel(), &top) << "the current bar is restored";
        list.Delete(1);
    }
    RingSetting("填充墙圈梁端部连接构造", "预留埋件");
    FCalc.AddEndConnectionBar();
    EXPECT_EQ(list.GetCount(), 1) << "embedded parts need no bar";

    // A value of no known kind makes the bar without code, kind or formula.
    RingSetting("填充墙圈梁端部连接构造", "别的");
    FCalc.AddEndConnectionBar();
    ASSERT_EQ(list.GetCount(), 2);
    auto* bare = dynamic_cast<E*>(list.Items(1));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetCode(), "");
    EXPECT_EQ(bare->GetCompSteelType(), "");
    EXPECT_EQ(bare->GetSteelFormula(), "");
    EXPECT_EQ(bare->GetSteelRadical(), "2");
    EXPECT_EQ(bare->GetSteelLength(), 0);
    EXPECT_EQ(FCalc.GetCurSteel(), &top);
}

TEST_F(RingBeamCompSteelCalc, CornerDiagonalBarsFromTheParameterAtACornerEnd)
{
    TCaComponent& beam = RingBeam();
    kvld::test::SetSectionSteelParams(beam, {{"L形斜加筋", "4A22+2C20"}});
    E& top = TopBar(beam, "C", 1, E::kFreeEnd, E::kLCornerEnd);
    top.SetEndAngle(std::numbers::pi / 2);
    FCalc.SetCurSteel(&top);
    TCaCompSingleSteelList& list = *SteelOf(beam).GetCompSteelList();
    FCalc.AddCornerDiagonalBars(true);
    EXPECT_EQ(list.GetCount(), 1) << "the start is no corner";
    FCalc.AddCornerDiagonalBars(false);
    ASSERT_EQ(list.GetCount(), 3);
    auto& plain = dynamic_cast<E&>(*list.Items(1));
    EXPECT_EQ(plain.GetCode(), "斜加筋");
    EXPECT_EQ(plain.GetCompSteelType(), "L形斜加筋");
    EXPECT_EQ(plain.GetSteelRadical(), "4");
    EXPECT_EQ(plain.GetSteelLevel() + plain.GetSteelDiameter(), "A22");
    EXPECT_EQ(plain.GetSteelFormula(), "[单筋!斜长]+[单筋!设定弯折]+[单筋!设定弯折]+12.5*[单筋!d]");
    EXPECT_EQ(plain.GetSteelPicNum(), "2230");
    EXPECT_DOUBLE_EQ(plain.GetSlantAngle(), std::numbers::pi / 2);
    // Without the other ring beam on the plan the diagonal has no length:
    // 2 x 10 d + 12.5 d with d 22.
    EXPECT_DOUBLE_EQ(plain.GetSteelLength(), 440 + 275);
    auto& ribbed = dynamic_cast<E&>(*list.Items(2));
    EXPECT_EQ(ribbed.GetSteelFormula(), "[单筋!斜长]+[单筋!设定弯折]+[单筋!设定弯折]");
    EXPECT_EQ(ribbed.GetSteelPicNum(), "2030");
    EXPECT_DOUBLE_EQ(ribbed.GetSteelLength(), 400);

    kvld::test::SetSectionSteelParams(beam, {{"L形斜加筋", "4A22+"}});
    FCalc.AddCornerDiagonalBars(false);
    EXPECT_EQ(list.GetCount(), 3) << "a notation that does not parse adds none";
}

// At a right-angled corner of two drawn ring beams, 240 wide with a cover of
// 25, the diagonal spans both cores: (190 + 190) / sin(pi / 4). The corner's
// shape belongs to its sheet component: the width and cover are those of its
// instance on the bar's floor.
TEST_F(RingBeamCompSteelCalc, TheCornerDiagonalSpansTheCoresOfBothDrawnRingBeams)
{
    kvld::test::TDrawnProject drawn;
    drawn.DrawLines = true;
    const std::vector<kvld::test::TParam> params{{"线宽", "240"}, {"保护层厚度", "25"}};
    TCaComponent* own = drawn.Draw("梁", "圈梁", "1", 0, 0, 3000, 0, params);
    ASSERT_NE(drawn.Draw("梁", "圈梁", "1", 3000, 0, 3000, 3000, params), nullptr);
    TCaDigitizerShape* corner = drawn.LastShape;
    ASSERT_NE(own, nullptr);
    auto& bar = AddBar<E>(*own, "22");
    bar.SetCode("斜加筋");
    bar.SetSlantNeighbour(corner);
    bar.SetSlantAngle(std::numbers::pi / 2);
    EXPECT_NEAR(bar.GetSlantLength(), 537.4, 0.005);
    double value = 0;
    std::string unit;
    ASSERT_TRUE(bar.GetVariableValue("斜长", value, unit));
    EXPECT_NEAR(value, 537.4, 0.005);

    bar.SetSlantAngle(0);
    EXPECT_EQ(bar.GetSlantLength(), 0) << "no corner angle";
}

// The whole run on a drawn corner: the top bar finds its corner end, and the
// diagonal bar it adds is worked out with the other beam's core:
// 537.4 + 2 x 10 d + 12.5 d with d 22.
TEST_F(RingBeamCompSteelCalc, ATopBarAtADrawnCornerLaysTheWorkedDiagonalBar)
{
    kvld::test::TDrawnProject drawn;
    drawn.DrawLines = true;
    const std::vector<kvld::test::TParam> params{{"线宽", "240"}, {"保护层厚度", "25"}};
    TCaComponent* own = drawn.Draw("梁", "圈梁", "1", 0, 0, 3000, 0, params);
    TCaDigitizerShape* ownShape = drawn.LastShape;
    TCaBluePrintComponent* ownSheetComponent = drawn.LastComponent;
    ASSERT_NE(drawn.Draw("梁", "圈梁", "1", 3000, 0, 3000, 3000, params), nullptr);
    TCaDigitizerShape* corner = drawn.LastShape;
    ASSERT_NE(own, nullptr);
    // Both drawn as bands 240 wide on their axes, each on a wall of its own,
    // touching at the corner.
    ASSERT_NE(drawn.Draw("墙", "砖墙", "1", 0, 0, 3000, 0), nullptr);
    TCaDigitizerShape* ownWall = drawn.LastShape;
    ASSERT_NE(drawn.Draw("墙", "砖墙", "1", 3000, 0, 3000, 3000), nullptr);
    TCaDigitizerShape* cornerWall = drawn.LastShape;
    const std::pair<TCaDigitizerShape*, TCaDigitizerShape*> hosted[] = {{ownShape, ownWall}, {corner, cornerWall}};
    for (const auto& [shape, wall] : hosted) {
        // The wall's vertices as the drawing board makes them, for the
        // ring beam's foot to stand on.
        TCaPointList* vertices = wall->GetPointList();
        const GPointF from = vertices->GetPoint(0)->GetGPointF();
        const GPointF to = vertices->GetPoint(1)->GetGPointF();
        vertices->Clear();
        wall->AddPoint(nullptr, from.X, from.Y);
        wall->AddPoint(nullptr, to.X, to.Y);
        TCaPointList* points = shape->GetPointList();
        const TCaPoint* last = points->GetPoint(1);
        const double x = last->GetX();
        const double y = last->GetY();
        points->Delete(1);
        auto* foot = dynamic_cast<TCaBaseParasiticPoint*>(
            points->GetPoint(shape->AddPoint(&TCaParasiticPoint::StaticClassInfo(), x, y)));
        ASSERT_NE(foot, nullptr);
        foot->SetFirstPoint(dynamic_cast<TCaDigitizerPoint*>(wall->GetPointList()->GetPoint(0)));
        foot->SetSecondPoint(dynamic_cast<TCaDigitizerPoint*>(wall->GetPointList()->GetPoint(1)));
        wall->AddParasiticPointPath(foot->GetIDPath());
        shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLineArea>());
        auto* band = dynamic_cast<TCaShapeLineArea*>(shape->GetShapeGraphic());
        ASSERT_NE(band, nullptr);
        band->SetExtendDataPX(120);
        band->SyncFillUpPoints();
        shape->RebuildPolygons();
        ASSERT_EQ(shape->GetHostShape(), wall);
    }
    ownShape->AddIntersectShape(corner);
    corner->AddIntersectShape(ownShape);
    // The floor instance takes its section from its sheet component.
    kvld::test::SetSectionSteelParams(*ownSheetComponent, {{"L形斜加筋", "4A22"}});
    auto& top = AddBar<E>(*own, "20");
    top.SetCompSteelType("面筋");
    top.SetSteelLevel("C");
    top.SetBarPosition(1);
    FCalc.SetCurSteel(&top);
    FCalc.CalcTopSteel();
    EXPECT_EQ(top.GetStartEndType(), E::kFreeEnd);
    ASSERT_EQ(top.GetEndEndType(), E::kLCornerEnd);
    TCaCompSingleSteelList& list = *SteelOf(*own).GetCompSteelList();
    ASSERT_EQ(list.GetCount(), 2);
    auto& diagonal = dynamic_cast<E&>(*list.Items(1));
    EXPECT_EQ(diagonal.GetCode(), "斜加筋");
    EXPECT_EQ(diagonal.GetSteelRadical(), "4");
    EXPECT_NEAR(diagonal.GetSlantAngle(), std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(diagonal.GetSteelLength(), 537.4 + 440 + 275, 0.5);
    EXPECT_EQ(FCalc.GetCurSteel(), &top);
}
