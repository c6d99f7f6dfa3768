/*
 * Builds rectangular polygons and counts holes for tests of polygon lists, with AddRect filling
 * the outer loop through FillRect and FillLoop.
 */
#pragma once
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include <initializer_list>
#include <utility>

namespace kvld::test {

using TXY = std::pair<double, double>;

// Appends to whatever the loop holds; the first point is not repeated to close it.
inline void FillLoop(unCaMultiPolygon::TBoLoop& Loop, std::initializer_list<TXY> Points)
{
    for (const auto& [x, y] : Points)
        Loop.AddPoint(x, y);
}

// Counter-clockwise, starting at the lower left corner.
inline void FillRect(unCaMultiPolygon::TBoLoop& Loop, double X0, double Y0, double X1, double Y1)
{
    FillLoop(Loop, {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}});
}

// The reference stays tied to the list's polygon, so callers can add holes to it.
inline TCaMultiPolygon& AddRect(TCaMultiPolygonList& List, double X0, double Y0, double X1, double Y1)
{
    TCaMultiPolygon& polygon = List.AddNew();
    FillRect(polygon.GetOuterLoop(), X0, Y0, X1, Y1);
    return polygon;
}

inline int HoleCount(const TCaMultiPolygonList& List)
{
    int holes = 0;
    for (int i = 0; i < List.GetCount(); ++i)
        holes += List.GetPolygon(i)->GetInnerLoopCount();
    return holes;
}

} // namespace kvld::test
