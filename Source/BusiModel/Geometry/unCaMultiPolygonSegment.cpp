/*
 * Keeps a centre segment and its two side segments in step and collects deduction marks on them.
 * SetCentreLine comes first, since the projection, the directions and the cross section all start
 * from the centre it stores. A mark then goes through AddDeductionPoint, which puts it on its side
 * and its projection on the centre, or straight to AddCentrePoint. Once the marks are in,
 * SortPoints orders them along the directions, and FindEnclosingRef passes a lookup to one of the
 * three lists.
 */
#include "BusiModel/Geometry/unCaMultiPolygonSegment.h"

#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaDeductionPoint.h"
#include "BusiModel/Geometry/unCaGeometerRules.h"
#include "BusiModel/Geometry/unCaMultiPolygonPoint.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaMultiPolygonSegment, TCaBaseItem, kvld::NewModelObject<TCaMultiPolygonSegment>, {})
KVLD_DEFINE_CLASS(TCaMultiPolygonThreeSegment, TCaBaseItem, kvld::NewModelObject<TCaMultiPolygonThreeSegment>, {})
KVLD_DEFINE_CLASS(TCaMultiPolygonThreeSegmentList, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaMultiPolygonThreeSegmentList>, {})

// ---- Segment ----------------------------------------------------------------

TCaMultiPolygonSegment::TCaMultiPolygonSegment()
    : FStartPoint(kvld::MakeObject<TCaMultiPolygonPoint>()),
      FEndPoint(kvld::MakeObject<TCaMultiPolygonPoint>()),
      FDeductionPoints(kvld::MakeObject<TCaDeductionPointList>())
{
}

TCaMultiPolygonSegment::~TCaMultiPolygonSegment() = default;

void TCaMultiPolygonSegment::SetOwner(TObject* Owner)
{
    TCaBaseItem::SetOwner(Owner);
    // The constructor sets no owner on the parts; they get theirs only when the segment itself is
    // given one.
    FStartPoint->SetOwner(this);
    FEndPoint->SetOwner(this);
    FDeductionPoints->SetOwner(this);
}

void TCaMultiPolygonSegment::SetDirection(std::uint8_t Code) { FDeductionPoints->SetDirection(Code); }

GLineSeg TCaMultiPolygonSegment::GetSegment() const { return {FStartPoint->GetGPointF(), FEndPoint->GetGPointF()}; }

void TCaMultiPolygonSegment::SetEnds(const GPointF& Start, const GPointF& End)
{
    FStartPoint->SetX(Start.X);
    FStartPoint->SetY(Start.Y);
    FEndPoint->SetX(End.X);
    FEndPoint->SetY(End.Y);
}

// ---- Three-segment ----------------------------------------------------------

TCaMultiPolygonThreeSegment::TCaMultiPolygonThreeSegment()
    : FSideA(kvld::MakeObject<TCaMultiPolygonSegment>()),
      FCentre(kvld::MakeObject<TCaMultiPolygonSegment>()),
      FSideB(kvld::MakeObject<TCaMultiPolygonSegment>())
{
}

TCaMultiPolygonThreeSegment::~TCaMultiPolygonThreeSegment() { FShape = nullptr; }

void TCaMultiPolygonThreeSegment::SetOwner(TObject* Owner)
{
    TCaBaseItem::SetOwner(Owner);
    FSideA->SetOwner(this);
    FCentre->SetOwner(this);
    FSideB->SetOwner(this);
}

void TCaMultiPolygonThreeSegment::SetCentreLine(const GPointF& P1, const GPointF& P2, ICaShapeLineArea* Shape,
                                                double Width, double HalfWidth)
{
    FCentre->SetEnds(P1, P2);
    FShape = Shape;
    // Without a shape only the centre changes: the sides and all directions keep their earlier
    // values.
    if (!Shape)
        return;
    // Corners: [0] start on side B, [1] start on side A, [2] end on side A,
    // [3] end on side B.
    TArrayGPointF corners;
    Shape->BuildOutline(Shape->GetBaseLineType(), corners, P1.X, P1.Y, P2.X, P2.Y, Width, HalfWidth);
    // With fewer than four corners the sides keep their earlier ends, yet all three segments still
    // take the new direction below.
    if (corners.size() >= 4) {
        // Both sides are stored start to end like the centre, so one direction code fits all
        // three.
        FSideA->SetEnds(corners[1], corners[2]);
        FSideB->SetEnds(corners[0], corners[3]);
    }
    const std::uint8_t direction = UpdateDirection();
    FSideA->SetDirection(direction);
    FCentre->SetDirection(direction);
    FSideB->SetDirection(direction);
}

GPointF TCaMultiPolygonThreeSegment::ProjectOntoCentre(double X, double Y) const
{
    const GLineSeg centre = FCentre->GetSegment();
    const GPointF& a = centre.P0;
    const GPointF& b = centre.P1;
    const GPointF foot = GetPerpendicularFoot({X, Y}, centre);
    const double toA = GetPointDistance(a, foot);
    const double toB = GetPointDistance(b, foot);
    if (IsPointOnSegment(centre, foot, 0.1, 0.1)) {
        // A three-segment without a shape has no width to keep from the ends.
        const double width = FShape ? FShape->GetLineWidth() : 0.0;
        // A distance equal to the width within 1e-6 counts as too close, so a foot exactly one
        // width from an end moves to that end.
        const auto clear = [width](double D) { return D >= width && !kvld::geo::SameWithin(D, width, 1e-6); };
        if (clear(toA) && clear(toB))
            return foot;
        // With width 200 on a centre of length 3000, a foot 150 from the start gives the start and
        // one 2900 from it gives the end. On a centre too short to clear either end, the start
        // wins.
        return clear(toA) ? b : a;
    }
    // Here the foot lies outside the segment: with 3500 to the start and 500 to the end, the mark
    // goes to the end.
    return toA > toB ? b : a;
}

std::uint8_t TCaMultiPolygonThreeSegment::UpdateDirection()
{
    const GLineSeg centre = FCentre->GetSegment();
    FDirection = static_cast<std::uint8_t>(GetSegmentDirection(centre.P0.X, centre.P0.Y, centre.P1.X, centre.P1.Y));
    return FDirection;
}

void TCaMultiPolygonThreeSegment::AddDeductionPoint(TObject* Ref, std::uint8_t Side, double X, double Y,
                                                    std::uint8_t Kind, std::uint8_t IsEnd)
{
    const GPointF q = ProjectOntoCentre(X, Y);
    TCaDeductionPointList* list = Side == TCaDeductionPoint::sideA   ? &FSideA->GetDeductionPoints()
                                  : Side == TCaDeductionPoint::sideB ? &FSideB->GetDeductionPoints()
                                                                     : nullptr;
    // Another Side has no list: nothing is stored on a side, but the Kind flags and the centre
    // mark below still follow.
    if (list) {
        auto point = kvld::MakeObject<TCaDeductionPoint>();
        point->SetAll(Ref, Side, X, Y, q.X, q.Y, Kind, IsEnd);
        point->SetOwner(list);
        // The unique_ptr lets go only after the list has accepted the point; on a negative answer
        // it still owns the point and deletes it on leaving the block.
        if (list->AddPoint(point.get()) >= 0)
            point.release();
    }
    if (Kind == 0)
        FHasKind0 = true;
    if (Kind == 2)
        FHasKind2 = true;
    AddCentrePoint(Ref, Side, q.X, q.Y, Kind, IsEnd);
}

void TCaMultiPolygonThreeSegment::AddCentrePoint(TObject* Ref, std::uint8_t Side, double X, double Y,
                                                 std::uint8_t Kind, std::uint8_t IsEnd)
{
    TCaDeductionPointList& list = FCentre->GetDeductionPoints();
    auto point = kvld::MakeObject<TCaDeductionPoint>();
    point->SetAll(Ref, Side, X, Y, X, Y, Kind, IsEnd);
    point->SetOwner(&list);
    if (list.AddPoint(point.get()) >= 0)
        point.release();
}

void TCaMultiPolygonThreeSegment::SortPoints()
{
    FSideA->GetDeductionPoints().SortAlongDirection();
    FSideB->GetDeductionPoints().SortAlongDirection();
    FCentre->GetDeductionPoints().SortAlongDirection();
}

TObject* TCaMultiPolygonThreeSegment::FindEnclosingRef(const GPointF& Point, int Which) const
{
    switch (Which) {
    case whichSideA: return FSideA->GetDeductionPoints().FindEnclosingRef(Point);
    case whichSideB: return FSideB->GetDeductionPoints().FindEnclosingRef(Point);
    case whichCentre: return FCentre->GetDeductionPoints().FindEnclosingRef(Point);
    default: return nullptr;
    }
}

bool TCaMultiPolygonThreeSegment::GetCrossSegment(const GPointF& Point, GLineSeg& Segment) const
{
    // Segment stays untouched on both false answers, so the caller must test the result before
    // reading it.
    if (!FShape)
        return false;
    const GLineSeg centre = FCentre->GetSegment();
    TArrayGPointF ends;
    FShape->GetCrossSection(ends, centre.P0.X, centre.P0.Y, centre.P1.X, centre.P1.Y, Point.X, Point.Y, 0);
    if (ends.size() != 2)
        return false;
    Segment = {ends[0], ends[1]};
    return true;
}

double TCaMultiPolygonThreeSegment::AdvanceRatio(const GPointF& Point, double& T) const
{
    const GLineSeg centre = FCentre->GetSegment();
    const double d = GetDistanceXY(centre.P0.X, centre.P0.Y, Point.X, Point.Y);
    const double length = GetDistanceXY(centre.P0.X, centre.P0.Y, centre.P1.X, centre.P1.Y);
    if (kvld::geo::SameWithin(length, 0, 0)) {
        T = 1;
        return 0;
    }
    const double old = T;
    // The distance is taken straight from the start, not along a projection. On a centre of length
    // 4000 with T at 0.25, a Point 3000 away sets T to 0.75 and answers 0.5; a next Point 1000
    // away sets T back to 0.25 and answers 0.
    T = std::min(d / length, 1.0);
    return std::max(T - old, 0.0);
}

// ---- List -------------------------------------------------------------------

TCaMultiPolygonThreeSegment* TCaMultiPolygonThreeSegmentList::GetThreeSegment(int Index) const
{
    return dynamic_cast<TCaMultiPolygonThreeSegment*>(GetItem(Index));
}

TCaMultiPolygonThreeSegment& TCaMultiPolygonThreeSegmentList::AddNew()
{
    auto item = kvld::MakeObject<TCaMultiPolygonThreeSegment>();
    // Setting the owner before the append also hands ownership on to the three segments and,
    // through them, to their points and lists.
    item->SetOwner(this);
    Add(item.get());
    return *item.release();
}
