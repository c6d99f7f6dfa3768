// Where the ends of a ring-beam bar lie: what meets each end of the drawn
// axis, the kind of end that makes, and the face or axis the end moves to.
#include "BusiModel/SteelCalc/unCaRingBeamCompSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/SteelCalc/kvldRingBeamPlan.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using kvld::FillUpAxis;
using kvld::LineOf;
using kvld::OwnAxis;

// Shared tolerance for parallel tests, line crossings and distance ties: two distances count as
// different only when they are more than 0.01 apart.
constexpr double kTol = 0.01;

// Bar must not be null, so callers test it first. The result is null when the bar's component is
// not a TCaComponent.
TCaComponent* ComponentOf(TCaBaseCompSteel* Bar) { return dynamic_cast<TCaComponent*>(Bar->GetComponent()); }

} // namespace

bool TCaRingBeamCompSteelCalc::IsExcludedSupport(TCaDigitizerShape* Shape)
{
    return TCaBaseRingBeamCompSteel::IsIgnoredSupport(Shape->GetCompCategory(), Shape->GetCompSubClass());
}

// The tests run from specific to general: a "构造柱" is kept out of rank 1 and falls to 6, and a "砼墙"
// gets 2 before the wall test could give it 7. DetectEndJunction depends on ring beams (5) coming
// after the supports of ranks 1 to 4 and before pillars and walls of ranks 6 and 7.
int TCaRingBeamCompSteelCalc::EndShapeRank(TCaDigitizerShape* Shape)
{
    const std::string category = Shape->GetCompCategory();
    const std::string subClass = Shape->GetCompSubClass();
    if (category == "柱" && subClass != "构造柱")
        return 1;
    if (subClass == "砼墙")
        return 2;
    if (category == "梁" && subClass != "圈梁")
        return 3;
    if (subClass == "基础梁")
        return 4;
    if (subClass == "圈梁")
        return 5;
    if (subClass == "构造柱")
        return 6;
    if (category == "墙")
        return 7;
    return 8;
}

void TCaRingBeamCompSteelCalc::SortEndShapes(TShapes& Shapes)
{
    // Stable, so shapes of equal rank keep the order in which they were collected, and the front
    // shape chosen as support does not vary between runs on the same input.
    std::stable_sort(Shapes.begin(), Shapes.end(),
                     [](TCaDigitizerShape* A, TCaDigitizerShape* B) { return EndShapeRank(A) < EndShapeRank(B); });
}

void TCaRingBeamCompSteelCalc::CollectEndShapes(TCaComponent* Component, TCaDigitizerShape* PlanShape, double X,
                                                double Y, TShapes& Shapes)
{
    PlanShape->CollectShapesContainingPoint(X, Y, Component ? kvld::HitScaleOf(Component->GetLineWidth()) : 1, Shapes);
}

void TCaRingBeamCompSteelCalc::MoveToNearestFace(TCaDigitizerShape* Shape, std::string_view Floor,
                                                 const GLineEquation& Line, const GPointF& Other, TCaPoint& Point)
{
    const TCaMultiPolygonList* polygons = Shape->GetFloorMultiPolygons(Floor);
    TArrayGPointF crossings;
    // The point is left as it was when the floor has no polygons or the line misses them.
    if (!polygons || !polygons->GetLineIntersections(Line, crossings))
        return;
    double best = 1.7e308;
    // The line has no ends, so it usually crosses both faces, and Other decides which one counts.
    // With crossings at 0 and 400 and Other at 6000, the distances are 6000 and 5600, so the point
    // moves to 400.
    for (const GPointF& crossing : crossings)
        if (const double distance = kvld::PlanDistance(crossing, Other); distance < best - kTol) {
            best = distance;
            kvld::SetPlanXY(Point, crossing);
        }
}

void TCaRingBeamCompSteelCalc::LocateBarEnds()
{
    TCaBaseRingBeamCompSteel* bar = CurRingBar();
    if (!bar || !bar->GetOwnerList())
        return;
    // Only the first top or bottom bar works the ends out; the steel data
    // builds top bars first, so it is calculated before those that copy it.
    if (TCaBaseRingBeamCompSteel* reference = FindReferenceBar({"面筋", "底筋"}); reference && reference != bar) {
        // Copying gives the bars of one list the same ends, without a second search of the plan.
        bar->CopyEndsFrom(reference);
        return;
    }
    LocateOwnEnds(bar);
}

void TCaRingBeamCompSteelCalc::LocateOwnEnds(TCaBaseRingBeamCompSteel* Bar)
{
    TCaComponent* component = Bar ? ComponentOf(Bar) : nullptr;
    TCaDigitizerShape* plan = component ? component->GetDrawnShape() : nullptr;
    GLineSeg axis;
    if (!plan || !FillUpAxis(plan, axis))
        return;
    // Both points are set before either end is examined, because filtering and placing each end
    // take the bar's direction from the pair.
    kvld::SetPlanXY(Bar->GetStartPoint(), axis.P0);
    kvld::SetPlanXY(Bar->GetEndPoint(), axis.P1);
    TShapes shapes;
    DetectEndJunction(true, plan, shapes);
    PlaceBarEnd(true, plan, shapes);
    // The list is shared by both ends. Shapes left from the start must not take part in
    // classifying or placing the other end.
    shapes.clear();
    DetectEndJunction(false, plan, shapes);
    PlaceBarEnd(false, plan, shapes);
}

void TCaRingBeamCompSteelCalc::FilterEndShapes(TCaBaseRingBeamCompSteel* Bar, TShapes& Shapes)
{
    if (!Bar)
        return;
    TCaComponent* component = ComponentOf(Bar);
    TCaDigitizerShape* plan = component ? component->GetDrawnShape() : nullptr;
    TCaDigitizerShape* host = plan ? plan->GetHostShape() : nullptr;
    // Read from the bar's points, not from the plan shape, so the points must be set before this
    // filter runs.
    const GLineSeg barAxis{kvld::PlanXY(Bar->GetStartPoint()), kvld::PlanXY(Bar->GetEndPoint())};
    std::erase_if(Shapes, [&](TCaDigitizerShape* Shape) {
        if (IsExcludedSupport(Shape))
            return true;
        if (!kvld::SameText(Shape->GetCompSubClass(), "圈梁"))
            return false;
        // Two ring beams on no host share one.
        if (Shape->GetHostShape() == host)
            return true;
        GLineSeg axis;
        // A ring beam whose axis cannot be found is kept, as its direction cannot be compared.
        return FillUpAxis(Shape, axis) && IsSegmentsParallel(axis, barAxis, kTol);
    });
}

void TCaRingBeamCompSteelCalc::DetectEndJunction(bool AtStart, TCaDigitizerShape* PlanShape, TShapes& Shapes)
{
    TCaBaseRingBeamCompSteel* bar = CurRingBar();
    TCaComponent* component = bar ? ComponentOf(bar) : nullptr;
    if (!component || !PlanShape)
        return;
    const TCaPoint& end = AtStart ? bar->GetStartPoint() : bar->GetEndPoint();
    CollectEndShapes(component, PlanShape, end.GetX(), end.GetY(), Shapes);
    FilterEndShapes(bar, Shapes);
    SortEndShapes(Shapes);
    // After sorting, the ring beams stand together, so this finds where their run stops. It equals
    // begin both for an empty list and when a stronger support comes first; either way no junction
    // is formed.
    const auto runEnd = std::find_if(Shapes.begin(), Shapes.end(), [](TCaDigitizerShape* Shape) {
        return !kvld::SameText(Shape->GetCompSubClass(), "圈梁");
    });
    const auto setKind = [&](std::int16_t Kind) { AtStart ? bar->SetStartEndType(Kind) : bar->SetEndEndType(Kind); };
    if (runEnd == Shapes.begin()) {
        // Tested again because FilterEndShapes is virtual and an override may leave such a shape
        // in. With nothing met, the end keeps the kind it had.
        if (!Shapes.empty() && !IsExcludedSupport(Shapes.front()))
            setKind(TCaBaseRingBeamCompSteel::kSupportEnd);
        return;
    }
    // Drops what ranks behind the ring beams, such as a construct pillar standing in the corner,
    // so PlaceBarEnd sees ring beams only.
    Shapes.erase(runEnd, Shapes.end());
    if (Shapes.size() >= 2) {
        setKind(TCaBaseRingBeamCompSteel::kTJunctionEnd);
        return;
    }
    // Set before the geometry is worked out: if the axes give no crossing, the end stays a corner
    // without a new angle.
    setKind(TCaBaseRingBeamCompSteel::kLCornerEnd);
    TCaDigitizerShape* other = Shapes.front();
    const GPointF start = kvld::PlanXY(bar->GetStartPoint());
    const GPointF finish = kvld::PlanXY(bar->GetEndPoint());
    GLineSeg otherAxis;
    GPointF crossing;
    if (!FillUpAxis(other, otherAxis) ||
        !GetLinesIntersection(LineOf({start, finish}), LineOf(otherAxis), crossing, kTol))
        return;
    const double toFirst = kvld::PlanDistance(crossing, otherAxis.P0);
    const double toLast = kvld::PlanDistance(crossing, otherAxis.P1);
    // Farther than half the diagonal of the other beam's square: it runs
    // through the junction.
    if (std::min(toFirst, toLast) > std::numbers::sqrt2 * component->GetLineWidth() / 2) {
        setKind(TCaBaseRingBeamCompSteel::kTJunctionEnd);
        return;
    }
    // The angle is measured between the two arms leaving the corner, so each beam gives its end
    // farther from the crossing. For a bar from (0,0) to (4000,0) and another beam from (0,0) to
    // (0,3000), these are (4000,0) and (0,3000), a right angle.
    const GPointF otherFar = toFirst > toLast + kTol ? otherAxis.P0 : otherAxis.P1;
    const GPointF ownFar = kvld::PlanDistance(crossing, start) > kvld::PlanDistance(crossing, finish) + kTol ? start : finish;
    const double angle = std::abs(GetVectorAngleAt(crossing, otherFar, ownFar, kTol));
    // AddCornerDiagonalBars later reads this angle and the neighbour for the slanted bars.
    if (AtStart) {
        bar->SetStartAngle(angle);
        bar->SetStartNeighbour(other);
    } else {
        bar->SetEndAngle(angle);
        bar->SetEndNeighbour(other);
    }
}

void TCaRingBeamCompSteelCalc::PlaceBarEnd(bool AtStart, TCaDigitizerShape* PlanShape, TShapes& Shapes)
{
    TCaBaseRingBeamCompSteel* bar = CurRingBar();
    TCaComponent* component = bar ? ComponentOf(bar) : nullptr;
    // Relies on DetectEndJunction having set the kind and filled Shapes for this same end; with no
    // shapes the end stays on the drawn axis.
    if (!component || !PlanShape || Shapes.empty())
        return;
    TCaPoint& point = AtStart ? bar->GetStartPoint() : bar->GetEndPoint();
    const GPointF other = kvld::PlanXY(AtStart ? bar->GetEndPoint() : bar->GetStartPoint());
    const GLineSeg barAxis{kvld::PlanXY(bar->GetStartPoint()), kvld::PlanXY(bar->GetEndPoint())};
    const GLineEquation line = LineOf(barAxis);
    const auto setSupport = [&](TCaDigitizerShape* Shape, double Offset, bool WithOffset) {
        AtStart ? bar->SetStartNeighbour(Shape) : bar->SetEndNeighbour(Shape);
        if (WithOffset)
            AtStart ? bar->SetStartExtension(Offset) : bar->SetEndExtension(Offset);
    };
    const std::int16_t kind = AtStart ? bar->GetStartEndType() : bar->GetEndEndType();
    if (kind == TCaBaseRingBeamCompSteel::kTJunctionEnd || kind == TCaBaseRingBeamCompSteel::kLCornerEnd) {
        // The axis of the crossing ring beam that lies farthest from the other end.
        double best = -1;
        TCaDigitizerShape* chosen = nullptr;
        GPointF target = kvld::PlanXY(point);
        for (TCaDigitizerShape* shape : Shapes) {
            GLineSeg axis;
            GPointF crossing;
            if (FillUpAxis(shape, axis) && GetLinesIntersection(LineOf(axis), line, crossing, kTol) &&
                kvld::PlanDistance(other, crossing) > best + kTol) {
                // For axes crossing 5000 and 5120 from the other end, the second wins. A width of
                // 240 then gives an extension of 120, kept apart from the point, which stays on
                // the axis.
                best = kvld::PlanDistance(other, crossing);
                chosen = shape;
                target = crossing;
            }
        }
        kvld::SetPlanXY(point, target);
        if (chosen)
            setSupport(chosen, chosen->GetLineWidth() / 2, true);
        return;
    }
    // The front shape is the strongest support by rank, for instance a frame pillar before a
    // concrete wall.
    if (kind == TCaBaseRingBeamCompSteel::kSupportEnd)
        PlaceAtSupport(AtStart, PlanShape, Shapes.front());
}

void TCaRingBeamCompSteelCalc::PlaceAtSupport(bool AtStart, TCaDigitizerShape* PlanShape, TCaDigitizerShape* Support)
{
    TCaBaseRingBeamCompSteel* bar = CurRingBar();
    TCaComponent* component = bar ? ComponentOf(bar) : nullptr;
    if (!component || !PlanShape || !Support)
        return;
    TCaPoint& point = AtStart ? bar->GetStartPoint() : bar->GetEndPoint();
    const GPointF other = kvld::PlanXY(AtStart ? bar->GetEndPoint() : bar->GetStartPoint());
    const GLineSeg barAxis{kvld::PlanXY(bar->GetStartPoint()), kvld::PlanXY(bar->GetEndPoint())};
    // Recorded before any move, so the end knows its support even when the point stays where it
    // is.
    AtStart ? bar->SetStartNeighbour(Support) : bar->SetEndNeighbour(Support);
    const std::string floor = component->GetFloorNo();
    const int geometry = Support->GetGeometryKind();
    GLineSeg supportAxis;
    // A support without an axis of its own counts as not parallel.
    const bool parallel = OwnAxis(Support, supportAxis) && IsSegmentsParallel(supportAxis, barAxis, kTol);
    if (geometry == 1 && !parallel) {
        // On the axis of the line-like support where the bar crosses it.
        GPointF crossing;
        int index = -1;
        bool onArc = false;
        // Without a join point, neither point nor extension changes, and the face is not tried
        // instead.
        if (PlanShape->FindJoinPoint(Support, crossing, floor, index, onArc)) {
            kvld::SetPlanXY(point, crossing);
            AtStart ? bar->SetStartExtension(Support->GetLineWidth() / 2)
                    : bar->SetEndExtension(Support->GetLineWidth() / 2);
        }
        return;
    }
    // A parallel line-like support has no single axis crossing, so it is treated like kind 0 and
    // the bar stops at its face. No extension is set here; other geometry kinds leave the point
    // alone.
    if (geometry == 0 || geometry == 1)
        MoveToNearestFace(Support, floor, LineOf(barAxis), other, point);
}
