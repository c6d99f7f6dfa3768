/*
 * Sorts the side bar records by fraction or by line, with stable sorts that leave equal records in
 * their earlier order.
 */
#include "BusiModel/SteelShapes/unCaSideSteelGen.h"

#include "Platform/Core/kvldStableSort.h"

#include <cmath>

// The records are held by pointer, so this reference stays valid while the list grows.
TCaSideSteelGen& TCaSideSteelGenList::Add() { return *FItems.emplace_back(std::make_unique<TCaSideSteelGen>()); }

bool TCaSideSteelGenList::SortByFraction()
{
    // Share 2.75 gives 0.75 and so comes before 3.4, which gives 0.4.
    const auto fraction = [](const TCaSideSteelGen& Gen) { return Gen.Share - std::floor(Gen.Share); };
    if (FItems.size() > 1)
        kvld::StableSort(FItems.begin(), FItems.end(),
                         [&](const auto& A, const auto& B) { return fraction(*A) > fraction(*B); });
    return true;
}

bool TCaSideSteelGenList::SortByLineSIX()
{
    if (FItems.size() > 1)
        kvld::StableSort(FItems.begin(), FItems.end(),
                         [](const auto& A, const auto& B) { return A->LineSIX < B->LineSIX; });
    return true;
}
