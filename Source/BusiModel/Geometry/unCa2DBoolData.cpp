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
    return std::fabs(GetPolygonArea(FPoints.data(), Count()));
}

bool TBoLoop::IsSameLoop(const TBoLoop* Other, double Tol) const
{
    if (!Other)
        return false;
    return kvld::IsSameCyclicLoop(Count(), Other->Count(), Tol, [&](int i, int j, double E) {
        const TPoint2D& a = (*this)[i];
        const TPoint2D& b = (*Other)[j];
        return kvld::geo::SameWithin(a.X, b.X, E) && kvld::geo::SameWithin(a.Y, b.Y, E);
    });
}

TBoLoop& TMultiPolygon::AddHole()
{
    return FHoles.emplace_back();
}

void TMultiPolygon::Clear()
{
    FOuter.Clear();
    FHoles.clear();
}

double TMultiPolygon::GetArea() const
{
    double area = FOuter.GetArea();
    for (const TBoLoop& hole : FHoles)
        area -= hole.GetArea();
    return area;
}

bool TMultiPolygon::IsSame(const TMultiPolygon* Other, double Tol) const
{
    if (!Other || FOuter.Count() != Other->FOuter.Count() || GetHoleCount() != Other->GetHoleCount())
        return false;
    if (!FOuter.IsSameLoop(&Other->FOuter, Tol))
        return false;
    return std::all_of(FHoles.begin(), FHoles.end(), [&](const TBoLoop& hole) {
        return std::any_of(Other->FHoles.begin(), Other->FHoles.end(),
                           [&](const TBoLoop& theirs) { return hole.IsSameLoop(&theirs, Tol); });
    });
}

TMultiPolygon& TMultiPolygonList::Add()
{
    return FItems.emplace_back();
}

const TMultiPolygon* TMultiPolygonList::GetItem(int Index) const
{
    if (Index < 0)
        throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
    return Index < Count() ? &FItems[static_cast<std::size_t>(Index)] : nullptr;
}

double TMultiPolygonList::GetArea() const
{
    double area = 0;
    for (const TMultiPolygon& polygon : FItems)
        area += polygon.GetArea();
    return RoundToDigit(area, -6);
}

bool TMultiPolygonList::IsSameList(const TMultiPolygonList* Other, double Tol) const
{
    if (!Other || Count() != Other->Count())
        return false;
    return std::all_of(FItems.begin(), FItems.end(), [&](const TMultiPolygon& polygon) {
        return std::any_of(Other->FItems.begin(), Other->FItems.end(),
                           [&](const TMultiPolygon& theirs) { return polygon.IsSame(&theirs, Tol); });
    });
}

} // namespace unCa2DBoolData
