#include "BusiModel/Commands/CadRecognition/kvldAxisAlignment.h"

#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <numbers>

namespace kvld::align {

namespace {

constexpr double kAngleTolerance = 1e-6;

struct TEnds {
    TCaPoint* First = nullptr;
    TCaPoint* Last = nullptr;
};

TEnds EndsOf(TCaShapeLineArea& Band)
{
    TCaPointList* points = Band.GetPointList();
    if (!points || points->GetCount() < 2)
        return {};
    return {points->GetPoint(0), points->GetPoint(points->GetCount() - 1)};
}

GLineSeg AxisLine(TCaBaseAxis& Axis) { return {Axis.GetBeginPoint()->GetGPointF(), Axis.GetEndPoint()->GetGPointF()}; }

bool Near(double A, double B) { return std::abs(A - B) <= kAngleTolerance; }

// A unit component: 0 near 0, then the other one is a whole turn's sign.
void SnapUnit(double& S, double& C)
{
    if (std::abs(S) <= 1e-8) {
        S = 0;
        C = C < 0 ? -1 : 1;
    } else if (std::abs(C) <= 1e-8) {
        C = 0;
        S = S < 0 ? -1 : 1;
    }
}

} // namespace

double FirstEdgeAxisDistance(TCaShapeLineArea& Band, TCaOrthoAxisNet& Net, int Kind, double Width)
{
    const TEnds ends = EndsOf(Band);
    if (!ends.First)
        return 1.7e308;
    const GPointF p0 = ends.First->GetGPointF();
    const GPointF p1 = ends.Last->GetGPointF();
    TArrayGPointF outline;
    Band.BuildOutline(Band.GetBaseLineType(), outline, p0.X, p0.Y, p1.X, p1.Y, Width, Width / 2);
    if (outline.size() < 2)
        return 1.7e308;
    return Net.GetNearestAxisDistance(static_cast<std::uint8_t>(Kind), outline[0].X, outline[0].Y, outline[1].X,
                                      outline[1].Y, Width);
}

bool StraightenToAxis(TCaShapeLineArea& Band, TCaOrthoAxisNet& Net, int Kind, double Width)
{
    const TEnds ends = EndsOf(Band);
    if (!ends.First || Kind == 0)
        return false;
    FirstEdgeAxisDistance(Band, Net, Kind, Width);
    TCaBeeLineAxis* axis = Net.GetLastNearestAxis();
    if (!axis)
        return false;
    const GLineSeg line = AxisLine(*axis);
    const double angle = std::atan2(line.P1.Y - line.P0.Y, line.P1.X - line.P0.X);
    const GPointF first = ends.First->GetGPointF();
    const GPointF last = ends.Last->GetGPointF();
    if (Near(angle, 0) || Near(std::abs(angle), std::numbers::pi)) {
        ends.First->SetXY(first.X, last.Y);
    } else if (Near(std::abs(angle), std::numbers::pi / 2)) {
        ends.First->SetXY(last.X, first.Y);
    } else {
        // Along the perpendicular to the axis through the first point, onto
        // the parallel to the axis through the last one.
        const double length = std::hypot(line.P1.X - line.P0.X, line.P1.Y - line.P0.Y);
        if (length == 0)
            return false;
        const GPointF u{(line.P1.X - line.P0.X) / length, (line.P1.Y - line.P0.Y) / length};
        const double along = (first.X - last.X) * u.X + (first.Y - last.Y) * u.Y;
        const GPointF target{last.X + along * u.X, last.Y + along * u.Y};
        if (std::abs(target.X - first.X) > kAngleTolerance || std::abs(target.Y - first.Y) > kAngleTolerance)
            ends.First->SetXY(target.X, target.Y);
    }
    return true;
}

void SnapEndsToCrossAxes(TCaShapeLineArea& Band, TCaOrthoAxisNet& Net, int Kind, double Reach)
{
    const TEnds ends = EndsOf(Band);
    if (!ends.First || Kind == 0)
        return;
    for (TCaPoint* end : {ends.First, ends.Last}) {
        const GPointF p = end->GetGPointF();
        // Kind names the band's own family; the search looks at the other one.
        if (Net.FindNearestAxisToPoint(p, Kind) >= Reach)
            continue;
        if (TCaBeeLineAxis* axis = Net.GetLastNearestAxis()) {
            const GPointF foot = GetPerpendicularFoot(p, AxisLine(*axis));
            end->SetXY(foot.X, foot.Y);
        }
    }
}

GPointF WholeDistanceShift(double Distance, double Width, const GPointF& From, const GPointF& To)
{
    if (!(Distance > 0 && Distance < Width))
        return {0, 0};
    const double f = static_cast<double>(kvld::Round(Distance)) - Distance;
    const double direction = std::atan2(To.Y - From.Y, To.X - From.X);
    double s = std::sin(direction);
    double c = std::cos(direction);
    SnapUnit(s, c);
    return {f * s, -f * c};
}

GPointF WholeAxisDistanceShift(TCaShapeLineArea& Band, TCaOrthoAxisNet& Net, int Kind, double Width)
{
    const TEnds ends = EndsOf(Band);
    if (!ends.First || Kind == 0)
        return {0, 0};
    return WholeDistanceShift(FirstEdgeAxisDistance(Band, Net, Kind, Width), Width, ends.First->GetGPointF(),
                              ends.Last->GetGPointF());
}

} // namespace kvld::align
