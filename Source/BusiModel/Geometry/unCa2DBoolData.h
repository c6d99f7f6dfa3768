#pragma once
// Intermediate results of the 2D boolean operations: the polygons the clipping
// library hands back, before they become multi-polygons. Plain values: nothing
// refers to a single point, so loops keep their points inline. A cleared list or
// polygon keeps its storage for the next result of the same shared adapter.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

namespace unCa2DBoolData {

using TPoint2D = GPointF;

// One closed contour; the last point joins the first.
class TBoLoop {
public:
    int AddPoint(double X, double Y);
    void Clear() { FPoints.clear(); }
    void Reserve(int Count) { FPoints.reserve(static_cast<std::size_t>(Count)); }
    int Count() const { return static_cast<int>(FPoints.size()); }
    const TPoint2D& operator[](int Index) const { return FPoints[static_cast<std::size_t>(Index)]; }
    const TArrayGPointF& Points() const { return FPoints; }
    // Unsigned.
    double GetArea() const;
    // Same points in the same cyclic order, X and Y each within Tol; a reversed
    // loop is not the same.
    bool IsSameLoop(const TBoLoop* Other, double Tol) const;

private:
    TArrayGPointF FPoints;
};

// An outer contour with its holes.
class TMultiPolygon {
public:
    TBoLoop& Outer() { return FOuter; }
    const TBoLoop& Outer() const { return FOuter; }
    // A new empty hole; references to earlier ones do not survive the next AddHole.
    TBoLoop& AddHole();
    const TBoLoop& Hole(int Index) const { return FHoles[static_cast<std::size_t>(Index)]; }
    int GetHoleCount() const { return FHoleCount; }
    void Clear();
    // Outer area minus every hole's area.
    double GetArea() const;
    // Equal outer point counts and hole counts, the same outer contour, and every
    // hole the same as some hole of the other.
    bool IsSame(const TMultiPolygon* Other, double Tol) const;

private:
    TBoLoop FOuter;
    // The first FHoleCount are the holes; the rest are kept for reuse.
    std::vector<TBoLoop> FHoles;
    int FHoleCount = 0;
};

class TMultiPolygonList {
public:
    // The new empty polygon; references to earlier ones do not survive the next Add.
    TMultiPolygon& Add();
    void Clear() { FCount = 0; }
    int Count() const { return FCount; }
    // nullptr at or beyond the count; a negative index is a list index error.
    const TMultiPolygon* GetItem(int Index) const;
    // The sum of the polygons' areas rounded to 6 decimals.
    double GetArea() const;
    // Equal counts and every polygon the same as some polygon of the other; two
    // empty lists are the same.
    bool IsSameList(const TMultiPolygonList* Other, double Tol) const;

private:
    // The first FCount are the polygons; the rest are kept for reuse.
    std::vector<TMultiPolygon> FItems;
    int FCount = 0;
};

} // namespace unCa2DBoolData
