// What a section shape passes on to its drawn plan shape: the line-area edits
// of its points, the span under a segment, the drawn shape's floor polygons
// and the fitting of their ends to a neighbour's, and its base point. Nothing
// happens, and nothing is answered, without one.
#include "BusiModel/Params/unCaSectionShape.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include <algorithm>
#include <cmath>

// Gate for the line-only calls: the point edits and both span searches come through here. The
// drawn shape is asked for again on each call, so the answer follows a changed ID path; don't keep
// the pointer beyond the call.
ICaShapeLineArea* TCaSectionShape::GetDrawnLineArea()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    // The cast tests the graphic for the line-area interface. A cast of null is null too, so a
    // shape without a graphic and one with another kind of graphic end alike.
    return shape ? dynamic_cast<ICaShapeLineArea*>(shape->GetShapeGraphic()) : nullptr;
}

void TCaSectionShape::SyncFillUpPoints()
{
    if (ICaShapeLineArea* line = GetDrawnLineArea())
        line->SyncFillUpPoints();
}

void TCaSectionShape::MoveToCentreLine()
{
    if (ICaShapeLineArea* line = GetDrawnLineArea())
        line->MoveToCentreLine();
}

TObject* TCaSectionShape::FindSpanAt(double X1, double Y1, double X2, double Y2)
{
    ICaShapeLineArea* line = GetDrawnLineArea();
    return line ? line->FindSpanAt({X1, Y1}, {X2, Y2}) : nullptr;
}

TObject* TCaSectionShape::GetSpanAtPoint(double X, double Y)
{
    ICaShapeLineArea* line = GetDrawnLineArea();
    return line ? line->FindSpanAt(GPointF{X, Y}) : nullptr;
}

TCaFloorMultiPolygonList* TCaSectionShape::GetGraphicItem()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    return shape ? shape->GetFloorMultiPolygonList() : nullptr;
}

void TCaSectionShape::GetBasePoint(double& X, double& Y)
{
    // Zeroed before the lookup so that the early return leaves a defined point. A caller can't
    // tell this (0, 0) from a real base point at the origin.
    X = 0;
    Y = 0;
    TCaDigitizerShape* shape = GetDrawnShape();
    if (!shape)
        return;
    // A parameterized section places the shape by its own base point.
    auto* component = dynamic_cast<ICaComponent*>(shape->GetPrjComponent());
    // A component that is missing, or that offers no parameterized shape, falls through to the
    // centre of the image below.
    if (component && component->GetParameterizeShapeIntf()) {
        X = shape->GetBasePX();
        Y = shape->GetBasePY();
        return;
    }
    GetImageCentre(X, Y);
}

bool TCaSectionShape::GetFloorPolygonPoints(std::string_view Floor, std::int32_t ID, std::vector<GPointF>& Points)
{
    // Cleared first, so a section without a drawn shape answers false with an empty list and not
    // with the caller's earlier points.
    Points.clear();
    TCaDigitizerShape* shape = GetDrawnShape();
    return shape && shape->GetFloorPolygonPoints(Floor, ID, Points);
}

std::string TCaSectionShape::GetFlaggedPolygonText()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    ICaFloorMultiPolygonList* floors = shape ? shape->GetFloorPolygons() : nullptr;
    TCaMultiPolygonList* polygons = floors ? floors->GetCurrentFloorPolygons() : nullptr;
    // The null list is caught by the loop condition and ends at the empty answer. The first marked
    // polygon in list order wins: with IDs 7, 9 and 12, of which 9 and 12 are marked, the text is
    // "9".
    for (int i = 0; polygons && i < polygons->GetCount(); ++i)
        if (const TCaMultiPolygon* polygon = polygons->GetPolygon(i); polygon->GetMarked())
            return std::to_string(polygon->GetID());
    return {};
}

double TCaSectionShape::GetSupportSpan()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    return shape ? shape->GetPillarClearSpacing() : 0;
}

void TCaSectionShape::RebuildPolygons()
{
    if (TCaDigitizerShape* shape = GetDrawnShape())
        shape->RebuildPolygons();
}

// Resetting the ends, both joints and the centre-line box work on this one polygon; others on the
// same floor are left alone. Each step down may find nothing, so callers must test for nullptr.
TCaMultiPolygon* TCaSectionShape::GetFirstCurrentPolygon()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    ICaFloorMultiPolygonList* floors = shape ? shape->GetFloorPolygons() : nullptr;
    TCaMultiPolygonList* polygons = floors ? floors->GetCurrentFloorPolygons() : nullptr;
    return polygons ? polygons->GetPolygon(0) : nullptr;
}

// Clears flags only; no coordinate changes. A line of five points has points 0 and 4 reset, and a
// line of one point has the same point reset twice, which does no harm.
void TCaSectionShape::ResetPolygonEnds()
{
    TCaMultiPolygon* polygon = GetFirstCurrentPolygon();
    if (!polygon)
        return;
    // The fill-up marks only the ends of these three lines.
    for (TCaMultiPolygon::TBoLoop* line : {&polygon->GetMidLoop(), &polygon->GetSideLoop1(), &polygon->GetSideLoop2()})
        for (const int end : {0, line->Count() - 1})
            if (TCaMultiPolygon::TPoint2D* point = line->GetPoint(end))
                point->IsFillUp = false;
}

void TCaSectionShape::RefreshFloorPolygons()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    if (ICaFloorMultiPolygonList* floors = shape ? shape->GetFloorPolygons() : nullptr)
        floors->RefreshCurrentFloorInPolygons();
}

// The joint is made by this section's polygon with Other's as the argument. A null Other or a
// missing polygon on either side gives false before any fitting is tried.
bool TCaSectionShape::JoinPolygonWith(TCaSectionShape* Other, double Distance)
{
    TCaMultiPolygon* own = GetFirstCurrentPolygon();
    TCaMultiPolygon* other = Other ? Other->GetFirstCurrentPolygon() : nullptr;
    return own && other && own->FillUpTJoint(other, Distance);
}

bool TCaSectionShape::TrimPolygonWith(TCaSectionShape* Other, bool& Moved, double Distance)
{
    // The joint code is not reached when a polygon is missing, so the flag is reset here;
    // otherwise the caller would read its own old value as a move.
    Moved = false;
    TCaMultiPolygon* own = GetFirstCurrentPolygon();
    TCaMultiPolygon* other = Other ? Other->GetFirstCurrentPolygon() : nullptr;
    return own && other && own->FillUpLJoint(other, Moved, Distance);
}

bool TCaSectionShape::GetMidLineBox(std::array<double, 4>& Box)
{
    TCaMultiPolygon* polygon = GetFirstCurrentPolygon();
    const TCaMultiPolygon::TBoLoop* mid = polygon ? &polygon->GetMidLoop() : nullptr;
    // One point has no extent, so at least two are asked for. The null test must stand first, as
    // it guards the count.
    if (!mid || mid->Count() < 2)
        return false;
    // Seeded from the first point, not from zeros: a line from (5, 5) to (9, 7) would otherwise
    // get a box reaching down to the origin.
    Box = {(*mid)[0].X, (*mid)[0].Y, (*mid)[0].X, (*mid)[0].Y};
    // Starts again at point 0, which changes nothing in the box but puts the seed through the
    // finite test as well.
    for (int i = 0; i < mid->Count(); ++i) {
        const double x = (*mid)[i].X;
        const double y = (*mid)[i].Y;
        // Comparisons with NaN are false, so min and max could pass over such a point unnoticed.
        // On this exit Box may be partly filled; use it only after true.
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
        // Order is least X, least Y, greatest X, greatest Y: the points (2, 8) and (6, 3) give {2,
        // 3, 6, 8}.
        Box = {std::min(Box[0], x), std::min(Box[1], y), std::max(Box[2], x), std::max(Box[3], y)};
    }
    return true;
}
