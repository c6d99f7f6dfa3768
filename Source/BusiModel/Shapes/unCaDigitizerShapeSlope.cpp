// The slope plane applied to a plan shape's vertices and its slope arrow.
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Z of the plane a x + b y + c z + d = 0; 0 for a plane without a c.
double PlaneZ(const TCaSlopeBoardData& Slope, double X, double Y)
{
    // The division needs a non-zero C, so a vertical plane gives height 0 instead of infinity.
    // With A = 1, B = 0, C = -2 and D = 100, the point X = 300 gets -(300 + 100) / -2 = 200.
    return Slope.C != 0 ? -(Slope.A * X + Slope.B * Y + Slope.D) / Slope.C : 0;
}

TSlopePoint3D OnPlane(const TCaSlopeBoardData& Slope, const GPointF& P) { return {P.X, P.Y, PlaneZ(Slope, P.X, P.Y)}; }

} // namespace

// Only Z is written and the plane reads only X and Y, so a second run with the same plane gives
// the same heights. A shape without a point list is left alone; one with points needs its slope
// board data.
void TCaDigitizerShape::ApplySlopeHeights()
{
    TCaPointList* points = GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i) {
        TCaPoint* point = points->GetPoint(i);
        point->SetZ(PlaneZ(*FSlopeBoardData, point->GetX(), point->GetY()));
    }
}

// Brings the values derived from the plane back in step with its coefficients. The two flags are
// set even when UpdateSlopeArrow returns early and keeps the previous arrow.
void TCaDigitizerShape::UpdateSlopeBoard()
{
    ApplySlopeHeights();
    UpdateSlopeArrow(this);
    ComputeSlopeFactor();
    FSlopeBoardData->DA = true;
    FSlopeBoardData->IFE = true;
}

// Angle is in radians and turns from the X axis towards the Y axis: (1, 0) about the origin by pi
// / 2 gives (0, 1).
GPointF RotatePointAbout(const GPointF& P, const GPointF& C, double Angle)
{
    const double cos = std::cos(Angle);
    const double sin = std::sin(Angle);
    return {C.X + (P.X - C.X) * cos - (P.Y - C.Y) * sin, C.Y + (P.Y - C.Y) * cos + (P.X - C.X) * sin};
}

void UpdateSlopeArrow(TCaDigitizerShape* Shape)
{
    TCaPointList* points = Shape ? Shape->GetPointList() : nullptr;
    if (!points || points->GetCount() < 2)
        return;
    TCaSlopeBoardData& slope = *Shape->GetSlopeBoardData();
    const GPointF centre = points->GetCenter();
    // The line through the centre along the gradient of the plane.
    GPointF direction{1, 0};
    // B / A is the gradient's slope in plan, so a vanishing A needs its own case to avoid dividing
    // by zero. A level plane also lands here and gets the Y direction.
    if (std::abs(slope.A) <= 1e-10)
        direction = {0, 1};
    else if (std::abs(slope.B) > 1e-10)
        direction = {1, slope.B / slope.A};

    std::vector<TSlopePoint3D> crossings;
    const int count = points->GetCount();
    for (int i = 0; i < count; ++i) {
        const TCaPoint* p = points->GetPoint(i);
        // The modulo joins the last vertex to the first, closing the outline.
        const TCaPoint* q = points->GetPoint((i + 1) % count);
        const double ex = q->GetX() - p->GetX();
        const double ey = q->GetY() - p->GetY();
        // Zero means the edge is parallel to the line or has no length, so there is no single
        // crossing to solve for.
        const double denominator = direction.X * ey - direction.Y * ex;
        if (denominator == 0)
            continue;
        // Where the edge p + t (q - p), 0 <= t <= 1, meets the line.
        const double t = (direction.Y * (p->GetX() - centre.X) - direction.X * (p->GetY() - centre.Y)) / denominator;
        // Both limits are included, so a line through a vertex can record that vertex once for
        // each adjoining edge.
        if (t < 0 || t > 1)
            continue;
        crossings.push_back(OnPlane(slope, {p->GetX() + t * ex, p->GetY() + t * ey}));
    }
    if (crossings.size() < 2)
        return;
    TSlopePoint3D low = crossings[0];
    TSlopePoint3D high = crossings[1];
    if (crossings[0].Z < crossings[1].Z) {
        low = crossings[0];
        high = crossings[1];
    } else {
        low = crossings[1];
        high = crossings[0];
    }
    // A concave outline can be crossed more than twice; the arrow spans the lowest and highest
    // crossings.
    for (std::size_t i = 2; i < crossings.size(); ++i) {
        if (crossings[i].Z < low.Z)
            low = crossings[i];
        if (crossings[i].Z > high.Z)
            high = crossings[i];
    }

    const double length = std::hypot(high.X - low.X, high.Y - low.Y);
    // Coincident ends have length 0, and the empty vector then keeps the division from producing
    // NaN.
    const GPointF unit = length > 0 ? GPointF{(high.X - low.X) / length, (high.Y - low.Y) / length} : GPointF{};
    // For a length of 1600 from low to high, h lies 100 in from the low end and t 100 in from the
    // high end, while head lies about 267 in.
    const GPointF h{low.X + length / 16 * unit.X, low.Y + length / 16 * unit.Y};
    const GPointF t{high.X - length / 16 * unit.X, high.Y - length / 16 * unit.Y};
    const GPointF head{low.X + length / 6 * unit.X, low.Y + length / 6 * unit.Y};
    slope.H = OnPlane(slope, h);
    slope.T = OnPlane(slope, t);
    // Turning head about h by 315 and 45 degrees gives two barbs, symmetric about the shaft and
    // opening uphill from the low end. OnPlane then puts them on the slope.
    slope.L = OnPlane(slope, RotatePointAbout(head, h, 315 * std::numbers::pi / 180));
    slope.R = OnPlane(slope, RotatePointAbout(head, h, 45 * std::numbers::pi / 180));
    // The tolerance keeps rounding noise on a level plane from counting as a fall.
    if (std::abs(slope.H.Z - slope.T.Z) > 1e-8) {
        slope.CD = true;
        slope.DA = true;
    }
}
