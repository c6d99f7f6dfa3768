#pragma once
// Polygons of linear components for the geometry and plan-shape tests.
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include <cmath>

namespace kvld::test {

// A wall outline along its centre line: side 1 on the left of the direction,
// side 2 on the right, both running with the centre line; the outer loop is
// side 1 start, side 1 end, side 2 end, side 2 start.
inline void MakeWall(TCaMultiPolygon& Wall, double X0, double Y0, double X1, double Y1, double Width)
{
    const double length = std::hypot(X1 - X0, Y1 - Y0);
    const double nx = -(Y1 - Y0) / length * Width / 2;
    const double ny = (X1 - X0) / length * Width / 2;
    Wall.GetMidLoop().AddPoint(X0, Y0);
    Wall.GetMidLoop().AddPoint(X1, Y1);
    Wall.GetSideLoop1().AddPoint(X0 + nx, Y0 + ny);
    Wall.GetSideLoop1().AddPoint(X1 + nx, Y1 + ny);
    Wall.GetSideLoop2().AddPoint(X0 - nx, Y0 - ny);
    Wall.GetSideLoop2().AddPoint(X1 - nx, Y1 - ny);
    auto& outer = Wall.GetOuterLoop();
    outer.AddPoint(X0 + nx, Y0 + ny);
    outer.AddPoint(X1 + nx, Y1 + ny);
    outer.AddPoint(X1 - nx, Y1 - ny);
    outer.AddPoint(X0 - nx, Y0 - ny);
}

} // namespace kvld::test
