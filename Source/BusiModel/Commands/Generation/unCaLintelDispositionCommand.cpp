/*
 * Replaces the generated lintels on walls with new ones over their doors and windows. DoExecute
 * and GenerateForUpgrade choose the sheets, RunOnSheet finds or creates the lintel definition and
 * walks the walls, and PlaceLintelsOf tests each opening and places a shape, which
 * AfterShapePlaced then sizes, elevates and hosts. These steps pass their values through fields:
 * FSheet, FDefinition, FWall, FOpeningWidth, FLintelHeight and FLintelTop describe the opening in
 * hand, so they must be set before the shape is placed. FChanged and FArcFlag gather the result
 * for the end of the run.
 */
#include "BusiModel/Commands/Generation/unCaLintelDispositionCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Generation/kvldGeneratedOnWalls.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaCircleTangent.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unLintelHeightCalcSettingList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProgressDisplay.h"

#include <algorithm>
#include <cmath>
#include <utility>

KVLD_DEFINE_CLASS(TCaLintelDispositionCommand, TCaBaseAutoDispositionCommand,
                  &kvld::NewCommandObject<TCaLintelDispositionCommand>, {})

namespace {

constexpr std::string_view kLintel = "过梁";

kvld::TLintelSettingsDialog& SettingsDialog()
{
    static kvld::TLintelSettingsDialog dialog;
    return dialog;
}

TCaDigitizerShape* ShapeOfPoint(TCaBaseParasiticPoint* Point)
{
    return Point ? dynamic_cast<TCaDigitizerShape*>(Point->GetShape()) : nullptr;
}

GPointF PointOf(TCaPoint* Point) { return Point ? GPointF{Point->GetX(), Point->GetY()} : GPointF{}; }

// The first floor instance stands for the whole component; a null component or one without
// instances gives null, which callers must test.
TCaComponent* FirstInstance(TCaBluePrintComponent* Component)
{
    return Component && Component->GetFloorComponentCount() > 0 ? Component->GetFloorComponent(0) : nullptr;
}

// The height of the instance's floor; a floor without height takes that of
// the last project floor whose range holds the floor's range or lies in it.
double FloorHeightOf(TCaComponent& Instance, TCaProject* Project)
{
    const TCaBaseFloor* floor = Instance.GetFloor();
    // A height of 0 makes CanPlaceLintel refuse a lintel whose top is at or above the floor level.
    if (!floor)
        return 0;
    double height = floor->GetHeight();
    // Heights up to 0.01 count as missing, which avoids comparing a floating-point value with
    // exact zero.
    if (std::fabs(height) > 0.01 || !Project || !Project->GetFloorList())
        return height;
    const std::string range = floor->GetFloorNo();
    // There is no early exit, so where several floors match, the later one in the list decides.
    for (TCaBaseFloor* other : Project->GetFloorList()->Floors()) {
        const std::string otherRange = other->GetFloorNo();
        if (FloorRangeContains(otherRange, range) || FloorRangeContains(range, otherRange))
            height = other->GetHeight();
    }
    return height;
}

} // namespace

namespace kvld {
void SetLintelSettingsDialog(TLintelSettingsDialog Dialog) { SettingsDialog() = std::move(Dialog); }
} // namespace kvld

// FForm receives FSettings, which is declared before it in the class and is therefore already
// constructed; keep that member order.
TCaLintelDispositionCommand::TCaLintelDispositionCommand() : FForm(SettingsDialog(), FSettings)
{
    FAutoSubClass = kLintel;
    FSectionShapeClass = "TCaRectangleGirderParameterizeShape";
    FSettingsForm = &FForm;
}

TCaLintelDispositionCommand::~TCaLintelDispositionCommand() = default;

const kvld::TClassInfo* TCaLintelDispositionCommand::GetPointClass()
{
    return &TCaLineAreaParasiticPoint::StaticClassInfo();
}

// A run over the whole project or the whole current sheet finds its walls itself, so nothing has
// to be picked first.
bool TCaLintelDispositionCommand::RunsWithoutSelection() { return FSettings.Total || FSettings.CurrBluePrint; }

// The form edits the table through this pointer, so it has to be passed on before the form opens.
void TCaLintelDispositionCommand::BeforeShowSettings() { FSettings.HeightTable = FHeightTable; }

bool TCaLintelDispositionCommand::IsOpeningSubClass(const std::string& SubClass)
{
    return SubClass == "窗" || SubClass == "门" || SubClass == "连窗门";
}

bool TCaLintelDispositionCommand::DoStart()
{
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = mediator ? mediator->GetProject() : nullptr;
    // The table is looked up ahead of the base start, so that it is ready whenever
    // BeforeShowSettings is called. Without a project it stays null and PlaceLintelsOf works with
    // a lintel height of 0.
    FHeightTable = project ? &project->GetCompTypeList().GetLintelHeightCalcSettingList() : nullptr;
    FArcFlag = false;
    return TCaBaseAutoDispositionCommand::DoStart();
}

// ---- One opening -----------------------------------------------------------------

bool TCaLintelDispositionCommand::CanPlaceLintel(TCaDigitizerShape* Wall, TCaDigitizerShape* Opening,
                                                 double LintelHeight)
{
    // Besides giving the answer, this leaves the lintel's top in FLintelTop, which
    // AfterShapePlaced later writes into the elevation. A sill at 900, an opening 1500 high and a
    // lintel of 180 give 2580. With a clearance of 50, a beam whose bottom lies 2600 above its
    // floor leaves a gap of 20 and rules the lintel out; a bottom at 2700 leaves 120 and allows it
    // if the floor height exceeds 2580.
    TCaBluePrintComponent* wallComponent = kvld::ComponentOf(Wall);
    TCaBluePrintComponent* openingComponent = kvld::ComponentOf(Opening);
    TCaComponent* opening = FirstInstance(openingComponent);
    TCaComponent* wall = FirstInstance(wallComponent);
    if (!opening || !wall)
        return false;
    // The opening's height above the floor of the sheet it lies on.
    FLintelTop = openingComponent->GetFloorParamValue("离地高度") + openingComponent->GetSectionParamValue("高")
                 + LintelHeight;
    const double floorHeight = FloorHeightOf(*wall, TCaBaseImageMediator::GetProject());

    // The lowest bottom of a beam or slab above the opening that reaches over
    // the lintel's top.
    double lowest = 1.7e308;
    TCaPointList* vertices = Opening->GetPointList();
    // The opening's first vertex alone decides whether a beam or slab counts as lying over it.
    const GPointF at = PointOf(vertices && vertices->GetCount() > 0 ? vertices->GetFirst() : nullptr);
    // Just the shapes recorded as intersecting the wall are examined, so a beam that does not meet
    // the wall has no influence.
    for (int i = 0; i < Wall->GetIntersectShapeCount(); ++i) {
        auto* other = dynamic_cast<TCaDigitizerShape*>(Wall->GetIntersectShape(i));
        if (!other)
            continue;
        const std::string subClass = other->GetCompSubClass();
        if (subClass != "框架梁" && subClass != "非框架梁" && subClass != "屋面框架梁" && subClass != "现浇板")
            continue;
        TCaMultiPolygonList* outline = other->GetMultiPolygonList();
        TCaComponent* instance = FirstInstance(kvld::ComponentOf(other));
        if (!outline || !instance || !outline->ContainsPoint(1.0, at.X, at.Y))
            continue;
        double top = 0;
        double bottom = 0;
        bool stale = false;
        if (!instance->GetTopBottomElevation(top, bottom, stale))
            continue;
        const TCaBaseFloor* itsFloor = instance->GetFloor();
        // The bottom is reduced by the elevation of the beam's or slab's own floor, because
        // FLintelTop is also measured from a floor and not from the project's zero.
        const double relative = bottom - (itsFloor ? itsFloor->GetBotElevation() : 0);
        if (relative < lowest && top > FLintelTop)
            lowest = relative;
    }
    // With nothing above, lowest keeps its huge start value and the clearance test passes. Both
    // comparisons are strict: a gap equal to the clearance, or a top exactly at the floor height,
    // gives no lintel.
    return lowest - FLintelTop > FClearance && floorHeight > FLintelTop;
}

void TCaLintelDispositionCommand::ComputeLintelEnds(TPointArray& Points, TCaDigitizerShape* Wall, const GPointF& C)
{
    // The ends lie along the wall's line through the opening's point; on an
    // arc wall along the arc's tangent there.
    TCaPointList* vertices = Wall->GetPointList();
    GPointF towards = PointOf(vertices && vertices->GetCount() > 0 ? vertices->GetFirst() : nullptr);
    double a = 0;
    double b = 0;
    double c = 0;
    // The wall's first three vertices define the circle, and a, b and c receive the tangent line
    // ax + by + c = 0 at C. The offset of 1000 merely picks a second point on that line to give a
    // direction. With a = 1, b = -1, c = 0 and C at the origin, it is (1000, 1000). When b is
    // nearly 0 the tangent is vertical, and dividing by b would fail, so the point is taken
    // straight above C.
    if (Wall->HasArc() && vertices->GetCount() >= 3 &&
        GetCircleTangentAt(PointOf(vertices->GetPoint(0)), PointOf(vertices->GetPoint(1)),
                           PointOf(vertices->GetPoint(2)), 1, a, b, c, C))
        towards = std::fabs(b) <= 1e-5 ? GPointF{C.X, C.Y + 1000} : GPointF{C.X + 1000, -(a * (C.X + 1000) + c) / b};
    // A negative distance runs the other way from C, so an opening 1200 wide gets ends 600 to
    // either side. The bearing length is not included here.
    Points = {GetPointTowards(C, towards, FOpeningWidth / 2), GetPointTowards(C, towards, -FOpeningWidth / 2)};
}

bool TCaLintelDispositionCommand::PlaceLintelsOf(TCaDigitizerShape& Wall)
{
    // Old lintels go first, so that a repeated run does not stack new ones on them and their
    // vertices are absent from the points read below. A removal alone already counts as a change.
    if (kvld::RemoveGeneratedHosted(Wall, kLintel, FSheet) > 0)
        FChanged = true;
    FWall = &Wall;
    bool placed = false;
    // This is a copy of the wall's points: placing a lintel hosts new points on the same wall,
    // which must not disturb the loop.
    std::vector<TCaBaseParasiticPoint*> points = Wall.GetParasiticPoints();
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        TCaDigitizerShape* opening = ShapeOfPoint(*point);
        if (!opening || !IsOpeningSubClass(opening->GetCompSubClass()))
            continue;
        TCaBluePrintComponent* component = kvld::ComponentOf(opening);
        FOpeningWidth = component ? component->GetSectionParamValue("宽") : 0;
        FHostLineWidth = component ? component->GetParamList()->GetParamFloatByCode("线宽") : 0;
        // Where UsesHeightTable is overridden to answer false, the lintel becomes as high as the
        // opening is wide.
        FLintelHeight = UsesHeightTable() ? (FHeightTable ? FHeightTable->GetLintelHeight(FOpeningWidth) : 0)
                                          : FOpeningWidth;
        if (!CanPlaceLintel(&Wall, opening, FLintelHeight))
            continue;
        TPointArray ends;
        ComputeLintelEnds(ends, &Wall, {(*point)->GetX(), (*point)->GetY()});
        // Success is recognised by the mediator's current shape changing, so the old one is noted
        // before placing.
        TCaBaseShape* before = GetMediator()->GetCurrentShape();
        PlaceShape(ends, FDefinition, FSheet);
        if (GetMediator()->GetCurrentShape() != before)
            placed = FChanged = true;
    }
    // With no wall set, AfterShapePlaced returns at once for shapes that do not come from this
    // loop.
    FWall = nullptr;
    return placed;
}

void TCaLintelDispositionCommand::AfterShapePlaced(TCaDigitizerShape* Shape)
{
    TCaBluePrintComponent* component = kvld::ComponentOf(Shape);
    if (!component || !FWall)
        return;
    if (auto* band = dynamic_cast<TCaShapeLineArea*>(Shape->GetShapeGraphic()))
        band->SetBaseLineType(4);
    // The top is stored relative to the floor level and so follows it: a top of 2580 gives
    // [构件!楼地面标高]+2580.
    kvld::SetOnAllFloors(*component, "顶标高", "[构件!楼地面标高]+" + kvld::FloatToStr(FLintelTop));
    auto* section = dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape());
    if (section) {
        // The height is written as a fixed number, while the width refers to the host wall's
        // thickness and follows later changes of it.
        section->GetShapeParamList()->SetParamExprByCode("h", kvld::FloatToStr(FLintelHeight));
        section->GetShapeParamList()->SetParamExprByCode("b", "[宿主!墙体厚度]");
    }
    // Hosting must come before the section is calculated, because the width expression refers to
    // the host.
    kvld::HostVerticesOnWall(*Shape, *FWall);
    if (section) {
        ForwardChangeNotify(section, section, cdDownward, nullptr, 1);
        section->Calculate();
        // The size text is read back after the calculation, when b has its value: a 240 wall and a
        // height of 180 give 240mm X 180mm.
        component->SetSectionSize(kvld::FloatToStr(component->GetSectionParamValue("b")) + "mm X " +
                                  kvld::FloatToStr(component->GetSectionParamValue("h")) + "mm");
    }
    ForwardChangeNotify(Shape, Shape, cdUpward, nullptr, 6);
    if (FWall->HasArc())
        FArcFlag = true;
}

// ---- The run ---------------------------------------------------------------------

void TCaLintelDispositionCommand::ApplySettings(TCaComponentSet& Definition)
{
    // The form's texts are cut to whole numbers, so 250.9 becomes 250, and text that is not a
    // number falls back to the default.
    FBearingLength = static_cast<std::int32_t>(std::trunc(kvld::StrToFloatDef(FSettings.Length, 250)));
    FClearance = static_cast<std::int32_t>(std::trunc(kvld::StrToFloatDef(FSettings.Dis, 50)));
    if (TCaTemplateComponent* made = Definition.GetCurrentTemplate()) {
        // The bearing length belongs to the definition's template, so it applies to the definition
        // and not to a single lintel.
        made->GetParamList()->SetParamExprByCode("单边搁置长度", std::to_string(FBearingLength));
        ForwardChangeNotify(made, made, cdDownward, nullptr, 32);
    }
    Definition.CalcIfNeeded();
}

bool TCaLintelDispositionCommand::RunOnSheet(TCaBluePrint* Sheet, bool Selection)
{
    FSheet = Sheet;
    bool created = false;
    // The flag records whether this call made the definition; one that existed before is kept even
    // when no lintel is placed.
    FDefinition = FindOrCreateComponentSet(Sheet, created);
    if (!FDefinition)
        return false;
    ApplySettings(*FDefinition);
    const std::vector<TCaDigitizerShape*> walls = Selection ? FSelectedShapes : VisibleAcceptedShapes(*Sheet);
    bool placed = false;
    // PlaceLintelsOf stands on the left of the || on purpose: the other way round, the first
    // success would skip the remaining walls.
    for (TCaDigitizerShape* wall : walls)
        placed = PlaceLintelsOf(*wall) || placed;
    if (created && !placed)
        RemoveDefinition(FDefinition);
    FDefinition = nullptr;
    if (!Selection)
        Sheet->SetCurrentShape(nullptr);
    // True means that a definition was available, not that a lintel was placed; FChanged tells
    // that.
    return true;
}

bool TCaLintelDispositionCommand::DoExecute()
{
    FChanged = false;
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = mediator ? mediator->GetProject() : nullptr;
    TCaBluePrint* current = mediator ? mediator->GetBluePrint() : nullptr;
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // The project-wide choice takes precedence over the current-sheet one. With neither set, the
    // run covers the selected walls.
    if (project && FSettings.Total) {
        if (TCaBluePrintList* sheets = project->GetBluePrintList()) {
            for (int i = 0; i < sheets->GetCount(); ++i)
                RunOnSheet(sheets->EntryAt(i), false);
            undo.SetTransactionScope("%ALL%");
            mediator->SetCurrentShape(nullptr);
        }
    } else if (project && current) {
        RunOnSheet(current, !FSettings.CurrBluePrint);
    }
    // This is reached on every path, so a run that found no project or sheet also ends here, with
    // FChanged false.
    kvld::FinishGenerationRun(project, FChanged, FArcFlag);
    return true;
}

void TCaLintelDispositionCommand::GenerateForUpgrade()
{
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = mediator ? mediator->GetProject() : nullptr;
    TCaBluePrintList* sheets = project ? project->GetBluePrintList() : nullptr;
    if (!sheets)
        return;
    // DoStart and the form are not involved in this route, so the wall kinds, height table and
    // texts they would provide are filled in here before the first sheet.
    FAcceptedSubClasses = {"填充墙", "砖墙", "砖墙基础"};
    FHeightTable = &project->GetCompTypeList().GetLintelHeightCalcSettingList();
    FSettings.Length = "250";
    FSettings.Dis = "50";
    for (int i = 0; i < sheets->GetCount(); ++i)
        // Placing on an unscaled sheet would ask for its scale once per
        // lintel in the middle of the upgrade.
        if (TCaBluePrint* sheet = sheets->EntryAt(i); sheet && sheet->IsScaleSet())
            RunOnSheet(sheet, false);
    mediator->SetCurrentShape(nullptr);
}
