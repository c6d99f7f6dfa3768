/*
 * Builds a wall by drawing its elevation, cutting the openings out of it and extruding the rest
 * through the wall's thickness. CreateSceneObject does the plan work first: it chooses one long
 * edge of the outline and stores that edge, its midpoint and the direction across the wall.
 * Position, direction and mesh are all derived from these members, so they are valid only after it
 * has returned a node for the same wall. Profile and openings share one coordinate system,
 * distance along the wall from the edge's midpoint and height above BottomElevation, which is what
 * allows one to be subtracted from the other.
 */
#include "BusiModel/View3D/unCaWall3DRender.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/FoundationShapes/unCaRectangleDoorParameterizeShape.h"
#include "BusiModel/FoundationShapes/unCaWLWinDoorParameterizeShape.h"
#include "BusiModel/FoundationShapes/unCaWRWinDoorParameterizeShape.h"
#include "BusiModel/Geometry/kvldPolygonSubtract.h"
#include "BusiModel/Geometry/unCaBaseShape.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectangleWindowParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRoundHoleParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/View3D/kvldExtrudedProfile.h"
#include "BusiModel/View3D/kvldRenderPieces.h"
#include "BusiModel/View3D/unCaVertDataTo3DCoord.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

double Distance(const GPointF& A, const GPointF& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

GPointF Midpoint(const GPointF& A, const GPointF& B) { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }

// The centre line runs from right to left, then from bottom to top.
void OrientCentreLine(GPointF& M1, GPointF& M2)
{
    if (M1.X < M2.X - 0.1)
        std::swap(M1, M2);
    // This test has the last word: a line from (0, 0) to (1000, 100) is swapped by both and keeps
    // its ends. X decides only for lines level to within 0.1. Running the function again on its
    // own result changes nothing, so it can be called inside a loop.
    if (M1.Y > M2.Y + 0.1)
        std::swap(M1, M2);
}

void AddRing(TCaMultiPolygonList& List, const TArrayGPointF& Ring)
{
    TCaMultiPolygon& polygon = List.AddNew();
    for (const GPointF& p : Ring)
        polygon.GetOuterLoop().AddPoint(p.X, p.Y);
}

} // namespace

TCaConcretWall::TCaConcretWall()
{
    Category = "墙";
    SubClass = "砼墙";
    ShapeKind = "异形";
}

void TCaConcretWall::SetReferenceEdge(const GPointF& Start, const GPointF& End)
{
    EdgeStart = Start;
    EdgeEnd = End;
    RefPoint = Midpoint(Start, End);
}

// Finds the edge by means of the wall's centre line and returns false when the line, the outline
// or a usable direction is lacking. By then the edge members may already have been written; the
// fallback overwrites them.
bool TCaConcretWall::FindReferenceEdge(TCaDigitizerShape& Shape)
{
    TCaFloorMultiPolygonList* floors = Shape.GetFloorMultiPolygonList();
    const unCaMultiPolygon::TPoint2D* first = floors ? floors->GetFirstMidPoint() : nullptr;
    const unCaMultiPolygon::TPoint2D* last = floors ? floors->GetLastMidPoint() : nullptr;
    if (!first || !last)
        return false;
    GPointF m1{first->X, first->Y}, m2{last->X, last->Y};
    TArrayGPointF ring;
    TCaMultiPolygonList* inner = floors->GetFloorInPolygons(Component->GetFloorNo());
    // Only the first polygon with ID 0 on the component's floor supplies the outline.
    for (int i = 0; inner && i < inner->GetCount(); ++i)
        if (inner->GetPolygon(i)->GetID() == 0) {
            ring = kvld::OuterPoints(*inner->GetPolygon(i));
            break;
        }
    double longest = 0;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        longest = std::max(longest, Distance(ring[i], ring[i + 1]));
    if (longest <= 0)
        return false;
    // Of the longest edges, the first or the latest, by the side of the
    // centre line the latest lies on.
    std::size_t a = ring.size(), reference = ring.size();
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        if (Distance(ring[i], ring[i + 1]) < longest)
            continue;
        if (a == ring.size())
            a = i;
        OrientCentreLine(m1, m2);
        const GPointF q = Midpoint(ring[i], ring[i + 1]);
        // The sign tells on which side of the centre line the edge lies. For a wall from (0, 0) to
        // (3000, 200) the line runs from (3000, 100) to (0, 100); the edge at Y = 0 gives +300000
        // and the one at Y = 200 gives -300000. With these two longest edges the one at Y = 0 wins
        // whichever comes first in the ring.
        const double cross = (m2.X - m1.X) * (q.Y - m1.Y) - (m2.Y - m1.Y) * (q.X - m1.X);
        reference = cross < 0 ? a : i;
    }
    SetReferenceEdge(ring[reference], ring[reference + 1]);
    // The perpendicular from the edge's midpoint to the centre line gives the way into the wall:
    // in the same example from (1500, 0) to (1500, 100), hence the direction (0, 0, 1).
    const GPointF foot = GetPerpendicularFoot(RefPoint, {m1, m2});
    // X is rounded because IsMirrored tests its sign, and a tiny remainder would otherwise count
    // as a direction.
    const double dx = RoundToDigit(foot.X - RefPoint.X, -4), dy = foot.Y - RefPoint.Y;
    const double length = std::hypot(dx, dy);
    // An edge lying on the centre line gives no direction, so the caller turns to the longest edge
    // instead.
    if (length <= 0)
        return false;
    ExtrudeDirection = {dx / length, 0, dy / length};
    return true;
}

// Works from the outline alone, including the edge that closes the ring. PolygonCentre must have
// been set beforehand, since it decides which way is inwards.
bool TCaConcretWall::TakeLongestEdge(TCaDigitizerShape& Shape)
{
    TCaFloorMultiPolygonList* floors = Shape.GetFloorMultiPolygonList();
    TCaMultiPolygonList* polygons = floors ? floors->GetCurrentPolygons() : nullptr;
    if (!polygons || polygons->GetCount() == 0)
        return false;
    const TArrayGPointF ring = kvld::OuterPoints(*polygons->GetPolygon(0));
    if (ring.size() < 3)
        return false;
    std::size_t best = 0;
    // The strict comparison keeps the first of several equally long edges.
    for (std::size_t i = 1; i < ring.size(); ++i)
        if (Distance(ring[i], ring[(i + 1) % ring.size()]) > Distance(ring[best], ring[(best + 1) % ring.size()]))
            best = i;
    const GPointF start = ring[best], end = ring[(best + 1) % ring.size()];
    const double length = Distance(start, end);
    if (length <= 0)
        return false;
    SetReferenceEdge(start, end);
    // Across the edge, into the outline.
    GPointF across{-(end.Y - start.Y) / length, (end.X - start.X) / length};
    // For an edge from (0, 0) to (3000, 0) the normal is (0, 1); a centre at (1500, 100) gives a
    // positive product and keeps it, one at (1500, -100) reverses it.
    if (across.X * (PolygonCentre.X - RefPoint.X) + across.Y * (PolygonCentre.Y - RefPoint.Y) < 0)
        across = {-across.X, -across.Y};
    ExtrudeDirection = {across.X, 0, across.Y};
    return true;
}

kvld::TSceneNode* TCaConcretWall::CreateSceneObject(kvld::TSceneNode& Parent)
{
    TCaDigitizerShape* shape = Component->GetDrawnShape();
    // A wall still being drawn on the plan is not shown in 3D yet.
    if (shape && shape->GetShapeGraphic() && shape->GetShapeGraphic()->IsDrawing())
        return nullptr;
    // The box centre is fetched before the edge search because TakeLongestEdge reads it.
    if (!shape || !kvld::CurrentBoxCentre(*shape, PolygonCentre))
        return nullptr;
    // A wall without centre line is extruded across its longest edge rather
    // than along the edge of the wall drawn before it.
    if (!FindReferenceEdge(*shape) && !TakeLongestEdge(*shape))
        return nullptr;
    return &Parent.AddChild(kvld::TSceneNodeKind::Mesh);
}

// The node stands at the wall's bottom, so heights in the profile are measured from
// BottomElevation.
void TCaConcretWall::SetPosition(kvld::TPoint3D& Position) { Position = {RefPoint.X, BottomElevation, RefPoint.Y}; }

void TCaConcretWall::SetDirection(kvld::TPoint3D& Direction) { Direction = ExtrudeDirection; }

bool TCaConcretWall::IsMirrored() const { return ExtrudeDirection.X > 0 || ExtrudeDirection.Z < 0; }

void TCaConcretWall::BuildShape(kvld::TSceneNode& Obj)
{
    Obj.Mesh.Clear();
    const double length = Distance(EdgeStart, EdgeEnd);
    const double offset = FloorOffset(Component->GetFloorNo());
    // The end point's elevations serve both ends; a wall without them keeps
    // its own top and bottom.
    const double top = Component->HasParam("终点顶标高")
                           ? Component->GetParamValue("终点顶标高") + offset - 1000 * Component->GetParamValue("墙高扣减值")
                           : TopElevation;
    const double low = Component->HasParam("终点底标高") ? Component->GetParamValue("终点底标高") + offset : BottomElevation;
    Thickness = Component->GetParamValue("墙体厚度");
    EdgeAngle = GetLineAngle({EdgeStart, EdgeEnd});
    // A negative half describes the same rectangle with its corners in the opposite order,
    // clockwise instead of counterclockwise.
    const double half = IsMirrored() ? -length / 2 : length / 2;
    TCaMultiPolygonList profile;
    AddRing(profile, {{-half, top - BottomElevation},
                      {-half, low - BottomElevation},
                      {half, low - BottomElevation},
                      {half, top - BottomElevation}});
    TCaMultiPolygonList openings;
    CollectOpenings(openings);
    if (openings.GetCount() > 0)
        kvld::SubtractPolygons(profile, openings);
    kvld::ExtrudeProfiles(profile, kvld::FrameOfDirection({ExtrudeDirection.X, ExtrudeDirection.Z}), Thickness,
                          Obj.Mesh);
}

void TCaConcretWall::CollectOpenings(TCaMultiPolygonList& Openings)
{
    std::vector<TCaComponent*> hosted;
    Component->CollectSectionComponentsOnFloor(hosted);
    // This must be the same frame BuildShape extrudes with, or the openings would be measured
    // along another axis than the profile.
    const kvld::TExtrusionFrame frame = kvld::FrameOfDirection({ExtrudeDirection.X, ExtrudeDirection.Z});
    const double offset = FloorOffset(Component->GetFloorNo());
    for (TCaComponent* opening : hosted) {
        // Hosted components without a list shape, a drawn shape or a box centre are passed over
        // and cut nothing.
        auto* shape = opening ? dynamic_cast<TCaListParameterizeShape*>(opening->GetParameterizeShapeObj()) : nullptr;
        TCaDigitizerShape* drawn = shape ? opening->GetDrawnShape() : nullptr;
        GPointF centre;
        if (!drawn || !kvld::CurrentBoxCentre(*drawn, centre))
            continue;
        double top = 0, bottom = 0;
        bool stale = false;
        opening->GetTopBottomElevation(top, bottom, stale);
        bottom += offset;
        double w = 1, h = 1;
        shape->GetWidth(w);
        const bool hasHeight = shape->GetHeight(h);
        // Along the wall: the opening's centre seen from the reference point
        // (an opening centred on the wall lies half the thickness off the edge).
        const double s = (centre.X - RefPoint.X) * frame.XAxis.X + (centre.Y - RefPoint.Y) * frame.XAxis.Y;
        if (dynamic_cast<TCaCustomParameterizeShape*>(shape) || dynamic_cast<TCaWLWinDoorParameterizeShape*>(shape) ||
            dynamic_cast<TCaWRWinDoorParameterizeShape*>(shape)) {
            const double m = bottom - BottomElevation + h / 2;
            // The drawn outline hangs from the shape's base point, which need
            // not be its centre: the base point goes where the opening sits.
            TArrayGPointF ring;
            VertCoord.Convert(shape, s, m);
            // On a mirrored wall the outline is reflected about the opening's own centre line:
            // with s = 500 a point at 700 goes to 300, and heights stay as they are.
            for (const GPointF& p : VertCoord.Points)
                ring.push_back({IsMirrored() ? 2 * s - p.X : p.X, p.Y});
            AddRing(Openings, ring);
        } else if (dynamic_cast<TCaRectangleWindowParameterizeShape*>(shape) ||
                   dynamic_cast<TCaRectangleDoorParameterizeShape*>(shape)) {
            // m is the middle of the opening above the wall's bottom: bottom 900, wall bottom 0
            // and h = 1500 give 1650, so the cut runs from 900 to 2400.
            const double m = bottom - BottomElevation + h / 2;
            AddRing(Openings, {{s - w / 2, m + h / 2}, {s - w / 2, m - h / 2}, {s + w / 2, m - h / 2}, {s + w / 2, m + h / 2}});
        } else if (dynamic_cast<TCaRoundHoleParameterizeShape*>(shape)) {
            // A round hole has no height of its own: it is as high as it is wide.
            const double m = bottom - BottomElevation + (hasHeight ? h : w) / 2;
            TArrayGPointF ring;
            // One point per degree, starting at the top and running counterclockwise like the
            // rectangular openings. The offsets from the centre are rounded to whole units, the
            // centre itself is not.
            for (int n = 360; n >= 1; --n) {
                const double angle = n * std::numbers::pi / 180;
                ring.push_back({s + std::round(std::sin(angle) * w / 2), m + std::round(std::cos(angle) * w / 2)});
            }
            AddRing(Openings, ring);
        }
    }
}
