/*
 * Widens an outline by treating its sides as lines, moving them and taking the points where
 * neighbouring lines meet as the new corners. The Widen methods are plain geometry on a list of
 * vertices, while the OutStep methods read a shape's points, widen them and write them back
 * through Apply, which tells whether a coordinate changed. The sign of the enclosed area decides
 * which way is outwards, so an outline with zero area comes back as it was. The number and order
 * of vertices stay the same, and the writing back by index relies on that.
 */
#include "BusiModel/Commands/unCaOutStep.h"

#include "BusiModel/Geometry/unCaBaseShape.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace {

struct TLine {
    GPointF P;  // a point of the line
    GPointF D;  // its direction
};

// Shoelace sum, positive for an anticlockwise outline with Y pointing up. The square (0,0), (2,0),
// (2,2), (0,2) gives twice = 0 + 4 + 4 + 0 = 8, so the area is 4. The modulo closes the outline
// from the last vertex to the first.
double SignedArea(const std::vector<GPointF>& Outline)
{
    double twice = 0;
    for (std::size_t i = 0; i < Outline.size(); ++i) {
        const GPointF& a = Outline[i];
        const GPointF& b = Outline[(i + 1) % Outline.size()];
        twice += a.X * b.Y - b.X * a.Y;
    }
    return twice / 2;
}

// The side from I to I + 1, moved by Distance to the outside of an outline
// turning the way Orientation says (+1 anticlockwise, -1 clockwise).
TLine MovedSide(const std::vector<GPointF>& Outline, std::size_t I, double Distance, double Orientation)
{
    const GPointF& a = Outline[I];
    const GPointF& b = Outline[(I + 1) % Outline.size()];
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length = std::hypot(dx, dy);
    // Two equal neighbouring vertices leave no length to divide by. The zero direction makes Meet
    // answer nullopt for this side.
    if (length == 0)
        return {a, {0, 0}};
    // The right-hand normal points out of an anticlockwise outline.
    const double nx = dy / length * Orientation;
    // The side (0,0) to (2,0) of an anticlockwise outline has the normal (0,-1), so Distance 1
    // moves it down to y = -1. A negative Distance moves it inwards.
    const double ny = -dx / length * Orientation;
    return {{a.X + nx * Distance, a.Y + ny * Distance}, {dx, dy}};
}

std::optional<GPointF> Meet(const TLine& L1, const TLine& L2)
{
    const double cross = L1.D.X * L2.D.Y - L1.D.Y * L2.D.X;
    const double scale = std::hypot(L1.D.X, L1.D.Y) * std::hypot(L2.D.X, L2.D.Y);
    // cross is scale times the sine of the angle between the lines, so the limit depends on the
    // angle and not on how long the sides are.
    if (scale == 0 || std::fabs(cross) <= 1e-9 * scale)
        return std::nullopt;
    // Finds how far along L1 the lines meet, in units of L1.D. With L1 through (0,-1) along (2,0)
    // and L2 through (3,0) along (0,2), cross is 4 and t is 6 / 4 = 1.5, which gives (3,-1).
    const double t = ((L2.P.X - L1.P.X) * L2.D.Y - (L2.P.Y - L1.P.Y) * L2.D.X) / cross;
    return GPointF{L1.P.X + t * L1.D.X, L1.P.Y + t * L1.D.Y};
}

double OrientationOf(const std::vector<GPointF>& Outline)
{
    const double area = SignedArea(Outline);
    return area > 0 ? 1 : area < 0 ? -1 : 0;
}

std::vector<GPointF> VerticesOf(TCaPointList& Points)
{
    std::vector<GPointF> outline;
    for (int i = 0; i < Points.GetCount(); ++i)
        if (const TCaPoint* point = Points.GetPoint(i))
            outline.push_back({point->GetX(), point->GetY()});
    return outline;
}

bool Apply(TCaPointList& Points, const std::vector<GPointF>& Outline)
{
    // VerticesOf skips null points, so a shorter outline means the list has a gap. Refusing it
    // keeps the indexes aligned and lets the loop use each point without a null test.
    if (static_cast<int>(Outline.size()) != Points.GetCount())
        return false;
    bool changed = false;
    for (int i = 0; i < Points.GetCount(); ++i) {
        TCaPoint* point = Points.GetPoint(i);
        const GPointF& to = Outline[static_cast<std::size_t>(i)];
        if (point->GetX() != to.X || point->GetY() != to.Y) {
            point->SetX(to.X);
            point->SetY(to.Y);
            changed = true;
        }
    }
    return changed;
}

TCaPointList* AreaPoints(TCaBaseShape* Shape)
{
    TCaPointList* points = Shape ? Shape->GetPointList() : nullptr;
    return points && points->GetCount() > 2 ? points : nullptr;
}

} // namespace

std::vector<GPointF> TCaOutStep::WidenAllSides(const std::vector<GPointF>& Outline, double Distance)
{
    const double orientation = Outline.size() > 2 ? OrientationOf(Outline) : 0;
    if (orientation == 0)
        return Outline;
    const std::size_t count = Outline.size();
    std::vector<TLine> sides;
    for (std::size_t i = 0; i < count; ++i)
        sides.push_back(MovedSide(Outline, i, Distance, orientation));
    std::vector<GPointF> widened;
    for (std::size_t i = 0; i < count; ++i) {
        // Vertex i joins the side before it and the side after it.
        const TLine& before = sides[(i + count - 1) % count];
        const TLine& after = sides[i];
        // On a straight run the two sides are parallel and have no single meeting point. The start
        // of the moved following side then serves, which is the vertex pushed straight out.
        const std::optional<GPointF> corner = Meet(before, after);
        widened.push_back(corner ? *corner : after.P);
    }
    return widened;
}

std::vector<GPointF> TCaOutStep::WidenOneSide(const std::vector<GPointF>& Outline, int First, double Distance)
{
    const double orientation = Outline.size() > 2 ? OrientationOf(Outline) : 0;
    const auto count = static_cast<int>(Outline.size());
    if (orientation == 0 || First < 0 || First >= count)
        return Outline;
    // Adding count before the second modulo brings First - 1 into range: with four vertices, -1
    // becomes (-1 + 4) % 4 = 3.
    const auto at = [count](int I) { return static_cast<std::size_t>((I % count + count) % count); };
    const TLine moved = MovedSide(Outline, at(First), Distance, orientation);
    const TLine before{Outline[at(First - 1)],
                       {Outline[at(First)].X - Outline[at(First - 1)].X, Outline[at(First)].Y - Outline[at(First - 1)].Y}};
    const TLine after{Outline[at(First + 1)],
                      {Outline[at(First + 2)].X - Outline[at(First + 1)].X,
                       Outline[at(First + 2)].Y - Outline[at(First + 1)].Y}};
    // Parallel neighbours: the end moves straight out.
    const GPointF shift{moved.P.X - Outline[at(First)].X, moved.P.Y - Outline[at(First)].Y};
    std::vector<GPointF> widened = Outline;
    // The neighbours' lines are not moved, so the new ends slide along them. For the square (0,0),
    // (2,0), (2,2), (0,2) with First 0 and Distance 1, the ends become (0,-1) and (2,-1).
    const GPointF start = Meet(before, moved).value_or(GPointF{Outline[at(First)].X + shift.X, Outline[at(First)].Y + shift.Y});
    const GPointF end =
        Meet(moved, after).value_or(GPointF{Outline[at(First + 1)].X + shift.X, Outline[at(First + 1)].Y + shift.Y});
    widened[at(First)] = start;
    widened[at(First + 1)] = end;
    return widened;
}

bool TCaOutStep::OutStepAllSides(TCaBaseShape* Shape, double Distance)
{
    TCaPointList* points = AreaPoints(Shape);
    return points && Apply(*points, WidenAllSides(VerticesOf(*points), Distance));
}

bool TCaOutStep::OutStepOneSide(TCaBaseShape* Shape, double Distance)
{
    TCaPointList* points = AreaPoints(Shape);
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape);
    auto* area = drawing ? dynamic_cast<TCaShapeArea*>(drawing->GetShapeGraphic()) : nullptr;
    int first = -1;
    int second = -1;
    // A null Shape also ends here, since AreaPoints and dynamic_cast both pass null on. Only first
    // is used afterwards, because WidenOneSide takes the side from that vertex to the next.
    if (!points || !area || !area->GetSelectedEdge(first, second))
        return false;
    return Apply(*points, WidenOneSide(VerticesOf(*points), first, Distance));
}
