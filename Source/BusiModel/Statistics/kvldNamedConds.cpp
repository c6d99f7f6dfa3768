/*
 * Puts two condition lists in name order by swapping entries in place, then compares them position
 * by position with the entries' own Equals.
 */
#include "BusiModel/Statistics/kvldNamedConds.h"

#include <string>

namespace kvld {

void SortByItemName(TCaDefaultBaseItemList& List)
{
    const auto nameAt = [&List](int Index) {
        auto* item = dynamic_cast<TCaBaseItem*>(List.GetItem(Index));
        // An entry that is no base item counts as an empty name and sorts first.
        return item ? item->GetName() : std::string();
    };
    for (int i = 0; i < List.GetCount(); ++i)
        for (int j = List.GetCount() - 1; j > i; --j)
            if (nameAt(j) < nameAt(i)) {
                List.Move(j, i);     // j's entry to i, i's entry to i + 1
                List.Move(i + 1, j); // i's entry to j
            }
}

bool SameByName(TCaDefaultBaseItemList& List, TCaDefaultBaseItemList& Other)
{
    // Unequal counts answer before any sorting, so both lists then keep their order.
    if (Other.GetCount() != List.GetCount())
        return false;
    SortByItemName(List);
    SortByItemName(Other);
    for (int i = 0; i < List.GetCount(); ++i) {
        auto* mine = dynamic_cast<TCaBaseItem*>(List.GetItem(i));
        if (!mine || !mine->Equals(Other.GetItem(i)))
            return false;
    }
    return true;
}

} // namespace kvld
