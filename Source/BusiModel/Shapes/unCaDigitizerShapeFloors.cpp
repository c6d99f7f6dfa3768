// The plan shape's polygons per floor: its own floor polygon rebuilt from the
// vertices, and the per-floor questions it forwards to its floor list.
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Shapes/kvldTouchCandidates.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include <vector>

namespace {

// The first marked polygon of the list; nullptr when none is marked.
TCaMultiPolygon* FirstMarked(const TCaMultiPolygonList* List)
{
    for (int i = 0; List && i < List->GetCount(); ++i)
        if (TCaMultiPolygon* polygon = List->GetPolygon(i); polygon->GetMarked())
            return polygon;
    return nullptr;
}

// The expanded vertices of Shape (arcs as their points) into Loop.
void FillFromVertices(TCaDigitizerShape& Shape, unCaMultiPolygon::TBoLoop& Loop)
{
    // Working points only: kept out of the undo pages.
    kvld::TUndoSuspendScope suspended;
    auto expanded = kvld::MakeObject<TCaPointList>();
    Shape.GetExpandedPoints(expanded.get());
    Loop.SetPointsBy(expanded->GetCount(), [&](int I) {
        const TCaPoint* point = expanded->GetPoint(I);
        return GPointF{point->GetX(), point->GetY()};
    });
}

// The holes of a shape's own polygon: the drawn outlines of the other sections
// of its component that are not its main section. Only on a sheet.
void CollectHoleLoops(TCaDigitizerShape& Shape, TCaMultiPolygon& Polygon)
{
    TCaShapeGraphic* graphic = Shape.GetShapeGraphic();
    if (!graphic || !graphic->GetBluePrint())
        return;
    Polygon.ClearInnerLoops();
    std::vector<TCaDigitizerShape*> holes;
    if (Shape.GetIsAdded())
        Shape.CollectSubShapes(holes);
    else
        Shape.CollectSiblings(holes);
    for (TCaDigitizerShape* hole : holes)
        if (TCaPointList* vertices = hole->GetPointList(); vertices && vertices->GetCount() > 0)
            FillFromVertices(*hole, Polygon.AddInnerLoop());
}

} // namespace

void TCaDigitizerShape::RebuildPolygons()
{
    kvld::NoteShapeGeometryChanged(*this);
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    if (!floors)
        return;
    TCaMultiPolygonList* own = floors->GetPolygons();
    // A line-area graphic's own polygon is its outline, which that graphic
    // builds; the vertices are only its centre line.
    if (TCaShapeGraphic* graphic = GetShapeGraphic(); graphic && AsIntf<ICaShapeLineArea>(graphic)) {
        graphic->BuildOwnPolygons(*own);
        floors->BackupAndRebuildFloors();
        return;
    }
    if (TCaShapeGraphic* graphic = GetShapeGraphic(); graphic && graphic->BuildOwnPolygons(*own)) {
        floors->BackupAndRebuildFloors();
        return;
    }
    own->Clear();
    TCaMultiPolygon& polygon = own->AddNew();
    if (TCaPointList* vertices = GetPointList(); vertices && vertices->GetCount() > 0) {
        FillFromVertices(*this, polygon.GetOuterLoop());
        CollectHoleLoops(*this, polygon);
    }
    floors->BackupAndRebuildFloors();
}

TCaMultiPolygonList* TCaDigitizerShape::GetFloorMultiPolygons(std::string_view Floor)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->GetFloorPolygonsOf(Floor) : nullptr;
}

bool TCaDigitizerShape::GetFloorPolygonPoints(std::string_view Floor, std::int32_t Index, TArrayGPointF& Points)
{
    TCaMultiPolygonList* polygons = GetFloorMultiPolygons(Floor);
    return polygons && polygons->GetPolygonPointsByID(Index, Points);
}

bool TCaDigitizerShape::GetFloorInPolygonPoints(std::string_view Floor, std::int32_t Index, TArrayGPointF& Points)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    TCaMultiPolygonList* polygons = floors ? floors->GetFloorInPolygonsOf(Floor) : nullptr;
    return polygons && polygons->GetPolygonPointsByID(Index, Points);
}

bool TCaDigitizerShape::IsFloorSpanStartAtGirderEnd(std::string_view Floor, int Index)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors && floors->IsFloorSpanStartAtGirderEnd(Floor, Index);
}

bool TCaDigitizerShape::FlagPolygonsCrossedBySegment(const GPointF& P1, const GPointF& P2)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors && floors->MarkCurrentPolygonsCrossedBy(P1, P2);
}

TCaPrjCompSpanList* TCaDigitizerShape::GetCurrentFloorSpanList()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->GetCurrentFloorSpans() : nullptr;
}

TCaPrjCompSpanList* TCaDigitizerShape::GetLargestSpanList()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->GetLargestSpanList() : nullptr;
}

std::string TCaDigitizerShape::GetCurrentPolygonName()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    const TCaMultiPolygon* polygon = floors ? FirstMarked(floors->GetCurrentFloorPolygons()) : nullptr;
    return polygon ? polygon->GetCompID() : std::string();
}

std::string TCaDigitizerShape::GetPolygonName(std::int32_t Index)
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    TCaMultiPolygonList* polygons = floors ? floors->GetCurrentFloorPolygons() : nullptr;
    const TCaMultiPolygon* polygon = polygons ? polygons->FindByID(Index) : nullptr;
    return polygon ? polygon->GetCompID() : std::string();
}

std::int32_t TCaDigitizerShape::GetCurrentPolygonIndex()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    const TCaMultiPolygon* polygon = floors ? FirstMarked(floors->GetCurrentFloorPolygons()) : nullptr;
    return polygon ? polygon->GetID() : -1;
}

TObject* TCaDigitizerShape::GetCurrentSpan()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    const std::int32_t index = GetCurrentPolygonIndex();
    return floors && index >= 0 ? floors->FindCurrentSpanOfPolygon(index) : nullptr;
}

bool TCaDigitizerShape::HasOffsetSpans()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors && floors->HasOffsetSpans();
}

bool TCaDigitizerShape::SpanListsAgreeOnAllFloors()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return !floors || floors->SpanListsAgreeOnAllFloors();
}

void TCaDigitizerShape::MoveWithFloorPolygons(double DX, double DY)
{
    if (IsParasitic() && !GetIsAdded())
        return;
    MoveBy(DX, DY);
    if (ICaFloorMultiPolygonList* floors = GetBluePrint() ? GetFloorPolygons() : nullptr)
        floors->MoveFloorItemsBy(-DX, -DY);
}

std::unique_ptr<TCaMultiPolygonLine> TCaDigitizerShape::GetCurrentPolygonLine()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    TCaMultiPolygonList* polygons = floors ? floors->GetCurrentFloorPolygons() : nullptr;
    TCaMultiPolygon* polygon = polygons ? polygons->FindByID(GetCurrentPolygonIndex()) : nullptr;
    if (!polygon || !polygon->FindLine())
        return nullptr;
    // The caller's working copy: outside the undo pages.
    kvld::TUndoSuspendScope suspended;
    auto copy = kvld::MakeObject<TCaMultiPolygonLine>();
    copy->SetOwner(this);
    copy->Assign(&polygon->GetLine());
    return copy;
}

std::unique_ptr<TCaMultiPolygonLine> TCaDigitizerShape::GetCalculationLine()
{
    std::unique_ptr<TCaMultiPolygonLine> line = GetCurrentPolygonLine();
    if (!line)
        return nullptr;
    // The stretch's ends are where the calculation cut the shape; between them
    // it runs over the vertices as they are now.
    kvld::TUndoSuspendScope suspended;
    line->BuildFromPolyline(GetPointList());
    // A stretch whose ends were never set has nothing to measure.
    return line->GetLength() > 0 ? std::move(line) : nullptr;
}
