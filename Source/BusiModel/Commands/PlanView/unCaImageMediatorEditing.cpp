// Shape edits the plan mediator makes for the board's actions without a
// command: a placed shape broken into two instances at a point (the hosted
// components on the moved part following it), two meeting lines joined,
// vertices and shapes deleted, and slab holes resized to typed sizes.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/Commands/PlanView/kvldHostedPoints.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/kvldSlabBarSteelStale.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaAreaRoundData.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kHoleCrossesSlab = "请添加不越过本板的板洞！";
constexpr double kOnSegment = 1;

struct TVertex {
    double FX, FY;
    const kvld::TClassInfo* FClass;
};

std::vector<TVertex> VerticesOf(TCaDrawingShape& Shape)
{
    std::vector<TVertex> vertices;
    TCaPointList* points = Shape.GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i) {
        const TCaPoint* point = points->GetPoint(i);
        vertices.push_back({point->GetX(), point->GetY(), &point->ClassInfo()});
    }
    return vertices;
}

GPointF PositionOf(const TCaPoint& Point) { return {Point.GetX(), Point.GetY()}; }

template <class TData> TData* ExtendDataOf(TCaDigitizerShape& Shape)
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(Shape.GetShapeData());
    return data ? dynamic_cast<TData*>(data->GetExtendShapeData()) : nullptr;
}

// The centre of the vertices' bounds.
GPointF BoundsCentre(TCaDrawingShape& Shape)
{
    const std::vector<TVertex> vertices = VerticesOf(Shape);
    if (vertices.empty())
        return {};
    const auto [minX, maxX] = std::minmax_element(vertices.begin(), vertices.end(),
                                                  [](const TVertex& A, const TVertex& B) { return A.FX < B.FX; });
    const auto [minY, maxY] = std::minmax_element(vertices.begin(), vertices.end(),
                                                  [](const TVertex& A, const TVertex& B) { return A.FY < B.FY; });
    return {(minX->FX + maxX->FX) / 2, (minY->FY + maxY->FY) / 2};
}

// Every vertex replaced by Points (plain vertices); false when the shape
// refused one.
bool ReplaceVertices(TCaDigitizerShape& Shape, const std::vector<GPointF>& Points)
{
    for (int i = Shape.GetPointCount() - 1; i >= 0; --i)
        Shape.DeletePoint(i);
    bool accepted = true;
    for (const GPointF& p : Points)
        accepted = Shape.AddPoint(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y) != -1 && accepted;
    return accepted;
}

std::vector<GPointF> CirclePoints(const GPointF& Centre, double Radius)
{
    // 145 vertices every 2.5 degrees, the last on the first, then the first
    // offered once more.
    std::vector<GPointF> points;
    for (int i = 0; i <= 144; ++i) {
        const double angle = i * std::numbers::pi / 72;
        points.push_back({Centre.X + Radius * std::cos(angle), Centre.Y + Radius * std::sin(angle)});
    }
    points.push_back(points.front());
    return points;
}

// The segment of Shape on which P lies within a unit; -1 for none.
int SegmentUnder(TCaDigitizerShape& Shape, const GPointF& P)
{
    TCaPointList* points = Shape.GetPointList();
    for (int i = 0; points && i + 1 < points->GetCount(); ++i) {
        GPointF foot;
        const GLineSeg segment{PositionOf(*points->GetPoint(i)), PositionOf(*points->GetPoint(i + 1))};
        if (GetPointSegmentDistance(P, segment, foot) <= kOnSegment)
            return i;
    }
    return -1;
}

bool LiesOn(const GPointF& P, const GLineSeg& Segment)
{
    GPointF foot;
    return GetPointSegmentDistance(P, Segment, foot) <= kOnSegment;
}

} // namespace

// ---- Breaking -------------------------------------------------------------

bool TCaImageMediator::FindBreakPoint(double& OutX, double& OutY, int& Index, double X, double Y)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetCurrentShape());
    TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    if (!points || points->GetCount() == 0)
        return false;
    const double scale = GetScale();
    if (TCaPoint* vertex = points->FindPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(scale))) {
        OutX = vertex->GetX();
        OutY = vertex->GetY();
        Index = points->IndexOf(vertex);
        return true;
    }
    if (shape->HitTest(X, Y, scale) != 2)
        return false;
    GPointF at{X, Y};
    Index = shape->GetSegmentIndexAt(at, scale);
    OutX = at.X;
    OutY = at.Y;
    return Index >= 0;
}

void TCaImageMediator::BreakShapeAtSegment(int Index, double Offset, double X, double Y)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetCurrentShape());
    TCaBluePrintComponent* component = GetSheetComponent(shape);
    if (!component || Index < 0 || Index >= shape->GetPointCount())
        return;
    kvld::TTransactionScope step("断开" + component->GetName() + "构件");
    int at = Index;
    if (Offset != 0) {
        at = shape->InsertPoint(Index + 1, &TCaDigitizerPoint::StaticClassInfo(), X, Y);
        if (at < 0)
            return;
    }
    SplitShapeAtPoint(shape, shape->GetPointList()->GetPoint(at));
}

void TCaImageMediator::BreakShapeAt(double X, double Y)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetCurrentShape());
    TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    if (!points || points->GetCount() == 0)
        return;
    const double scale = GetScale();
    TCaPoint* vertex = points->FindPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(scale));
    if (vertex && vertex->GetSelected()) {
        if (points->IndexOf(vertex) == 0) {
            kvld::ShowError("起始端点处不允许断开!");
            return;
        }
        SplitShapeAtPoint(shape, vertex);
        return;
    }
    GPointF at{X, Y};
    const int segment = shape->GetSegmentIndexAt(at, scale);
    if (segment < 0 || points->GetCount() < 2)
        return;
    std::vector<GPointF> polyline;
    for (int i = 0; i < points->GetCount(); ++i)
        polyline.push_back(PositionOf(*points->GetPoint(i)));
    GPointF nearest = at;
    GetPointPolylineDistance(polyline.data(), static_cast<int>(polyline.size()), {X, Y}, nearest);
    const int inserted = shape->InsertPoint(segment + 1, &points->GetLast()->ClassInfo(), nearest.X, nearest.Y);
    if (inserted >= 0)
        SplitShapeAtPoint(shape, points->GetPoint(inserted));
}

TCaDigitizerShape* TCaImageMediator::SplitShapeAtPoint(TCaDigitizerShape* Shape, TCaPoint* Vertex)
{
    TCaBluePrintComponent* component = GetSheetComponent(Shape);
    TCaBluePrint* sheet = GetShapeBluePrint(Shape);
    TCaProject* project = GetProject();
    TCaPointList* points = Shape ? Shape->GetPointList() : nullptr;
    const int k = points && Vertex ? points->IndexOf(Vertex) : -1;
    if (!component || !sheet || !project || k < 0)
        return nullptr;
    TCaBaseShape* wasCurrent = GetCurrentShape();
    TCaBluePrintComponent* partComponent = CreateBluePrintComponent(project, sheet, component);
    TCaDigitizerShape* part = partComponent ? MakeComponentShape(sheet, partComponent) : nullptr;
    if (!part)
        return nullptr;
    auto* ownExtend = ExtendDataOf<TCaExtendShapeData>(*Shape);
    if (auto* partExtend = ExtendDataOf<TCaExtendShapeData>(*part); ownExtend && partExtend)
        partExtend->Assign(ownExtend);
    part->AssignGraphic(Shape->GetShapeGraphic());
    for (int i = k; i < points->GetCount(); ++i) {
        const TCaPoint* point = points->GetPoint(i);
        part->AppendPoint(&point->ClassInfo(), point->GetX(), point->GetY());
    }
    MoveParasiticPointsToSplit(Shape, part, Vertex);
    for (int i = points->GetCount() - 1; i > k; --i)
        Shape->DeletePoint(i);
    CreateFloorComponents(project, sheet, partComponent);
    CopyFloorParams(component, partComponent);
    std::vector<TCaDigitizerShape*> refitted;
    for (TCaBaseParasiticPoint* hosted : part->GetParasiticPoints()) {
        auto* hostedShape = dynamic_cast<TCaDigitizerShape*>(hosted->GetShape());
        if (hostedShape && std::find(refitted.begin(), refitted.end(), hostedShape) == refitted.end()) {
            refitted.push_back(hostedShape);
            hostedShape->ApplyHostWallThickness();
        }
    }
    part->NotifyChanged();
    Shape->NotifyChanged();
    SetCurrentShape(wasCurrent);
    UpdateProjectViews();
    return part;
}

void TCaImageMediator::MoveParasiticPointsToSplit(TCaDigitizerShape* Shape, TCaDigitizerShape* Part, TCaPoint* Vertex)
{
    if (!Shape || !Part || !Vertex)
        return;
    const GPointF p = PositionOf(*Vertex);
    TCaPointList* partPoints = Part->GetPointList();
    std::vector<TCaBaseParasiticPoint*> hostedPoints = Shape->GetParasiticPoints();
    for (auto it = hostedPoints.rbegin(); it != hostedPoints.rend(); ++it) {
        TCaBaseParasiticPoint* hosted = *it;
        const GPointF at = PositionOf(*hosted);
        if (std::hypot(at.X - p.X, at.Y - p.Y) <= kOnSegment)
            continue;
        const int segment = SegmentUnder(*Part, at);
        if (segment < 0)
            continue;
        const std::vector<TCaPoint*> anchors = kvld::SegmentVertices(*partPoints, segment);
        const GLineSeg line{PositionOf(*anchors[0]), PositionOf(*anchors[1])};
        auto* hostedLine = dynamic_cast<TCaDigitizerShape*>(hosted->GetShape());
        bool crosses = false;
        TCaPointList* linePoints = hostedLine ? hostedLine->GetPointList() : nullptr;
        for (int i = 0; linePoints && dynamic_cast<TCaLineAreaParasiticPoint*>(hosted) && i < linePoints->GetCount(); ++i)
            crosses = crosses || !LiesOn(PositionOf(*linePoints->GetPoint(i)), line);
        if (!crosses) {
            Shape->RemoveParasiticPointPath(hosted->GetIDPath());
            Part->AddParasiticPoint(hosted);
            kvld::AnchorHostedPoint(*hosted, anchors);
            continue;
        }
        // The hosted line crosses the break: it ends at the break point, and
        // a new line of its definition runs on the moved part.
        hosted->SetXY(p.X, p.Y);
        kvld::AnchorHostedPoint(*hosted, {Shape->GetPointList()->GetFirst(), Vertex});
        hostedLine->NotifyChanged();
        auto* definition = dynamic_cast<TCaComponentSet*>(hostedLine->GetComponentSetObj());
        std::string idPath;
        TCaBaseShape* wasCurrent = GetCurrentShape();
        if (!definition || !StartDrawComponentOfSet(idPath, definition, GetShapeBluePrint(Shape)))
            continue;
        auto* newLine = dynamic_cast<TCaDigitizerShape*>(GetCurrentShape());
        SetCurrentShape(wasCurrent);
        if (!newLine)
            continue;
        if (auto* from = ExtendDataOf<TCaExtendShapeData>(*hostedLine))
            if (auto* to = ExtendDataOf<TCaExtendShapeData>(*newLine))
                to->Assign(from);
        newLine->AssignGraphic(hostedLine->GetShapeGraphic());
        for (const GPointF& end : {p, at}) {
            const int index =
                newLine->AppendPoint(&TCaLineAreaParasiticPoint::StaticClassInfo(), end.X, end.Y);
            auto* point = index >= 0 ? dynamic_cast<TCaBaseParasiticPoint*>(newLine->GetPointList()->GetPoint(index))
                                     : nullptr;
            if (!point)
                continue;
            Part->AddParasiticPoint(point);
            kvld::AnchorHostedPoint(*point, anchors);
        }
        newLine->NotifyChanged();
    }
}

void TCaImageMediator::CopyFloorParams(TCaBluePrintComponent* Source, TCaBluePrintComponent* Target)
{
    if (!Source || !Target)
        return;
    for (TCaComponent* floor : Source->GetFloorComponents()) {
        TCaCompParamList* params = floor->GetParamList();
        if (!params || params->GetCount() == 0)
            continue;
        if (TCaComponent* other = Target->FindFloorComponentOverlapping(floor->GetFloorNo()))
            if (TCaCompParamList* otherParams = other->GetParamList())
                otherParams->Assign(params);
    }
}

// ---- Joining --------------------------------------------------------------

void TCaImageMediator::JoinLines(const std::vector<TCaDigitizerShape*>& Starts,
                                 const std::vector<TCaDigitizerShape*>& Ends, int Which)
{
    if (Starts.size() + Ends.size() != 2)
        return;
    TCaDigitizerShape* survivor = nullptr;
    TCaDigitizerShape* joined = nullptr;
    bool atFront = false;
    bool reversed = false;
    if (Starts.size() == 2) {
        survivor = Which == 0 ? Starts[0] : Starts[1];
        joined = Which == 0 ? Starts[1] : Starts[0];
        atFront = true;
    } else if (Ends.size() == 2) {
        survivor = Which == 0 ? Ends[0] : Ends[1];
        joined = Which == 0 ? Ends[1] : Ends[0];
        reversed = true;
    } else if (Which == 0) {
        survivor = Starts[0];
        joined = Ends[0];
        atFront = true;
        reversed = true;
    } else {
        survivor = Ends[0];
        joined = Starts[0];
    }
    TCaBluePrint* sheet = GetShapeBluePrint(joined);
    const std::vector<TVertex> vertices = VerticesOf(*joined);
    // The joined line's vertices without the shared end, walked away from it.
    std::vector<TVertex> walked;
    if (reversed)
        walked.assign(vertices.rbegin() + 1, vertices.rend());
    else
        walked.assign(vertices.begin() + 1, vertices.end());
    for (const TVertex& vertex : walked) {
        if (atFront)
            survivor->InsertPoint(0, vertex.FClass, vertex.FX, vertex.FY);
        else
            survivor->AppendPoint(vertex.FClass, vertex.FX, vertex.FY);
    }
    if (sheet)
        sheet->RemoveShape(joined);
}

// ---- Deleting -------------------------------------------------------------

void TCaImageMediator::DeleteSelectedPoint()
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!sheet || !CanDeletePoint())
        return;
    TCaDrawingShape* shape = nullptr;
    for (TCaShapeList* list : {sheet->GetShapeList(), static_cast<TCaShapeList*>(&sheet->GetRegionShapeList()),
                               static_cast<TCaShapeList*>(&sheet->GetAssistantShapeList())})
        for (int i = 0; list && !shape && i < list->GetCount(); ++i)
            if (auto* drawing = dynamic_cast<TCaDrawingShape*>(list->GetItem(i)); drawing && drawing->GetSelected())
                shape = drawing;
    TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    if (!points)
        return;
    for (int i = points->GetCount() - 1; i >= 0; --i)
        if (points->GetPoint(i)->GetSelected()) {
            shape->DeletePoint(i);
            break;
        }
    if (shape->DeletedAfterEndDraw()) {
        sheet->RemoveShape(shape);
    } else if (auto* placed = dynamic_cast<TCaDigitizerShape*>(shape)) {
        placed->NotifyChanged();
    }
    UpdateProjectViews();
}

void TCaImageMediator::DeleteCurrentShape()
{
    TCaBaseShape* shape = GetCurrentShape();
    TCaBluePrint* sheet = GetShapeBluePrint(shape);
    if (!sheet || !CanDeleteSection(shape))
        return;
    // One step with the refresh's recalculation: the shape's component goes
    // when it has no other shape, and undo brings both back.
    kvld::TTransactionScope step("删除图形");
    if (auto* placed = dynamic_cast<TCaDigitizerShape*>(shape))
        kvld::RemovePlacedShapes(GetProject(), *sheet, {placed});
    else
        sheet->RemoveShape(shape);
    SetCurrentShape(sheet->GetCurrentShape());
    UpdateProjectViews();
}

// ---- Slab holes -----------------------------------------------------------

namespace {

// The bars over the slab are laid again round the hole's new outline.
void MarkSlabBarsAfterHoleChange()
{
    if (TCaProject* project = TCaBaseImageMediator::GetProject(); project && project->GetComponentList())
        kvld::MarkSlabBarSteelNotCalculated(*project->GetComponentList());
}

} // namespace

bool TCaImageMediator::ResizeRectHole(const GPointF& /*Point*/, TCaDigitizerShape* Shape, double XSize, double YSize)
{
    if (!Shape)
        return false;
    const std::vector<TVertex> old = VerticesOf(*Shape);
    const GPointF c = BoundsCentre(*Shape);
    const std::vector<GPointF> corners{{c.X - XSize / 2, c.Y - YSize / 2},
                                       {c.X - XSize / 2, c.Y + YSize / 2},
                                       {c.X + XSize / 2, c.Y + YSize / 2},
                                       {c.X + XSize / 2, c.Y - YSize / 2}};
    if (!ReplaceVertices(*Shape, corners)) {
        for (int i = Shape->GetPointCount() - 1; i >= 0; --i)
            Shape->DeletePoint(i);
        for (const TVertex& vertex : old)
            Shape->AppendPoint(vertex.FClass, vertex.FX, vertex.FY);
        kvld::ShowInformation(kHoleCrossesSlab);
        return false;
    }
    if (auto* data = ExtendDataOf<TCaAreaRectangData>(*Shape)) {
        data->WD = XSize;
        data->HD = YSize;
        data->CX = c.X;
        data->CY = c.Y;
    }
    MarkSlabBarsAfterHoleChange();
    return true;
}

bool TCaImageMediator::ResizeRoundHole(const GPointF& /*Point*/, TCaDigitizerShape* Shape, double Radius)
{
    if (!Shape)
        return false;
    const GPointF c = BoundsCentre(*Shape);
    auto* data = ExtendDataOf<TCaAreaRoundData>(*Shape);
    const double oldRadius = data ? data->GetRD() : 0;
    if (!ReplaceVertices(*Shape, CirclePoints(c, Radius))) {
        ReplaceVertices(*Shape, CirclePoints(c, oldRadius));
        kvld::ShowInformation(kHoleCrossesSlab);
        return false;
    }
    if (data) {
        data->SetRD(Radius);
        data->SetCX(c.X);
        data->SetCY(c.Y);
    }
    MarkSlabBarsAfterHoleChange();
    return true;
}
