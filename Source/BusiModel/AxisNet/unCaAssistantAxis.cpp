#include "BusiModel/AxisNet/unCaAssistantAxis.h"

#include "BusiModel/AxisNet/unCaAxisType.h"

KVLD_DEFINE_CLASS(TCaAssistantAxis, TCaBeeLineAxis, kvld::NewModelObject<TCaAssistantAxis>, {})

void TCaAssistantAxis::PlaceNumberPoints(double AxisAngle, double RotateAngle)
{
    const GPointF begin = FBeginPoint.GetGPointF();
    FDrawNoPoint.SetXY(begin.X, begin.Y);
    GPointF w;
    switch (GetAxisType()) {
    case atDown: w = AxisDirection(RotateAngle + AxisAngle + FAxisAngle); w = {-w.X, -w.Y}; break;
    case atLeft: w = AxisDirection(RotateAngle); w = {-w.X, -w.Y}; break;
    case atUp: w = AxisDirection(RotateAngle + AxisAngle + FAxisAngle); break;
    case atRight: w = AxisDirection(RotateAngle); break;
    default: return;
    }
    const double r = GetAxisMarkDistance();
    FNoPoints.GetPoint(0)->SetXY(begin.X, begin.Y);
    const double distances[] = {2 * r, 3 * r, 3.5 * r};
    for (int i = 0; i < 3; ++i)
        FNoPoints.GetPoint(i + 1)->SetXY(begin.X + distances[i] * w.X, begin.Y + distances[i] * w.Y);
}
