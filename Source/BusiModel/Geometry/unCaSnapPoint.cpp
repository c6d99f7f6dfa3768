/*
 * Collects snap candidates in view data keyed by the list's address, so the list object itself
 * holds no points. The first AddSnapPoint creates the store, and AddIntersections fills it from
 * two line lists. A list without a store reads as empty.
 */
#include "BusiModel/Geometry/unCaSnapPoint.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaSnapLine.h"
#include "BusiModel/Foundation/kvldViewData.h"
#include "Platform/Core/kvldErrors.h"

#include <memory>
#include <vector>

KVLD_DEFINE_CLASS(TCaSnapPoint, TObject, kvld::NewOnHeap<TCaSnapPoint>, {})
KVLD_DEFINE_CLASS(TCaSnapPointList, TObject, kvld::NewOnHeap<TCaSnapPointList>, {})

namespace {

// A list's points, kept as view data outside the pages.
struct TPoints final : kvld::TViewData {
    std::vector<std::unique_ptr<TCaSnapPoint>> FPoints;
};

TPoints* PointsOf(const TCaSnapPointList* List) noexcept
{
    // The cast holds because AddSnapPoint stores nothing but TPoints under a list's address.
    return static_cast<TPoints*>(kvld::detail::FindViewData(List));
}

} // namespace

// A new list may be built at an address that still has an entry; erasing it first keeps the list
// from starting with another list's points.
TCaSnapPointList::TCaSnapPointList() noexcept { kvld::detail::EraseViewData(this); }

TCaSnapPointList::~TCaSnapPointList() { kvld::detail::EraseViewData(this); }

void TCaSnapPointList::AddSnapPoint(std::string_view Text, double X, double Y)
{
    TPoints* points = PointsOf(this);
    // Looked up on each call, since the store may have been dropped since the last one.
    if (!points)
        points = &static_cast<TPoints&>(kvld::detail::StoreViewData(this, std::make_unique<TPoints>()));
    points->FPoints.push_back(std::make_unique<TCaSnapPoint>(Text, X, Y));
}

void TCaSnapPointList::Clear() { kvld::detail::EraseViewData(this); }

int TCaSnapPointList::Count() const
{
    const TPoints* points = PointsOf(this);
    return points ? static_cast<int>(points->FPoints.size()) : 0;
}

TCaSnapPoint* TCaSnapPointList::GetPoint(int Index) const
{
    const TPoints* points = PointsOf(this);
    if (!points || Index < 0 || Index >= static_cast<int>(points->FPoints.size()))
        throw kvld::EListError(kvld::FormatInt("List index out of bounds (%d)", Index));
    return points->FPoints[static_cast<std::size_t>(Index)].get();
}

void TCaSnapPointList::AddIntersections(const TCaSnapLinesList* Lines1, const TCaSnapLinesList* Lines2,
                                        std::string_view Text)
{
    if (!Lines1 || !Lines2)
        return;
    // Tests every pair: 3 lines against 2 give 6 tests and at most 6 points. Two pairs that cross
    // at one place leave two points there.
    for (int i = 0; i < Lines1->Count(); ++i) {
        const TCaSnapLine* l1 = Lines1->GetLine(i);
        const GLineSeg s1{l1->P0, l1->P1};
        for (int j = 0; j < Lines2->Count(); ++j) {
            const TCaSnapLine* l2 = Lines2->GetLine(j);
            GPointF out;
            if (GetSegmentsCrossPoint(s1, {l2->P0, l2->P1}, out, 0, 0))
                AddSnapPoint(Text, out.X, out.Y);
        }
    }
}
