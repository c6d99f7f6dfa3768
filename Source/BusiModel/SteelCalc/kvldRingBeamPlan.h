#pragma once
// Small plan-geometry steps of the ring-beam calculators: points, distances
// and the axes of plan shapes.
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <cmath>

namespace kvld {

inline GPointF PlanXY(const TCaPoint& Point) { return {Point.GetX(), Point.GetY()}; }

inline void SetPlanXY(TCaPoint& Point, const GPointF& XY)
{
    Point.SetX(XY.X);
    Point.SetY(XY.Y);
}

// The hit scale of a component of that line width: 1 / width, 1 for 0.
inline double HitScaleOf(double LineWidth) { return std::abs(LineWidth) < 1e-4 ? 1 : 1 / LineWidth; }

inline double PlanDistance(const GPointF& A, const GPointF& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

// The axis of a shape from the first to the last fill-up point.
inline bool FillUpAxis(TCaDigitizerShape* Shape, GLineSeg& Axis) { return Shape->GetFillUpEnds(Axis.P0, Axis.P1); }

// The line from the first to the last of a shape's own points.
inline bool OwnAxis(TCaDigitizerShape* Shape, GLineSeg& Axis)
{
    const TCaPointList* points = Shape->GetPointList();
    if (!points || points->GetCount() < 2)
        return false;
    points->GetFirstLastSegment(Axis);
    return true;
}

inline GLineEquation LineOf(const GLineSeg& Segment)
{
    return GetLineEquationXY(Segment.P0.X, Segment.P0.Y, Segment.P1.X, Segment.P1.Y);
}

} // namespace kvld
