// The lengths, areas and direction tests of the line-area graphic; nothing is
// stored, every answer reads the shape's current state.
#include "BusiModel/LineArea/unCaShapeLineArea.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"
#include "BusiModel/LineArea/kvldStraightPolyline.h"
#include "BusiModel/LineArea/unCaLineAreaAxisNetIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"

#include <cmath>

// ---- Vertices ---------------------------------------------------------------------

TCaPointList* TCaShapeLineArea::GetFillUpPointList()
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(GetData());
    return data ? data->GetFillUpPointList() : nullptr;
}

// Vertices that every measure here works on. The drawn list wins only when it holds arcs;
// otherwise the fill-up list is taken, and the drawn list again if the shape data offers no
// fill-up list. The result can be null, so callers test it.
TCaPointList* TCaShapeLineArea::GetVertexList()
{
    TCaPointList* points = GetPointList();
    const auto* drawn = dynamic_cast<const TCaDigitizerPointList*>(points);
    if (drawn && drawn->HasArcs())
        return points;
    TCaPointList* fills = GetFillUpPointList();
    return fills ? fills : points;
}

int TCaShapeLineArea::GetExpandedPointCount()
{
    TCaPointList* list = GetVertexList();
    return list ? list->GetExpandedCount() : 0;
}

// Flattens the vertex list, arcs expanded, into one array. The array gets its full expanded size
// first because the append calls write into existing slots, starting at pos and moving it on.
TArrayGPointF TCaShapeLineArea::GetVertexArray(bool Scaled)
{
    TCaPointList* list = GetVertexList();
    if (!list)
        return {};
    TArrayGPointF points(static_cast<std::size_t>(list->GetExpandedCount()));
    int pos = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        if (Scaled)
            list->AppendScaledPointToArray(points, i, pos);
        else
            list->AppendPointToArray(points, i, pos);
    }
    // Cuts the array to the slots really written, so no zero points are left at the end to be
    // measured as vertices.
    points.resize(static_cast<std::size_t>(pos));
    return points;
}

// ---- Lengths ----------------------------------------------------------------------

int TCaShapeLineArea::GetPrecision() { return kvld::SheetDigits(GetBluePrint()); }

namespace {
// Each segment's length rounded before it is added.
double RoundedLength(const TArrayGPointF& Points, int Digits)
{
    // Rounding per segment makes the total match the sum of the rounded segment lengths: at two
    // decimals, 1.004 + 1.004 gives 2.00, where rounding the sum 2.008 would give 2.01.
    double sum = 0;
    for (std::size_t i = 1; i < Points.size(); ++i)
        sum += RoundToDigit(GetPointDistance(Points[i - 1], Points[i]), static_cast<std::int8_t>(Digits));
    // One infinite or NaN coordinate spoils the whole sum, and the answer is then 0.
    return std::isfinite(sum) ? sum : 0;
}
} // namespace

int TCaShapeLineArea::GetSegmentCount()
{
    const int count = VertexCount();
    return count < 2 ? 0 : count - 1;
}

double TCaShapeLineArea::GetLength() { return RoundedLength(GetVertexArray(true), GetPrecision()); }

// Length shown while the line is being drawn, measured after ModelToImage. Without a sheet, or
// once drawing has ended, it is the plain GetLength.
double TCaShapeLineArea::GetDrawingLength()
{
    ICaBluePrint* sheet = GetBluePrint();
    if (!IsDrawing() || !sheet)
        return GetLength();
    TArrayGPointF points = GetVertexArray(true);
    // With no current point, the cursor counts as a provisional last vertex. One placed vertex
    // plus the cursor thus already gives a length, while a lone point gives 0 because the summing
    // loop never runs.
    if (!GetCurrentPoint()) {
        TCaRecordPoint* cursor = GetRecordPoint();
        if (cursor)
            points.push_back({cursor->GetScaledX(), cursor->GetScaledY()});
        if (points.empty())
            return 0;
    } else if (points.size() < 2) {
        return 0;
    }
    for (GPointF& p : points)
        p = sheet->ModelToImage(p);
    return RoundedLength(points, GetPrecision());
}

double TCaShapeLineArea::GetRubberBandLength() { return kvld::RubberBandLength(*this); }

// ---- Areas ------------------------------------------------------------------------

TCaFloorMultiPolygonList* TCaShapeLineArea::GetFloorList() { return kvld::FilledFloorList(GetData()); }

// Area of the first Count points after scaling each axis by its own factor; with factors 2 and 3 a
// polygon's area grows sixfold. Two points or fewer, a missing sheet, or a Count beyond the array
// give 0. The result may carry a sign, which GetOutlineArea removes.
double TCaShapeLineArea::GetScaledPolygonArea(const TArrayGPointF& Points, int Count)
{
    ICaBluePrint* sheet = GetBluePrint();
    if (Count <= 2 || !sheet || Count > static_cast<int>(Points.size()))
        return 0;
    const double hs = sheet->GetHorzScale();
    const double vs = sheet->GetVertScale();
    TArrayGPointF scaled(Points.begin(), Points.begin() + Count);
    for (GPointF& p : scaled)
        p = {p.X * hs, p.Y * vs};
    return kvld::ShiftedPolygonArea(scaled, Count, GetPrecision());
}

double TCaShapeLineArea::GetOutlineArea()
{
    const TArrayGPointF outline = BuildOutlinePolygon();
    return outline.empty() ? 0 : std::fabs(GetScaledPolygonArea(outline, static_cast<int>(outline.size())));
}

// The calculated floor polygons take precedence; the band outline is measured only while there is
// no floor list.
double TCaShapeLineArea::GetArea()
{
    if (TCaFloorMultiPolygonList* list = GetFloorList())
        return RoundToDigit(list->GetPolygons()->GetArea(), static_cast<std::int8_t>(GetPrecision()));
    return GetOutlineArea();
}

// Area on one floor, 0 for a line of fewer than two vertices or without floor polygons. A floor
// that is not in the list does not give 0: it falls through to the area of the list's general
// polygons.
double TCaShapeLineArea::GetFloorArea(std::string_view Floor)
{
    TCaFloorMultiPolygonList* list = VertexCount() >= 2 ? GetFloorList() : nullptr;
    if (!list)
        return 0;
    const auto digits = static_cast<std::int8_t>(GetPrecision());
    if (const TCaFloorMultiPolygonItem* item = list->FindByFloor(Floor)) {
        // The main and the extra polygons are rounded separately and then added, so the total
        // equals the sum of the two rounded figures.
        double area = RoundToDigit(item->GetMPList()->GetArea(), digits);
        if (const TCaMultiPolygonList* extra = item->GetExtraList())
            area += RoundToDigit(extra->GetArea(), digits);
        return area;
    }
    return RoundToDigit(list->GetPolygons()->GetArea(), digits);
}

// Follows GetFloorArea in its guards and its fallback for an unknown floor, but the extra polygons
// do not enter the perimeter.
double TCaShapeLineArea::GetFloorPerimeter(std::string_view Floor)
{
    TCaFloorMultiPolygonList* list = VertexCount() >= 2 ? GetFloorList() : nullptr;
    if (!list)
        return 0;
    const TCaFloorMultiPolygonItem* item = list->FindByFloor(Floor);
    const TCaMultiPolygonList* polygons = item ? item->GetMPList() : list->GetPolygons();
    return RoundToDigit(polygons->GetPerimeter(), static_cast<std::int8_t>(GetPrecision()));
}

void TCaShapeLineArea::GetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY)
{
    if (TCaFloorMultiPolygonList* list = GetFloorList()) {
        list->GetPolygons()->GetImageBounds(MinX, MinY, MaxX, MaxY);
        return;
    }
    // GetImageBounds fills doubles, hence the local copies that are narrowed to float afterwards.
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    GetImageBounds(minX, minY, maxX, maxY);
    MinX = static_cast<float>(minX);
    MinY = static_cast<float>(minY);
    MaxX = static_cast<float>(maxX);
    MaxY = static_cast<float>(maxY);
}

// ---- Direction ----------------------------------------------------------------------

double TCaShapeLineArea::GetAngle()
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 2)
        return 0;
    return GetSegmentAngle({points->GetPoint(0)->GetGPointF(), points->GetPoint(1)->GetGPointF()});
}

bool TCaShapeLineArea::IsStraight() { return kvld::IsStraightPolyline(GetPointList()); }

// Every segment must have exactly the angle of the first one; the comparison has no tolerance. A
// single segment skips the loop and depends on the axis net alone.
bool TCaShapeLineArea::IsAlignedWithAxisNet()
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 2)
        return false;
    const double first = GetAngle();
    for (int i = 1; i + 1 < points->GetCount(); ++i)
        if (GetSegmentAngle({points->GetPoint(i)->GetGPointF(), points->GetPoint(i + 1)->GetGPointF()}) != first)
            return false;
    std::string kind;
    int match = 0;
    return FindMatchingAxisNet(kind, match) && match != 0;
}

// Finds the straight axis nearest to the band's edge along the first segment. Dist is set to 0
// before any test, so a null result from the early return comes with 0 and not with a stale value.
TObject* TCaShapeLineArea::FindNearestStraightAxis(double& Dist)
{
    Dist = 0;
    std::string kind;
    int match = 0;
    TObject* net = FindMatchingAxisNet(kind, match);
    auto* lineNet = dynamic_cast<ICaLineAreaAxisNet*>(net);
    if (!lineNet || match == 0 || (kind != "TCaOrthoAxisNet" && kind != "TCaHeteroAxisNet"))
        return nullptr;
    TCaPointList* points = GetPointList();
    const GPointF p0 = points->GetPoint(0)->GetGPointF();
    const GPointF p1 = points->GetPoint(1)->GetGPointF();
    const double w = GetLineWidth();
    TArrayGPointF band;
    // Builds the band of the first segment with the full width and half of it as offset; its first
    // two points form the edge that is measured against the net.
    BuildOutline(GetBaseLineType(), band, p0.X, p0.Y, p1.X, p1.Y, w, w / 2);
    Dist = lineNet->GetNearestAxisDistance(static_cast<std::uint8_t>(match), band[0].X, band[0].Y, band[1].X,
                                           band[1].Y, w);
    // Must stay after the distance query, as it returns the axis that query found.
    return lineNet->GetLastNearestStraightAxis();
}

TObject* TCaShapeLineArea::FindAxisInsideWidth()
{
    double dist = 0;
    TObject* axis = FindNearestStraightAxis(dist);
    // The upper limit is exclusive: at width 200 a distance of 0 or 199 is accepted, 200 or a
    // negative one is not.
    return axis && dist >= 0 && dist < GetLineWidth() ? axis : nullptr;
}

// ---- Sheet ----------------------------------------------------------------------------

GPointF TCaShapeLineArea::GetRefPoint(const GPointF& Default)
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() == 0)
        return Default;
    // A single vertex has no segment to take a middle of, so its own sheet position is the answer.
    if (points->GetCount() == 1)
        return {points->GetFirst()->GetSheetX(), points->GetFirst()->GetSheetY()};
    // Of a longer line: the middle of its centre line's first segment.
    const TArrayGPointF centre = BuildCentreLine();
    return centre.size() >= 2 ? GPointF{(centre[0].X + centre[1].X) / 2, (centre[0].Y + centre[1].Y) / 2} : Default;
}

double TCaShapeLineArea::GetHorzScale()
{
    ICaBluePrint* sheet = GetBluePrint();
    // Without a sheet the factor is 1, which leaves a multiplied length unchanged.
    return sheet ? sheet->GetHorzScale() : 1;
}
