/*
 * Moves the end points of walls and beams to suit a neighbour they meet, taking one shape against
 * one neighbour at a time. Execute keeps the shape in FShape, asks the subclass for its neighbours
 * and calls Calculate for each distinct one through FNeighbour. The wall calculator may move an
 * end of both members of the pair, the beam calculator only an end of its own shape. The HFU flag
 * of the points is the state these calls share: a flagged point is not moved again, so the order
 * of the neighbours can decide the result. A factory keyed by text hands out the calculators.
 */
#include "BusiModel/Rules/unCaBaseFillUpPointCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Shapes/kvldFillUpShapeIntf.h"
#include "BusiModel/Rules/kvldRulesState.h"
#include "BusiModel/Rules/unCaBluePrintCompParamListMediator.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseFillUpPointCalc, TObject, &kvld::NewOnHeap<TCaBaseFillUpPointCalc>, {})
KVLD_DEFINE_CLASS(TCaWallFillUpPointCalc, TCaBaseFillUpPointCalc, &kvld::NewOnHeap<TCaWallFillUpPointCalc>, {})
KVLD_DEFINE_CLASS(TCaGirderFillUpPointCalc, TCaBaseFillUpPointCalc, &kvld::NewOnHeap<TCaGirderFillUpPointCalc>, {})
KVLD_DEFINE_CLASS(TCaFillUpPointCalcFactory, TObject, nullptr, {})

namespace {

GPointF At(const TCaFillUpPoint& Point) { return {Point.GetX(), Point.GetY()}; }

GPointF Offset(const GPointF& P, double Factor, const GPointF& Vector)
{
    return {P.X + Factor * Vector.X, P.Y + Factor * Vector.Y};
}

// The unit vector from A to B.
GPointF Direction(const GPointF& A, const GPointF& B)
{
    double sin = 0;
    double cos = 0;
    GetSegmentSinCos(B.X, B.Y, A.X, A.Y, sin, cos); // the direction from its second point to its first
    return {cos, sin};
}

// Keeps four decimals, so that noise in a computed distance does not decide a reach test.
double Rounded4(double Value) { return RoundToDigit(Value, -4); }

// The margin belongs to the four decimals of Rounded4: against a limit of 100, a distance of 100
// passes and 100.0003 fails.
bool AtMost(double Value, double Limit) { return Value <= Limit + 1e-4; }

// The two ends meet at the intersection: both within the reach of it, or
// within the reach's diagonal of each other; never two filled ends.
bool EndsMeet(const TCaFillUpPoint& P, const TCaFillUpPoint& Q, const GPointF& I, double Reach)
{
    // One filled end is still accepted, because the other may have yet to move; the move step
    // skips the filled one by itself.
    if (P.GetHFU() && Q.GetHFU())
        return false;
    const double a = Rounded4(GetPointDistance(At(P), I));
    const double b = Rounded4(GetPointDistance(At(Q), I));
    const double c = Rounded4(GetPointDistance(At(P), At(Q)));
    // Two ends that each stop 100 short of the crossing on perpendicular axes lie 100 * sqrt(2) =
    // 141.42 apart, so with Reach 100 both tests take them. The second also takes ends that are
    // close together while the crossing of their lines is farther off, as happens at a flat angle.
    return (AtMost(a, Reach) && AtMost(b, Reach)) || AtMost(c, Reach * std::sqrt(2.0));
}

// An unfilled end within the reach of the segment; Nearest := the segment's
// point nearest to it.
bool NearSegment(const TCaFillUpPoint& P, const GLineSeg& Segment, GPointF& Nearest, double Reach)
{
    // The call fills Nearest as a side effect, even for a filled end that is then refused, so
    // callers use Nearest only after true.
    const double d = Rounded4(GetPointSegmentDistance(At(P), Segment, Nearest));
    return !P.GetHFU() && AtMost(d, Reach);
}

// The result multiplies the offset vectors. With the plain difference, ranks 4 and 1 would push an
// end by three half-widths instead of one.
int Sign(int Value) { return (Value > 0) - (Value < 0); }

kvld::IDeductionPrjComponent* PrjOf(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    return shape ? AsIntf<kvld::IDeductionPrjComponent>(shape->GetPrjComponent()) : nullptr;
}

std::string SubClassOf(TObject* Shape)
{
    auto* comp = PrjOf(Shape);
    return comp ? comp->GetCompSubClass() : std::string();
}

// The sub-class is tested as well because a foundation beam counts as a beam here whatever its
// category is.
bool IsBeam(TObject* Shape)
{
    auto* comp = PrjOf(Shape);
    return comp
           && (kvld::SameText(comp->GetCompCategory(), "梁") || kvld::SameText(comp->GetCompSubClass(), "基础梁"));
}

// The first and the last fill-up point; false with fewer than two.
bool EndPoints(TObject* Shape, TCaFillUpPoint*& First, TCaFillUpPoint*& Last)
{
    auto* shape = AsIntf<kvld::IFillUpShape>(Shape);
    TCaFillUpPointList* points = shape ? shape->GetFillUpPoints() : nullptr;
    if (!points || points->GetCount() < 2)
        return false;
    // An item of another type casts to null. One output may already be set when the result is
    // false, so the pointers count only after true.
    First = dynamic_cast<TCaFillUpPoint*>(points->GetFirst());
    Last = dynamic_cast<TCaFillUpPoint*>(points->GetLast());
    return First && Last;
}

// Missing data ends in a low rank, not in an error: an empty sub-class ranks 0 and an empty
// position counts as an inner wall.
int RankOf(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    std::string position;
    TCaBluePrintCompParamListMediator::GetWallPosition(shape ? shape->GetPrjComponent() : nullptr, position);
    return TCaWallFillUpPointCalc::WallRank(SubClassOf(Shape), position);
}

} // namespace

// The template that subclasses fill in through CanCalculate, CollectNeighbours and Calculate. The
// return value tells only whether the neighbours were gone through, not whether a point moved.
int TCaBaseFillUpPointCalc::Execute(TObject* Object, TObject* Sheet)
{
    if (!AsIntf<kvld::IFillUpShape>(Object))
        return 1;
    FShape = Object;
    if (!Sheet || !CanCalculate(Object))
        return 1;
    std::vector<TObject*> neighbours;
    CollectNeighbours(Object, neighbours);
    std::vector<TObject*> handled;
    for (TObject* neighbour : neighbours) {
        // A neighbour listed twice is taken once, compared by address. A second run on the same
        // pair would start from ends already moved and test the reach on changed geometry.
        if (!AsIntf<kvld::IFillUpShape>(neighbour)
            || std::find(handled.begin(), handled.end(), neighbour) != handled.end())
            continue;
        handled.push_back(neighbour);
        FNeighbour = neighbour;
        Calculate(Sheet);
    }
    return 0;
}

bool TCaWallFillUpPointCalc::CanCalculate(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IFillUpShape>(Shape);
    return shape && shape->IsWallLineArea();
}

void TCaWallFillUpPointCalc::CollectNeighbours(TObject* Shape, std::vector<TObject*>& List)
{
    List.clear();
    if (auto* shape = AsIntf<kvld::IFillUpShape>(Shape))
        List = shape->CollectMeetingWalls();
}

// The material outweighs the position: an inner concrete wall (3) still beats an outer brick wall
// (2). The comparison is exact, and a position other than 外墙 leaves the base rank.
int TCaWallFillUpPointCalc::WallRank(std::string_view SubClass, std::string_view Position)
{
    const int base = SubClass == "砖墙" ? 1 : SubClass == "砼墙" ? 3 : 0;
    if (base == 0)
        return 0;
    return Position == "外墙" ? base + 1 : base;
}

// Takes the first case that fits: an end of each wall at a common corner, an end of FShape against
// the run of the neighbour, or an end of the neighbour against the run of FShape. The segments are
// copied before a point moves, so both ends of a corner are placed from the same crossing.
void TCaWallFillUpPointCalc::Calculate(TObject* /*Sheet*/)
{
    auto* wall = AsIntf<kvld::IFillUpShape>(FShape);
    auto* other = AsIntf<kvld::IFillUpShape>(FNeighbour);
    if (!wall || !other || !PrjOf(FShape) || !PrjOf(FNeighbour))
        return;
    const double w1 = wall->GetHalfWidth();
    const double w2 = other->GetHalfWidth();
    double reach = 0;
    // A pillar shared by both walls sets its own reach; without one, the larger half-width decides
    // how far an end may lie from the meeting point.
    if (!wall->FindSharedPillarReach(FNeighbour, reach))
        reach = std::max(w1, w2);
    TCaFillUpPointList* wallPoints = wall->GetFillUpPoints();
    TCaFillUpPointList* otherPoints = other->GetFillUpPoints();
    if (!wallPoints || !otherPoints || wallPoints->GetCount() < 2 || otherPoints->GetCount() < 2)
        return;
    auto* p1 = dynamic_cast<TCaFillUpPoint*>(wallPoints->GetFirst());
    auto* p2 = dynamic_cast<TCaFillUpPoint*>(wallPoints->GetLast());
    auto* q1 = dynamic_cast<TCaFillUpPoint*>(otherPoints->GetFirst());
    auto* q2 = dynamic_cast<TCaFillUpPoint*>(otherPoints->GetLast());
    if (!p1 || !p2 || !q1 || !q2)
        return;
    const GLineSeg wallSegment{At(*p1), At(*p2)};
    const GLineSeg otherSegment{At(*q1), At(*q2)};
    // Both directions run from the last point to the first. Adding one moves a first point outward
    // and a last point inward, and the signs used below rest on that.
    const GPointF d1 = Direction(At(*p2), At(*p1));
    const GPointF d2 = Direction(At(*q2), At(*q1));
    GPointF cross;
    // Parallel walls have no usable crossing, so the pair is left as it is.
    if (IsSegmentsParallel(wallSegment, otherSegment, 1)
        || !GetLinesIntersection(GetLineEquation(wallSegment.P0, wallSegment.P1),
                                 GetLineEquation(otherSegment.P0, otherSegment.P1), cross, 0.0001))
        return;
    // Each wall shifts along its own axis by the half-width of the other one: u carries w2 for
    // FShape, v carries w1 for the neighbour.
    const GPointF u{w2 * d1.X, w2 * d1.Y};
    const GPointF v{w1 * d2.X, w1 * d2.Y};
    // 1 when FShape ranks higher, -1 when the neighbour does, 0 for equal ranks, which leaves both
    // ends of a corner on the crossing.
    int j = Sign(RankOf(FShape) - RankOf(FNeighbour));
    // A point on a pillar, or one already moved, stays where it is.
    const auto move = [](kvld::IFillUpShape& Owner, TCaFillUpPoint& Point, const GPointF& To) {
        if (Point.GetHFU() || Owner.IsOnIntersectingPillar(Point.GetX(), Point.GetY()))
            return;
        Point.SetXY(To.X, To.Y);
        Point.SetHFU(true);
    };
    struct TCorner {
        TCaFillUpPoint* FP;
        double FPSign;
        TCaFillUpPoint* FQ;
        double FQSign;
    };
    // Example: FShape runs from p1 (0,0) to p2 (5000,0), the neighbour from q1 (0,0) to q2
    // (0,3000), with w1 = 100, w2 = 120 and j = 1. Then u = (-120,0) and v = (0,-100), so p1 goes
    // to (-120,0), past the crossing, and q1 with its sign of -1 goes to (0,100), short of it.
    const TCorner corners[] = {{p1, 1, q1, -1}, {p1, 1, q2, 1}, {p2, -1, q1, -1}, {p2, -1, q2, 1}};
    // The first matching pair of ends settles the corner. Later pairs are not tried, even when the
    // move itself is refused for a point.
    for (const TCorner& corner : corners)
        if (EndsMeet(*corner.FP, *corner.FQ, cross, reach)) {
            move(*wall, *corner.FP, Offset(cross, corner.FPSign * j, u));
            move(*other, *corner.FQ, Offset(cross, corner.FQSign * j, v));
            return;
        }
    // Where the walls are not perpendicular the end meets the other's line at
    // the lines' intersection, else at the nearest point of the other's segment.
    const bool perpendicular = d1.X * d2.X + d1.Y * d2.Y == 0;
    const auto meeting = [&](const GPointF& Nearest) {
        // The nearest point also serves as the fallback value handed to the intersection call.
        GPointF at = Nearest;
        if (!perpendicular)
            GetLinesIntersection(GetLineEquation(wallSegment.P0, wallSegment.P1),
                                 GetLineEquation(otherSegment.P0, otherSegment.P1), at, 1e-6);
        return at;
    };
    GPointF nearest;
    // The neighbour passes across the line of this wall, so an end of this wall may stop against
    // its run.
    if (IsSegmentStraddleLine(otherSegment, wallSegment, 1e-6)) {
        // Equal ranks do not stay on the centre line here; the ending wall stops short. With w2 =
        // 120 and a wall from x = 0 to x = 5000 that starts on the neighbour's axis, u is (-120,0)
        // and p1 lands at x = 120.
        if (j == 0)
            j = -1;
        if (NearSegment(*p1, otherSegment, nearest, reach))
            move(*wall, *p1, Offset(meeting(nearest), j, u));
        else if (NearSegment(*p2, otherSegment, nearest, reach))
            move(*wall, *p2, Offset(meeting(nearest), -j, u));
        // Returns even when neither end was near, so the reverse case below is tried only if the
        // neighbour does not straddle this wall's line.
        return;
    }
    if (IsSegmentStraddleLine(wallSegment, otherSegment, 1e-6)) {
        // The neighbour's ends use the opposite signs, so the default for equal ranks flips too:
        // q1 gets -1 times v, which points back into the neighbour.
        if (j == 0)
            j = 1;
        if (NearSegment(*q1, wallSegment, nearest, reach))
            move(*other, *q1, Offset(meeting(nearest), -j, v));
        else if (NearSegment(*q2, wallSegment, nearest, reach))
            move(*other, *q2, Offset(meeting(nearest), j, v));
    }
}

bool TCaGirderFillUpPointCalc::CanCalculate(TObject* Shape) { return IsBeam(Shape); }

void TCaGirderFillUpPointCalc::CollectNeighbours(TObject* Shape, std::vector<TObject*>& List)
{
    // Only beams whose sheet components, and its own, report a lowest floor:
    // one without a floor has no elevation for the ends to meet at.
    List.clear();
    if (auto* shape = AsIntf<kvld::IFillUpShape>(Shape))
        List = shape->CollectMeetingBeams();
}

void TCaGirderFillUpPointCalc::Calculate(TObject* /*Sheet*/)
{
    // The list outlives one neighbour, so the crossings of the previous one must go first.
    FCandidates.clear();
    auto* beam = AsIntf<kvld::IFillUpShape>(FShape);
    auto* other = AsIntf<kvld::IFillUpShape>(FNeighbour);
    if (!beam || !other || !PrjOf(FShape) || !PrjOf(FNeighbour))
        return;
    const std::string floor = beam->GetSheetFloorNo();
    const std::string otherFloor = other->GetSheetFloorNo();
    // Only two known and different floors end the pair; an empty floor on either side passes.
    if (!floor.empty() && !otherFloor.empty() && floor != otherFloor)
        return;
    TCaFillUpPoint* p1 = nullptr;
    TCaFillUpPoint* p2 = nullptr;
    TCaFillUpPoint* q1 = nullptr;
    TCaFillUpPoint* q2 = nullptr;
    if (!EndPoints(FShape, p1, p2) || !EndPoints(FNeighbour, q1, q2)
        || IsSegmentsParallel({At(*p1), At(*p2)}, {At(*q1), At(*q2)}, 0.01))
        return;
    const double reach = std::max(beam->GetHalfWidth(), other->GetHalfWidth());
    GPointF meeting;
    // The order matters: LoadPathEnds fills the path that CollectFaceCrossings intersects, and
    // that fills the candidates MoveNearestEnd chooses from.
    if (MeetsNeighbour(reach, meeting) && LoadPathEnds()) {
        CollectFaceCrossings(meeting);
        MoveNearestEnd(meeting, reach);
    }
}

bool TCaGirderFillUpPointCalc::MeetsNeighbour(double Reach, GPointF& Meeting)
{
    TCaFillUpPoint* p1 = nullptr;
    TCaFillUpPoint* p2 = nullptr;
    TCaFillUpPoint* q1 = nullptr;
    TCaFillUpPoint* q2 = nullptr;
    if (!EndPoints(FShape, p1, p2) || !EndPoints(FNeighbour, q1, q2))
        return false;
    if (!GetLinesIntersection(GetLineEquation(At(*p1), At(*p2)), GetLineEquation(At(*q1), At(*q2)), Meeting, 1e-6))
        return false;
    const auto near = [&](const TCaFillUpPoint& P) { return GetPointDistance(At(P), Meeting) <= Reach + 0.01; };
    // The first pair of ends that are both near the meeting point decides. One of them may be
    // filled; if it is this beam's end, MoveNearestEnd still refuses it.
    for (TCaFillUpPoint* p : {p1, p2})
        for (TCaFillUpPoint* q : {q1, q2})
            if (near(*p) && near(*q))
                return !(p->GetHFU() && q->GetHFU());
    const GLineSeg otherSegment{At(*q1), At(*q2)};
    // Without a corner, the neighbour has to pass across this beam's line.
    if (!IsSegmentStraddleLine(otherSegment, {At(*p1), At(*p2)}, 1e-6))
        return false;
    GPointF nearest;
    // An end within reach decides alone: if the first is already filled, the last is not tried.
    if (GetPointSegmentDistance(At(*p1), otherSegment, nearest) <= Reach)
        return !p1->GetHFU();
    if (GetPointSegmentDistance(At(*p2), otherSegment, nearest) <= Reach)
        return !p2->GetHFU();
    return false;
}

bool TCaGirderFillUpPointCalc::LoadPathEnds()
{
    auto* shape = AsIntf<kvld::IDeductionShape>(FShape);
    auto* beam = AsIntf<kvld::IFillUpShape>(FShape);
    return shape && shape->GetBluePrintObject() && beam && beam->GetPathEnds(FPathStart, FPathEnd);
}

// Intersects the beam's path with the outline edges of the neighbour around Meeting. An empty
// outline leaves no candidates, and MoveNearestEnd then does nothing.
void TCaGirderFillUpPointCalc::CollectFaceCrossings(const GPointF& Meeting)
{
    auto* other = AsIntf<kvld::IFillUpShape>(FNeighbour);
    double width = 0;
    const std::vector<GPointF> outline = other->GetOutlineAt(Meeting, width);
    const GLineEquation path = GetLineEquation(FPathStart, FPathEnd);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Consecutive points first, then the closing edge from the first to the last.
        const GPointF& a = i + 1 < outline.size() ? outline[i] : outline.front();
        const GPointF& b = i + 1 < outline.size() ? outline[i + 1] : outline.back();
        GPointF crossing;
        // Edges are extended to full lines here, so one can cross the path far outside the
        // outline. Crossings at twice the width or more from Meeting are dropped: with a width of
        // 200, those at 100 stay and one at 400 goes.
        if (GetLinesIntersection(GetLineEquation(a, b), path, crossing, 1e-6)
            && GetPointDistance(crossing, Meeting) < 2 * width)
            FCandidates.push_back(crossing);
    }
}

void TCaGirderFillUpPointCalc::MoveNearestEnd(const GPointF& Meeting, double Reach)
{
    TCaFillUpPoint* first = nullptr;
    TCaFillUpPoint* last = nullptr;
    if (FCandidates.empty() || !EndPoints(FShape, first, last))
        return;
    // On equal distances the first point is taken.
    const bool firstNearer = GetPointDistance(At(*first), Meeting) <= GetPointDistance(At(*last), Meeting);
    TCaFillUpPoint& nearest = firstNearer ? *first : *last;
    const TCaFillUpPoint& farthest = firstNearer ? *last : *first;
    const auto fromFarthest = [&](const GPointF& A, const GPointF& B) {
        return GetPointDistance(A, At(farthest)) < GetPointDistance(B, At(farthest));
    };
    // The crossing farthest from the opposite end lies on the far face. For a beam from x = 0 to x
    // = 5000 and faces at 4900 and 5100, the last end is nearest and the target is 5100.
    const GPointF target = *std::max_element(FCandidates.begin(), FCandidates.end(), fromFarthest);
    auto* beam = AsIntf<kvld::IFillUpShape>(FShape);
    // The distance limit keeps an end from jumping to a remote crossing: with Reach 100, a target
    // 100 away is accepted and one 102 away is not.
    if (nearest.GetHFU() || beam->IsOnIntersectingPillar(nearest.GetX(), nearest.GetY())
        || GetPointDistance(At(nearest), target) > Reach + 1)
        return;
    nearest.SetXY(target.X, target.Y);
    nearest.SetHFU(true);
}

TCaFillUpPointCalcFactory::TCaFillUpPointCalcFactory()
    : FClasses("填充点计算类必须是TCaBaseFillUpPointCalc的派生类！")
{
}

TCaFillUpPointCalcFactory::~TCaFillUpPointCalcFactory() = default;

void TCaFillUpPointCalcFactory::RegisterClass(const kvld::TClassInfo& CalcClass, std::string_view Key)
{
    FClasses.Register(CalcClass, Key);
}

void TCaFillUpPointCalcFactory::UnregisterClass(std::string_view Key) { FClasses.Unregister(Key); }

const kvld::TClassInfo* TCaFillUpPointCalcFactory::FindClass(std::string_view Key) const { return FClasses.Find(Key); }

std::unique_ptr<TCaBaseFillUpPointCalc> TCaFillUpPointCalcFactory::CreateCalc(std::string_view Key1,
                                                                              std::string_view Key2) const
{
    return FClasses.Create({Key1, Key2});
}

TCaFillUpPointCalcFactory& GetFillUpPointCalcFactory()
{
    kvld::TRulesState& state = kvld::RulesState();
    // The registrations run once, when the factory is made, and the rules state owns it; classes
    // registered or removed later stay so while that state keeps the factory.
    if (!state.FFillUpPointCalcFactory) {
        state.FFillUpPointCalcFactory = std::make_unique<TCaFillUpPointCalcFactory>();
        TCaFillUpPointCalcFactory& factory = *state.FFillUpPointCalcFactory;
        factory.RegisterClass(TCaWallFillUpPointCalc::StaticClassInfo(), "墙");
        // IsBeam accepts the whole category 梁, but these keys name single sub-classes. A further
        // beam sub-class needs its own key before a lookup by sub-class finds the calculator.
        for (const char* key : {"基础梁", "框架梁", "非框架梁", "屋面框架梁", "独立梁", "悬挑梁", "圈梁"})
            factory.RegisterClass(TCaGirderFillUpPointCalc::StaticClassInfo(), key);
    }
    return *state.FFillUpPointCalcFactory;
}
