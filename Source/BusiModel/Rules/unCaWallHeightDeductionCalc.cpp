/*
 * Works out how much height a wall loses to the beams running along it and the slabs resting on
 * it. RunPasses takes beams first: the recorded stretches become deduction points on the
 * three-segments of FPolygons, and ComputeBeamDeduction turns them into a value. Slabs then go
 * through the same two steps, and ComputeSlabDeduction adds to what the beams left in the target
 * parameter, so the order of the passes matters. Recording has to come before computing, because
 * the points on the segments are the only link between the two.
 */
#include "BusiModel/Rules/unCaWallHeightDeductionCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaDeductionPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaMultiPolygonSegment.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldHeightModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/unCaBaseDeductionCalc.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaWallHeightDeductionCalc, TCaBaseHeightDeductionCalc,
                  &kvld::NewOnHeap<TCaWallHeightDeductionCalc>, {})

namespace {

using TThreeSegment = TCaMultiPolygonThreeSegment;

constexpr std::string_view kTarget = "墙高扣减值";
constexpr std::string_view kFormworkType = "模板类型";
constexpr double kAlongTol = 0.1;

// Compares each axis on its own, so the tolerance is a square and not a circle: with Tol 0.1, (0,
// 0) and (0.1, 0.1) are the same place although they are about 0.14 apart.
bool SamePlace(const GPointF& A, const GPointF& B, double Tol)
{
    return std::abs(A.X - B.X) <= Tol && std::abs(A.Y - B.Y) <= Tol;
}

// A segment whose ends are the same place has no usable direction, so it must not reach the
// parallel and overlap tests.
bool LongEnough(const GLineSeg& Segment) { return !SamePlace(Segment.P0, Segment.P1, 0.1); }

// Callers read a positive answer as A lying further along Direction than B, a negative one as A
// lying before it, and 0 as level within kAlongTol.
int Along(int Direction, const GPointF& A, const GPointF& B)
{
    return CompareAlongDirection(Direction, A.X, A.Y, B.X, B.Y, kAlongTol);
}

// Every three-segment of every polygon, the polygons from the last to the
// first; Each(polygon, three-segment) and, after a polygon's segments,
// After(polygon).
template <class TEach, class TAfter>
void ForEachThreeSegment(const TCaMultiPolygonList& Polygons, TEach Each, TAfter After)
{
    for (int i = Polygons.GetCount() - 1; i >= 0; --i) {
        TCaMultiPolygon& polygon = *Polygons.GetPolygon(i);
        TCaMultiPolygonThreeSegmentList& segments = polygon.GetLine().GetThreeSegments();
        for (int j = 0; j < segments.GetCount(); ++j)
            if (TThreeSegment* segment = segments.GetThreeSegment(j))
                Each(polygon, *segment);
        // Runs for a polygon without any segments too, so the per-polygon finish does not depend
        // on something having been recorded.
        After(polygon);
    }
}

// The height deduction starts from nothing, and the formwork type follows
// the wall's plan shape ("墙柱模板" where an end pillar meets a concrete wall).
void ResetOn(TObject* Component, std::string_view FormworkType)
{
    if (auto* comp = AsIntf<kvld::IMediatorComponent>(Component)) {
        // Each parameter is written only where the component has it, so components with just one
        // of the two, or neither, pass through unchanged in that respect.
        if (comp->HasParam(kTarget)) {
            comp->SetParamExpr(kTarget, "0");
            comp->CalcParam(kTarget);
        }
        if (comp->HasParam(kFormworkType)) {
            comp->SetParamExpr(kFormworkType, FormworkType);
            comp->CalcParam(kFormworkType);
        }
    }
    // Asked apart from the mediator interface above, so a component offering both is reset itself
    // and then has its children reset, at every depth. The slab pass adds to the value it finds in
    // each piece, so a piece left out here would carry its old deduction into the new one.
    if (auto* pieces = AsIntf<ICaComponentDeductionCalc>(Component))
        for (int i = 0; i < pieces->GetChildCount(); ++i)
            ResetOn(pieces->GetChild(i), FormworkType);
}

// A component without the mediator interface, or a null cast result, counts as having no deduction
// yet.
double TargetValue(TObject* Component)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(Component);
    return comp ? comp->GetParamValue(kTarget) : 0;
}

// The walk of one segment's centre points: Use(point, position, increase) for
// the points that count, in order, until it answers false. A point of kind 0
// only becomes the previous point; one at the previous point's place is
// skipped; a kind-1 point counts only where the wall can be cut across.
template <class TUse> void WalkCentre(TThreeSegment& Segment, TUse Use)
{
    TCaDeductionPointList& points = Segment.GetCentre().GetDeductionPoints();
    // Lives for the whole walk and is handed to Use by reference, so what Use advances at one
    // point is the starting position for the next.
    double position = 0;
    const TCaDeductionPoint* previous = nullptr;
    for (int i = 0; i < points.GetCount(); ++i) {
        auto* point = dynamic_cast<TCaDeductionPoint*>(points.GetPoint(i));
        if (!point)
            continue;
        const GPointF at{point->GetX(), point->GetY()};
        if (point->Kind == 0) {
            previous = point;
            continue;
        }
        // The skipped point does not replace the previous one, so a run of points at one spot is
        // measured against the first of them. This keeps two stretches meeting at one spot from
        // being counted there twice.
        if (previous && SamePlace({previous->GetX(), previous->GetY()}, at, 0.1))
            continue;
        GLineSeg cross;
        // A point that cannot be cut across is not used, yet it becomes the previous point, so a
        // later point at the same spot is skipped as well. The cross segment itself is not needed,
        // only whether there is one.
        if (point->Kind == 1 && !Segment.GetCrossSegment(at, cross)) {
            previous = point;
            continue;
        }
        if (!Use(*point, at, position))
            return;
        previous = point;
        // Kind 2 is the end of the segment, so whatever follows it in the list is ignored. With
        // points of kind 0 at 0, kind 1 at 2000 and kind 2 at 6000, Use sees 2000 and 6000.
        if (point->Kind == 2)
            return;
    }
}

} // namespace

void TCaWallHeightDeductionCalc::ResetTarget()
{
    // A shape of another class fails the cast and gets the plain concrete wall type, the same as a
    // wall without an end pillar.
    auto* wall = dynamic_cast<TCaDigitizerShape*>(FShape);
    ResetOn(FComponent, wall && wall->HasEndPillar() ? "墙柱模板" : "砼墙模板");
}

void TCaWallHeightDeductionCalc::RunPasses()
{
    auto* shape = AsIntf<kvld::IHeightShape>(FShape);
    auto* own = AsIntf<kvld::IDeductionComponent>(FComponent);
    // Only asks whether the component has an elevation range; the elevations and the stale flag
    // are dropped. It is asked afresh before each pass, and without a range that pass is left out
    // while the flags below are still set.
    const auto ownRange = [&] {
        double top = 0, bottom = 0;
        bool stale = false;
        return own && own->GetTopBottomElevation(top, bottom, stale);
    };
    if (shape)
        shape->RebuildPolygonLines();
    if (ownRange() && FPolygons) {
        // The pass must finish over all neighbours before the computation starts, since the shares
        // depend on the full, sorted set of points of a segment.
        RunPass(TPass::Beam);
        ComputeBeamDeduction();
    }
    SetMasterFlag();
    if (shape)
        shape->RebuildPolygonLines();
    // The beam values are already written at this point, and ComputeSlabDeduction reads them as
    // its starting value.
    if (ownRange() && FPolygons) {
        RunPass(TPass::Slab);
        ComputeSlabDeduction();
    }
    SetMasterFlag();
    FlagCalculated();
}

void TCaWallHeightDeductionCalc::NeighbourAction(TPass Pass)
{
    if (Pass == TPass::Beam)
        RecordBeam();
    else if (Pass == TPass::Slab)
        RecordSlab();
}

// Records where a beam covers the wall, as a start and an end point on the centre of each wall
// segment it overlaps. Beams that cross the wall or lie beside it leave no points.
void TCaWallHeightDeductionCalc::RecordBeam()
{
    // The beam's polygons of the wall's own floor: those of the floor the
    // sheet shows belong to other floor instances.
    auto* beamShape = AsIntf<kvld::IHeightShape>(FNeighbour);
    TCaMultiPolygonList* current = beamShape ? beamShape->GetFloorMultiPolygons(FFloorNo) : nullptr;
    auto* wallLine = AsIntf<kvld::IBreakShape>(FShape);
    auto* beamLine = AsIntf<kvld::IBreakShape>(FNeighbour);
    if (!current || current->GetCount() == 0 || !wallLine || !beamLine)
        return;
    GPointF wallFirst, wallLast;
    GLineSeg beamAxis;
    if (!wallLine->GetFirstLastPoints(wallFirst, wallLast) || !beamLine->GetFirstLastPoints(beamAxis.P0, beamAxis.P1))
        return;
    auto* beamComp = AsIntf<kvld::IMediatorComponent>(FNeighbourComponent);
    // Half of both widths together is the distance between the axes at which wall and beam would
    // just touch side by side. With a wall of 200 and a beam of 300 it is 250, and the beam must
    // overlap by more than 10, so a distance of 100 passes and 240 does not. The second test lets
    // the distances of the wall's two ends differ by at most 1, which rules out slanting beams.
    const double widths = (FComp->GetLineWidth() + (beamComp ? beamComp->GetLineWidth() : 0)) / 2;
    const double fromFirst = GetPointLineDistance(wallFirst, beamAxis);
    // The beam runs along the wall, within its width, and parallel to it.
    if (!(widths - fromFirst > 10) || std::abs(fromFirst - GetPointLineDistance(wallLast, beamAxis)) > 1)
        return;
    // The lines are built on local copies, so the beam's own list is not the one being worked on.
    TCaMultiPolygonList beamPolygons;
    beamPolygons.AddCopies(current);
    beamShape->BuildPolygonLines(beamPolygons);
    auto* beamPrj = AsIntf<kvld::IHeightPrjComponent>(AsIntf<kvld::IDeductionShape>(FNeighbour)->GetPrjComponent());
    ForEachThreeSegment(
        *FPolygons,
        [&](TCaMultiPolygon&, TThreeSegment& wall) {
            const GLineSeg w = wall.GetCentre().GetSegment();
            if (!LongEnough(w))
                return;
            const int d = wall.GetDirection();
            ForEachThreeSegment(
                beamPolygons,
                [&](TCaMultiPolygon& beamPolygon, TThreeSegment& beam) {
                    GLineSeg b = beam.GetCentre().GetSegment();
                    if (!LongEnough(b) || !IsSegmentsParallel(w, b, 0.01))
                        return;
                    // Puts the beam's ends in the order of the wall's direction, whichever way the
                    // beam was drawn; the start and end tests below rely on P0 coming first.
                    SortPointPair(b.P0, b.P1, d);
                    // Keeps only a real overlap. For a wall from 0 to 6000 and a beam from 6000 to
                    // 9000, neither beam end lies before 6000, so a beam that merely touches the
                    // wall's end is dropped.
                    if (!(Along(d, b.P0, w.P0) > 0 || Along(d, b.P1, w.P0) > 0)
                        || !(Along(d, b.P0, w.P1) < 0 || Along(d, b.P1, w.P1) < 0))
                        return;
                    // The point refers to the component of this very beam polygon, whose height is
                    // read later; a polygon that leads to no component records nothing.
                    TObject* beamFloor = beamPrj ? beamPrj->FindComponentByID(beamPolygon.GetCompID()) : nullptr;
                    if (!beamFloor)
                        return;
                    // Clips the beam to the wall and picks the kind of point: 0 at the wall's
                    // start, 1 inside, 2 at its end. A wall from 0 to 6000 with a beam from 2000
                    // to 8000 gets kind 1 at 2000 and kind 2 at 6000. The last argument is 0 for
                    // the start of the stretch and 1 for its end.
                    const bool startInside = Along(d, b.P0, w.P0) > 0;
                    const GPointF start = startInside ? b.P0 : w.P0;
                    wall.AddCentrePoint(beamFloor, TCaDeductionPoint::sideCentre, start.X, start.Y, startInside ? 1 : 0,
                                        0);
                    const bool endInside = Along(d, b.P1, w.P1) < 0;
                    const GPointF end = endInside ? b.P1 : w.P1;
                    wall.AddCentrePoint(beamFloor, TCaDeductionPoint::sideCentre, end.X, end.Y, endInside ? 1 : 2, 1);
                },
                [](TCaMultiPolygon&) {});
        },
        [](TCaMultiPolygon&) {});
}

// Records where a slab borders the wall's two faces. The slab's own polygons are cut by the wall
// for the duration of the method and put back at the end.
void TCaWallHeightDeductionCalc::RecordSlab()
{
    auto* slabShape = AsIntf<kvld::IHeightShape>(FNeighbour);
    TCaMultiPolygonList* own = slabShape ? slabShape->GetPolygons() : nullptr;
    if (!own)
        return;
    // Must be taken before the cutting below, which overwrites the slab's list. There is no return
    // between the cutting and the restoring, and a new one would leave the slab cut.
    TCaMultiPolygonList saved;
    saved.AddCopies(own);
    // What is left of the slab beside the wall: its edges along the faces show
    // where it rests on the wall.
    TCa2DBoolOperManage& boolean = Get2DBoolOperManage();
    // Each wall polygon cuts what the one before it left, so at the end the slab is clear of the
    // whole wall.
    for (int w = 0; w < FPolygons->GetCount(); ++w) {
        TCaMultiPolygon* wall = FPolygons->GetPolygon(w);
        if (wall->GetOuterLoop().Count() < 3)
            continue;
        TCaMultiPolygonList rest;
        for (int i = 0; i < own->GetCount(); ++i) {
            // An outline of fewer than three points encloses no area to cut; it is carried over as
            // it is so that it is not lost from the list.
            if (own->GetPolygon(i)->GetOuterLoop().Count() < 3) {
                rest.AddCopy(own->GetPolygon(i));
                continue;
            }
            boolean.Execute(TCa2DBoolOperManage::opDifference, own->GetPolygon(i), wall);
            rest.MoveFrom(*boolean.GetResult());
        }
        own->ClearAndMoveFrom(rest);
    }
    ForEachThreeSegment(
        *FPolygons,
        [&](TCaMultiPolygon&, TThreeSegment& wall) {
            if (!LongEnough(wall.GetCentre().GetSegment()))
                return;
            const int d = wall.GetDirection();
            // Against one face: false when the edge does not lie along it at all.
            const auto onFace = [&](const GLineSeg& Face, std::uint8_t Side, const GLineSeg& Edge) {
                // False sends the edge on to the other face. An edge that is on this face but
                // wholly before or after the segment answers true without recording a point, so it
                // is not tried again.
                if (!IsSegmentsOverlap(Edge, Face, 0.1, 0.1))
                    return false;
                GPointF e0 = Edge.P0;
                GPointF e1 = Edge.P1;
                SortPointPair(e0, e1, d);
                if ((Along(d, e0, Face.P0) <= 0 && Along(d, e1, Face.P0) <= 0)
                    || (Along(d, e0, Face.P1) >= 0 && Along(d, e1, Face.P1) >= 0))
                    return true;
                // Clipped as for beams: a face from 0 to 4000 and an edge from 1000 to 5000 give
                // kind 1 at 1000 and kind 2 at 4000.
                const bool fromStart = Along(d, e0, Face.P0) <= 0;
                const GPointF start = fromStart ? Face.P0 : e0;
                wall.AddDeductionPoint(FNeighbourComponent, Side, start.X, start.Y, fromStart ? 0 : 1, 0);
                const bool toEnd = Along(d, e1, Face.P1) >= 0;
                const GPointF end = toEnd ? Face.P1 : e1;
                wall.AddDeductionPoint(FNeighbourComponent, Side, end.X, end.Y, toEnd ? 2 : 1, 1);
                return true;
            };
            const GLineSeg faceA = wall.GetSideA().GetSegment();
            const GLineSeg faceB = wall.GetSideB().GetSegment();
            for (int i = 0; i < own->GetCount(); ++i) {
                const TCaMultiPolygon& slab = *own->GetPolygon(i);
                TArrayGLineSeg edges;
                TCaBaseDeductionCalc::LoopToEdges(slab.GetOuterLoop(), edges);
                // A wall standing in the middle of a slab leaves a hole there, and then the edges
                // along its faces are found only in the inner loops.
                for (int k = 0; k < slab.GetInnerLoopCount(); ++k) {
                    TArrayGLineSeg inner;
                    TCaBaseDeductionCalc::LoopToEdges(*slab.GetInnerLoop(k), inner);
                    edges.insert(edges.end(), inner.begin(), inner.end());
                }
                for (const GLineSeg& edge : edges)
                    if (LongEnough(edge) && !onFace(faceA, TCaDeductionPoint::sideA, edge))
                        onFace(faceB, TCaDeductionPoint::sideB, edge);
            }
        },
        [](TCaMultiPolygon&) {});
    own->Assign(&saved);
}

// Weights each beam's height by the share of the segment it covers. Up to two points are written
// straight to the component; with more, the shares are summed and written once per segment.
void TCaWallHeightDeductionCalc::ComputeBeamDeduction()
{
    const std::string unit = FComp->GetParamUnit(kTarget);
    TObject* target = nullptr;
    ForEachThreeSegment(
        *FPolygons,
        [&](TCaMultiPolygon& polygon, TThreeSegment& segment) {
            target = PolygonComponent(polygon);
            // The walk measures from one point to the next, so the points must be in order along
            // the segment before it starts.
            segment.SortPoints();
            const bool few = segment.GetCentre().GetDeductionPoints().GetCount() <= 2;
            double sum = 0;
            WalkCentre(segment, [&](const TCaDeductionPoint&, const GPointF& At, double& Position) {
                TObject* beam = segment.FindEnclosingRef(At, TThreeSegment::whichCentre);
                // Among many points one without a beam is passed over without advancing.
                if (!beam && !few)
                    return true;
                // With few points the position moves on even where no beam is found, so the next
                // share is measured from here.
                const double increase = segment.AdvanceRatio(At, Position);
                if (!beam)
                    return true;
                const double height = BeamHeightIn(beam, unit);
                // An increase of 0 stands for full cover and not for none: a beam of 600 gives 300
                // at an increase of 0.5, but the full 600 at 0.
                const double share = increase == 0 ? height : increase * height;
                // This write replaces the value rather than adding to it, and it falls back to the
                // whole component when the polygon has no piece of its own. The summed value has
                // no such fallback.
                if (few)
                    WriteDeduction(target ? target : FComponent, share, -3);
                else
                    sum += share;
                return true;
            });
            if (!few && target)
                WriteDeduction(target, sum, 0);
        },
        [&](TCaMultiPolygon& polygon) { FinishPolygon(PolygonComponent(polygon), polygon); });
}

void TCaWallHeightDeductionCalc::ComputeSlabDeduction()
{
    const std::string unit = FComp->GetParamUnit(kTarget);
    ForEachThreeSegment(
        *FPolygons,
        [&](TCaMultiPolygon& polygon, TThreeSegment& segment) {
            TObject* target = PolygonComponent(polygon);
            segment.SortPoints();
            WalkCentre(segment, [&](const TCaDeductionPoint& Point, const GPointF& At, double& Position) {
                TObject* onA = nullptr;
                TObject* onB = nullptr;
                // Points on the centre line belong to no face, so no slab is looked up for them
                // and they add nothing, though they still advance the position.
                if (Point.Side != TCaDeductionPoint::sideCentre) {
                    onA = segment.FindEnclosingRef(At, TThreeSegment::whichSideA);
                    onB = segment.FindEnclosingRef(At, TThreeSegment::whichSideB);
                }
                const double a = onA ? SlabThicknessIn(onA, unit) : 0;
                const double b = onB ? SlabThicknessIn(onB, unit) : 0;
                // A wall already lowered by at least the thinner slab takes no share.
                if (target && (onA || onB)) {
                    // With slabs of 120 and 100 the limit is 100: a wall already at 100 or more is
                    // passed over, and the position stays where it was.
                    const double thinner = onA && onB ? std::min(a, b) : (onA ? a : b);
                    if (!(TargetValue(target) < thinner))
                        return true;
                }
                const double increase = segment.AdvanceRatio(At, Position);
                // Slabs on both sides count with their mean, so 120 and 100 give 110. With one
                // slab the other term is 0 and the sum is just its thickness.
                const double t = onA && onB ? (a + b) / 2 : a + b;
                TObject* written = target ? target : FComponent;
                // The value is read back each time, so the shares pile up on the beam deduction.
                // At an increase of 0.5 the mean of 110 adds 55, and the result is rounded to the
                // parameter's precision at each step.
                WriteDeduction(written, TargetValue(written) + (increase == 0 ? t : increase * t), 0);
                return true;
            });
        },
        [&](TCaMultiPolygon& polygon) { FinishPolygon(PolygonComponent(polygon), polygon); });
}

TObject* TCaWallHeightDeductionCalc::PolygonComponent(const TCaMultiPolygon& Polygon) const
{
    auto* pieces = AsIntf<ICaComponentDeductionCalc>(FComponent);
    return pieces ? pieces->FindByID(Polygon.GetCompID()) : nullptr;
}

void TCaWallHeightDeductionCalc::FinishPolygon(TObject* Component, const TCaMultiPolygon& Polygon)
{
    if (Component)
        SetLengthFromArea(Component, &Polygon, FComp->GetLineWidth());
}

void TCaWallHeightDeductionCalc::SetMasterFlag()
{
    // Written for one polygon as well as for several, so a flag set by an earlier run is taken
    // back when the wall is down to a single polygon.
    if (auto* pieces = AsIntf<ICaComponentDeductionCalc>(FComponent); pieces && FPolygons)
        pieces->SetIsMultiPolygonMaster(FPolygons->GetCount() > 1);
}

void TCaWallHeightDeductionCalc::WriteDeduction(TObject* Component, double Value, int Digits)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(Component);
    if (!comp || !comp->HasParam(kTarget))
        return;
    // Since 0 selects the parameter's own precision, a caller cannot ask for rounding to 0 digits
    // through this argument.
    const int digits = Digits != 0 ? Digits : comp->GetParamPrecision(kTarget);
    comp->SetParamExpr(kTarget, kvld::FloatToStr(RoundToDigit(Value, static_cast<std::int8_t>(digits))));
    comp->CalcParam(kTarget);
}
