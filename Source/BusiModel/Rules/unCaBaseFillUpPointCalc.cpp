#include "BusiModel/Rules/unCaBaseFillUpPointCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldFillUpModelIntf.h"
#include "BusiModel/Rules/kvldRulesState.h"
#include "BusiModel/Rules/unCaBluePrintCompParamListMediator.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseFillUpPointCalc, TObject, &kvld::NewOnHeap<TCaBaseFillUpPointCalc>, {})
KVLD_DEFINE_CLASS(TCaWallFillUpPointCalc, TCaBaseFillUpPointCalc, &kvld::NewOnHeap<TCaWallFillUpPointCalc>, {})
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

double Rounded4(double Value) { return RoundToDigit(Value, -4); }

bool AtMost(double Value, double Limit) { return Value <= Limit + 1e-4; }

// The two ends meet at the intersection: both within the reach of it, or
// within the reach's diagonal of each other; never two filled ends.
bool EndsMeet(const TCaFillUpPoint& P, const TCaFillUpPoint& Q, const GPointF& I, double Reach)
{
    if (P.GetHFU() && Q.GetHFU())
        return false;
    const double a = Rounded4(GetPointDistance(At(P), I));
    const double b = Rounded4(GetPointDistance(At(Q), I));
    const double c = Rounded4(GetPointDistance(At(P), At(Q)));
    return (AtMost(a, Reach) && AtMost(b, Reach)) || AtMost(c, Reach * std::sqrt(2.0));
}

// An unfilled end within the reach of the segment; Nearest := the segment's
// point nearest to it.
bool NearSegment(const TCaFillUpPoint& P, const GLineSeg& Segment, GPointF& Nearest, double Reach)
{
    const double d = Rounded4(GetPointSegmentDistance(At(P), Segment, Nearest));
    return !P.GetHFU() && AtMost(d, Reach);
}

int Sign(int Value) { return (Value > 0) - (Value < 0); }

std::string SubClassOf(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    auto* comp = shape ? AsIntf<kvld::IDeductionPrjComponent>(shape->GetPrjComponent()) : nullptr;
    return comp ? comp->GetCompSubClass() : std::string();
}

int RankOf(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    std::string position;
    TCaBluePrintCompParamListMediator::GetWallPosition(shape ? shape->GetPrjComponent() : nullptr, position);
    return TCaWallFillUpPointCalc::WallRank(SubClassOf(Shape), position);
}

} // namespace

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

int TCaWallFillUpPointCalc::WallRank(std::string_view SubClass, std::string_view Position)
{
    const int base = SubClass == "砖墙" ? 1 : SubClass == "砼墙" ? 3 : 0;
    if (base == 0)
        return 0;
    return Position == "内墙" ? base : Position == "外墙" ? base + 1 : 0;
}

void TCaWallFillUpPointCalc::Calculate(TObject* /*Sheet*/)
{
    auto* wall = AsIntf<kvld::IFillUpShape>(FShape);
    auto* other = AsIntf<kvld::IFillUpShape>(FNeighbour);
    auto* wallShape = AsIntf<kvld::IDeductionShape>(FShape);
    auto* otherShape = AsIntf<kvld::IDeductionShape>(FNeighbour);
    if (!wall || !other || !wallShape || !otherShape || !AsIntf<kvld::IDeductionPrjComponent>(wallShape->GetPrjComponent())
        || !AsIntf<kvld::IDeductionPrjComponent>(otherShape->GetPrjComponent()))
        return;
    const double w1 = wall->GetHalfWidth();
    const double w2 = other->GetHalfWidth();
    double reach = 0;
    if (!wall->FindSharedPillarReach(FNeighbour, reach))
        reach = std::max(w1, w2);
    TCaFillUpPointList* wallPoints = wall->GetFillUpPointList();
    TCaFillUpPointList* otherPoints = other->GetFillUpPointList();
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
    const GPointF d1 = Direction(At(*p2), At(*p1));
    const GPointF d2 = Direction(At(*q2), At(*q1));
    GPointF cross;
    if (IsSegmentsParallel(wallSegment, otherSegment, 1)
        || !GetLinesIntersection(GetLineEquation(wallSegment.P0, wallSegment.P1),
                                 GetLineEquation(otherSegment.P0, otherSegment.P1), cross, 0.0001))
        return;
    const GPointF u{w2 * d1.X, w2 * d1.Y};
    const GPointF v{w1 * d2.X, w1 * d2.Y};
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
    const TCorner corners[] = {{p1, 1, q1, -1}, {p1, 1, q2, 1}, {p2, -1, q1, -1}, {p2, -1, q2, 1}};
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
        GPointF at = Nearest;
        if (!perpendicular)
            GetLinesIntersection(GetLineEquation(wallSegment.P0, wallSegment.P1),
                                 GetLineEquation(otherSegment.P0, otherSegment.P1), at, 1e-6);
        return at;
    };
    GPointF nearest;
    if (IsSegmentStraddleLine(otherSegment, wallSegment, 1e-6)) {
        if (j == 0)
            j = -1;
        if (NearSegment(*p1, otherSegment, nearest, reach))
            move(*wall, *p1, Offset(meeting(nearest), j, u));
        else if (NearSegment(*p2, otherSegment, nearest, reach))
            move(*wall, *p2, Offset(meeting(nearest), -j, u));
        return;
    }
    if (IsSegmentStraddleLine(wallSegment, otherSegment, 1e-6)) {
        if (j == 0)
            j = 1;
        if (NearSegment(*q1, wallSegment, nearest, reach))
            move(*other, *q1, Offset(meeting(nearest), -j, v));
        else if (NearSegment(*q2, wallSegment, nearest, reach))
            move(*other, *q2, Offset(meeting(nearest), j, v));
    }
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
    if (!state.FFillUpPointCalcFactory) {
        state.FFillUpPointCalcFactory = std::make_unique<TCaFillUpPointCalcFactory>();
        state.FFillUpPointCalcFactory->RegisterClass(TCaWallFillUpPointCalc::StaticClassInfo(), "墙");
    }
    return *state.FFillUpPointCalcFactory;
}
