/*
 * Moves a hosted vertex after a host vertex has moved. HostVertexMoved takes the host vertex that
 * stayed as the pivot, and leaves cases without a clear pivot to the base class's UpdatePosition.
 */
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

KVLD_DEFINE_CLASS(TCaLineAreaParasiticPoint, TCaBaseParasiticPoint, kvld::NewModelObject<TCaLineAreaParasiticPoint>,
                  {})
KVLD_DEFINE_CLASS(TCaLineAreaParasiticPointMemenTo, TCaBaseParasiticPointMemenTo,
                  kvld::NewOnHeap<TCaLineAreaParasiticPointMemenTo>, {})

namespace {

constexpr double kOnEdgeTol = 0.001;

bool IsLintelKind(const std::string& Kind) { return Kind == "过梁" || Kind == "压顶"; }

} // namespace

TCaLineAreaParasiticPoint::TCaLineAreaParasiticPoint() : FTrackPoint(kvld::NewObject<TCaPoint>()) {}

TCaLineAreaParasiticPoint::~TCaLineAreaParasiticPoint()
{
    // The field is cleared before the delete, so nothing reached during it finds the dying point.
    TCaPoint* track = FTrackPoint;
    FTrackPoint = nullptr;
    delete track;
}

void TCaLineAreaParasiticPoint::SetTrackPoint(double X, double Y) { FTrackPoint->SetXY(X, Y); }

void TCaLineAreaParasiticPoint::HostVertexMoved(TCaPoint* HostVertex)
{
    auto* own = dynamic_cast<TCaDigitizerShape*>(GetShape());
    if (own && IsLintelKind(own->GetCompSubClass())) {
        UpdatePosition();
        return;
    }
    TCaDigitizerPoint* first = GetFirstPoint();
    TCaDigitizerPoint* second = GetSecondPoint();
    TCaDigitizerPoint* other = nullptr;
    if (HostVertex && HostVertex == second)
        other = first;
    else if (HostVertex && HostVertex == first)
        other = second;
    // No pivot exists when the moved vertex is null or neither end of the edge.
    if (!other) {
        UpdatePosition();
        return;
    }
    // Without a valid place only the first-vertex rule of UpdatePosition applies.
    if (!GetPOS()) {
        UpdatePosition();
        return;
    }
    const GPointF o = GPointF{other->GetX(), other->GetY()};
    const GPointF m = GPointF{HostVertex->GetX(), HostVertex->GetY()};
    // With the pivot at (0, 0), the point at (4, 0) and the moved vertex now at (0, 10), the point
    // turns to (0, 4) and the ratio is renewed. Had the vertex gone to (0, 3), the point would lie
    // beyond the edge and is put on the vertex.
    const double turn = GetVectorAngleAt(o, m, {GetX(), GetY()});
    RotateAndOffset(o.X, o.Y, -turn, 0, 0);
    if (IsPointOnSegmentPts(m, o, {GetX(), GetY()}, kOnEdgeTol))
        UpdateRatio();
    else {
        SetX(m.X);
        SetY(m.Y);
    }
}
