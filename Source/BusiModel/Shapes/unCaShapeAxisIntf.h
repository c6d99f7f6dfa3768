#pragma once
// What a plan shape asks of a line-area or area graphic about its axis: the
// line through its two axis points, or the axis point of an area. Graphics
// without an axis do not offer it.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

class ICaShapeAxisPoints {
public:
    // False when the graphic has no two axis points.
    virtual bool GetAxisLine(GPointF& A, GPointF& B) = 0;
    // False when the graphic has no axis point.
    virtual bool GetAxisPoint(GPointF& P) = 0;

protected:
    ~ICaShapeAxisPoints() = default;
};
