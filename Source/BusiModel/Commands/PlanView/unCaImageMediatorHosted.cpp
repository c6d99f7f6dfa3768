// Hosted components on the plan: each point of a ring beam, lintel, opening
// or construction pillar finds the host its sheet component accepts, is moved
// onto the host and anchored to the host's vertices, and the component's
// section follows the wall it sits in.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/Commands/PlanView/kvldHangInHost.h"
#include "BusiModel/Commands/PlanView/kvldHostedPoints.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectangleAntiWaterParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Shapes/kvldTouchCandidates.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Shapes/unCaShapePoint.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kPillar = "构造柱";
constexpr std::string_view kThickness = "墙体厚度";
constexpr std::string_view kBottom = "底标高";
constexpr std::string_view kOnFloor = "[构件!楼地面标高]";

bool IsPillar(TCaBluePrintComponent* Component) { return Component && Component->GetCompSubClass() == kPillar; }

bool FitsWallThickness(std::string_view SubClass)
{
    return SubClass == "止水素砼带" || SubClass == "圈梁" || SubClass == "过梁";
}

bool IsBrickWall(TCaBluePrintComponent* Component)
{
    return Component && (Component->GetCompSubClass() == "砖墙" || Component->GetCompSubClass() == "填充墙");
}

GPointF PositionOf(const TCaPoint& Point) { return {Point.GetX(), Point.GetY()}; }

// The host's first and last vertices, as a construction pillar hangs on them.
std::vector<TCaPoint*> EndVertices(TCaDigitizerShape& Host)
{
    TCaPointList* points = Host.GetPointList();
    if (!points || points->GetCount() == 0)
        return {};
    return {points->GetFirst(), points->GetLast()};
}

// The floor components of a sheet component, the component itself first.
std::vector<TCaBaseComponent*> ComponentAndFloors(TCaBluePrintComponent& Component)
{
    std::vector<TCaBaseComponent*> list{&Component};
    for (TCaComponent* floor : Component.GetFloorComponents())
        list.push_back(floor);
    return list;
}

void SetParamExpr(TCaBaseComponent* Component, std::string_view Code, std::string_view Expr)
{
    if (TCaCompParamList* params = Component ? Component->GetParamList() : nullptr)
        params->SetParamExprByCode(Code, Expr);
}

// The component stands on its floor: no longer hosted, bottom at floor level.
void StandOnFloor(TCaBluePrintComponent& Component)
{
    Component.SetIsParasitic(false);
    for (TCaComponent* floor : Component.GetFloorComponents())
        SetParamExpr(floor, kBottom, kOnFloor);
}

// A hosted component's parameters that read its host ("[宿主!墙体厚度]") are
// worked out again once it hangs in the host, from the host's own figures.
void FollowHost(TCaBluePrintComponent& Component, TCaDigitizerShape& Host)
{
    if (TCaBluePrintComponent* host = kvld::ComponentOf(&Host))
        for (TCaComponent* floor : host->GetFloorComponents())
            floor->CalculateAllParams();
    for (TCaComponent* floor : Component.GetFloorComponents())
        floor->RecalculateAllParams();
}

// The wall's thickness "墙体厚度": its sheet component's own when it has one,
// else that of its instance on the floor of the sheet it lies on (a sheet
// component of the library's walls holds none, and what hangs in the wall
// would take 0), worked out if it was not yet.
double WallThickness(TCaBluePrintComponent* Wall, TCaBluePrint* Sheet)
{
    TCaCompParamList* params = Wall ? Wall->GetParamList() : nullptr;
    if (!params || !params->FindParamByCode(kThickness)) {
        auto* floor = Sheet ? dynamic_cast<TCaFloor*>(Sheet->GetFloor()) : nullptr;
        TCaComponent* onFloor = floor && Wall ? Wall->FindFloorComponent(floor) : nullptr;
        params = onFloor ? onFloor->GetParamList() : nullptr;
    }
    TCaCompParam* thickness = params ? params->FindParamByCode(kThickness) : nullptr;
    if (!thickness)
        return 0;
    if (!thickness->GetIsCalculated())
        thickness->Calculate();
    return params->GetParamFloatByCode(kThickness);
}

bool AskYesNo(std::string_view Text)
{
    return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "提示");
}

// The new vertex hung in Host on its anchors, kept as Picked (its track
// point), the component following its host; answers as AddHostedPoint.
int HangNewPoint(TCaImageMediator& Mediator, TCaDigitizerShape* Shape, const kvld::TClassInfo* PointClass,
                 GPointF Point, GPointF Picked, TCaDigitizerShape* Host, const std::vector<TCaPoint*>& Anchors,
                 bool FitWidth)
{
    TCaBluePrintComponent* component = TCaImageMediator::GetSheetComponent(Shape);
    if (!component || !TCaImageMediator::AllParasiticPointsOnHost(Shape, Host))
        return -1;
    const int index = Shape->AddPoint(PointClass, Point.X, Point.Y);
    if (index < 0)
        return -1;
    Mediator.UpdateLineAreaParasiticPoint(Shape, index, Picked);
    TCaBaseParasiticPoint* hosted = nullptr;
    if (IsPillar(component)) {
        hosted = Shape->GetParasiticPoint();
        if (hosted)
            hosted->SetXY(Point.X, Point.Y);
    } else {
        hosted = dynamic_cast<TCaBaseParasiticPoint*>(Shape->GetPointList()->GetLast());
    }
    if (!hosted)
        return -1;
    Host->AddParasiticPoint(hosted);
    if (!kvld::AnchorHostedPoint(*hosted, Anchors))
        return -1;
    FollowHost(*component, *Host);
    if (FitWidth && FitsWallThickness(component->GetCompSubClass()))
        Mediator.FitToHostWall(Shape, Host);
    if (IsPillar(component))
        kvld::AnchorHostedVertices(*Shape, EndVertices(*Host));
    return 0;
}

// The placed shapes of the sheet that may catch Point as their host, in list
// order: a band catches a point inside it or within 16 pixels over the scale
// of its segment, so only the shapes whose kept boxes (widened by their
// band) meet the point widened by that tolerance are asked. Searching every
// shape of the sheet for each pasted door made a copy grow with the square
// of the sheet's shapes. Without a usable scale every shape is asked.
std::vector<TCaDigitizerShape*> HostCandidates(TCaBluePrint& Sheet, const GPointF& Point, double Scale)
{
    constexpr double kHitPixels = 16;
    TCaShapeList* list = Sheet.GetShapeList();
    const double tolerance = kHitPixels / std::abs(Scale);
    if (!list || !std::isfinite(tolerance) || !std::isfinite(Point.X) || !std::isfinite(Point.Y))
        return kvld::PlacedShapesOf(Sheet);
    // A little over, for the rounding of the distances compared.
    const double reach = tolerance * (1 + 1e-9) + 1e-6 * (1 + std::max(std::abs(Point.X), std::abs(Point.Y)));
    return kvld::HostCandidatesIn(*list, {Point.X - reach, Point.Y - reach, Point.X + reach, Point.Y + reach});
}

} // namespace

double TCaImageMediator::GetFoldedSegmentAngle(double X1, double Y1, double X2, double Y2)
{
    double dx = X2 - X1;
    double dy = Y2 - Y1;
    if (std::fabs(dx) <= 0.1)
        dx = 0;
    if (std::fabs(dy) <= 0.1)
        dy = 0;
    if (dx == 0 && dy == 0)
        return 0;
    const double angle = GetVectorsAngle(1, 0, dx, dy);
    constexpr double pi = std::numbers::pi;
    if (angle >= 1.5 * pi)
        return angle - 2 * pi;
    if (angle >= pi)
        return angle - pi;
    return angle;
}

TCaBluePrintComponent* TCaImageMediator::GetSheetComponent(TCaBaseShape* Shape) { return kvld::ComponentOf(Shape); }

// ---- Finding the host ---------------------------------------------------

bool TCaImageMediator::FindHostShape(TCaBaseShape* Shape, GPointF& Point, TCaDigitizerShape*& Host,
                                     std::vector<TCaPoint*>& Anchors)
{
    FHostHeightFits = 1;
    Anchors.clear();
    Host = nullptr;
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    TCaBluePrint* sheet = GetShapeBluePrint(Shape);
    TCaBluePrintComponent* component = GetSheetComponent(Shape);
    if (!placed || !sheet || !component || component->GetHostSubClassList().empty())
        return false;
    const std::vector<TCaDigitizerShape*> shapes = HostCandidates(*sheet, Point, GetScale());
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) {
        TCaDigitizerShape* candidate = *it;
        // The kind first: most shapes of a sheet are of no host kind, and a
        // shape's visibility is looked up through its component as well.
        if (candidate == placed || !component->IsListedHostKind(GetSheetComponent(candidate)) ||
            !candidate->GetVisible())
            continue;
        GPointF projected = Point;
        std::vector<TCaPoint*> anchors;
        if (AttachToHost(candidate, placed, anchors, projected) && CheckHostHeight(candidate)) {
            Host = candidate;
            Anchors = std::move(anchors);
            Point = projected;
            return true;
        }
    }
    return false;
}

bool TCaImageMediator::AttachToHost(TCaDigitizerShape* Candidate, TCaDigitizerShape* Shape,
                                    std::vector<TCaPoint*>& Anchors, GPointF& Point)
{
    TCaPointList* hostPoints = Candidate ? Candidate->GetPointList() : nullptr;
    if (!hostPoints || hostPoints->GetCount() == 0)
        return false;
    const double scale = GetScale();
    if (kvld::GraphicOf<TCaShapePoint>(Candidate)) {
        if (Candidate->HitTest(Point.X, Point.Y, scale) == 0)
            return false;
        Anchors = {hostPoints->GetFirst()};
        return true;
    }
    const int segment = Candidate->GetSegmentIndexAt(Point, scale);
    if (segment < 0)
        return false;
    const int next = segment + 1 < hostPoints->GetCount() ? segment + 1 : 0;
    TCaPoint* a = hostPoints->GetPoint(segment);
    TCaPoint* b = hostPoints->GetPoint(next);
    // A hosted line keeps every point on one host: its points must lie on
    // this one too, and those on another host move over to it.
    std::vector<TCaLineAreaParasiticPoint*> moving;
    TCaPointList* own = Shape ? Shape->GetPointList() : nullptr;
    for (int i = 0; own && i < own->GetCount(); ++i) {
        auto* hosted = dynamic_cast<TCaLineAreaParasiticPoint*>(own->GetPoint(i));
        if (!hosted)
            continue;
        GPointF at = PositionOf(*hosted);
        GPointF offset = hosted->GetTrackPoint() ? PositionOf(*hosted->GetTrackPoint()) : at;
        if (Candidate->GetSegmentIndexAt(at, scale) < 0 && Candidate->GetSegmentIndexAt(offset, scale) < 0)
            return false;
        if (hosted->GetHostShape() != Candidate)
            moving.push_back(hosted);
    }
    const GLineSeg edge{PositionOf(*a), PositionOf(*b)};
    for (TCaLineAreaParasiticPoint* hosted : moving) {
        if (TCaDigitizerShape* old = hosted->GetHostShape()) {
            old->RemoveParasiticPointPath(hosted->GetIDPath());
            old->RemoveIntersectShape(Shape);
        }
        Candidate->AddParasiticPoint(hosted);
        const GPointF from = hosted->GetTrackPoint() ? PositionOf(*hosted->GetTrackPoint()) : PositionOf(*hosted);
        const GPointF foot = GetPerpendicularFoot(from, edge);
        hosted->SetXY(foot.X, foot.Y);
        kvld::AnchorHostedPoint(*hosted, {a, b});
    }
    Anchors = {a, b};
    return true;
}

double TCaImageMediator::GetHostParamOnFloor(TCaDigitizerShape* Shape, std::string_view Code)
{
    TCaBluePrint* sheet = GetShapeBluePrint(Shape);
    auto* floor = sheet ? dynamic_cast<TCaFloor*>(sheet->GetFloor()) : nullptr;
    TCaBluePrintComponent* component = GetSheetComponent(Shape);
    TCaComponent* onFloor = floor && component ? component->FindFloorComponent(floor) : nullptr;
    TCaCompParamList* params = onFloor ? onFloor->GetParamList() : nullptr;
    return params ? params->GetParamFloatByCode(Code) : 0;
}

bool TCaImageMediator::CheckHostHeight(TCaDigitizerShape* Host)
{
    auto* current = dynamic_cast<TCaDigitizerShape*>(GetCurrentShape());
    const double aboveFloor = current ? GetHostParamOnFloor(current, "离地高度") : 0;
    const double wallHeight = GetHostParamOnFloor(Host, "顶标高") - GetHostParamOnFloor(Host, kBottom);
    if (aboveFloor > wallHeight) {
        FHostHeightFits = 0;
        return false;
    }
    return true;
}

bool TCaImageMediator::AllParasiticPointsOnHost(TCaDigitizerShape* Shape, TCaDigitizerShape* Host)
{
    TCaPointList* points = Shape ? Shape->GetPointList() : nullptr;
    for (int i = 0; points && i < points->GetCount(); ++i)
        if (auto* hosted = dynamic_cast<TCaBaseParasiticPoint*>(points->GetPoint(i)))
            if (hosted->GetHostShape() != Host)
                return false;
    return true;
}

void TCaImageMediator::UpdateLineAreaParasiticPoint(TCaDigitizerShape* Shape, int Index, const GPointF& Point)
{
    TCaPointList* points = Shape ? Shape->GetPointList() : nullptr;
    if (auto* hosted = points ? dynamic_cast<TCaLineAreaParasiticPoint*>(points->GetPoint(Index)) : nullptr)
        hosted->SetTrackPoint(Point.X, Point.Y);
}

// ---- Adding a hosted point ------------------------------------------------

int TCaImageMediator::AddHostedPoint(TCaDigitizerShape* Shape, const kvld::TClassInfo* PointClass, GPointF Point)
{
    TCaBluePrintComponent* component = GetSheetComponent(Shape);
    if (!Shape || !component)
        return -1;
    const GPointF picked = Point;
    TCaDigitizerShape* host = nullptr;
    std::vector<TCaPoint*> anchors;
    if (!FindHostShape(Shape, Point, host, anchors)) {
        if (!IsPillar(component) ||
            !AskYesNo("构造柱布置的位置没有砖墙，是否强制布置构造柱？"))
            return -1;
        const int index = Shape->AddPoint(PointClass, Point.X, Point.Y);
        StandOnFloor(*component);
        return index;
    }
    return HangNewPoint(*this, Shape, PointClass, Point, picked, host, anchors, true);
}

int kvld::AddPointInHost(TCaImageMediator& Mediator, TCaDigitizerShape& Shape, TCaDigitizerShape& Host, GPointF Point,
                         bool FitWidth)
{
    TCaBluePrintComponent* component = TCaImageMediator::GetSheetComponent(&Shape);
    if (!component || !component->IsListedHostKind(TCaImageMediator::GetSheetComponent(&Host)))
        return -1;
    // The point stays where it was asked for (a generated path runs along
    // the wall body's middle, off a wall drawn along its edge).
    GPointF onHost = Point;
    std::vector<TCaPoint*> anchors;
    if (!Mediator.AttachToHost(&Host, &Shape, anchors, onHost) || !Mediator.CheckHostHeight(&Host))
        return -1;
    return HangNewPoint(Mediator, &Shape, Mediator.GetPointClassFor(&Shape), Point, Point, &Host, anchors, FitWidth);
}

int TCaImageMediator::AddDigitizedPoint(TCaBaseShape* Shape, double X, double Y, bool& Kept)
{
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
    if (!drawing)
        return -1;
    const kvld::TClassInfo* pointClass = GetPointClassFor(Shape);
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    const bool hostedClass = pointClass && pointClass->InheritsFrom(TCaBaseParasiticPoint::StaticClassInfo());
    TCaComponentSet* definition = GetCurrentComponentSet();
    const auto* section =
        definition ? dynamic_cast<const TCaListParameterizeShape*>(definition->GetParameterizeShape()) : nullptr;
    const bool followsWall = placed && IsPillar(GetSheetComponent(Shape)) && section && section->GetIWWW();
    if (followsWall) {
        const int index = PlaceConstructionPillar(placed, pointClass, 0, 0, nullptr, {X, Y});
        Kept = index != -1;
        return index;
    }
    if (hostedClass && placed)
        return AddHostedPoint(placed, pointClass, {X, Y});
    return drawing->AddPoint(pointClass, X, Y);
}

// ---- Construction pillars in brick walls ----------------------------------

bool TCaImageMediator::FindBrickWallUnder(TCaDigitizerShape* Wall, const GPointF& P, GPointF& Foot,
                                          double& Thickness, double& Angle)
{
    TCaPointList* points = Wall ? Wall->GetPointList() : nullptr;
    if (!points || points->GetCount() < 2 || !IsBrickWall(GetSheetComponent(Wall)) ||
        Wall->HitTest(P.X, P.Y, GetScale()) == 0)
        return false;
    const GPointF a = PositionOf(*points->GetPoint(0));
    const GPointF b = PositionOf(*points->GetPoint(1));
    Foot = GetPerpendicularFoot(P, {a, b});
    Thickness = WallThickness(GetSheetComponent(Wall), GetShapeBluePrint(Wall));
    Angle = -GetFoldedSegmentAngle(a.X, a.Y, b.X, b.Y);
    return true;
}

TCaDigitizerShape* TCaImageMediator::FindBrickWallOnSheet(TCaBluePrint* Sheet, TCaDigitizerShape* Pillar,
                                                          const GPointF& P, GPointF& Foot, double& Thickness,
                                                          double& Angle)
{
    if (!Sheet || !GetSheetComponent(Pillar))
        return nullptr;
    const std::vector<TCaDigitizerShape*> shapes = kvld::PlacedShapesOf(*Sheet);
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it)
        if (*it != Pillar && (*it)->GetVisible() && FindBrickWallUnder(*it, P, Foot, Thickness, Angle))
            return *it;
    return nullptr;
}

TCaDigitizerShape* TCaImageMediator::FindBrickWallOnSameFloor(TCaDigitizerShape* Pillar, const GPointF& P,
                                                              GPointF& Foot, double& Thickness, double& Angle)
{
    TCaBluePrint* own = GetShapeBluePrint(Pillar);
    if (!own)
        return nullptr;
    std::vector<TCaBluePrint*> sheets;
    own->GetSameFloorBluePrints(sheets);
    for (TCaBluePrint* sheet : sheets)
        if (TCaDigitizerShape* wall = FindBrickWallOnSheet(sheet, Pillar, P, Foot, Thickness, Angle))
            return wall;
    return nullptr;
}

TCaDigitizerShape* TCaImageMediator::FindHostWall(TCaDigitizerShape* Pillar, const GPointF& P, GPointF& Foot,
                                                  double& Thickness, double& Angle)
{
    if (TCaDigitizerShape* wall = FindBrickWallOnSheet(GetShapeBluePrint(Pillar), Pillar, P, Foot, Thickness, Angle))
        return wall;
    return FindBrickWallOnSameFloor(Pillar, P, Foot, Thickness, Angle);
}

int TCaImageMediator::PlaceConstructionPillar(TCaDigitizerShape* Shape, const kvld::TClassInfo* PointClass,
                                              double Angle, double Thickness, TCaDigitizerShape* Wall,
                                              const GPointF& P)
{
    TCaBluePrintComponent* component = GetSheetComponent(Shape);
    TCaComponentSet* definition = GetCurrentComponentSet();
    if (!Shape || !component)
        return -1;
    GPointF foot = P;
    const bool rectangle =
        definition && dynamic_cast<TCaRectangleParameterizeShape*>(definition->GetParameterizeShape()) != nullptr;
    if (rectangle && !Wall)
        Wall = FindHostWall(Shape, P, foot, Thickness, Angle);
    if (!rectangle || !Wall) {
        if (!AskYesNo("构造柱布置的位置没有砖墙，是否继续布置构造柱？"))
            return -1;
        const int index = Shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), P.X, P.Y);
        StandOnFloor(*component);
        return index;
    }
    if (ICaComponentDrawing* drawing = Shape->GetComponentDrawing()) {
        drawing->SetSectionWidth(Thickness);
        for (TCaBaseComponent* each : ComponentAndFloors(*component))
            SetParamExpr(each, kBottom, "[宿主!底标高]");
    }
    RotateShapeBy(Shape, Angle);
    if (Shape->AddPoint(PointClass, foot.X, foot.Y) < 0)
        return -1;
    TCaBaseParasiticPoint* kept = Shape->GetParasiticPoint();
    if (!kept)
        return -1;
    kept->SetXY(foot.X, foot.Y);
    SetParamExpr(component, "h", "[宿主!墙体厚度]");
    Wall->AddParasiticPoint(kept);
    if (!kvld::AnchorHostedPoint(*kept, EndVertices(*Wall)))
        return -1;
    kvld::AnchorHostedVertices(*Shape, EndVertices(*Wall));
    Shape->NotifyChanged();
    return 0;
}

// ---- Fitting to the wall --------------------------------------------------

void TCaImageMediator::FitToHostWall(TCaDigitizerShape* Shape, TCaDigitizerShape* Host)
{
    TCaComponentSet* definition = GetCurrentComponentSet();
    const TObject* section = definition ? definition->GetParameterizeShape() : nullptr;
    if (!section)
        return;
    const std::string_view name = section->ClassName();
    if (!dynamic_cast<const TCaRectangleAntiWaterParameterizeShape*>(section) &&
        name != "TCaRectangleGirderParameterizeShape" && name != "TCaRectQuanGirderParameterizeShape")
        return;
    const double thickness = WallThickness(GetSheetComponent(Host), GetShapeBluePrint(Host));
    if (auto* lineArea = kvld::GraphicOf<TCaShapeLineArea>(Shape))
        lineArea->SetExtendDataPX(thickness / 2);
    TCaBluePrintComponent* component = GetSheetComponent(Shape);
    ICaComponentDrawing* drawing = Shape ? Shape->GetComponentDrawing() : nullptr;
    if (!component || !drawing)
        return;
    drawing->SetSectionWidth(thickness);
    for (TCaBaseComponent* each : ComponentAndFloors(*component)) {
        SetParamExpr(each, "b", "[宿主!墙体厚度]");
        SetParamExpr(each, "随墙厚", "是");
    }
    component->RecalcParams();
}

void TCaImageMediator::RotateShapeBy(TCaDigitizerShape* Shape, double Angle)
{
    if (!Shape)
        return;
    Shape->SetRotationAngle(Angle);
    SetProjectDirty();
}

bool TCaImageMediator::IsTwoPointBeamLike(TCaBaseShape* Shape) const
{
    const TCaBaseCommand* command = GetCurrentCommand();
    if (command && std::string_view(command->ClassName()) == "TCaDisposeArcLineAreaCommand")
        return false;
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    TCaBluePrintComponent* component = GetSheetComponent(Shape);
    if (!placed || !component || placed->GetPointCount() != 2)
        return false;
    const std::string category = component->GetCompCategory();
    const std::string subClass = component->GetCompSubClass();
    return (category == "基础工程" && subClass == "基础梁") || category == "梁" ||
           (category == "零星构件" && subClass == "止水素砼带");
}
