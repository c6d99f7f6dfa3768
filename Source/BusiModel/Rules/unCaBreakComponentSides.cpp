// The split of a hand-added support's overlap between the two sides of its
// point along the girder.
#include "BusiModel/Geometry/kvldLineCutPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/unCaDeduction.h"

namespace {

// The area centroid of the outline: a piece lies wholly on one side of the
// cut, and so does its centroid (a bounding-box centre need not).
GPointF Centroid(const TArrayGPointF& Points)
{
    double twiceArea = 0;
    double cx = 0;
    double cy = 0;
    const std::size_t count = Points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const GPointF& a = Points[i];
        const GPointF& b = Points[(i + 1) % count];
        const double cross = a.X * b.Y - b.X * a.Y;
        twiceArea += cross;
        cx += (a.X + b.X) * cross;
        cy += (a.Y + b.Y) * cross;
    }
    if (twiceArea == 0) {
        GPointF mean{0, 0};
        for (const GPointF& point : Points) {
            mean.X += point.X / static_cast<double>(count);
            mean.Y += point.Y / static_cast<double>(count);
        }
        return mean;
    }
    return {cx / (3 * twiceArea), cy / (3 * twiceArea)};
}

} // namespace

void TCaBreakComponent::GetSideAreas(const GLineSeg& Cut, const TCaMultiPolygonList& Polygons, const GPointF& P,
                                     double& Left, double& Right, const GPointF& End, const GPointF& Start)
{
    Left = 0;
    Right = 0;
    const double dx = End.X - Start.X;
    const double dy = End.Y - Start.Y;
    for (int i = 0; i < Polygons.GetCount(); ++i) {
        TCaMultiPolygonList parts;
        kvld::CutPolygonAlongLine(*Polygons.GetPolygon(i), Cut, parts);
        for (int j = 0; j < parts.GetCount(); ++j) {
            const TCaMultiPolygon& part = *parts.GetPolygon(j);
            const TArrayGPointF outline = part.GetOuterLoop().GetPointArray();
            if (outline.empty())
                continue;
            const GPointF c = Centroid(outline);
            ((c.X - P.X) * dx + (c.Y - P.Y) * dy < 0 ? Left : Right) += part.GetArea();
        }
    }
}
