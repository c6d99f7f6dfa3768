/*
 * Edits an ordered list of chosen columns picked from an available list that the edits leave
 * alone. Indexes outside the lists change nothing, and Accept raises an exception while no column
 * is chosen.
 */
#include "Forms/Summaries/kvldCompSumSmartLayoutSet.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <functional>

namespace kvld {

void TSmartLayoutChoice::Fill(const std::vector<std::string>& Available, const std::vector<std::string>& Chosen)
{
    FAvailable = Available;
    FChosen = Chosen;
}

void TSmartLayoutChoice::Add(int Index)
{
    if (Index < 0 || Index >= static_cast<int>(FAvailable.size()))
        return;
    const std::string& column = FAvailable[static_cast<std::size_t>(Index)];
    if (std::none_of(FChosen.begin(), FChosen.end(), [&](const std::string& C) { return SameText(C, column); }))
        FChosen.push_back(column);
}

void TSmartLayoutChoice::Remove(std::vector<int> Indexes)
{
    // Highest index first, so an erase never shifts a position still to be removed: 0 and 2 from
    // A, B, C, D leaves B, D.
    std::sort(Indexes.begin(), Indexes.end(), std::greater<>());
    // A repeated index would otherwise also erase the column that moved into the gap.
    Indexes.erase(std::unique(Indexes.begin(), Indexes.end()), Indexes.end());
    for (int index : Indexes)
        if (index >= 0 && index < static_cast<int>(FChosen.size()))
            FChosen.erase(FChosen.begin() + index);
}

int TSmartLayoutChoice::Move(int Index, int Direction)
{
    const int to = Index + Direction;
    // Both ends must lie in the list: with three columns, Move(2, 1) aims at 3 and answers 2
    // unchanged.
    if (Index < 0 || Index >= static_cast<int>(FChosen.size()) || to < 0 || to >= static_cast<int>(FChosen.size()))
        return Index;
    std::swap(FChosen[static_cast<std::size_t>(Index)], FChosen[static_cast<std::size_t>(to)]);
    return to;
}

void TSmartLayoutChoice::Accept() const
{
    if (FChosen.empty())
        throw Exception("展示列选项不能为空");
}

} // namespace kvld
