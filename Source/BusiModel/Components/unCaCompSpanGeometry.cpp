// The measures of a span: its arc, its length, the line across it, the
// polygons it holds and the anchor of its name text.
#include "BusiModel/Components/unCaCompSpan.h"

#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kStartMatch = 0.001;

// Clockwise from +X (towards -Y), in [0, 2 pi).
double ClockwiseAngle(double DX, double DY)
{
    // DY is negated to turn the counterclockwise atan2 into a clockwise angle: (0,-1) gives pi/2.
    double angle = std::atan2(-DY, DX);
    if (angle < 0)
        angle += kTwoPi;
    // A tiny negative angle can round to exactly 2 pi after the addition; folding it to 0 keeps
    // the range half open.
    return angle >= kTwoPi ? 0.0 : angle;
}

// The clockwise turn from the first angle to the second, in [0, 2 pi).
double TurnBetween(double From, double To)
{
    // Going from 3 pi/2 to pi/2 gives -pi, which becomes pi after one added turn.
    double turn = To - From;
    while (turn < 0)
        turn += kTwoPi;
    while (turn >= kTwoPi)
        turn -= kTwoPi;
    return turn;
}

GPointF ToGPoint(const TCaSpanPoint& Point) { return {Point.GetX(), Point.GetY()}; }

} // namespace

void TCaCompSpan::UpdateLength()
{
    if (FIsArc) {
        FSpanLength = 0;
        TArrayGPointF points;
        GetArcPolyline(points);
        // A filled polyline has at least three points. The length is then the sum of its chords;
        // an empty one falls through to the straight distance between the ends.
        if (points.size() > 2) {
            for (std::size_t i = 1; i < points.size(); ++i)
                FSpanLength += GetPointDistance(points[i - 1], points[i]);
            return;
        }
    }
    FSpanLength = GetDistanceXY(FStartPoint->GetX(), FStartPoint->GetY(), FEndPoint->GetX(), FEndPoint->GetY());
}

void TCaCompSpan::GetArcPolyline(TArrayGPointF& Points) const
{
    Points.clear();
    const GPointF start = ToGPoint(*FStartPoint);
    const GPointF end = ToGPoint(*FEndPoint);
    const GPointF arc = ToGPoint(*FArcPoint);
    double cx = 0;
    double cy = 0;
    // Without a circle through the three points there is no arc, and Points stays empty.
    if (!GetCircumcenter(start.X, start.Y, arc.X, arc.Y, end.X, end.Y, cx, cy))
        return;
    const double r = GetDistanceXY(start.X, start.Y, cx, cy);
    const double theta0 = ClockwiseAngle(start.X - cx, start.Y - cy);
    // The arc point's DPP is the subdivision angle in degrees.
    const double step = FArcPoint->GetDPP() * std::numbers::pi / 180;
    const double o = TurnBetween(theta0, ClockwiseAngle(end.X - cx, end.Y - cy));
    // Tells which side of the chord the arc point is on, by the clockwise turn from start to end
    // as seen from it. Take start (1,0) and end (0,-1) around the origin, so o is 90 degrees. An
    // arc point midway on the short side sees 225 degrees, and the sweep is o. One midway on the
    // long side sees 45 degrees, so the angle decreases and the sweep is 270 degrees.
    const double q = TurnBetween(ClockwiseAngle(start.X - arc.X, start.Y - arc.Y),
                                 ClockwiseAngle(end.X - arc.X, end.Y - arc.Y));
    const bool decreasing = q < std::numbers::pi;
    const double sweep = decreasing ? kTwoPi - o : o;
    if (step <= 0)
        return;
    const double steps = std::trunc(sweep / step);
    // The negated test also rejects NaN. The upper limit keeps the cast to int and the allocation
    // below within bounds.
    if (!(steps >= 1) || steps > 1e6)
        return;
    const int n = static_cast<int>(steps);
    // The n computed vertices plus both ends. A sweep of 95 degrees in steps of 10 gives n = 9,
    // vertices at 10 to 90 degrees, and a shorter last chord of 5 degrees.
    Points.resize(static_cast<std::size_t>(n) + 2);
    const GPointF first{cx + r * std::cos(theta0), cy - r * std::sin(theta0)};
    const bool fromStart = std::fabs(first.X - start.X) <= kStartMatch && std::fabs(first.Y - start.Y) <= kStartMatch;
    // The ends are stored with their given coordinates, not recomputed from the angle, so the
    // polyline meets them without rounding drift.
    Points.front() = fromStart ? start : end;
    Points.back() = fromStart ? end : start;
    double theta = theta0;
    for (int i = 1; i <= n; ++i) {
        theta += decreasing ? -step : step;
        Points[static_cast<std::size_t>(i)] = {cx + r * std::cos(theta), cy - r * std::sin(theta)};
    }
}

void TCaCompSpan::GetWidthLineAt(TArrayGPointF& Points, const GPointF& P1, const GPointF& P2, const GPointF& P)
{
    // On a line-area graphic the graphic determines the cross section; the formula below serves
    // the other spans.
    if (ICaShapeLineArea* lineArea = GetShapeLineAreaIntf()) {
        lineArea->GetCrossSection(Points, P1.X, P1.Y, P2.X, P2.Y, P.X, P.Y, GetLineWidth());
        return;
    }
    const GPointF u = kvld::UnitDirectionOr(P1, P2);
    const double h = GetLineWidth() / 2;
    // Left point first, then right; GetLabelAnchor relies on this order. At (5,0) on a span
    // towards +X with width 4 they are (5,2) and (5,-2).
    Points = {{P.X - h * u.Y, P.Y + h * u.X}, {P.X + h * u.Y, P.Y - h * u.X}};
}

bool TCaCompSpan::ContainsPolygonCentre(const TCaMultiPolygon* Polygon)
{
    if (!Polygon)
        return false;
    const unCaMultiPolygon::TBoLoop& outer = Polygon->GetOuterLoop();
    // A polygon without vertices has no centre to place.
    if (outer.Count() == 0)
        return false;
    GPointF centre{0, 0};
    for (int i = 0; i < outer.Count(); ++i) {
        centre.X += outer[i].X;
        centre.Y += outer[i].Y;
    }
    centre.X /= outer.Count();
    centre.Y /= outer.Count();
    // The arc's polyline, taken as a closed polygon, bounds the area between arc and chord, so the
    // width plays no part here.
    if (FIsArc) {
        TArrayGPointF arc;
        GetArcPolyline(arc);
        return !arc.empty() && PointInPolygon(arc.data(), static_cast<int>(arc.size()), centre) == 0;
    }
    ICaShapeLineArea* lineArea = GetShapeLineAreaIntf();
    // A straight span has an outline only through its line-area graphic; without one it contains
    // nothing.
    if (!lineArea)
        return false;
    TArrayGPointF outline;
    lineArea->GetSpanOutline(this, outline);
    return !outline.empty() && PointInPolygon(outline.data(), static_cast<int>(outline.size()), centre) != 2;
}

double TCaCompSpan::GetDirectionAngle(const GPointF& P1, const GPointF& P2)
{
    // A nearly vertical segment would divide by almost zero. Coinciding points also end here and
    // give pi/2.
    if (std::fabs(P2.X - P1.X) <= 1e-6)
        return P2.Y <= P1.Y ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
    double angle = std::atan(-(P2.Y - P1.Y) / (P2.X - P1.X));
    // atan covers only half a turn, so the quadrant is restored here: (0,0)->(1,1) gives -pi/4,
    // then 7 pi/4, while (0,0)->(-1,0) gives 0, then pi.
    if (P2.X < P1.X)
        angle += std::numbers::pi;
    else if (P2.Y > P1.Y)
        angle += kTwoPi;
    return angle;
}

void TCaCompSpan::OrderEnds(GPointF& P1, GPointF& P2)
{
    SortSegmentEnds(P1, P2);
}

bool TCaCompSpan::GetLabelAnchor(double& Angle, double& X, double& Y)
{
    if (!GetBluePrintIntf())
        return false;
    GPointF p1 = ToGPoint(*FStartPoint);
    GPointF p2 = ToGPoint(*FEndPoint);
    // Ordering the ends first makes angle and anchor independent of the direction in which the
    // span was drawn.
    OrderEnds(p1, p2);
    Angle = GetDirectionAngle(p1, p2);
    const GPointF m{(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2};
    TArrayGPointF across;
    GetWidthLineAt(across, p1, p2, m);
    // The second point across the span, or the midpoint when there are fewer than two.
    const GPointF anchor = across.size() > 1 ? across[1] : m;
    X = anchor.X;
    Y = anchor.Y;
    if (FIsArc) {
        // The text keeps its offset from the arc point.
        X += FArcPoint->GetX() - m.X;
        // With the midpoint at (5,0), the anchor at (5,-2) and the arc point at (5,3), the text
        // goes to (5,1).
        Y += FArcPoint->GetY() - m.Y;
    }
    return true;
}

ICaBluePrint* TCaCompSpan::GetBluePrintIntf() { return kvld::FindOwnerIntf<ICaBluePrint>(GetOwner()); }

ICaDigitizerShape* TCaCompSpan::GetDigitizerShapeIntf() { return kvld::FindOwnerIntf<ICaDigitizerShape>(GetOwner()); }

ICaShapeLineArea* TCaCompSpan::GetShapeLineAreaIntf()
{
    ICaDigitizerShape* shape = GetDigitizerShapeIntf();
    return shape ? dynamic_cast<ICaShapeLineArea*>(shape->GetShapeGraphic()) : nullptr;
}
