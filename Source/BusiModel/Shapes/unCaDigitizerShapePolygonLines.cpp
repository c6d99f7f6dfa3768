// The polygon lines of a line-area plan shape's floor polygons (the stretch of
// the centre line each polygon covers) and the mid loops of its default
// polygon: refilled from the graphic, and tested for a junction.
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/kvldLoopJunction.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

namespace {

TCaMultiPolygon* FirstPolygon(TCaMultiPolygonList* List) { return List ? List->GetPolygon(0) : nullptr; }

} // namespace

void TCaDigitizerShape::RefreshPolygonLinesIn(TCaMultiPolygonList* Polygons)
{
    auto* band = AsIntf<ICaShapeLineArea>(GetShapeGraphic());
    if (!Polygons || !band)
        return;
    // The lines are worked out apart from any edit; the polygons keep copies.
    std::unique_ptr<TCaMultiPolygonLineList> lines = kvld::MakeUnrecorded<TCaMultiPolygonLineList>();
    GetShapeGraphic()->CollectCoveredSpans(Polygons, *lines);
    const double width = band->GetLineWidth();
    for (int i = 0; i < lines->GetCount(); ++i) {
        TCaMultiPolygonLine* line = lines->GetLine(i);
        TCaMultiPolygon* polygon = line ? Polygons->FindByID(line->Number) : nullptr;
        if (!polygon)
            continue;
        TCaMultiPolygonLine& own = polygon->GetLine();
        own.Assign(line);
        own.BuildThreeSegments(band, width, width / 2);
    }
}

void TCaDigitizerShape::RefreshPolygonLines()
{
    for (int i = 0; i < GetFloorItemCount(); ++i) {
        kvld::IDeductionFloorItem* item = GetFloorItem(i);
        TCaMultiPolygonList* polygons = item ? item->GetMPList() : nullptr;
        if (!polygons || polygons->GetCount() == 0)
            return;
        RefreshPolygonLinesIn(polygons);
    }
}

void TCaDigitizerShape::ClearDefaultPolygonFlags()
{
    TCaMultiPolygon* first = FirstPolygon(GetMultiPolygonList());
    if (!first)
        return;
    GetShapeGraphic()->FillMultiPolygon(*first);
    unCaMultiPolygon::TBoLoop& mid = first->GetMidLoop();
    if (mid.Count() == 0)
        return;
    mid[0].IsFillUp = false;
    mid[mid.Count() - 1].IsFillUp = false;
}

void TCaDigitizerShape::DefaultPolygonsJoin(TCaDigitizerShape* Other, double Tolerance, bool& Joined)
{
    TCaMultiPolygon* own = FirstPolygon(GetMultiPolygonList());
    TCaMultiPolygon* theirs = Other ? FirstPolygon(Other->GetMultiPolygonList()) : nullptr;
    if (!own || !theirs)
        return;
    Joined = kvld::PolylinesJoin(own->GetMidLoop().GetPointArray(), theirs->GetMidLoop().GetPointArray(), Tolerance);
}
