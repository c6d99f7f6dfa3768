/*
 * Grows outlines outwards in three ways: into another shape, in place as a whole, or along one
 * selected edge. The first two read the vertices into a plain array, have it offset and write the
 * result back. The edge step inserts two moved vertices between the old corners, then tidies both
 * ends and finally sweeps the outline for collinear vertices. Vertex indices change with every
 * insertion and deletion, so the edge step holds on to point pointers and looks indices up when it
 * needs them.
 */
#include "BusiModel/Commands/Placement/unCaOutStep.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>

namespace {

// Slack for the point-on-segment test, passed for both of its tolerances.
constexpr double kOnSegmentTol = 1e-6;
// Applied to X and Y separately, and much tighter than the segment test, so only practically
// coincident points count as the same.
constexpr double kSamePointTol = 1e-8;

// A null Shape comes back as null as well, since dynamic_cast passes it through; callers need to
// test only the result.
TCaDigitizerShape* Placed(TCaBaseShape* Shape)
{
    return dynamic_cast<TCaDigitizerShape*>(Shape);
}

bool IsArea(TCaDigitizerShape& Shape)
{
    return dynamic_cast<TCaShapeArea*>(Shape.GetShapeGraphic()) != nullptr;
}

// Empty slots are skipped, so the result can be shorter than the list and its indices then no
// longer match the list's.
TArrayGPointF VerticesOf(const TCaPointList& Points)
{
    TArrayGPointF outline;
    for (int i = 0; i < Points.GetCount(); ++i)
        if (const TCaPoint* point = Points.GetPoint(i))
            outline.push_back({point->GetX(), point->GetY()});
    return outline;
}

GPointF At(const TCaPoint* Point)
{
    return {Point->GetX(), Point->GetY()};
}

bool OnSegment(const GPointF& P0, const GPointF& P1, const GPointF& Pt)
{
    return IsPointOnSegmentPts(P0, P1, Pt, kOnSegmentTol, kOnSegmentTol);
}

bool SamePoint(const GPointF& A, const GPointF& B)
{
    return std::fabs(A.X - B.X) <= kSamePointTol && std::fabs(A.Y - B.Y) <= kSamePointTol;
}

// Vertex removal by identity: indices shift while the outline is tidied, and
// on a triangle the vertex before the edge is also the one after it.
class TVertexEraser {
public:
    TVertexEraser(TCaDigitizerShape& Shape, TCaPointList& Points) : FShape(Shape), FPoints(Points) {}

    // Knows only the vertices removed through this eraser. The pointer is compared and not
    // followed, so asking about a deleted vertex is allowed.
    bool Alive(const TCaPoint* Point) const { return !FGone.contains(Point); }

    void Erase(TCaPoint* Point)
    {
        if (!Alive(Point))
            return;
        const int index = FPoints.IndexOf(Point);
        if (index < 0)
            return;
        // Recorded before the deletion, so a later call naming the same vertex stops at the Alive
        // test instead of reading it.
        FGone.insert(Point);
        FShape.DeletePoint(index);
    }

    // One end of the new step: Corner, the old vertex of the edge, goes when it
    // and its neighbour Outer and the moved end Moved lie on one line in a way
    // that makes it redundant; then Outer goes when Moved landed on it.
    void TidyEnd(TCaPoint* Outer, TCaPoint* Corner, TCaPoint* Moved)
    {
        // On a triangle the two ends share their outer vertex; if the first end removed it, the
        // second end is left as it is.
        if (!Alive(Outer) || !Alive(Corner))
            return;
        const GPointF o = At(Outer);
        const GPointF c = At(Corner);
        const GPointF m = At(Moved);
        // With Outer (0,0) and Corner (10,0), the three tests catch Moved at (12,0), where the
        // edge simply got longer, at (8,0), where it got shorter, and at (-1,0), where it passed
        // Outer. In each case Corner is a needless point on a straight line or the tip of a spike.
        if (OnSegment(o, m, c) || OnSegment(o, c, m) || OnSegment(m, c, o))
            Erase(Corner);
        if (Alive(Outer) && SamePoint(m, o))
            Erase(Outer);
    }

private:
    TCaDigitizerShape& FShape;
    TCaPointList& FPoints;
    std::set<const TCaPoint*> FGone;
};

// Collinear vertices left by the step are dropped, the seam of the outline
// included.
void RemoveCollinear(TCaDigitizerShape& Shape, TCaPointList& Points)
{
    // Reads the list afresh on each call, so the tests below see the outline as the previous
    // deletions left it.
    const auto point = [&Points](int I) { return At(Points.GetPoint(I)); };
    // Runs backwards so that a deletion leaves the indices still to come untouched. With five
    // vertices, deleting 3 at k = 4 moves the old 4 to index 3, and the next round tests it
    // against 1 and 2, its new neighbours.
    for (int k = Points.GetCount() - 1; k >= 2; --k)
        if (k < Points.GetCount() && OnSegment(point(k - 2), point(k), point(k - 1)))
            Shape.DeletePoint(k - 1);
    // The loop never tests the first or the last vertex as the middle one, so both are checked
    // here across the closing edge.
    if (Points.GetCount() > 2 && OnSegment(point(Points.GetCount() - 1), point(1), point(0)))
        Shape.DeletePoint(0);
    // Counted again because deleting vertex 0 shifts the rest; the limit of 2 means that at least
    // three vertices are left.
    const int last = Points.GetCount() - 1;
    if (last >= 2 && OnSegment(point(last - 1), point(0), point(last)))
        Shape.DeletePoint(last);
}

} // namespace

void TCaOutStep::OffsetEdge(const GPointF& Start, const GPointF& End, GLineSeg& Result, double Distance,
                            bool CounterClockwise) const
{
    TArrayGPointF rectangle;
    // The rectangle is centred on the edge, so a width of twice Distance puts each long side
    // Distance away. For (0,0) to (10,0), Distance 2 and y upwards, the sides are y = 2 and y =
    // -2; a counter-clockwise interior lies on the left, so y = -2 is the outer one.
    GetSegmentRectangle(Start.X, Start.Y, End.X, End.Y, 2 * Distance, rectangle);
    // The rectangle's sine and cosine are those of End -> Start: corners 1 and
    // 2 lie on the right of Start -> End, 0 and 3 on its left.
    Result = CounterClockwise ? GLineSeg{rectangle[1], rectangle[2]} : GLineSeg{rectangle[0], rectangle[3]};
}

void TCaOutStep::BuildOffsetOutline(TCaBaseShape* Target, TCaBaseShape* Source, double Distance) const
{
    TCaDigitizerShape* target = Placed(Target);
    TCaDigitizerShape* source = Placed(Source);
    if (!target || !source)
        return;
    TArrayGPointF outline;
    TCaShapeGraphic* graphic = source->GetShapeGraphic();
    if (dynamic_cast<TCaShapeArea*>(graphic)) {
        const TCaPointList* points = source->GetPointList();
        if (!points || points->GetCount() < 3)
            return;
        outline = VerticesOf(*points);
    } else if (auto* lineArea = dynamic_cast<TCaShapeLineArea*>(graphic)) {
        outline = lineArea->BuildOutlinePolygon();
    } else {
        return;
    }
    // Computed in full before the target is touched, so Target and Source may be the same shape.
    const TArrayGPointF grown = kvld::OffsetOutline(outline, Distance);
    // Deleted from the end so that the remaining indices stay valid.
    if (TCaPointList* points = target->GetPointList())
        for (int i = points->GetCount() - 1; i >= 0; --i)
            target->DeletePoint(i);
    for (const GPointF& point : grown)
        target->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), point.X, point.Y);
}

void TCaOutStep::EntireOutStep(TCaBaseShape* Shape, double Distance) const
{
    TCaDigitizerShape* shape = Placed(Shape);
    TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    if (!points || points->GetCount() <= 2 || !IsArea(*shape))
        return;
    const TArrayGPointF grown = kvld::OffsetOutline(VerticesOf(*points), Distance);
    // Grown vertex i is written to vertex i, which is meaningful only while the counts agree;
    // otherwise the shape stays as it was.
    if (static_cast<int>(grown.size()) != points->GetCount())
        return;
    for (int i = 0; i < points->GetCount(); ++i) {
        TCaPoint* point = points->GetPoint(i);
        point->SetX(grown[static_cast<std::size_t>(i)].X);
        point->SetY(grown[static_cast<std::size_t>(i)].Y);
    }
}

void TCaOutStep::SideOutStep(TCaBaseShape* Shape, double Distance) const
{
    TCaDigitizerShape* shape = Placed(Shape);
    TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    if (!points || points->GetCount() <= 2)
        return;
    const TArrayGPointF outline = VerticesOf(*points);
    // The orientation tells which side of the edge is outside.
    const bool counterClockwise = IsPolygonCounterClockwise(outline.data(), static_cast<int>(outline.size()));
    auto* area = dynamic_cast<TCaShapeArea*>(shape->GetShapeGraphic());
    int i = -1;
    int selectedEnd = -1;
    if (!area || !area->GetSelectedEdge(i, selectedEnd))
        return;
    const int count = points->GetCount();
    if (i < 0 || i >= count)
        return;
    // Indices wrap around the closed outline: with four vertices and edge 3, the end is 0, the
    // previous vertex 2 and the next 1. All four pointers are taken before the insertions shift
    // the indices.
    const int j = i == count - 1 ? 0 : i + 1;
    TCaPoint* previous = points->GetPoint(i == 0 ? count - 1 : i - 1);
    TCaPoint* next = points->GetPoint(j == count - 1 ? 0 : j + 1);
    TCaPoint* start = points->GetPoint(i);
    TCaPoint* end = points->GetPoint(j);

    GLineSeg moved;
    OffsetEdge(At(start), At(end), moved, Distance, counterClockwise);
    const kvld::TClassInfo* pointClass = &TCaDigitizerPoint::StaticClassInfo();
    // Both points go in directly after the start, giving start, moved start, moved end, end. For
    // the closing edge, this appends them to the list.
    const int first = shape->InsertPoint(i + 1, pointClass, moved.P0.X, moved.P0.Y);
    if (first < 0)
        return;
    TCaPoint* movedStart = points->GetPoint(first);
    const int second = shape->InsertPoint(first + 1, pointClass, moved.P1.X, moved.P1.Y);
    if (second < 0) {
        // Half a step is no outline: the first point goes again.
        shape->DeletePoint(first);
        return;
    }
    TCaPoint* movedEnd = points->GetPoint(second);

    // One eraser serves both ends, so the second knows what the first has removed.
    TVertexEraser eraser(*shape, *points);
    eraser.TidyEnd(previous, start, movedStart);
    eraser.TidyEnd(next, end, movedEnd);
    RemoveCollinear(*shape, *points);
    // The selected edge was an index into the old vertex list, which has changed by now.
    shape->Deselect();
}
