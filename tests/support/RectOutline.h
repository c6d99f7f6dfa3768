#pragma once
// A plan shape drawn as the rectangle between two corners: its vertices and
// the outer loop of a new polygon of its floor polygons.
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

namespace kvld::test {

inline void AddRectOutline(TCaDigitizerShape& Shape, double X1, double Y1, double X2, double Y2)
{
    const double xs[] = {X1, X2, X2, X1};
    const double ys[] = {Y1, Y1, Y2, Y2};
    auto& loop = Shape.GetMultiPolygonList()->AddNew().GetOuterLoop();
    for (int i = 0; i < 4; ++i) {
        Shape.AddPoint(nullptr, xs[i], ys[i]);
        loop.AddPoint(xs[i], ys[i]);
    }
}

} // namespace kvld::test
