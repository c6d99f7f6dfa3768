/*
 * Tells whether a drawing point lies within a tolerance of what one entity draws. DrawsNear maps
 * the entity's shape into drawing space and turns it into a path of points, which PathNear
 * measures side by side; an insert recurses into its block with the maps combined and stops at the
 * first child that is near. The tolerance applies after mapping, so the scale of an insert does
 * not change it.
 */
#include "BusiModel/Cad/kvldCadHitTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kvld::cad {
namespace {

// Projects P onto the line as a fraction t, held to 0..1 so that a point past an end is measured
// to that end. For A (0,0), B (10,0) and P (13,4), t is 1.3, held to 1, and the distance is 5. A
// segment without length keeps t at 0.
double SegmentDistance(TCadPoint P, TCadPoint A, TCadPoint B)
{
    const double dx = B.X - A.X;
    const double dy = B.Y - A.Y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(P.X - (A.X + t * dx), P.Y - (A.Y + t * dy));
}

bool PathNear(const std::vector<TCadPoint>& Points, bool Closed, TCadPoint At, double Tolerance)
{
    if (Points.size() == 1)
        return std::hypot(At.X - Points[0].X, At.Y - Points[0].Y) <= Tolerance;
    for (std::size_t i = 1; i < Points.size(); ++i)
        if (SegmentDistance(At, Points[i - 1], Points[i]) <= Tolerance)
            return true;
    // With two points the closing side would be the segment already tested.
    return Closed && Points.size() > 2 && SegmentDistance(At, Points.back(), Points.front()) <= Tolerance;
}

// The ring of a circle or arc as the renderer draws it, one point per degree.
std::vector<TCadPoint> RingPoints(const TCadEntity& E, const TCadMatrix& M)
{
    double start = 0;
    double sweep = 360;
    if (E.Kind == TCadEntityKind::Arc) {
        start = E.StartAngle;
        // An arc from 350 to 10 gives -340, and the added turn makes it 20; equal angles make a
        // full circle.
        sweep = std::fmod(E.EndAngle - E.StartAngle, 360.0);
        if (sweep <= 0)
            sweep += 360;
    }
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep)));
    std::vector<TCadPoint> points;
    points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double a = (start + sweep * i / steps) * std::numbers::pi / 180.0;
        // Mapping every point, not just the centre and radius, lets unequal scales turn the ring
        // into an ellipse.
        points.push_back(M.Apply({E.Points[0].X + E.Radius * std::cos(a), E.Points[0].Y + E.Radius * std::sin(a)}));
    }
    return points;
}

// Flips at each side that crosses the level of At to its right; an odd number of crossings means
// inside. Horizontal sides fail the first test, so the division never meets a zero height.
bool InsideQuad(const std::vector<TCadPoint>& Q, TCadPoint At)
{
    bool inside = false;
    for (std::size_t i = 0, j = Q.size() - 1; i < Q.size(); j = i++)
        if ((Q[i].Y > At.Y) != (Q[j].Y > At.Y) &&
            At.X < (Q[j].X - Q[i].X) * (At.Y - Q[i].Y) / (Q[j].Y - Q[i].Y) + Q[i].X)
            inside = !inside;
    return inside;
}

std::vector<TCadPoint> Mapped(const std::vector<TCadPoint>& Points, const TCadMatrix& M)
{
    std::vector<TCadPoint> out;
    out.reserve(Points.size());
    for (const TCadPoint& p : Points)
        out.push_back(M.Apply(p));
    return out;
}

bool DrawsNear(const TCadDocument& D, const TCadEntity& E, const TCadMatrix& M, TCadPoint At, double Tolerance,
               int Depth)
{
    // RingPoints reads the first point unchecked, so entities without points must stop here.
    if (E.Points.empty() || E.Record == TCadRecord::Attdef)
        return false;
    switch (E.Kind) {
    case TCadEntityKind::Point:
    case TCadEntityKind::Line:
    case TCadEntityKind::Polyline:
    case TCadEntityKind::Hatch:
        return PathNear(Mapped(E.Points, M), E.Closed, At, Tolerance);
    case TCadEntityKind::Circle:
    case TCadEntityKind::Arc:
        return PathNear(RingPoints(E, M), false, At, Tolerance);
    case TCadEntityKind::Text: {
        if (E.TextBox.size() != 4)
            return false;
        const std::vector<TCadPoint> box = Mapped(E.TextBox, M);
        return InsideQuad(box, At) || PathNear(box, true, At, Tolerance);
    }
    case TCadEntityKind::Insert: {
        if (E.Block < 0 || E.Block >= static_cast<int>(D.Blocks.size()) || Depth >= kMaxBlockDepth)
            return false;
        const TCadBlock& block = D.Blocks[E.Block];
        // Points of the block go through the insert's own placing first, then through the map of
        // the levels above.
        const TCadMatrix inner = TCadMatrix::OfInsert(E, block).Then(M);
        return std::any_of(block.Entities.begin(), block.Entities.end(), [&](const TCadEntity& Child) {
            // A layer number outside the list counts as shown. Visibility and layer are asked of
            // children only; the entity passed in is tested even when hidden, so callers that care
            // must check it first.
            const bool layerOn = Child.Layer < 0 || Child.Layer >= static_cast<int>(D.Layers.size()) ||
                                 (D.Layers[Child.Layer].Visible && !D.Layers[Child.Layer].Frozen);
            return Child.Visible && layerOn && DrawsNear(D, Child, inner, At, Tolerance, Depth + 1);
        });
    }
    }
    return false;
}

} // namespace

bool EntityDrawsNear(const TCadDocument& Document, const TCadEntity& Entity, TCadPoint At, double Tolerance)
{
    // The default matrix is the identity, since model space is already in drawing units.
    return DrawsNear(Document, Entity, {}, At, Tolerance, 0);
}

} // namespace kvld::cad
