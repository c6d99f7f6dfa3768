/*
 * Places straight and radial axes from their spacing and the angles of the net, and answers
 * whether a point or segment lies on them. Layout sets the two ends first and then the four number
 * points, which are derived from them or from FDrawNoPoint, so PlaceNumberPoints comes last. For a
 * straight axis the spacing is a length along a side of the net; for a radial one it is an angle
 * about the insertion point.
 */
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"

#include "BusiModel/AxisNet/unCaAxisNetListIntf.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"

KVLD_DEFINE_CLASS(TCaBeeLineAxis, TCaBaseAxis, kvld::NewModelObject<TCaBeeLineAxis>, {})
KVLD_DEFINE_CLASS(TCaRadialLineAxis, TCaBeeLineAxis, kvld::NewModelObject<TCaRadialLineAxis>, {})

namespace {

GPointF Along(const GPointF& P, double Length, const GPointF& Direction)
{
    return {P.X + Length * Direction.X, P.Y + Length * Direction.Y};
}

void Put(TCaAxisPoint& Point, const GPointF& P) { Point.SetXY(P.X, P.Y); }

} // namespace

void TCaBeeLineAxis::Assign(TObject* Source)
{
    TCaBaseAxis::Assign(Source);
    if (auto* source = dynamic_cast<TCaBeeLineAxis*>(Source)) {
        FBeginPoint.Assign(&source->FBeginPoint);
        FEndPoint.Assign(&source->FEndPoint);
    }
}

bool TCaBeeLineAxis::IsPointOnAxis(double X, double Y)
{
    return IsPointOnSegment({FBeginPoint.GetGPointF(), FEndPoint.GetGPointF()}, {X, Y}, 1e-6, 1e-6);
}

void TCaBeeLineAxis::LayoutAt(TCaAxisPoint& InsertPoint, const TCaAxisNetRect&, double AxisAngle, double RotateAngle,
                              double LengthUpDown, double LengthLeftRight)
{
    const GPointF p = InsertPoint.GetGPointF();
    const double s = GetPosition();
    const double rho = RotateAngle;
    const double alpha = AxisAngle;
    GPointF d;
    GPointF f;
    // The begin point is on the side that carries the number, the end point on the opposite one.
    // With no rotation, an axis angle of 90, spacing 3000 and LengthUpDown 6000, a down axis
    // begins 3000 along the base direction and runs 6000 along the other; an up axis at the same
    // spacing is that line with its ends swapped.
    switch (GetAxisType()) {
    case atDown:
        d = Along(p, s, AxisDirection(rho));
        f = Along(d, LengthUpDown, AxisDirection(rho + alpha));
        break;
    case atLeft:
        d = Along(p, s, AxisDirection(rho + alpha));
        f = Along(d, LengthLeftRight, AxisDirection(rho));
        break;
    case atUp: {
        const GPointF b = Along(p, s, AxisDirection(rho));
        d = Along(b, LengthUpDown, AxisDirection(rho + alpha));
        f = b;
        break;
    }
    case atRight: {
        const GPointF b = Along(p, s, AxisDirection(rho + alpha));
        d = Along(b, LengthLeftRight, AxisDirection(rho));
        f = b;
        break;
    }
    }
    // Set even when the begin point was moved by hand, so the number stays at the computed place.
    Put(FDrawNoPoint, d);
    if (!FBeginPoint.GetChanged())
        Put(FBeginPoint, d);
    if (!FEndPoint.GetChanged())
        Put(FEndPoint, f);
    PlaceNumberPoints(AxisAngle, RotateAngle);
}

void TCaBeeLineAxis::PlaceNumberPoints(double AxisAngle, double RotateAngle)
{
    const double m = GetAxisMarkDistance();
    const TCaAxisType side = GetAxisType();
    const bool crossing = side == atDown || side == atUp;
    const double theta = crossing ? RotateAngle + AxisAngle + FAxisAngle : RotateAngle;
    GPointF w = AxisDirection(theta);
    // Down and left axes run from their number into the net, so the direction is turned round to
    // point outwards.
    if (side == atDown || side == atLeft)
        w = {-w.X, -w.Y};
    const GPointF p0 = FDrawNoPoint.GetGPointF();
    // With a mark distance of 100 the points stand 0, 200, 300 and 350 from the start.
    Put(*FNoPoints.GetPoint(0), p0);
    Put(*FNoPoints.GetPoint(1), Along(p0, 2 * m, w));
    Put(*FNoPoints.GetPoint(2), Along(p0, 3 * m, w));
    Put(*FNoPoints.GetPoint(3), Along(p0, 3.5 * m, w));
}

bool TCaBeeLineAxis::HitTest(double X, double Y, double Zoom)
{
    const GPointF ends[2] = {FBeginPoint.GetGPointF(), FEndPoint.GetGPointF()};
    GPointF nearest;
    return GetPointPolylineDistance(ends, 2, {X, Y}, nearest) <= FBeginPoint.GetHorizontalScale() * 12 / Zoom;
}

// IDPath is written only on a hit; otherwise the caller's text is left as it was.
bool TCaBeeLineAxis::IsSegmentOnAxis(const GLineSeg& Segment, std::string& IDPath)
{
    if (!IsSegmentOnSegment(Segment, {FBeginPoint.GetGPointF(), FEndPoint.GetGPointF()}, 1e-6, 1e-6))
        return false;
    IDPath = GetIDPath();
    return true;
}

void TCaRadialLineAxis::LayoutAt(TCaAxisPoint& InsertPoint, const TCaAxisNetRect&, double AxisAngle,
                                 double RotateAngle, double, double)
{
    auto* net = kvld::FindOwnerIntf<ICaArcAxisNetIntf>(GetOwner());
    if (!net)
        return;
    const double phi = GetPosition() + RotateAngle;
    const GPointF centre = InsertPoint.GetGPointF();
    // Both ends are replaced on every layout, with no check for ends changed by hand as the
    // straight axis has.
    Put(FBeginPoint, centre);
    Put(FEndPoint, Along(centre, net->GetTotalRadius(), AxisDirection(phi)));
    PlaceNumberPoints(AxisAngle, RotateAngle);
}

void TCaRadialLineAxis::PlaceNumberPoints(double, double)
{
    const double m = GetAxisMarkDistance();
    const GPointF b = FBeginPoint.GetGPointF();
    const GPointF e = FEndPoint.GetGPointF();
    const double length = GetPointDistance(b, e);
    // A radius of 0 makes both ends coincide; the zero direction avoids a division by zero and
    // puts the last three points on the centre.
    const GPointF w = length > 0 ? GPointF{(e.X - b.X) / length, (e.Y - b.Y) / length} : GPointF{0, 0};
    Put(*FNoPoints.GetPoint(0), e);
    Put(*FNoPoints.GetPoint(1), Along(b, 2 * m, w));
    Put(*FNoPoints.GetPoint(2), Along(b, 3 * m, w));
    Put(*FNoPoints.GetPoint(3), Along(b, 3.5 * m, w));
}
