// The status of a pillar's bars against the pillars above and below and the
// foundation under it.
#include "BarProjectScene.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Components/kvldSameFloorBeams.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaPillarCompLacingWireSteel.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"
#include "BusiModel/Steel/unCaPillarCompSteelStatus.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Adds to the project scene a way to ask for one status and to make bars that match each other
// across pillars.
class PillarStatus : public kvld::test::TBarProjectScene {
protected:
    std::string Status(TCaBaseCompSteel& Bar, const char* Name, const char* Group = "主筋")
    {
        // A start text other than "" keeps two results apart: "" means the name was known but had
        // nothing to say, and "unset" means the text was not touched.
        std::string text = "unset";
        TCaPillarCompSteelStatus::GetPillarSteelStatus(&Bar, Name, text, Group);
        return text;
    }
    // A long bar of serial number 1 on side B of a new pillar.
    TCaPillarCompLongSteel& LongBarOf(TCaComponent& Pillar, const char* Diameter)
    {
        auto& bar = AddBar<TCaPillarCompLongSteel>(Pillar, Diameter);
        // Long bars match by serial number and side, so bars made here for different pillars
        // belong together whatever their diameters.
        bar.SetSteelSerialNo("1");
        bar.SetSteelSidePositon("B");
        return bar;
    }
};

} // namespace

TEST_F(PillarStatus, TopFloorPillarAndNamesOrGroupsItDoesNotKnow)
{
    // The pillar is linked to nothing above or below, so each answer shows what a lone pillar
    // gives.
    TCaComponent& pillar = NewComponent("柱", "砼柱");
    auto& bar = LongBarOf(pillar, "20");
    EXPECT_EQ(Status(bar, "柱位置"), "顶层");
    EXPECT_EQ(Status(bar, "是否有关联钢筋"), "无");
    // Without a bar above there is nothing to compare: the name is known, so the text is emptied
    // and not left at "unset".
    EXPECT_EQ(Status(bar, "是否变径"), "");
    EXPECT_EQ(Status(bar, "截面差值"), "△/hb≤1/6");
    EXPECT_EQ(Status(bar, "上层是否存在梁/板"), "否");
    EXPECT_EQ(Status(bar, "变截面处与上层柱间相交构件"), "无");
    EXPECT_EQ(Status(bar, "关联构件"), "梁");
    EXPECT_EQ(Status(bar, "构件小类"), "砼柱");
    EXPECT_EQ(Status(bar, "钢筋位置"), "") << "the long bar's own position word";
    EXPECT_EQ(Status(bar, "高低位"), "高位");
    EXPECT_EQ(Status(bar, "是否带星号"), "否");
    EXPECT_EQ(Status(bar, "未知"), "unset");
    // The name is known, but not in this group, and the text stays untouched. The same name in the
    // dowel group below is answered from the foundation's side.
    EXPECT_EQ(Status(bar, "柱位置", "箍筋"), "unset");
    EXPECT_EQ(Status(bar, "柱位置", "插筋"), "非底层") << "no foundation";
    EXPECT_EQ(Status(bar, "截面差值", "插筋"), "比下层大") << "no pillar below";
    // With automatic judging switched off, the same question no longer looks for a pillar below
    // and gives the answer for a small difference.
    FSettings->FindByCode("层间变截面钢筋自动判断")->SetValue("否");
    EXPECT_EQ(Status(bar, "截面差值", "插筋"), "△/hb≤1/6");
    std::string text = "unset";
    TCaPillarCompSteelStatus::GetPillarSteelStatus(nullptr, "柱位置", text, "主筋");
    EXPECT_EQ(text, "unset");
}

TEST_F(PillarStatus, MatchingBarsAboveAndBelow)
{
    TCaComponent& pillar = NewComponent("柱", "砼柱");
    TCaComponent& upper = NewComponent("柱", "砼柱");
    TCaComponent& lower = NewComponent("柱", "砼柱");
    // The links are made by hand on the middle pillar, which is the one whose bar is asked.
    pillar.AddAboveComp(&upper);
    pillar.AddBelowComp(&lower);
    auto& bar = LongBarOf(pillar, "20");
    bar.SetSteelJoinType("绑扎");
    // The bars are 25 above, 20 here and 18 below, so the comparison has a different outcome in
    // each direction.
    LongBarOf(upper, "25").SetSteelJoinType("直螺纹连接");
    auto& below = LongBarOf(lower, "18");
    below.SetWithStar(true);

    EXPECT_EQ(Status(bar, "柱位置"), "非顶层");
    EXPECT_EQ(Status(bar, "是否有关联钢筋"), "有");
    // Asking for the change of diameter also marks the lap zone on the pillar. The flag is read
    // before and after the question, so the order of these lines matters.
    EXPECT_FALSE(pillar.HasTopLapZone());
    EXPECT_EQ(Status(bar, "是否变径"), "比上层小");
    EXPECT_TRUE(pillar.HasTopLapZone()) << "a lapped bar thinner than the one above";
    EXPECT_EQ(Status(bar, "是否下伸"), "是");
    EXPECT_EQ(Status(bar, "下层钢筋是否带星号"), "是");
    EXPECT_EQ(Status(bar, "搭接形式"), "绑扎");
    // 20 against 18 below is thicker, and this question leaves the bottom lap zone unmarked, as
    // the check after the next change shows.
    EXPECT_EQ(Status(bar, "是否变径", "插筋"), "比下层大");
    EXPECT_EQ(Status(bar, "是否有关联钢筋", "插筋"), "有");
    EXPECT_EQ(Status(bar, "和柱相交构件", "插筋"), "柱");
    // With 16 against 18 the dowel is no longer thicker, and the same question now marks the
    // bottom lap zone.
    bar.SetSteelDiameter("16");
    EXPECT_FALSE(pillar.HasBottomLapZone());
    EXPECT_EQ(Status(bar, "是否变径", "插筋"), "不大于下层");
    EXPECT_TRUE(pillar.HasBottomLapZone()) << "a lapped dowel not thicker than the bar below";
    // The joint word is sorted into just two answers, lapped or not lapped, and follows the bar's
    // present joint.
    bar.SetSteelJoinType("直螺纹连接");
    EXPECT_EQ(Status(bar, "搭接形式"), "非绑扎");
}

TEST_F(PillarStatus, DowelsOnARaft)
{
    TCaComponent& pillar = NewComponent("柱", "砼柱");
    TCaComponent& raft = NewComponent("基础工程", "筏板");
    // The thickness is a parameter of the raft, given as an expression. It is calculated after
    // being added and again after its change, before the status is asked.
    raft.GetParamList()->AddParam("板厚度", "板厚度", etEditBox, pitInput, ptNumber, "其它", false, "2000");
    TCaCompParam& thickness = *raft.GetParamList()->FindParamByCode("板厚度");
    thickness.Calculate();
    pillar.AddBelowComp(&raft);
    auto& bar = AddBar<TCaPillarCompCornerLongSteel>(pillar, "20");
    EXPECT_EQ(Status(bar, "与基础相交构件", "插筋"), "筏板");
    EXPECT_EQ(Status(bar, "筏板厚度", "插筋"), "≤2000");
    // 2000 still belongs to the lower answer and 2001 to the upper, which fixes the side on which
    // the limit lies.
    thickness.SetParamExpr("2001");
    thickness.Calculate();
    EXPECT_EQ(Status(bar, "筏板厚度", "插筋"), ">2000");
    EXPECT_EQ(Status(bar, "柱位置", "插筋"), "底层") << "no elevations: both 0";
    EXPECT_EQ(Status(bar, "钢筋类型", "插筋"), "角筋");
    // A raft under the pillar is no pillar, so this name is answered with an empty text, whereas a
    // pillar below gave "柱".
    EXPECT_EQ(Status(bar, "和柱相交构件", "插筋"), "");
}

TEST_F(PillarStatus, EdgePillarsAndFrameNodes)
{
    auto& edge = BarOf<TCaPillarCompLacingWireSteel>("墙", "暗柱", "8");
    EXPECT_EQ(edge.GetCompSteelType(), "拉筋");
    // For an edge pillar this setting decides whether the frame pillar's nodes apply, so the
    // answer changes without any change to the bar.
    FSettings->FindByCode("暗柱/端柱封顶按框架柱计算")->SetValue("是");
    EXPECT_EQ(Status(edge, "应用框架柱节点"), "是");
    FSettings->FindByCode("暗柱/端柱封顶按框架柱计算")->SetValue("否");
    EXPECT_EQ(Status(edge, "应用框架柱节点"), "否");
    EXPECT_EQ(Status(edge, "钢筋位置"), "外侧钢筋");
    // The high or low position is emptied for a tie, while a long bar of serial number 1 was told
    // "高位".
    EXPECT_EQ(Status(edge, "高低位"), "");
    // The tie has its own kind word in the pillar factory, which must be filled before it can be
    // asked.
    RegisterPillarSteelClasses();
    EXPECT_NE(dynamic_cast<TCaPillarCompLacingWireSteel*>(TCaPillarCompSteelFactory::GetInstance().CreateSteel("拉筋").get()),
              nullptr);
}

TEST_F(PillarStatus, PillarTypeFromTheSectionsSteelParameters)
{
    TCaComponent& pillar = NewComponent("柱", "砼柱");
    auto& bar = LongBarOf(pillar, "20");
    // Asked before the section is set: without one the type falls back to an edge pillar, not to
    // the middle pillar that a new section gives.
    EXPECT_EQ(Status(bar, "柱类型"), "边柱") << "no section";
    auto rectangle = kvld::MakeObject<TCaRectangleParameterizeShape>();
    // Both calls come before the section is handed over, and its list must then contain the pillar
    // type, as asserted below.
    rectangle->AfterConstruction();
    rectangle->InitNewShape();
    pillar.SetParameterizeShape(std::move(rectangle));
    // The pointer was moved into the pillar, so the section is fetched back from there to reach
    // its parameters.
    auto* section = dynamic_cast<TCaListParameterizeShape*>(pillar.GetParameterizeShape());
    ASSERT_NE(section, nullptr);
    ASSERT_NE(section->GetSteelParamList()->FindParamByCode("柱类型"), nullptr);
    EXPECT_EQ(Status(bar, "柱类型"), "中柱");
    EXPECT_EQ(Status(bar, "是否边角柱"), "否");
    // The question is asked again straight after the change, and both the type and the edge or
    // corner answer follow it.
    section->GetSteelParamList()->SetParamExprByCode("柱类型", "角柱");
    EXPECT_EQ(Status(bar, "柱类型"), "角柱");
    EXPECT_EQ(Status(bar, "是否边角柱"), "是");
}

namespace {

// Pillars drawn one above the other on the sheets of a real project, each
// with a rectangle section of its drawn size.
class DrawnPillarStatus : public PillarStatus {
protected:
    // Draws the pillar and gives it a section of the same size, since the section's a and b are
    // compared as well as the drawn outline. The A side is the extent along X and the B side that
    // along Y.
    TCaComponent& DrawPillar(const char* FloorNo, double X1, double Y1, double X2, double Y2)
    {
        TCaComponent& pillar = *FDrawn->Draw("柱", "砼柱", FloorNo, X1, Y1, X2, Y2);
        auto section = kvld::MakeObject<TCaRectangleParameterizeShape>();
        section->AfterConstruction();
        section->InitNewShape();
        section->SetA(X2 - X1);
        section->SetB(Y2 - Y1);
        // Each owner takes its section by move, so a second one of the same size is made for the
        // drawn project component.
        auto copy = kvld::MakeObject<TCaRectangleParameterizeShape>();
        copy->AfterConstruction();
        copy->InitNewShape();
        copy->SetA(X2 - X1);
        copy->SetB(Y2 - Y1);
        // LastComponent stands for what was drawn last, so it is used before anything else is
        // drawn. The qualified name calls the base class's function directly, even if a derived
        // class overrides it.
        FDrawn->LastComponent->TCaBasePrjComp::SetParameterizeShape(std::move(copy));
        pillar.SetParameterizeShape(std::move(section));
        return pillar;
    }
    // A 25 mm corner bar of the pillar at (11, 11), off its corner (0, 0).
    TCaBaseCompSteel& CornerBarOf(TCaComponent& Pillar)
    {
        // The position is given relative to the pillar, and (11, 11) puts the bar near the corner
        // where the edges at x = 0 and y = 0 meet.
        auto& bar = AddBar<TCaPillarCompCornerLongSteel>(Pillar, "25");
        bar.GetSteelPosition().SetDX(11);
        bar.GetSteelPosition().SetDY(11);
        return bar;
    }
    // Held as optional so that a test can begin with a new project at any point. A new emplace
    // destroys the former project, so references to its drawings must not be used after it.
    std::optional<kvld::test::TDrawnProject> FDrawn;
};

} // namespace

TEST_F(DrawnPillarStatus, SectionChangeAgainstTheUpperPillar)
{
    struct TCase {
        double FDelta;     // the upper pillar's corner offset from the pillar's
        bool FTopBeam;     // a beam on top of the pillar
        double FBeamHeight; // the largest beam height stored at the joint
        const char* FChange;
    };
    // Without a beam the limit is half of the 25 bar, 12.5: 12 passes and 13 does not. With a beam
    // it is a sixth of its height: 600 / 6 = 100 lies between 90 and 120, and the 500 used for a
    // height of 0 gives 83.3, between 83 and 84.
    const TCase cases[] = {
        {12, false, 0, "△/hb≤1/6"},  // half the diameter covers it
        {13, false, 0, "比上层大"},
        {90, true, 600, "△/hb≤1/6"},
        {120, true, 600, "比上层大"},
        {83, true, 0, "△/hb≤1/6"},   // no height: 500
        {84, true, 0, "比上层大"},
    };
    for (const TCase& c : cases) {
        // Each case starts from an empty project, so no pillar or beam of an earlier case can take
        // part.
        FDrawn.emplace();
        TCaComponent& pillar = DrawPillar("1", 0, 0, 500, 500);
        // The upper section is 400 wide against 500 below. The sizes must differ, because equal
        // sections count as no change whatever their offset, as the end of the test shows.
        TCaComponent& upper = DrawPillar("2", c.FDelta, c.FDelta, 400 + c.FDelta, 400 + c.FDelta);
        pillar.AddAboveComp(&upper);
        if (c.FTopBeam)
            pillar.AddTopInterSectComp(FDrawn->Draw("梁", "框架梁", "1", 600, 100, 900, 300));
        // The height comes from the joint and not from the drawn beam, so a case can give 0 with a
        // beam present.
        pillar.SetTopBeamHeight(c.FBeamHeight);
        TCaBaseCompSteel& bar = CornerBarOf(pillar);
        EXPECT_EQ(Status(bar, "截面差值"), c.FChange) << c.FDelta << " " << c.FBeamHeight;
    }

    // Sections of the same size change nothing.
    FDrawn.emplace();
    TCaComponent& pillar = DrawPillar("1", 0, 0, 500, 500);
    // The offset of 13 is one that counted as a change above. Here both sections are 500 by 500,
    // and the equal sizes decide.
    TCaComponent& upper = DrawPillar("2", 13, 13, 513, 513);
    pillar.AddAboveComp(&upper);
    TCaBaseCompSteel& bar = CornerBarOf(pillar);
    EXPECT_EQ(Status(bar, "截面差值"), "△/hb≤1/6") << "same a and b";
}

TEST_F(DrawnPillarStatus, BeamAtTheSectionChange)
{
    FDrawn.emplace();
    TCaComponent& pillar = DrawPillar("1", 0, 0, 500, 500);
    // The upper pillar stands back by 50 on each side, so the corner bar at (11, 11) lies outside
    // it.
    TCaComponent& upper = DrawPillar("2", 50, 50, 450, 450);
    pillar.AddAboveComp(&upper);
    TCaBaseCompSteel& bar = CornerBarOf(pillar);
    EXPECT_EQ(Status(bar, "变截面处与上层柱间相交构件"), "无") << "nothing on top";
    // The beam covers x from 600 to 900, clear of the pillar that ends at 500. It is linked to the
    // top, so the answer changes from "无" to "无梁": something is there, but not at the bar.
    pillar.AddTopInterSectComp(FDrawn->Draw("梁", "框架梁", "1", 600, 100, 900, 300));
    EXPECT_EQ(Status(bar, "变截面处与上层柱间相交构件"), "无梁") << "a beam away from the bar's edge";
    // This beam runs from -100 to 600 across the pillar and covers the bar's corner. The first
    // beam stays linked, so one that lies right is enough.
    pillar.AddTopInterSectComp(FDrawn->Draw("梁", "框架梁", "1", -100, 0, 600, 250));
    EXPECT_EQ(Status(bar, "变截面处与上层柱间相交构件"), "有梁") << "a beam along the bar's edge";
}

TEST_F(DrawnPillarStatus, ADowelFindsABeamOnlyWhereOneOfTheLowerPillarsFloorCrossesIt)
{
    FDrawn.emplace();
    TCaComponent& lower = DrawPillar("1", 0, 0, 500, 500);
    // The lower pillar's shape is kept now, because each further drawing replaces LastShape.
    TCaDigitizerShape* lowerShape = FDrawn->LastShape;
    TCaComponent& pillar = DrawPillar("2", 0, 0, 500, 500);
    pillar.AddBelowComp(&lower);
    TCaBaseCompSteel& bar = CornerBarOf(pillar);
    TCaComponent* beam = FDrawn->Draw("梁", "框架梁", "1", -100, 0, 600, 250);
    // The beam lies along the bar's edge and is linked to the top of the lower pillar, yet this
    // alone does not make the dowel find it.
    lower.AddTopInterSectComp(beam);
    EXPECT_EQ(Status(bar, "变截面处与下层柱间相交构件", "插筋"), "无梁") << "no beam of floor 1 crosses the pillar";
    // LastShape is now the beam's. Recording the crossing between the two shapes is what lets the
    // lower pillar list the beam among those of its own floor.
    lowerShape->AddIntersectShape(FDrawn->LastShape);
    std::vector<TCaComponent*> beams;
    GetSameFloorBeams(lower, beams);
    EXPECT_EQ(beams, std::vector<TCaComponent*>{beam});
    EXPECT_EQ(Status(bar, "变截面处与下层柱间相交构件", "插筋"), "有梁");
}

TEST_F(DrawnPillarStatus, TheBeamIsAskedSpanBySpan)
{
    FDrawn.emplace();
    TCaComponent& pillar = DrawPillar("1", 0, 0, 500, 500);
    TCaComponent& upper = DrawPillar("2", 50, 50, 450, 450);
    pillar.AddAboveComp(&upper);
    TCaBaseCompSteel& bar = CornerBarOf(pillar);
    TCaComponent* beam = FDrawn->Draw("梁", "框架梁", "1", 600, 100, 900, 300);
    pillar.AddTopInterSectComp(beam);
    // The beam's floor item: its first polygon away from the bar's edge, a
    // second one along it.
    TCaFloorMultiPolygonList* floors = FDrawn->LastShape->GetFloorMultiPolygonList();
    // The beam's floor data is built by hand, so that it can have two polygons and spans that name
    // them.
    floors->SetItemCount(1);
    TCaFloorMultiPolygonItem& item = *floors->GetFloorItem(0);
    // The item has to carry the beam's floor number for the beam to find these polygons; the
    // assertion below makes sure that it does.
    item.SetFloor(beam->GetFloorNo());
    TCaMultiPolygonList& polygons = *item.GetInMPList();
    polygons.Clear();
    // Adds a rectangle as a loop of four corners in order around it, without repeating the first.
    // The number given is the one a span uses to name the polygon.
    const auto addPolygon = [&](std::int32_t ID, double X1, double Y1, double X2, double Y2) {
        TCaMultiPolygon& polygon = polygons.AddNew();
        polygon.SetID(ID);
        for (const GPointF& point : {GPointF{X1, Y1}, GPointF{X2, Y1}, GPointF{X2, Y2}, GPointF{X1, Y2}})
            polygon.GetOuterLoop().AddPoint(point.X, point.Y);
    };
    // The first polygon is the distant position of the earlier tests and the second the one along
    // the edge, so the answer tells which of them was looked at.
    addPolygon(1, 600, 100, 900, 300);
    addPolygon(2, -100, 0, 600, 250);
    ASSERT_EQ(beam->GetFloorPolygons(), &polygons);
    EXPECT_EQ(Status(bar, "变截面处与上层柱间相交构件"), "无梁") << "without spans only the first polygon";

    // A span names its polygon by the number as text, so "2" stands for the polygon whose ID is 2.
    const auto addSpan = [&](const char* PolygonID) {
        auto* span = kvld::NewObject<TCaPrjCompSpan>();
        span->AddPolygonID(PolygonID);
        item.AddSpan(span);
    };
    // With a span on the first polygon the answer stays the same although the second polygon is
    // there: a polygon that no span names is not considered.
    addSpan("1");
    EXPECT_EQ(Status(bar, "变截面处与上层柱间相交构件"), "无梁") << "one span, on the first polygon";
    // Now a span names the second polygon. The first span still misses the edge, so the search
    // must go on past it to find the beam.
    addSpan("2");
    EXPECT_EQ(Status(bar, "变截面处与上层柱间相交构件"), "有梁") << "the second span lies along the edge";
}
