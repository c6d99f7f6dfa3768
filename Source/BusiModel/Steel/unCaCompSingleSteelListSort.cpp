// The order in which the slab steel calculation leaves a component's bars.
#include "BusiModel/Steel/unCaBoardCompDistributeSteel.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "Platform/Core/kvldStableSort.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kPlaceTolerance = 0.1;

// The position of a slab bar's midpoint across and along the run of the
// first slab bar of the list.
struct TRunAxes {
    GPointF FAlong{1, 0};
    GPointF FAcross{0, 1};

    std::pair<double, double> Place(const TCaBaseBoardCompSteel& Steel) const
    {
        const double x = (Steel.GetSX() + Steel.GetEX()) / 2;
        const double y = (Steel.GetSY() + Steel.GetEY()) / 2;
        return {x * FAcross.X + y * FAcross.Y, x * FAlong.X + y * FAlong.Y};
    }
};

TRunAxes AxesOf(const std::vector<TCaBaseCompSteel*>& Steels)
{
    TRunAxes axes;
    for (TCaBaseCompSteel* steel : Steels)
        if (auto* board = dynamic_cast<TCaBaseBoardCompSteel*>(steel)) {
            const double dx = board->GetEX() - board->GetSX();
            const double dy = board->GetEY() - board->GetSY();
            const double length = std::hypot(dx, dy);
            if (length > 0) {
                axes.FAlong = {dx / length, dy / length};
                axes.FAcross = {-dy / length, dx / length};
            }
            break;
        }
    return axes;
}

int CompareWithin(double A, double B) { return std::abs(A - B) <= kPlaceTolerance ? 0 : (A < B ? -1 : 1); }

} // namespace

void TCaCompSingleSteelList::SortSteels()
{
    std::vector<TCaBaseCompSteel*> steels;
    for (int i = 0; i < GetCount(); ++i)
        steels.push_back(EntryAt(i));
    const TRunAxes axes = AxesOf(steels);
    const auto compare = [&axes](TCaBaseCompSteel* A, TCaBaseCompSteel* B) {
        const bool userA = A->GetSteelOwner() == soUser;
        const bool userB = B->GetSteelOwner() == soUser;
        if (userA != userB)
            return userA ? 1 : -1;
        auto* boardA = dynamic_cast<TCaBaseBoardCompSteel*>(A);
        auto* boardB = dynamic_cast<TCaBaseBoardCompSteel*>(B);
        if (!boardA || !boardB)
            return 0;
        const bool spreadA = A->Is<TCaBoardCompDistributeSteel>();
        const bool spreadB = B->Is<TCaBoardCompDistributeSteel>();
        if (&A->ClassInfo() != &B->ClassInfo())
            return spreadA == spreadB ? 0 : (spreadA ? 1 : -1);
        const auto placeA = axes.Place(*boardA);
        const auto placeB = axes.Place(*boardB);
        int order = CompareWithin(placeA.first, placeB.first);
        if (order == 0)
            order = CompareWithin(placeA.second, placeB.second);
        return spreadA ? -order : order;
    };
    kvld::StableSortCompare(steels.begin(), steels.end(), compare);
    for (int i = 0; i < static_cast<int>(steels.size()); ++i) {
        const int at = IndexOf(steels[static_cast<std::size_t>(i)]);
        if (at != i)
            Move(at, i);
    }
}
