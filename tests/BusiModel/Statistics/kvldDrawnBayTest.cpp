// One bay drawn on an axis net: pillars, beams, a slab, brick walls and a door
// hung in a wall, placed on a sheet at the net's crossings, are recalculated as
// a whole drawing: they measure their drawn shapes, the door leaves its wall's
// entity once, they file themselves with the project's summaries, and the bill
// items receive the hand-computed quantities.
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/ComponentSets/BluePrintComponentScene.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/LineArea/unCaDigitizerShapeList.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Rules/unCaBreakRuleList.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Rules/unCaDigHoleRuleList.h"
#include "BusiModel/Rules/unCaFillUpRuleList.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRule.h"
#include "BusiModel/Rules/unCaResvLenRuleBranch.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Statistics/QuantityRoadSupport.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "support/OrthoAxisNet.h"
#include "support/RuleFileScene.h"
#include "DrawnKinds.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kvld::test::TDrawnKind;

TCaBluePrintComponent* AddKind(kvld::test::TProjectScene& Scene, const TDrawnKind& Kind)
{
    return kvld::test::AddDrawnKind(Scene.FProject, Kind);
}

TCaDigitizerShape* Draw(TCaBluePrint& Sheet, TCaBluePrintComponent& Component, const kvld::TShapeGraphicClass* Graphic,
                        const std::vector<GPointF>& Points)
{
    return kvld::test::DrawOnSheet(Sheet, Component, Graphic, Points);
}

// A 500 x 500 pillar centred on each corner.
void DrawPillars(TCaBluePrint& Sheet, TCaBluePrintComponent& Pillars, std::span<const GPointF> Corners)
{
    for (const GPointF& c : Corners)
        Draw(Sheet, Pillars, kvld::GraphicClassOf<TCaShapeArea>(),
             {{c.X - 250, c.Y - 250}, {c.X + 250, c.Y - 250}, {c.X + 250, c.Y + 250}, {c.X - 250, c.Y + 250}});
}

// The floor of the axis net's sheet, where the drawn instances stand.
constexpr int kStorey = 1;

// Automatic calculation, the break of brick walls by pillars and the bill rule
// that takes doors out of a wall's entity, for one test.
struct TDrawnRoadRules {
    TCaBreakRuleList& FBreakRules = GetDeductionRule().GetBreakRuleList();

    explicit TDrawnRoadRules(TCaProject& Project)
    {
        kvld::SetAutoCalcEnabled(true);
        kvld::test::AddAnswer(FBreakRules, "砖墙", "构件大类", "柱", "是");
        auto* bill = dynamic_cast<TCaResvLenQDRuleList*>(Project.GetResvLenQDRuleList());
        EXPECT_NE(bill, nullptr);
        if (bill)
            kvld::test::AddAnswer(*bill, "清单实体", "扣减项目", "门", "是");
    }
    ~TDrawnRoadRules()
    {
        FBreakRules.Clear();
        kvld::SetAutoCalcEnabled(false);
    }
};

} // namespace

TEST(DrawnBay, TheBillItemsOfABayDrawnOnAnAxisNetReceiveTheHandFigures)
{
    kvld::RegisterDigitizerParamClasses();
    kvld::RegisterAxisNetClasses();
    kvld::test::TGroupBySubClass grouping;
    kvld::test::TProjectScene scene;
    TCaProject& project = scene.FProject;
    project.GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
    const TDrawnRoadRules rules(project);

    // One bay of 6 m by 6 m between axes 1-2 and A-B, storey height 3 m.
    kvld::test::AddOrthoAxisNet(project, "6000", "6000");
    TCaBluePrint* sheet = scene.AddSheet({kStorey});
    kvld::test::LinkToAnAxisNet(project, *sheet);
    // The crossings are picked on the sheet near where the user clicks; the
    // depth of the net runs towards negative Y.
    const auto crossing = [&](double X, double Y) {
        GPointF p;
        std::string netClass;
        double angle = 0;
        EXPECT_TRUE(sheet->FindNearestAxisPoint(p.X, p.Y, netClass, angle, X, Y));
        return p;
    };
    const GPointF corners[] = {crossing(30, -20), crossing(5980, 10), crossing(6010, -6020), crossing(-15, -5990)};

    const TDrawnKind pillar{"KZ1", "柱", "框架柱", "C30", "面", "面积", "Area", {{"体积", "m3", "[面积]/1000000*3"}}};
    const TDrawnKind beam{"KL1", "梁", "框架梁", "C30", "线", "总线长", "LinearTotal",
                          {{"体积", "m3", "[总线长]/1000*0.3*0.6"}}};
    const TDrawnKind slab{"B1", "板", "现浇板", "C30", "面", "面积", "Area", {{"体积", "m3", "[面积]/1000000*0.12"}}};
    const TDrawnKind wall{"Q1", "墙", "砖墙", nullptr, "线", "总线长", "LinearTotal",
                          {{"砖墙清单实体", "m3", "[总线长]/1000*0.24*2.4"}},
                          {{"墙体厚度", "240", "mm"}, {"顶标高", "2400", "mm"}, {"底标高", "0", "mm"}}};
    const TDrawnKind door{"M1", "门窗洞口", "门", nullptr, "线", "总线长", "LinearTotal",
                          {{"清单门面积", "m2", "[总线长]/1000*2.1"}}, {{"顶标高", "2100", "mm"}, {"底标高", "0", "mm"}}};
    TCaBluePrintComponent* pillars = AddKind(scene, pillar);
    TCaBluePrintComponent* beams = AddKind(scene, beam);
    TCaBluePrintComponent* slabs = AddKind(scene, slab);
    TCaBluePrintComponent* walls = AddKind(scene, wall);
    TCaBluePrintComponent* doors = AddKind(scene, door);
    for (TCaBluePrintComponent* drawn : {pillars, beams, slabs, walls, doors})
        scene.PlaceOnFloors(*drawn, {kStorey});

    // Pillars 500*500 centred on the crossings; beams and walls along the axes
    // between the pillar faces (5.5 m clear), the wall on axis A drawn first;
    // the slab over the whole bay.
    const auto* area = kvld::GraphicClassOf<TCaShapeArea>();
    const auto* line = kvld::GraphicClassOf<TCaShapeLine>();
    DrawPillars(*sheet, *pillars, corners);
    std::vector<TCaDigitizerShape*> wallShapes;
    for (int i = 0; i < 4; ++i) {
        const GPointF a = corners[i];
        const GPointF b = corners[(i + 1) % 4];
        const double length = std::hypot(b.X - a.X, b.Y - a.Y);
        const GPointF u{(b.X - a.X) / length, (b.Y - a.Y) / length};
        const std::vector<GPointF> run{{a.X + 250 * u.X, a.Y + 250 * u.Y}, {b.X - 250 * u.X, b.Y - 250 * u.Y}};
        Draw(*sheet, *beams, line, run);
        wallShapes.push_back(Draw(*sheet, *walls, line, run));
    }
    Draw(*sheet, *slabs, area, {corners[0], corners[1], corners[2], corners[3]});

    // A door 900 wide hung on the wall on axis A by its first vertex.
    TCaDigitizerShape* host = wallShapes.front();
    TCaDigitizerShape* hung = Draw(*sheet, *doors, line, {});
    auto* foot = dynamic_cast<TCaBaseParasiticPoint*>(
        hung->GetPointList()->GetPoint(hung->AddPoint(&TCaParasiticPoint::StaticClassInfo(), 2550, 0)));
    ASSERT_NE(foot, nullptr);
    const auto vertex = [&](int Index) {
        return dynamic_cast<TCaDigitizerPoint*>(host->GetPointList()->GetPoint(Index));
    };
    foot->SetFirstPoint(vertex(0));
    foot->SetSecondPoint(vertex(1));
    host->AddParasiticPointPath(foot->GetIDPath());
    hung->AddPoint(nullptr, 3450, 0);
    hung->RebuildPolygons();
    ASSERT_EQ(hung->GetHostShape(), host);

    // The whole drawing is recalculated twice: the door leaves the wall once,
    // and a second recalculation renews the lines instead of adding to them.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(project.RecalculateAll(), 0);
        TCaComponent* wallInstance = walls->GetFloorComponent(0);
        ASSERT_EQ(wallInstance->GetCaQDRuleResult()->Count(), 1);
        EXPECT_EQ(wallInstance->GetCaQDRuleResult()->GetItem(0)->GetCompName(), "M1");
    }

    // The recalculation alone files every component with the project's
    // summaries.
    ASSERT_EQ(project.GetCompSummaryList()->GetCount(), 5);
    TCaFartherCompSummaryList& groups = *project.GetFarCompSummaryList();
    ASSERT_EQ(groups.GetCount(), 5);

    const kvld::test::TBillRow expected[] = {
        {"框架柱", "010502001", "体积", "m3", 4 * 0.5 * 0.5 * 3, "体积:3m3 "},
        {"框架梁", "010503002", "体积", "m3", 4 * 5.5 * 0.3 * 0.6, "体积:3.96m3 "},
        {"现浇板", "010505003", "体积", "m3", 6 * 6 * 0.12, "体积:4.32m3 "},
        {"砖墙", "010401003", "砖墙清单实体", "m3", 4 * 5.5 * 0.24 * 2.4 - 0.9 * 2.1 * 0.24, "砖墙清单实体:12.22m3 "},
        {"门", "010801001", "清单门面积", "m2", 0.9 * 2.1, "清单门面积:1.89m2 "},
    };
    TCaQDDEItemList& items = *project.GetQDDEItemList();
    for (const kvld::test::TBillRow& row : expected)
        kvld::test::ExpectBillItem(groups, items, row);
    kvld::UnregisterDigitizerParamClasses();
}

// The bay with kinds that carry their widths and elevations, under the shipped
// break and dig-hole tables: ONE recalculation cuts what the rules cut.
//
// Hand figures (mm; the axes are the slab's edges, storey 0..3000):
// - pillars 500 x 500 centred on the four crossings, 0..3000;
// - beams 300 wide on the axes between the pillar faces (5500 long), 2400..3000;
// - the slab over the bay between the crossings, 6000 x 6000, 2880..3000.
// The shipped dig-hole rule lets pillars and beams dig into the slab (both meet
// its 120 of height): each pillar takes its quarter inside the bay
// (250 x 250), each beam the half of its width inside (5500 x 150), so the slab
// keeps 36 m2 - 4 x 0.0625 - 4 x 0.825 = 32.45 m2. A beam whose shipped break
// rule has it broken by pillars starts and ends at their faces, so it keeps its
// 5500 x 300 = 1.65 m2.
TEST(DrawnBay, OneRecalculationDigsThePillarsAndBeamsOutOfTheSlab)
{
    kvld::RegisterDigitizerParamClasses();
    kvld::RegisterAxisNetClasses();
    kvld::test::TProjectScene scene;
    TCaProject& project = scene.FProject;
    project.GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
    // A project folder without rules of its own reads the shipped tables.
    GetDeductionRule().Load(std::filesystem::temp_directory_path() / "kvld-no-such-project");
    kvld::SetAutoCalcEnabled(true);

    kvld::test::AddOrthoAxisNet(project, "6000", "6000");
    TCaBluePrint* sheet = scene.AddSheet({kStorey});
    kvld::test::LinkToAnAxisNet(project, *sheet);
    const GPointF corners[] = {{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}};

    using TProps = std::vector<std::array<const char*, 3>>;
    const TDrawnKind pillar{"KZ1", "柱", "砼柱", "C30", "面", "面积", "Area", {{"体积", "m3", "[面积]/1000000*3"}},
                            TProps{{"顶标高", "3000", "mm"}, {"底标高", "0", "mm"}}};
    const TDrawnKind beam{"KL1", "梁", "框架梁", "C30", "线式面", "总线长", "LinearTotal",
                          {{"体积", "m3", "[总线长]/1000*0.3*0.6"}},
                          TProps{{"线宽", "300", "mm"}, {"顶标高", "3000", "mm"}, {"底标高", "2400", "mm"}}};
    const TDrawnKind slab{"B1", "板", "现浇板", "C30", "面", "面积", "Area", {{"体积", "m3", "[面积]/1000000*0.12"}},
                          TProps{{"板厚", "120", "mm"}, {"顶标高", "3000", "mm"}, {"底标高", "2880", "mm"}}};
    TCaBluePrintComponent* pillars = AddKind(scene, pillar);
    TCaBluePrintComponent* beams = AddKind(scene, beam);
    TCaBluePrintComponent* slabs = AddKind(scene, slab);
    for (TCaBluePrintComponent* drawn : {pillars, beams, slabs})
        scene.PlaceOnFloors(*drawn, {kStorey});

    DrawPillars(*sheet, *pillars, corners);
    // Beams are bands drawn on their centre lines, their points also their
    // fill-up points.
    std::vector<TCaDigitizerShape*> beamShapes;
    for (int i = 0; i < 4; ++i) {
        const GPointF a = corners[i];
        const GPointF b = corners[(i + 1) % 4];
        const GPointF u{(b.X - a.X) / 6000, (b.Y - a.Y) / 6000};
        TCaDigitizerShape* band = Draw(*sheet, *beams, kvld::GraphicClassOf<TCaShapeLineArea>(),
                                       {{a.X + 250 * u.X, a.Y + 250 * u.Y}, {b.X - 250 * u.X, b.Y - 250 * u.Y}});
        auto& graphic = dynamic_cast<TCaShapeLineArea&>(*band->GetShapeGraphic());
        graphic.SetExtendDataPX(150); // drawn on its centre line
        graphic.SyncFillUpPoints();
        band->RebuildPolygons();
        beamShapes.push_back(band);
    }
    TCaDigitizerShape* slabShape = Draw(*sheet, *slabs, kvld::GraphicClassOf<TCaShapeArea>(),
                                        {corners[0], corners[1], corners[2], corners[3]});

    // The first recalculation gives the figures, a second one the same.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(project.RecalculateAll(), 0);
        EXPECT_NEAR(slabShape->GetFloorMultiPolygonList()->GetFloorArea("1"), 32.45e6, 1);
        for (TCaDigitizerShape* shape : beamShapes)
            EXPECT_NEAR(shape->GetFloorMultiPolygonList()->GetFloorArea("1"), 1.65e6, 1);
    }

    kvld::SetAutoCalcEnabled(false);
    for (TCaRuleTableList* list : {static_cast<TCaRuleTableList*>(&GetDeductionRule().GetBreakRuleList()),
                                   static_cast<TCaRuleTableList*>(&GetDeductionRule().GetDigHoleRuleList()),
                                   static_cast<TCaRuleTableList*>(&GetDeductionRule().GetFillUpRuleList())})
        list->Clear();
    kvld::UnregisterDigitizerParamClasses();
}
