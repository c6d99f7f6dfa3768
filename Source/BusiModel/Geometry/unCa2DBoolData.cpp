/*
 * Holds the polygons of a boolean result as outer loops with holes, and answers their areas and
 * whether two results match within a tolerance. Polygons and lists keep a used count apart from
 * the size of their vectors, so a cleared slot and its storage serve the next result. Every walk
 * over holes or polygons must therefore stop at that count, as stale entries may lie beyond it.
 */
#include "BusiModel/Geometry/unCa2DBoolData.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/kvldLoopMatch.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaGeometerRules.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <cmath>

namespace unCa2DBoolData {

int TBoLoop::AddPoint(double X, double Y)
{
    FPoints.push_back({X, Y});
    return Count() - 1;
}

double TBoLoop::GetArea() const
{
    // Without its sign, a hole's area can be subtracted whichever way its points run.
    return std::fabs(GetPolygonArea(FPoints.data(), Count()));
}

bool TBoLoop::IsSameLoop(const TBoLoop* Other, double Tol) const
{
    if (!Other)
        return false;
    return kvld::IsSameCyclicLoop(Count(), Other->Count(), Tol, [&](int I, int J, double E) {
        const TPoint2D& a = (*this)[I];
        const TPoint2D& b = (*Other)[J];
        return kvld::geo::SameWithin(a.X, b.X, E) && kvld::geo::SameWithin(a.Y, b.Y, E);
    });
}

TBoLoop& TMultiPolygon::AddHole()
{
    if (FHoleCount == static_cast<int>(FHoles.size()))
        FHoles.emplace_back();
    TBoLoop& hole = FHoles[static_cast<std::size_t>(FHoleCount++)];
    // A reused slot still holds the points of an earlier hole.
    hole.Clear();
    return hole;
}

void TMultiPolygon::Clear()
{
    FOuter.Clear();
    FHoleCount = 0;
}

double TMultiPolygon::GetArea() const
{
    // A 10 by 10 outer loop with a 2 by 3 hole gives 100 - 6 = 94.
    double area = FOuter.GetArea();
    for (int i = 0; i < FHoleCount; ++i)
        area -= Hole(i).GetArea();
    return area;
}

bool TMultiPolygon::IsSame(const TMultiPolygon* Other, double Tol) const
{
    if (!Other || FOuter.Count() != Other->FOuter.Count() || GetHoleCount() != Other->GetHoleCount())
        return false;
    if (!FOuter.IsSameLoop(&Other->FOuter, Tol))
        return false;
    // Holes may come in another order, so each is tried against the other's used holes; with no
    // holes on either side the answer is true.
    const auto theirs = Other->FHoles.begin();
    return std::all_of(FHoles.begin(), FHoles.begin() + FHoleCount, [&](const TBoLoop& Hole) {
        return std::any_of(theirs, theirs + Other->FHoleCount,
                           [&](const TBoLoop& Their) { return Hole.IsSameLoop(&Their, Tol); });
    });
}

TMultiPolygon& TMultiPolygonList::Add()
{
    if (FCount == static_cast<int>(FItems.size()))
        FItems.emplace_back();
    TMultiPolygon& polygon = FItems[static_cast<std::size_t>(FCount++)];
    polygon.Clear();
    return polygon;
}

const TMultiPolygon* TMultiPolygonList::GetItem(int Index) const
{
    if (Index < 0)
        throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
    // Compared with the used count, not the stored size: with two polygons used and five stored,
    // index 2 answers nullptr instead of a stale polygon.
    return Index < Count() ? &FItems[static_cast<std::size_t>(Index)] : nullptr;
}

double TMultiPolygonList::GetArea() const
{
    double area = 0;
    for (int i = 0; i < FCount; ++i)
        area += FItems[static_cast<std::size_t>(i)].GetArea();
    // Rounded once, after summing, so that rounding errors of single polygons do not add up.
    return RoundToDigit(area, -6);
}

bool TMultiPolygonList::IsSameList(const TMultiPolygonList* Other, double Tol) const
{
    if (!Other || Count() != Other->Count())
        return false;
    const auto theirs = Other->FItems.begin();
    return std::all_of(FItems.begin(), FItems.begin() + FCount, [&](const TMultiPolygon& Polygon) {
        return std::any_of(theirs, theirs + Other->FCount,
                           [&](const TMultiPolygon& Their) { return Polygon.IsSame(&Their, Tol); });
    });
}

} // namespace unCa2DBoolData
