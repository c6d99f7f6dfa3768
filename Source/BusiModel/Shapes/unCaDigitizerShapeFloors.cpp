// The plan shape's polygons per floor: its own floor polygon rebuilt from the
// vertices, and the per-floor questions it forwards to its floor list.
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

namespace {

// The first marked polygon of the list; nullptr when none is marked.
TCaMultiPolygon* FirstMarked(const TCaMultiPolygonList* List)
{
    for (int i = 0; List && i < List->GetCount(); ++i)
        if (TCaMultiPolygon* polygon = List->GetPolygon(i); polygon->GetMarked())
            return polygon;
    return nullptr;
}

} // namespace

void TCaDigitizerShape::RebuildPolygons()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    if (!floors)
        return;
    // A line-area graphic's own polygon is its outline, which that graphic
    // builds; the vertices are only its centre line.
    if (AsIntf<ICaShapeLineArea>(GetShapeGraphic())) {
        floors->BackupAndRebuildFloors();
        return;
    }
    TCaMultiPolygonList* own = floors->GetPolygons();
    own->Clear();
    TCaMultiPolygon& polygon = own->AddNew();
    if (TCaPointList* vertices = GetPointList(); vertices && vertices->GetCount() > 0) {
        // Working points only: kept out of the undo pages.
        kvld::TUndoSuspendScope suspended;
        auto expanded = kvld::MakeObject<TCaPointList>();
        GetExpandedPoints(expanded.get());
        auto& outer = polygon.GetOuterLoop();
        outer.Reserve(expanded->GetCount());
        for (int i = 0; i < expanded->GetCount(); ++i)
            outer.AddPoint(expanded->GetPoint(i)->GetX(), expanded->GetPoint(i)->GetY());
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
