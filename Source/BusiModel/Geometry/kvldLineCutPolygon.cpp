#include "BusiModel/Geometry/kvldLineCutPolygon.h"

#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include <cmath>

namespace {

// The half plane on one side of the line, as a rectangle reaching past the
// polygon: Base is a point of the line, Along its unit direction, Across the
// unit normal towards that side, Reach more than the polygon's extent.
void FillHalfPlane(TCaMultiPolygon& Target, const GPointF& Base, const GPointF& Along, const GPointF& Across,
                   double Reach)
{
    const auto at = [&](double S, double T) {
        return GPointF{Base.X + Along.X * S + Across.X * T, Base.Y + Along.Y * S + Across.Y * T};
    };
    // Counter-clockwise when Across is the left normal of Along; the boolean
    // orients loops itself either way.
    const GPointF corners[] = {at(-Reach, 0), at(Reach, 0), at(Reach, 2 * Reach), at(-Reach, 2 * Reach)};
    for (const GPointF& corner : corners)
        Target.GetOuterLoop().AddPoint(corner.X, corner.Y);
}

} // namespace

bool kvld::CutPolygonAlongLine(const TCaMultiPolygon& Polygon, const GLineSeg& Cut, TCaMultiPolygonList& Parts)
{
    const double dx = Cut.P1.X - Cut.P0.X;
    const double dy = Cut.P1.Y - Cut.P0.Y;
    const double length = std::hypot(dx, dy);
    if (length < 1e-6) {
        Parts.AddCopy(&Polygon);
        return false;
    }
    const GPointF along{dx / length, dy / length};
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    Polygon.GetBounds(minX, minY, maxX, maxY);
    const GPointF centre{(minX + maxX) / 2, (minY + maxY) / 2};
    const double t = (centre.X - Cut.P0.X) * along.X + (centre.Y - Cut.P0.Y) * along.Y;
    const GPointF foot{Cut.P0.X + along.X * t, Cut.P0.Y + along.Y * t};
    const double reach = std::hypot(maxX - minX, maxY - minY) + std::hypot(centre.X - foot.X, centre.Y - foot.Y) + 1;

    TCa2DBoolOperManage& boolean = Get2DBoolOperManage();
    // The boolean only reads its operands.
    auto* operand = const_cast<TCaMultiPolygon*>(&Polygon);
    const int before = Parts.GetCount();
    for (const double side : {1.0, -1.0}) {
        TCaMultiPolygon halfPlane;
        FillHalfPlane(halfPlane, foot, along, GPointF{-along.Y * side, along.X * side}, reach);
        boolean.Execute(TCa2DBoolOperManage::opIntersection, operand, &halfPlane);
        Parts.MoveFrom(*boolean.GetResult());
    }
    return Parts.GetCount() - before > 1;
}
