// A one-storey building drawn on the board (through the plan mediator, each
// shape a sheet component of its own) on an axis net under the shipped
// break, dig-hole and bill rules, and a two-storey one whose second storey is
// a copy of the first with its own height and an opening in its slab: ONE
// recalculation of the project gives each component its cut figures and each
// bill code its quantity, and the saved and reopened project gives the same
// after its own recalculation.
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Rules/unCaBreakRuleList.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Rules/unCaDigHoleRuleList.h"
#include "BusiModel/Rules/unCaFillUpRuleList.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Commands/Framework/RecordingImageForm.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Slabs/kvldSlabPlacement.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Statistics/QuantityRoadSupport.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "DrawnKinds.h"
#include "ShippedRules.h"
#include "support/OrthoAxisNet.h"
#include "support/TempFolder.h"

#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using kvld::test::TDrawnKind;
using TProps = std::vector<std::array<const char*, 3>>;

// The kind of change the board announces after it moved a shape.
constexpr std::uint8_t kGeometryChanged = 6;

// Hand working (mm; one storey 0..3000, axes 1-2 and A-B 6000 apart):
// - KZ1, four pillars 500 x 500 centred on the crossings, 0..3000:
//   volume 0.5 x 0.5 x 3 = 0.75 m3 each, 3 m3 in all; formwork on the four
//   faces, perimeter 2 m x 3 = 6 m2 each, 24 m2 in all.
// - KL1, four beams 300 x 600 drawn axis to axis (6000) on their centre lines,
//   2400..3000: the shipped break rule has frame beams broken by pillars, so
//   each keeps 6000 - 2 x 250 = 5500 between the pillar faces: 5.5 x 0.3 =
//   1.65 m2 of plan; volume 5.5 x 0.3 x 0.6 = 0.99 m3 each, 3.96 in all;
//   formwork bottom and two sides 5.5 x (0.3 + 2 x 0.6) = 8.25 m2 each, 33 in
//   all.
// - B1, the slab over the bay between the axes, 120 thick, 2880..3000: the
//   shipped dig-hole rules let pillars and beams dig into it; each pillar
//   takes its quarter inside the bay (250 x 250), each beam the half of its
//   width inside (5500 x 150): 36 - 4 x 0.0625 - 4 x 0.825 = 32.45 m2 of
//   plan. Its volume formula reads that plan, dug once the recalculation
//   has cut it: 32.45 x 0.12 = 3.894 m3, 3.89 to two decimals.
// - Q1, four brick walls 240 thick drawn axis to axis, 0..3000, under the
//   beams: broken by the pillars (the shipped rule) their net length is
//   6 - 0.5 = 5.5 m each; the beam on top takes its 600 off their height
//   ("墙高扣减值"), so each keeps 5.5 x 0.24 x 2.4 = 3.168 m3.
// - M1, a door 900 x 2100 hung in the wall on axis A: the shipped 2013 bill
//   rule takes a door over 1.0 m2 (0.9 x 2.1 = 1.89 m2) out of a wall's
//   entity, 1.89 x 0.24 = 0.4536 m3; the door's own bill is 1.89 m2.
// Each instance keeps its quantity, and each deduction line its value, to
// the shipped precision of two decimals: a wall 3.168 -> 3.17, the door's
// line 0.4536 -> 0.45, so the walls bill 4 x 3.17 - 0.45 = 12.23 m3.
const kvld::test::TBillRow kBills[] = {
    {"砼柱", "010502001", "体积", "m3", 3, "体积:3m3 / 模板面积:24m2 "},
    {"砼柱", "011702002", "模板面积", "m2", 24, "体积:3m3 / 模板面积:24m2 "},
    {"框架梁", "010503002", "体积", "m3", 3.96, "体积:3.96m3 / 模板面积:33m2 "},
    {"框架梁", "011702006", "模板面积", "m2", 33, "体积:3.96m3 / 模板面积:33m2 "},
    {"现浇板", "010505003", "体积", "m3", 3.89, "体积:3.89m3 "},
    {"砖墙", "010401003", "砖墙清单实体", "m3", 4 * 3.17 - 0.45, "砖墙清单实体:12.23m3 "},
    {"门", "010801001", "清单门面积", "m2", 1.89, "清单门面积:1.89m2 "},
};

// A storey of the building: its floor number, the elevation of its floor and
// its height (mm), the height in metres as the quantity formulas read it, and
// whether its slab has the opening.
struct TStorey {
    int FNo;
    int FBottom;
    int FHeight;
    const char* FMetres;
    bool FOpening;
};

constexpr TStorey kFirst{1, 0, 3000, "3", false};

// The building's kinds of one storey: the definitions drawn on the board, and
// the door's sheet component, hung on its wall by hand.
struct TBuilding {
    TCaComponentSet* FPillars;
    TCaComponentSet* FBeams;
    TCaComponentSet* FSlabs;
    TCaComponentSet* FWalls;
    TCaBluePrintComponent* FDoors;
};

TBuilding DefineKinds(TCaProject& Project, const TStorey& Storey)
{
    const auto mm = [](int Value) { return std::to_string(Value); };
    const std::string top = mm(Storey.FBottom + Storey.FHeight);
    const std::string bottom = mm(Storey.FBottom);
    const std::string beamBottom = mm(Storey.FBottom + Storey.FHeight - 600);
    const std::string slabBottom = mm(Storey.FBottom + Storey.FHeight - 120);
    const std::string doorTop = mm(Storey.FBottom + 2100);
    const std::string pillarVolume = std::string("[面积]/1000000*") + Storey.FMetres;
    const std::string pillarForm = std::string("[总线长]/1000*") + Storey.FMetres;
    const std::string wallEntity = std::string("[墙净长]*0.24*(") + Storey.FMetres + "-[墙高扣减值]/1000)";
    const TDrawnKind pillar{"KZ1", "柱", "砼柱", "C30", "面", "面积", "Area",
                            {{"体积", "m3", pillarVolume.c_str()}, {"模板面积", "m2", pillarForm.c_str()}},
                            TProps{{"顶标高", top.c_str(), "mm"}, {"底标高", bottom.c_str(), "mm"}},
                            {{"总线长", "LinearTotal"}}};
    const TDrawnKind beam{"KL1", "梁", "框架梁", "C30", "线式面", "总线长", "LinearTotal",
                          {{"体积", "m3", "[梁长]*0.3*0.6"}, {"模板面积", "m2", "[梁长]*(0.3+2*0.6)"}},
                          TProps{{"线宽", "300", "mm"}, {"梁高", "600", "mm"}, {"梁长", "6", "m"},
                                 {"顶标高", top.c_str(), "mm"}, {"底标高", beamBottom.c_str(), "mm"}}};
    const TDrawnKind slab{"B1", "板", "现浇板", "C30", "面", "面积", "Area", {{"体积", "m3", "[面积]/1000000*0.12"}},
                          TProps{{"板厚", "120", "mm"}, {"顶标高", top.c_str(), "mm"}, {"底标高", slabBottom.c_str(), "mm"}}};
    const TDrawnKind wall{"Q1", "墙", "砖墙", nullptr, "线式面", "总线长", "LinearTotal",
                          {{"砖墙清单实体", "m3", wallEntity.c_str()}},
                          TProps{{"线宽", "240", "mm"}, {"墙体厚度", "240", "mm"}, {"墙净长", "6", "m"},
                                 {"墙高扣减值", "0", "mm"}, {"顶标高", top.c_str(), "mm"}, {"底标高", bottom.c_str(), "mm"}}};
    const TDrawnKind door{"M1", "门窗洞口", "门", nullptr, "线", "总线长", "LinearTotal",
                          {{"清单门面积", "m2", "[总线长]/1000*2.1"}},
                          TProps{{"洞口面积", "[总线长]/1000*2.1", "m2"}, {"顶标高", doorTop.c_str(), "mm"},
                                 {"底标高", bottom.c_str(), "mm"}}};
    const TBuilding building{kvld::test::DefineDrawnKind(Project, pillar), kvld::test::DefineDrawnKind(Project, beam),
                             kvld::test::DefineDrawnKind(Project, slab), kvld::test::DefineDrawnKind(Project, wall),
                             kvld::test::AddDrawnKind(Project, door)};
    building.FDoors->GetFloorComponent(0)->SetCompFloorIDPath(
        Project.GetFloorList()->FloorAt(Storey.FNo)->GetIDPath());
    return building;
}

// The storey drawn on its sheet as the board draws it: each shape through the
// plan mediator from the current definition, a sheet component of its own.
class TBoard {
public:
    TBoard(TCaProject& Project, TCaBluePrint& Sheet) : FProject(Project)
    {
        Sheet.SetHorzScale(1.0);
        Project.GetBluePrintList()->SetCurrentBluePrintID(Sheet.GetID());
        FMediator.SetBluePrint(&Sheet);
        FMediator.SetImageForm(std::make_shared<TRecordingImageForm>());
    }

    // An opening cut from the slab through the corners, as the rectangular
    // opening command cuts it.
    void Open(TCaDigitizerShape& Slab, const std::vector<GPointF>& Corners)
    {
        FMediator.SetCurrentBluePrintComponent(kvld::ComponentOf(&Slab));
        EXPECT_NE(kvld::PlaceSlabOpening(FMediator, Corners, false, 0), nullptr);
        Slab.RebuildPolygons();
    }
    // The shape's outline is built as the board's outline-drawn message
    // builds it, unless OutlineDrawn is false.
    TCaDigitizerShape* Draw(TCaComponentSet& Kind, const std::vector<GPointF>& Points, bool OutlineDrawn = true)
    {
        TCaDigitizerShape* shape = Place(Kind, Points, false);
        if (shape && OutlineDrawn)
            shape->RebuildPolygons();
        return shape;
    }
    // The shape drawn as the board draws it: its points collected in the
    // digitizing mode, so that ending the mode announces the drawn shape.
    TCaDigitizerShape* Collect(TCaComponentSet& Kind, const std::vector<GPointF>& Points)
    {
        return Place(Kind, Points, true);
    }

private:
    TCaDigitizerShape* Place(TCaComponentSet& Kind, const std::vector<GPointF>& Points, bool Collecting)
    {
        FProject.GetComponentSetList()->SetCurrentComponentSet(&Kind);
        EXPECT_TRUE(FMediator.StartDrawComponent()) << Kind.GetName();
        if (Collecting)
            FMediator.BeginCollecting();
        auto* shape = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
        if (!shape)
            return nullptr;
        for (const GPointF& p : Points)
            shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
        FMediator.EndDrawMode(false);
        return shape;
    }

    TCaProject& FProject;
    TCaImageMediator FMediator;
};

void DrawBuilding(TCaProject& Project, TCaBluePrint& Sheet, const TBuilding& Building, const TStorey& Storey)
{
    TBoard board(Project, Sheet);
    const GPointF corners[] = {{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}};
    for (const GPointF& c : corners)
        board.Draw(*Building.FPillars,
                   {{c.X - 250, c.Y - 250}, {c.X + 250, c.Y - 250}, {c.X + 250, c.Y + 250}, {c.X - 250, c.Y + 250}});
    std::vector<TCaDigitizerShape*> walls;
    for (int i = 0; i < 4; ++i) {
        board.Draw(*Building.FBeams, {corners[i], corners[(i + 1) % 4]});
        walls.push_back(board.Draw(*Building.FWalls, {corners[i], corners[(i + 1) % 4]}));
    }
    TCaDigitizerShape* slab = board.Draw(*Building.FSlabs, {corners[0], corners[1], corners[2], corners[3]});
    ASSERT_NE(slab, nullptr);
    if (Storey.FOpening)
        board.Open(*slab, {{2500, -3500}, {2500, -2500}, {3500, -2500}, {3500, -3500}});

    // The door hangs on the wall on axis A, 900 wide. Both its vertices are
    // hosted, as each point the board picks on a wall is: a moved wall takes
    // the whole door along, not just its first end.
    TCaDigitizerShape* host = walls.front();
    ASSERT_NE(host, nullptr);
    TCaDigitizerShape* hung =
        kvld::test::DrawOnSheet(Sheet, *Building.FDoors, kvld::GraphicClassOf<TCaShapeLine>(), {});
    for (const double x : {2550.0, 3450.0}) {
        auto* foot = dynamic_cast<TCaBaseParasiticPoint*>(
            hung->GetPointList()->GetPoint(hung->AddPoint(&TCaParasiticPoint::StaticClassInfo(), x, 0)));
        ASSERT_NE(foot, nullptr);
        foot->SetFirstPoint(dynamic_cast<TCaDigitizerPoint*>(host->GetPointList()->GetPoint(0)));
        foot->SetSecondPoint(dynamic_cast<TCaDigitizerPoint*>(host->GetPointList()->GetPoint(1)));
        host->AddParasiticPointPath(foot->GetIDPath());
    }
    hung->RebuildPolygons();
    ASSERT_EQ(hung->GetHostShape(), host);
}

// The placed components of that name on the storey.
std::vector<TCaBluePrintComponent*> PlacedOn(TCaProject& Project, std::string_view Name, const TStorey& Storey)
{
    const std::string floor = Project.GetFloorList()->FloorAt(Storey.FNo)->GetIDPath();
    std::vector<TCaBluePrintComponent*> found;
    for (TCaBluePrintComponent* placed : kvld::test::PlacedNamed(Project, Name))
        if (placed->GetFloorComponent(0)->GetCompFloorIDPath() == floor)
            found.push_back(placed);
    return found;
}

// The plan area on the storey of the drawn shape of each instance of the
// kind there, m2.
std::vector<double> FloorAreas(TCaProject& Project, std::string_view Name, const TStorey& Storey)
{
    std::vector<double> areas;
    for (TCaBluePrintComponent* placed : PlacedOn(Project, Name, Storey))
        if (TCaDigitizerShape* shape = placed->GetSectionShapeList()->Items(0)->GetDrawnShape())
            areas.push_back(shape->GetFloorMultiPolygonList()->GetFloorArea(std::to_string(Storey.FNo)) / 1e6);
    return areas;
}

// The cut figures of one storey, as worked by hand above: they do not depend
// on the storey's height.
void ExpectStoreyFigures(TCaProject& Project, const TStorey& Storey)
{
    SCOPED_TRACE(Storey.FNo);
    const std::vector<double> beamAreas = FloorAreas(Project, "KL1", Storey);
    ASSERT_EQ(beamAreas.size(), 4u);
    for (double a : beamAreas)
        EXPECT_NEAR(a, 1.65, 1e-6);
    const std::vector<double> slabAreas = FloorAreas(Project, "B1", Storey);
    ASSERT_EQ(slabAreas.size(), 1u);
    EXPECT_NEAR(slabAreas.front(), Storey.FOpening ? 31.45 : 32.45, 1e-6);

    const std::vector<TCaBluePrintComponent*> walls = PlacedOn(Project, "Q1", Storey);
    ASSERT_EQ(walls.size(), 4u);
    for (TCaBluePrintComponent* placed : walls) {
        TCaComponent* wall = placed->GetFloorComponent(0);
        EXPECT_NEAR(wall->GetParamValue("墙净长"), 5.5, 1e-9);
        EXPECT_NEAR(wall->GetParamValue("墙高扣减值"), 600, 1e-9);
    }
    for (TCaBluePrintComponent* placed : PlacedOn(Project, "KL1", Storey))
        EXPECT_NEAR(placed->GetFloorComponent(0)->GetParamValue("梁长"), 5.5, 1e-9);
    auto* hung = walls.front()->GetFloorComponent(0)->GetCaQDRuleResult();
    ASSERT_EQ(hung->Count(), 1);
    EXPECT_EQ(hung->GetItem(0)->GetCompName(), "M1");

    // Each instance's own quantities, kept to two decimals: a pillar's volume
    // and formwork follow the storey's height, a wall's volume its height
    // less the beam's 600, and the wall the door hangs in loses the door's
    // line of 0.45.
    const double height = Storey.FHeight / 1000.0;
    const double wallVolume = std::round(5.5 * 0.24 * (height - 0.6) * 100) / 100;
    struct TEach {
        const char* FName;
        const char* FCode;
        double FFirst; // the first instance's (the wall on axis A)
        double FOthers;
    };
    const double slabVolume = Storey.FOpening ? 3.77 : 3.89;
    for (const TEach& each : {TEach{"KZ1", "体积", 0.25 * height, 0.25 * height},
                              TEach{"KZ1", "模板面积", 2 * height, 2 * height}, TEach{"KL1", "体积", 0.99, 0.99},
                              TEach{"KL1", "模板面积", 8.25, 8.25}, TEach{"B1", "体积", slabVolume, slabVolume},
                              TEach{"Q1", "砖墙清单实体", wallVolume - 0.45, wallVolume},
                              TEach{"M1", "清单门面积", 1.89, 1.89}}) {
        const std::vector<TCaBluePrintComponent*> placed = PlacedOn(Project, each.FName, Storey);
        ASSERT_FALSE(placed.empty()) << each.FName;
        for (std::size_t i = 0; i < placed.size(); ++i)
            EXPECT_NEAR(placed[i]->GetFloorComponent(0)->GetParamValue(each.FCode), i == 0 ? each.FFirst : each.FOthers,
                        1e-9)
                << each.FName << " " << i << " " << each.FCode;
    }
}

// Every cut figure and bill of the one-storey building, as worked by hand above.
void ExpectHandFigures(TCaProject& Project)
{
    ExpectStoreyFigures(Project, kFirst);
    ASSERT_EQ(Project.GetCompSummaryList()->GetCount(), 5);
    TCaFartherCompSummaryList& groups = *Project.GetFarCompSummaryList();
    ASSERT_EQ(groups.GetCount(), 5);
    for (const kvld::test::TBillRow& row : kBills)
        kvld::test::ExpectBillItem(groups, *Project.GetQDDEItemList(), row);
}

// A sheet for the storey, shown on it as the board shows a sheet.
TCaBluePrint& AddStoreySheet(TCaProject& Project, const TStorey& Storey)
{
    TCaBaseFloor& floor = *Project.GetFloorList()->FloorAt(Storey.FNo);
    TCaBluePrint* sheet = kvld::test::AddFloorSheet(Project, std::to_string(Storey.FNo).c_str());
    sheet->GetMapToFloor()->AddFloor(floor);
    sheet->SetFloorIDPath(floor.GetIDPath());
    kvld::test::LinkToAnAxisNet(Project, *sheet);
    return *sheet;
}

// A project on an axis net under the shipped rules and the shipped 2013 bill
// rules (copied into the project folder and read as the new-project wizard
// does), with the default storeys.
class DrawnBuilding : public testing::Test {
protected:
    void SetUp() override
    {
        kvld::RegisterDigitizerParamClasses();
        kvld::RegisterAxisNetClasses();
        FProject.CreateDefaultFloors();
        FProject.GetPrjSurvey()->SetQDYear("2013");
        FProject.GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        FDocument.SetFolder(FFolder.Path().string());
        const std::filesystem::path billRules = FProject.GetProjectDir() / "清单规则" / "清单规则.rul";
        std::filesystem::create_directories(billRules.parent_path());
        std::filesystem::copy_file(
            std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "清单规则" / "13清单" / "清单规则.rul", billRules);
        auto* bill = dynamic_cast<kvld::ISettingsFile*>(FProject.GetResvLenQDRuleList());
        ASSERT_NE(bill, nullptr);
        bill->LoadSettings(billRules);
        kvld::test::AddOrthoAxisNet(FProject, "6000", "6000");
    }
    void TearDown() override
    {
        kvld::AppContext()->CloseDocument();
        kvld::UnregisterDigitizerParamClasses();
    }
    // One recalculation gives the figures; so does the saved project reopened
    // and recalculated.
    void ExpectBeforeAndAfterReopening(const std::function<void(TCaProject&)>& Expect)
    {
        EXPECT_EQ(FProject.RecalculateAll(), 0);
        {
            SCOPED_TRACE("after one recalculation");
            Expect(FProject);
        }
        int result = -1;
        FDocument.Save(result);
        ASSERT_EQ(result, 0);
        TCaDocument reopened;
        reopened.LoadFromFile(FDocument.GetMainFilePath(), result);
        ASSERT_EQ(result, 0);
        EXPECT_EQ(reopened.GetProject()->RecalculateAll(), 0);
        {
            SCOPED_TRACE("reopened and recalculated");
            Expect(*reopened.GetProject());
        }
    }

    kvld::test::TGroupBySubClass FGrouping;
    const kvld::test::TShippedRules FRules;
    kvld::test::TTempFolder FFolder;
    TCaDocument& FDocument = kvld::AppContext()->NewDocument();
    TCaProject& FProject = *FDocument.GetProject();
};

// Hand working of the second storey, 3000..6600 (3600 high), a copy of the
// first with its own elevations: the cuts are the first storey's (they do not
// depend on the height), the figures that do:
// - KZ1: 0.5 x 0.5 x 3.6 = 0.9 m3 each, 3.6 in all; formwork 2 m x 3.6 =
//   7.2 m2 each, 28.8 in all.
// - KL1 (6000..6600): as on the first storey, 3.96 m3 and 33 m2.
// - B1 (6480..6600) has a 1000 x 1000 opening about the bay's centre, clear
//   of the pillars and beams: its plan keeps 32.45 - 1 = 31.45 m2, and its
//   volume formula reads that plan: 31.45 x 0.12 = 3.774 m3, 3.77.
// - Q1, 3000..6600 under the beams: 5.5 x 0.24 x (3.6 - 0.6) = 3.96 m3 each;
//   the door (3000..5100) takes 0.45 out of the wall on axis A: 4 x 3.96 -
//   0.45 = 15.39 m3.
// - M1: 1.89 m2.
// Each bill code sums both storeys.
const kvld::test::TBillRow kTwoStoreyBills[] = {
    {"砼柱", "010502001", "体积", "m3", 3 + 3.6, nullptr},
    {"砼柱", "011702002", "模板面积", "m2", 24 + 28.8, nullptr},
    {"框架梁", "010503002", "体积", "m3", 2 * 3.96, nullptr},
    {"框架梁", "011702006", "模板面积", "m2", 2 * 33, nullptr},
    {"现浇板", "010505003", "体积", "m3", 3.89 + 3.77, nullptr},
    {"砖墙", "010401003", "砖墙清单实体", "m3", 4 * 3.17 - 0.45 + 4 * 3.96 - 0.45, nullptr},
    {"门", "010801001", "清单门面积", "m2", 2 * 1.89, nullptr},
};

constexpr TStorey kSecond{2, 3000, 3600, "3.6", true};

// Each storey's own quantity of a kind: the sum over its placed instances, a
// wall's with the door's deduction line taken off.
double StoreyQty(TCaProject& Project, std::string_view Name, std::string_view Code, const TStorey& Storey)
{
    double sum = 0;
    for (TCaBluePrintComponent* placed : PlacedOn(Project, Name, Storey))
        sum += placed->GetFloorComponent(0)->GetParamValue(Code);
    return sum;
}

} // namespace

TEST_F(DrawnBuilding, OneRecalculationGivesTheHandFiguresAndTheReopenedProjectTheSame)
{
    DrawBuilding(FProject, AddStoreySheet(FProject, kFirst), DefineKinds(FProject, kFirst), kFirst);
    ExpectBeforeAndAfterReopening(ExpectHandFigures);
}

TEST_F(DrawnBuilding, TwoStoreysGiveEachTheirOwnQuantitiesAndTheBillsTheirSum)
{
    TCaBuildingFloorList& storeys = *FProject.GetBuildingFloorList();
    auto second = kvld::MakeObject<TCaBuildingFloor>();
    second->SetOwner(&storeys);
    second->SetFloorNo("2");
    second->SetName("2层");
    second->SetHeight(kSecond.FHeight);
    storeys.Add(second.release());
    TCaCommFloorMediator::SyncFloors(&FProject);
    for (const TStorey& storey : {kFirst, kSecond})
        DrawBuilding(FProject, AddStoreySheet(FProject, storey), DefineKinds(FProject, storey), storey);

    ExpectBeforeAndAfterReopening([](TCaProject& Project) {
        for (const TStorey& storey : {kFirst, kSecond})
            ExpectStoreyFigures(Project, storey);
        struct TStoreyQty {
            const char* FName;
            const char* FCode;
            double FFirst;
            double FSecond;
        };
        for (const TStoreyQty& row : {TStoreyQty{"KZ1", "体积", 3, 3.6}, TStoreyQty{"KZ1", "模板面积", 24, 28.8},
                                      TStoreyQty{"KL1", "体积", 3.96, 3.96}, TStoreyQty{"B1", "体积", 3.89, 3.77},
                                      TStoreyQty{"Q1", "砖墙清单实体", 4 * 3.17 - 0.45, 4 * 3.96 - 0.45},
                                      TStoreyQty{"M1", "清单门面积", 1.89, 1.89}}) {
            SCOPED_TRACE(std::string(row.FName) + " " + row.FCode);
            EXPECT_NEAR(StoreyQty(Project, row.FName, row.FCode, kFirst), row.FFirst, 0.011);
            EXPECT_NEAR(StoreyQty(Project, row.FName, row.FCode, kSecond), row.FSecond, 0.011);
        }
        TCaFartherCompSummaryList& groups = *Project.GetFarCompSummaryList();
        ASSERT_EQ(groups.GetCount(), 5);
        for (const kvld::test::TBillRow& row : kTwoStoreyBills)
            kvld::test::ExpectBillItem(groups, *Project.GetQDDEItemList(), row);
    });
}

namespace {

// One sheet standing for storeys 1 (3000 high) and 2 (3600 high): a frame
// beam on axis A whose depth is a fifth of its storey's height, over a brick
// wall along the same line. Hand working: the beam is 3000 / 5 = 600 deep on
// storey 1 and 3600 / 5 = 720 on storey 2, so each storey's wall loses its
// own beam's depth ("墙高扣减值"), whatever floor the sheet shows, and also
// when it shows none.
struct TShownFloor {
    const char* FCase;
    int FShown; // 0: none
};

class DrawnStandardFloor : public DrawnBuilding, public testing::WithParamInterface<TShownFloor> {};

} // namespace

TEST_P(DrawnStandardFloor, EachStoreysWallLosesTheDepthOfItsOwnStoreysBeam)
{
    TCaBuildingFloorList& storeys = *FProject.GetBuildingFloorList();
    auto second = kvld::MakeObject<TCaBuildingFloor>();
    second->SetOwner(&storeys);
    second->SetFloorNo("2");
    second->SetName("2层");
    second->SetHeight(3600);
    storeys.Add(second.release());
    TCaCommFloorMediator::SyncFloors(&FProject);
    TCaBluePrint& sheet = *kvld::test::AddFloorSheet(FProject, "1-2");
    for (int no : {1, 2})
        sheet.GetMapToFloor()->AddFloor(*FProject.GetFloorList()->FloorAt(no));
    sheet.SetFloorIDPath(GetParam().FShown ? FProject.GetFloorList()->FloorAt(GetParam().FShown)->GetIDPath() : "");
    kvld::test::LinkToAnAxisNet(FProject, sheet);

    const TDrawnKind beam{"KL1", "梁", "框架梁", "C30", "线式面", "总线长", "LinearTotal",
                          {{"体积", "m3", "[梁长]*0.3*[梁高]/1000"}},
                          TProps{{"线宽", "300", "mm"}, {"梁高", "[层高]/5", "mm"}, {"梁长", "6", "m"},
                                 {"顶标高", "3000", "mm"}, {"底标高", "2400", "mm"}}};
    const TDrawnKind wall{"Q1", "墙", "砖墙", nullptr, "线式面", "总线长", "LinearTotal",
                          {{"砖墙清单实体", "m3", "[墙净长]*0.24*3"}},
                          TProps{{"线宽", "240", "mm"}, {"墙体厚度", "240", "mm"}, {"墙净长", "6", "m"},
                                 {"墙高扣减值", "0", "mm"}, {"顶标高", "3000", "mm"}, {"底标高", "0", "mm"}}};
    TCaComponentSet* beams = kvld::test::DefineDrawnKind(FProject, beam);
    TCaComponentSet* walls = kvld::test::DefineDrawnKind(FProject, wall);
    {
        TBoard board(FProject, sheet);
        ASSERT_NE(board.Draw(*beams, {{0, 0}, {6000, 0}}), nullptr);
        ASSERT_NE(board.Draw(*walls, {{0, 0}, {6000, 0}}), nullptr);
    }
    EXPECT_EQ(FProject.RecalculateAll(), 0);

    const std::vector<TCaBluePrintComponent*> placed = kvld::test::PlacedNamed(FProject, "Q1");
    ASSERT_EQ(placed.size(), 1u);
    ASSERT_EQ(placed.front()->GetFloorComponentCount(), 2);
    for (int i = 0; i < 2; ++i) {
        TCaComponent* instance = placed.front()->GetFloorComponent(i);
        const bool upper = instance->GetCompFloorIDPath() == FProject.GetFloorList()->FloorAt(2)->GetIDPath();
        SCOPED_TRACE(upper ? "storey 2" : "storey 1");
        EXPECT_NEAR(instance->GetParamValue("墙高扣减值"), upper ? 720 : 600, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(ShownFloors, DrawnStandardFloor,
                         testing::Values(TShownFloor{"Storey1", 1}, TShownFloor{"Storey2", 2},
                                         TShownFloor{"None", 0}),
                         [](const testing::TestParamInfo<TShownFloor>& Info) { return Info.param.FCase; });

// A drawn slab (an area) and a drawn wall (a line-area) moved by (1000, -500)
// keep their polygons under them, their own and those of their storey, with
// the same plan area: the slab's 6000 x 6000 = 36 m2 from (0, -6000)..(6000, 0)
// to (1000, -6500)..(7000, -500); the wall's 6000 x 240 = 1.44 m2 band on
// axis A from (0, -120)..(6000, 120) to (1000, -620)..(7000, -380).
TEST_F(DrawnBuilding, AMovedSlabOrWallKeepsItsFloorPolygonsUnderIt)
{
    TCaBluePrint& sheet = AddStoreySheet(FProject, kFirst);
    const TBuilding kinds = DefineKinds(FProject, kFirst);
    TBoard board(FProject, sheet);
    struct TCase {
        const char* FName;
        TCaDigitizerShape* FShape;
        double FArea;
        double FMinX, FMinY, FMaxX, FMaxY;
    };
    const TCase cases[] = {
        {"slab", board.Draw(*kinds.FSlabs, {{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}}), 36, 1000, -6500, 7000,
         -500},
        {"wall", board.Draw(*kinds.FWalls, {{0, 0}, {6000, 0}}), 1.44, 1000, -620, 7000, -380},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FName);
        ASSERT_NE(c.FShape, nullptr);
        ASSERT_TRUE(c.FShape->MoveBy(1000, -500));
        TCaFloorMultiPolygonList& floors = *c.FShape->GetFloorMultiPolygonList();
        for (TCaMultiPolygonList* polygons : {floors.GetPolygons(), floors.GetFloorPolygons("1")}) {
            ASSERT_NE(polygons, nullptr);
            float minX = 0, minY = 0, maxX = 0, maxY = 0;
            polygons->GetBoundsF(minX, minY, maxX, maxY);
            EXPECT_NEAR(minX, c.FMinX, 1e-3);
            EXPECT_NEAR(minY, c.FMinY, 1e-3);
            EXPECT_NEAR(maxX, c.FMaxX, 1e-3);
            EXPECT_NEAR(maxY, c.FMaxY, 1e-3);
        }
        EXPECT_NE(floors.FindByFloor("1"), nullptr);
        EXPECT_NEAR(floors.GetFloorArea("1") / 1e6, c.FArea, 1e-6);
    }
}

// A wall drawn point by point on the board, a band 240 wide round its drawn
// line from (0, 0) over (6000, 0) to (6000, -6000), mirrors each drawn point
// into its fill-up points. With the board's outline-drawn message left out,
// the recalculation builds the floor polygons: the wall's mitred band round
// its 12000 of centre line, 12 x 0.24 = 2.88 m2, with its outline of six
// points, its centre line of three and its two sides of three; the slab's
// outline apart from it, 6000 x 6000 = 36 m2.
TEST_F(DrawnBuilding, AWallDrawnPointByPointKeepsItsFillUpPointsAndTheRecalculationBuildsTheFloorPolygons)
{
    TCaBluePrint& sheet = AddStoreySheet(FProject, kFirst);
    const TBuilding kinds = DefineKinds(FProject, kFirst);
    TBoard board(FProject, sheet);
    const std::vector<GPointF> drawn{{0, 0}, {6000, 0}, {6000, -6000}};
    TCaDigitizerShape* wall = board.Draw(*kinds.FWalls, drawn, false);
    TCaDigitizerShape* slab =
        board.Draw(*kinds.FSlabs, {{20000, 0}, {26000, 0}, {26000, -6000}, {20000, -6000}}, false);
    ASSERT_TRUE(wall && slab);
    TCaPointList* fills = wall->GetFillUpPointList();
    ASSERT_NE(fills, nullptr);
    ASSERT_EQ(fills->GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(fills->GetPoint(i)->Is<TCaFillUpPoint>()) << i;
        EXPECT_EQ(fills->GetPoint(i)->GetGPointF(), drawn[i]) << i;
    }

    for (TCaDigitizerShape* shape : {wall, slab}) {
        EXPECT_EQ(shape->GetFloorMultiPolygonList()->GetPolygons()->GetCount(), 0) << "none before the recalculation";
        EXPECT_EQ(shape->GetFloorMultiPolygonList()->FindByFloor("1"), nullptr);
    }
    EXPECT_EQ(FProject.RecalculateAll(), 0);
    TCaFloorMultiPolygonList& floors = *wall->GetFloorMultiPolygonList();
    EXPECT_NEAR(floors.GetFloorArea("1") / 1e6, 2.88, 1e-6);
    ASSERT_EQ(floors.GetPolygons()->GetCount(), 1);
    TCaMultiPolygon& band = *floors.GetPolygons()->GetPolygon(0);
    EXPECT_EQ(band.GetOuterLoop().Count(), 6);
    EXPECT_EQ(band.GetMidLoop().Count(), 3);
    EXPECT_EQ(band.GetSideLoop1().Count(), 3);
    EXPECT_EQ(band.GetSideLoop2().Count(), 3);
    EXPECT_NEAR(slab->GetFloorMultiPolygonList()->GetFloorArea("1") / 1e6, 36, 1e-6);
}

// A pillar 400 x 400 drawn on the board in the middle of the calculated bay
// and the project's calculation after it, in one undo step as the board
// commits it, with automatic calculation on or off: the step's calculation
// cuts the new pillar from the slab, 32.45 - 0.16 = 32.29 m2, and the shapes
// the step did not touch keep their cuts (each beam 1.65 m2, each corner
// pillar 0.25 m2), as a whole recalculation of the same drawing gives them.
void ExpectADrawingStepCutsLikeTheWholeRecalculation(TCaProject& Project, bool AutoCalc)
{
    SCOPED_TRACE(AutoCalc ? "automatic calculation on" : "automatic calculation off");
    TCaBluePrint& sheet = AddStoreySheet(Project, kFirst);
    const TBuilding kinds = DefineKinds(Project, kFirst);
    DrawBuilding(Project, sheet, kinds, kFirst);
    EXPECT_EQ(Project.RecalculateAll(), 0);
    struct TAutoCalc {
        const bool FWas = kvld::AutoCalcEnabled();
        explicit TAutoCalc(bool On) { kvld::SetAutoCalcEnabled(On); }
        ~TAutoCalc() { kvld::SetAutoCalcEnabled(FWas); }
    } autoCalc(AutoCalc);
    TBoard board(Project, sheet);
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    store.BeginTransaction("布置", 1);
    ASSERT_NE(board.Collect(*kinds.FPillars, {{2800, -3200}, {3200, -3200}, {3200, -2800}, {2800, -2800}}), nullptr);
    EXPECT_EQ(Project.DoCalculate(), 0);
    store.CommitTransaction(1);
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "the whole recalculation" : "the step's calculation");
        if (whole) {
            EXPECT_EQ(Project.RecalculateAll(), 0);
        }
        const std::vector<double> slab = FloorAreas(Project, "B1", kFirst);
        ASSERT_EQ(slab.size(), 1u);
        EXPECT_NEAR(slab.front(), 32.29, 1e-6);
        const std::vector<double> beams = FloorAreas(Project, "KL1", kFirst);
        EXPECT_EQ(beams.size(), 4u);
        for (double a : beams)
            EXPECT_NEAR(a, 1.65, 1e-6);
        std::vector<double> pillars = FloorAreas(Project, "KZ1", kFirst);
        std::sort(pillars.begin(), pillars.end());
        EXPECT_EQ(pillars.size(), 5u);
        for (std::size_t i = 0; i < pillars.size(); ++i)
            EXPECT_NEAR(pillars[i], i == 0 ? 0.16 : 0.25, 1e-6) << i;
    }
    store.ClearHistory();
}

TEST_F(DrawnBuilding, ADrawingStepUnderAutomaticCalculationKeepsTheCutsOfTheShapesItLeaves)
{
    ExpectADrawingStepCutsLikeTheWholeRecalculation(FProject, true);
}

TEST_F(DrawnBuilding, ADrawingStepWithoutAutomaticCalculationCutsTheDrawnPillarFromTheSlab)
{
    ExpectADrawingStepCutsLikeTheWholeRecalculation(FProject, false);
}

// With automatic calculation on, the wall on axis A, which holds the door, is
// moved 1000 into the bay as the board's drag moves it (the move, then the
// board's geometry notice) and the project calculated, in one undo step as the
// board commits it. The door goes with its host, and the step's calculation
// gives every figure the whole recalculation of the same drawing gives: the
// door's outline and the wall's volume with the door taken out of it.
TEST_F(DrawnBuilding, AWallMovedUnderAutomaticCalculationTakesItsDoorAndItsFiguresAlong)
{
    TCaBluePrint& sheet = AddStoreySheet(FProject, kFirst);
    const TBuilding kinds = DefineKinds(FProject, kFirst);
    DrawBuilding(FProject, sheet, kinds, kFirst);
    EXPECT_EQ(FProject.RecalculateAll(), 0);
    const std::vector<TCaBluePrintComponent*> doors = PlacedOn(FProject, "M1", kFirst);
    ASSERT_EQ(doors.size(), 1u);
    TCaDigitizerShape* door = doors.front()->GetSectionShapeList()->Items(0)->GetDrawnShape();
    ASSERT_NE(door, nullptr);
    TCaDigitizerShape* wall = door->GetHostShape();
    ASSERT_NE(wall, nullptr);
    struct TAutoCalc {
        const bool FWas = kvld::AutoCalcEnabled();
        TAutoCalc() { kvld::SetAutoCalcEnabled(true); }
        ~TAutoCalc() { kvld::SetAutoCalcEnabled(FWas); }
    } autoCalc;
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    store.BeginTransaction("移动", 1);
    ASSERT_TRUE(wall->MoveBy(0, -1000));
    SendManagerChangeNotify(wall, cdUpward, kGeometryChanged);
    EXPECT_EQ(FProject.DoCalculate(), 0);
    store.CommitTransaction(1);
    // The door's outline box, the walls' volume, the host's and the door's area.
    const char* const names[] = {"door min x", "door min y", "door max x", "door max y", "walls", "host", "door"};
    const auto figures = [&] {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        door->GetFloorMultiPolygonList()->GetPolygons()->GetBoundsF(minX, minY, maxX, maxY);
        return std::vector<double>{minX,
                                   minY,
                                   maxX,
                                   maxY,
                                   StoreyQty(FProject, "Q1", "砖墙清单实体", kFirst),
                                   kvld::ComponentOf(wall)->GetFloorComponent(0)->GetParamValue("砖墙清单实体"),
                                   StoreyQty(FProject, "M1", "清单门面积", kFirst)};
    };
    // Worked by hand: the door keeps its 900 on the wall's new line, y = -1000,
    // and its own 0.9 x 2.1 = 1.89 m2. The moved wall leaves the beam and the
    // corner pillars: the slab over the bay takes its 120 off the height, the
    // side walls it crosses take their half thickness off each end, so it keeps
    // (6 - 2 x 0.12) x 0.24 x (3 - 0.12) = 3.9813 m3, 3.98, less the door's
    // 0.45: 3.53. The other three walls keep 3.17 each.
    const std::vector<double> hand{2550, -1000, 3450, -1000, 3 * 3.17 + 3.53, 3.53, 1.89};
    const std::vector<double> step = figures();
    EXPECT_EQ(FProject.RecalculateAll(), 0);
    const std::vector<double> whole = figures();
    for (std::size_t i = 0; i < hand.size(); ++i) {
        EXPECT_NEAR(step[i], hand[i], 1e-3) << names[i];
        EXPECT_NEAR(whole[i], hand[i], 1e-3) << names[i];
    }
    store.ClearHistory();
}
