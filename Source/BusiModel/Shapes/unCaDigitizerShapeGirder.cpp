// What the girder break asks of a placed beam: where a neighbour carries it,
// the line across it there, its drawn polygons and fill-up ends, and the
// recording of the support in the floor's support list.
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <cmath>

namespace {

// The cut line only needs a direction; half of it lies on either side.
constexpr double kAcrossHalfLength = 500;

} // namespace

bool TCaDigitizerShape::GetSupportPoint(TObject* Neighbour, std::string_view Floor, GPointF& P, int& ArcIndex,
                                        bool& OnArc)
{
    ArcIndex = -1;
    OnArc = false;
    auto* other = dynamic_cast<TCaDigitizerShape*>(Neighbour);
    return other && FindJoinPoint(other, P, Floor, ArcIndex, OnArc);
}

bool TCaDigitizerShape::HasSupportAt(const GPointF& P, double Tolerance)
{
    return HitSupport(false, Tolerance, P.X, P.Y);
}

GLineSeg TCaDigitizerShape::GetPerpendicularAt(const GPointF& P)
{
    const TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 2)
        return {P, P};
    GLineSeg own;
    points->GetFirstLastSegment(own);
    const double dx = own.P1.X - own.P0.X;
    const double dy = own.P1.Y - own.P0.Y;
    const double length = std::hypot(dx, dy);
    if (length < 1e-9)
        return {P, P};
    const GPointF across{-dy / length * kAcrossHalfLength, dx / length * kAcrossHalfLength};
    return {{P.X - across.X, P.Y - across.Y}, {P.X + across.X, P.Y + across.Y}};
}

bool TCaDigitizerShape::GetFillUpEnds(GPointF& First, GPointF& Last)
{
    const TCaPointList* points = GetFillUpPointList();
    if (!points || points->GetCount() == 0)
        return false;
    First = {points->GetFirst()->GetX(), points->GetFirst()->GetY()};
    Last = {points->GetLast()->GetX(), points->GetLast()->GetY()};
    return true;
}

bool TCaDigitizerShape::GetFirstTwoPoints(GPointF& First, GPointF& Second)
{
    const TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 2)
        return false;
    First = {points->GetPoint(0)->GetX(), points->GetPoint(0)->GetY()};
    Second = {points->GetPoint(1)->GetX(), points->GetPoint(1)->GetY()};
    return true;
}

void TCaDigitizerShape::RecordSupport(TObject* Neighbour, std::string_view Floor, const GPointF& P, int ArcIndex,
                                      bool OnArc, double Left, double Right)
{
    if (ICaFloorMultiPolygonList* floors = GetFloorPolygons())
        floors->RecordFloorSupport(Floor, P.X, P.Y, GetLineWidth(), Neighbour, OnArc, ArcIndex, Left, Right);
}
