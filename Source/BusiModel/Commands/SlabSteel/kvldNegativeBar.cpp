/*
 * Places bars across a support line and finds the bars already placed on one. PlaceNegativeBar
 * takes the leg lengths from the current definition, works out the leg ends from the foot and the
 * direction click, and hands them to LayNegativeBar, which stores them in the shape. The support
 * becomes the shape's ordinary points and the leg ends its extend points. The searches depend on
 * that split, as they read a bar's support back from its first and last point.
 */
#include "BusiModel/Commands/SlabSteel/kvldNegativeBar.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlabSteel/kvldBoardSteelXYChoice.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

namespace kvld {

namespace {

constexpr std::uint8_t kBarChanged = 6;
constexpr double kCrossTolerance = 0.0001;

// Text that is no number counts as length 0, which puts that leg's end on the foot.
double LabelNumber(const std::string& Text)
{
    double value = 0;
    return TryStrToFloat(Text, value) ? value : 0;
}

} // namespace

// Signed distance of a point from the support's endless line, by the cross product. For a support
// from (0,0) to (10,0) the point (5,3) gives (10 * 3 - 0 * 5) / 10 = 3, and (5,-3) gives -3. A
// support without length gives 0.
double SideOfSupport(const GLineSeg& Support, const GPointF& At)
{
    const double dx = Support.P1.X - Support.P0.X;
    const double dy = Support.P1.Y - Support.P0.Y;
    const double length = std::hypot(dx, dy);
    return length > 0 ? (dx * (At.Y - Support.P0.Y) - dy * (At.X - Support.P0.X)) / length : 0;
}

// Both ends lie on the perpendicular through the foot, on opposite sides. With a support from
// (0,0) to (10,0), foot (5,0), Left 800 and Right 500, the left end is (5,-800) and the right end
// (5,500); Flipped swaps the signs. Unflipped, the left end is therefore where SideOfSupport is
// negative. A support without length puts both ends on the foot.
void NegativeBarEnds(const GLineSeg& Support, const GPointF& Foot, double Left, double Right, bool Flipped,
                     GPointF& LeftEnd, GPointF& RightEnd)
{
    const double dx = Support.P1.X - Support.P0.X;
    const double dy = Support.P1.Y - Support.P0.Y;
    const double length = std::hypot(dx, dy);
    const double ux = length > 0 ? dx / length : 0;
    const double uy = length > 0 ? dy / length : 0;
    const double side = Flipped ? -1 : 1;
    LeftEnd = {Foot.X + side * Left * uy, Foot.Y - side * Left * ux};
    RightEnd = {Foot.X - side * Right * uy, Foot.Y + side * Right * ux};
}

GPointF FootOnSupport(const GLineSeg& Support, const GPointF& Direction)
{
    const GPointF foot = GetPerpendicularFoot(Direction, Support);
    // The perpendicular may meet the line beyond the segment, and then the nearer end serves. For
    // a support from (0,0) to (10,0) and a click at (14,3) the foot (14,0) is 14 from the start
    // and 4 from the end, so P1 is returned.
    if (IsPointOnSegment(Support, foot, kCrossTolerance))
        return foot;
    const double toStart = std::hypot(foot.X - Support.P0.X, foot.Y - Support.P0.Y);
    const double toEnd = std::hypot(foot.X - Support.P1.X, foot.Y - Support.P1.Y);
    return toStart <= toEnd ? Support.P0 : Support.P1;
}

TCaDigitizerShape* PlaceNegativeBar(TCaImageMediator& Mediator, TCaComponentSet* Remembered, const GLineSeg& Support,
                                    const GPointF& Foot, const GPointF& Direction)
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaComponentSetList* sets = project ? project->GetComponentSetList() : nullptr;
    if (!sets)
        return nullptr;
    TCaComponentSet* set = sets->GetCurrentComponentSet();
    // The remembered definition only steps in when none is current, and it stays the current one
    // afterwards.
    if (!set && Remembered) {
        sets->SetCurrentComponentSet(Remembered);
        set = Remembered;
    }
    if (!set)
        return nullptr;
    const std::string leftText = SetSteelText(*set, "左标注");
    const std::string rightText = SetSteelText(*set, "右标注");
    if (!Mediator.StartDrawComponent())
        return nullptr;
    // The bar is the shape that StartDrawComponent has just made current, so it can only be
    // fetched after that call.
    auto* bar = dynamic_cast<TCaDigitizerShape*>(Mediator.GetCurrentShape());
    if (!bar)
        return nullptr;
    const double left = LabelNumber(leftText);
    const double right = LabelNumber(rightText);
    GPointF leftEnd, rightEnd;
    NegativeBarEnds(Support, Foot, left, right, false, leftEnd, rightEnd);
    // The left leg lies on the side of the direction click; a bar without a
    // left leg keeps its right leg away from that side. The side is taken of
    // the support's line, so that a click beyond the segment's ends (whose
    // path to a leg passes the segment by) still tells it.
    const double side = SideOfSupport(Support, Direction);
    // The unflipped left end lies on the negative side, so a click at side 3 flips a bar whose
    // left label is 800. With the label "0" the right leg, on the positive side, is the one to
    // turn away. A click on the line itself leaves the first kind alone and flips the second. The
    // label is compared as text, not as a number.
    const bool wrongSide = leftText != "0" ? side > kCrossTolerance : side >= -kCrossTolerance;
    if (wrongSide)
        NegativeBarEnds(Support, Foot, left, right, true, leftEnd, rightEnd);
    LayNegativeBar(Mediator, *bar, Support, leftEnd, rightEnd);
    Mediator.UpdateProjectViews();
    return bar;
}

void LayNegativeBar(TCaImageMediator& Mediator, TCaDigitizerShape& Bar, const GLineSeg& Support,
                    const GPointF& LeftEnd, const GPointF& RightEnd)
{
    // The support's ends go in first and the left leg before the right.
    Bar.AddPoint(&TCaDigitizerPoint::StaticClassInfo(), Support.P0.X, Support.P0.Y);
    Bar.AddPoint(&TCaDigitizerPoint::StaticClassInfo(), Support.P1.X, Support.P1.Y);
    Bar.AddExtendPoint(nullptr, LeftEnd.X, LeftEnd.Y);
    Bar.AddExtendPoint(nullptr, RightEnd.X, RightEnd.Y);
    Mediator.EndDrawMode(false);
    // The polygons are rebuilt once all four points are in, and the notice goes out last so that
    // its receivers meet the finished bar.
    Bar.RebuildPolygons();
    SendManagerChangeNotify(&Bar, cdUpward, kBarChanged);
}

namespace {

// The placed shapes of the sheet of the sub-class whose support (first to
// last vertex) the test takes, in drawing order.
template <class TTest>
std::vector<TCaDigitizerShape*> BarsWhose(TCaBluePrint& Sheet, const std::string& SubClass, TTest Takes)
{
    std::vector<TCaDigitizerShape*> found;
    for (TCaDigitizerShape* shape : PlacedShapesOf(Sheet)) {
        TCaPointList* points = shape->GetPointList();
        // A support needs two points, so shapes with fewer are passed over before their first and
        // last are read.
        if (shape->GetCompSubClass() != SubClass || !points || points->GetCount() < 2)
            continue;
        if (Takes(GLineSeg{{points->GetPoint(0)->GetX(), points->GetPoint(0)->GetY()},
                           {points->GetLast()->GetX(), points->GetLast()->GetY()}}))
            found.push_back(shape);
    }
    return found;
}

} // namespace

std::vector<TCaDigitizerShape*> PlacedNegativeBars(TCaBluePrint& Sheet, const std::string& SubClass,
                                                   const GLineSeg& Support)
{
    constexpr double kSame = 1e-6;
    // The ends are compared both ways round, since the same support may have been picked in the
    // opposite direction.
    return BarsWhose(Sheet, SubClass, [&Support](const GLineSeg& Own) {
        return (IsSamePoint(Own.P0, Support.P0, kSame) && IsSamePoint(Own.P1, Support.P1, kSame))
            || (IsSamePoint(Own.P0, Support.P1, kSame) && IsSamePoint(Own.P1, Support.P0, kSame));
    });
}

std::vector<TCaDigitizerShape*> NegativeBarsOnSupport(TCaBluePrint& Sheet, const std::string& SubClass,
                                                      const GLineSeg& Support)
{
    constexpr double kOnLine = 0.1;
    const auto within = [](const GLineSeg& Inner, const GLineSeg& Outer) {
        GPointF foot;
        return GetPointSegmentDistance(Inner.P0, Outer, foot) <= kOnLine
            && GetPointSegmentDistance(Inner.P1, Outer, foot) <= kOnLine;
    };
    // One support has to lie wholly along the other, whichever is longer. On one line, 2 to 8
    // matches 0 to 10 either way round, but 5 to 15 does not match 0 to 10, because each has an
    // end outside the other.
    return BarsWhose(Sheet, SubClass,
                     [&](const GLineSeg& Own) { return within(Own, Support) || within(Support, Own); });
}

GLineSeg NearestSegment(const std::vector<GLineSeg>& Segments, const GPointF& At)
{
    GLineSeg nearest;
    double best = 1.7e308;
    for (const GLineSeg& segment : Segments) {
        GPointF foot;
        // The strict comparison keeps the earlier segment when two are equally near. An empty list
        // returns the default segment, so callers should check for that beforehand.
        if (const double distance = GetPointSegmentDistance(At, segment, foot); distance < best) {
            best = distance;
            nearest = segment;
        }
    }
    return nearest;
}

} // namespace kvld
