// What the height deductions and the foundation elevations read of a placed
// shape: its polygons, the centre-line segments along them, and its outline
// and wall faces as its graphic draws them.
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaMultiPolygonPoint.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include <algorithm>
#include <cmath>

namespace {

// The stretch of the centre line that Outline covers: for each centre-line
// segment, the run between the feet of the outline points lying within the
// band of that segment (Reach either side).
TArrayGPointF CoveredStretch(const TArrayGPointF& Centre, const TArrayGPointF& Outline, double Reach)
{
    TArrayGPointF stretch;
    // Drops a point that coincides with the last one, so two segments that meet at a corner
    // contribute the corner once.
    const auto append = [&](const GPointF& P) {
        if (stretch.empty() || std::hypot(stretch.back().X - P.X, stretch.back().Y - P.Y) > 1e-6)
            stretch.push_back(P);
    };
    for (std::size_t i = 0; i + 1 < Centre.size(); ++i) {
        const GPointF& a = Centre[i];
        const GPointF& b = Centre[i + 1];
        const double dx = b.X - a.X;
        const double dy = b.Y - a.Y;
        const double length = std::hypot(dx, dy);
        if (length <= 0)
            continue;
        // Start values beyond the range 0 to 1 on the wrong sides: if no outline point falls in
        // the band, to - from stays at -3 and the segment is skipped below.
        double from = 2, to = -1;
        for (const GPointF& p : Outline) {
            // t is the foot's position as a fraction of the segment, off the distance from its
            // line. For a segment from (0, 0) to (1000, 0) and the point (250, 100), t is 0.25 and
            // off is 100.
            const double t = ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / (length * length);
            const double off = std::abs((p.Y - a.Y) * dx - (p.X - a.X) * dy) / length;
            // Points up to Reach beyond either end count too, so outline corners that overrun the
            // segment still mark its end as covered.
            if (off <= Reach && t * length >= -Reach && t * length <= length + Reach) {
                from = std::min(from, t);
                to = std::max(to, t);
            }
        }
        // Cuts the overrun back to the segment: feet from t = -0.1 to 0.6 on a length of 1000
        // leave the run from 0 to 600.
        from = std::max(from, 0.0);
        to = std::min(to, 1.0);
        if ((to - from) * length <= 1e-6)
            continue;
        append({a.X + dx * from, a.Y + dy * from});
        append({a.X + dx * to, a.Y + dy * to});
    }
    return stretch;
}

} // namespace

TCaMultiPolygonList* TCaDigitizerShape::GetCurrentPolygons()
{
    ICaFloorMultiPolygonList* floors = GetFloorPolygons();
    return floors ? floors->GetCurrentFloorPolygons() : nullptr;
}

void TCaDigitizerShape::RebuildPolygonLines()
{
    for (int i = 0; i < GetFloorItemCount(); ++i)
        if (kvld::IDeductionFloorItem* item = GetFloorItem(i); item && item->GetMPList())
            BuildPolygonLines(*item->GetMPList());
}

void TCaDigitizerShape::BuildPolygonLines(TCaMultiPolygonList& Polygons)
{
    // A graphic that is not a line area has no centre line to follow; its polygons keep the lines
    // they have.
    auto* band = AsIntf<ICaShapeLineArea>(GetShapeGraphic());
    if (!band)
        return;
    TArrayGPointF centre;
    band->GetCentreLine(centre);
    const double width = band->GetLineWidth();
    for (int i = 0; i < Polygons.GetCount(); ++i) {
        TCaMultiPolygon& polygon = *Polygons.GetPolygon(i);
        TCaMultiPolygonLine& line = polygon.GetLine();
        // Emptied first so that a repeated rebuild does not pile up points. The new points must be
        // in place before BuildThreeSegments runs.
        line.GetPoints().Clear();
        for (const GPointF& p : CoveredStretch(centre, polygon.GetOuterLoop().GetPointArray(), width))
            line.GetPoints().AddXY(nullptr, p.X, p.Y);
        line.BuildThreeSegments(band, width, width / 2);
    }
}

TArrayGPointF TCaDigitizerShape::GetOutlinePolygon()
{
    TCaShapeGraphic* graphic = GetShapeGraphic();
    if (auto* band = AsIntf<ICaShapeLineArea>(graphic)) {
        // The first face forwards, then the second face back.
        TArrayGPointF second, first;
        // The second face is the first argument. For a straight wall with two points a face, the
        // ring becomes first[0], first[1], second[1], second[0]; GetWallSideLines relies on this
        // order.
        band->GetSideLines(second, first);
        first.insert(first.end(), second.rbegin(), second.rend());
        return first;
    }
    return graphic && GraphicIs("TCaShapeArea") ? GetOutlinePoints() : TArrayGPointF{};
}

std::array<GLineSeg, 3> TCaDigitizerShape::GetWallSideLines()
{
    std::array<GLineSeg, 3> sides{};
    const TArrayGPointF outline = AsIntf<ICaShapeLineArea>(GetShapeGraphic()) ? GetOutlinePolygon() : TArrayGPointF{};
    const TArrayGPointF vertices = GetOutlinePoints();
    // Four corners mean two points on each face, a single straight run. For other outlines the
    // three segments stay at their default values.
    if (outline.size() != 4 || vertices.size() < 2)
        return sides;
    // Corners 3 and 2 are the start and end of the second face, so this side runs the same way as
    // the first face. The order is second face, vertex line, first face.
    sides[0] = {outline[3], outline[2]};
    sides[1] = {vertices[0], vertices[1]};
    sides[2] = {outline[0], outline[1]};
    return sides;
}
