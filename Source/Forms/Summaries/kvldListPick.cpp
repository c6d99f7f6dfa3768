/*
 * Keeps a chosen list of texts copied by value from the offered list, so entries are matched by
 * text and not by position. Out-of-range indexes, such as the -1 of an empty selection, change
 * nothing.
 */
#include "Forms/Summaries/kvldListPick.h"

#include <algorithm>
#include <functional>

namespace kvld {

void TListPick::Add(int OfferedIndex)
{
    if (OfferedIndex < 0 || OfferedIndex >= static_cast<int>(Offered.size()))
        return;
    const std::string& entry = Offered[static_cast<std::size_t>(OfferedIndex)];
    // A second copy of a text is not added, even from another offered position.
    if (std::find(Chosen.begin(), Chosen.end(), entry) == Chosen.end())
        Chosen.push_back(entry);
}

void TListPick::Remove(std::vector<int> Indexes)
{
    // Highest index first: erasing 1 before 3 would shift the later entry onto index 2.
    std::sort(Indexes.begin(), Indexes.end(), std::greater<>());
    for (int index : Indexes)
        if (index >= 0 && index < static_cast<int>(Chosen.size()))
            Chosen.erase(Chosen.begin() + index);
}

int TListPick::MoveUp(int Index)
{
    if (Index <= 0 || Index >= static_cast<int>(Chosen.size()))
        return Index;
    std::swap(Chosen[static_cast<std::size_t>(Index)], Chosen[static_cast<std::size_t>(Index - 1)]);
    return Index - 1;
}

int TListPick::MoveDown(int Index)
{
    if (Index < 0 || Index + 1 >= static_cast<int>(Chosen.size()))
        return Index;
    std::swap(Chosen[static_cast<std::size_t>(Index)], Chosen[static_cast<std::size_t>(Index + 1)]);
    return Index + 1;
}

std::optional<std::string> TListPick::Refusal() const
{
    if (Chosen.empty())
        return EmptyText;
    // Only the first missing level, in the order of Required, is named.
    for (const std::string& level : Required)
        if (std::find(Chosen.begin(), Chosen.end(), level) == Chosen.end())
            return "必须选择<" + level + ">";
    return std::nullopt;
}

} // namespace kvld
