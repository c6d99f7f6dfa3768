/*
 * Keeps hand-entered components in order and reports each change to the project. The changing
 * methods run the base list's operation first and then mark the project modified. Add alone also
 * sorts; Insert and Move leave an entry where the caller put it.
 */
#include "BusiModel/Components/unCaManualInputCompList.h"

#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaSortPriorityIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <vector>

KVLD_DEFINE_CLASS(TCaManualInputCompList, TCaComponentList, kvld::NewModelObject<TCaManualInputCompList>, {})

std::string TCaManualInputCompList::MakeUniqueName(std::string_view Name) const
{
    // Taken is tested ignoring case all the way, so that "KZ1" never stands
    // beside "kz1".
    std::string name(Name);
    // With "KZ1" and "kz2" taken, "KZ1" becomes "KZ2" and then "KZ3". If the number cannot be
    // increased, the loop ends and the name returned is still a taken one.
    while (FindComponentByName(name)) {
        std::string next = IncrementTrailingNumber(name);
        if (next == name)
            break; // a number that cannot go up
        name = std::move(next);
    }
    return name;
}

int TCaManualInputCompList::Add(TObject* Item)
{
    // The index is taken before sorting, so the entry may stand elsewhere once Add returns.
    const int index = TCaComponentList::Add(Item);
    SortEntries();
    MarkModified();
    return index;
}

void TCaManualInputCompList::Insert(int Index, TObject* Item)
{
    TCaComponentList::Insert(Index, Item);
    MarkModified();
}

void TCaManualInputCompList::Delete(int Index)
{
    TCaComponentList::Delete(Index);
    MarkModified();
}

int TCaManualInputCompList::Remove(TObject* Item)
{
    const int index = TCaComponentList::Remove(Item);
    MarkModified();
    return index;
}

TObject* TCaManualInputCompList::Extract(TObject* Item)
{
    TObject* extracted = TCaComponentList::Extract(Item);
    MarkModified();
    return extracted;
}

void TCaManualInputCompList::Move(int CurIndex, int NewIndex)
{
    TCaComponentList::Move(CurIndex, NewIndex);
    MarkModified();
}

void TCaManualInputCompList::Clear()
{
    TCaComponentList::Clear();
    MarkModified();
}

int TCaManualInputCompList::RefreshSteel()
{
    // Without an installed calculation nothing happens, and the answer is still 0.
    if (const auto& calculation = kvld::ComponentsState().FPendingAtlasSteel)
        calculation(*this);
    return 0;
}

void TCaManualInputCompList::SortEntries()
{
    if (TCaUndoRedoManager::GetInstance().InUndoRedo() || GetCount() < 2)
        return;
    struct TKey {
        int FPriority;
        std::string FName;
        TObject* FItem;
    };
    // The wanted order is worked out on a copy, because moving entries while comparing them would
    // shift the indices.
    std::vector<TKey> keys;
    for (int i = 0; i < GetCount(); ++i) {
        TObject* item = GetItem(i);
        const auto* sortable = dynamic_cast<const ICaSortPriority*>(item);
        const auto* component = dynamic_cast<const TCaBaseComponent*>(item);
        keys.push_back({sortable ? sortable->GetSortPriority() : 0, component ? component->GetName() : std::string(),
                        item});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const TKey& A, const TKey& B) {
        if (A.FPriority != B.FPriority)
            return A.FPriority < B.FPriority;
        return kvld::CompareText(A.FName, B.FName) < 0;
    });
    // Places before i are already final, so an entry is only ever moved forward. B, C, A wanted
    // from A, B, C: B goes to 0, giving B, A, C, then C goes to 1. The base Move is called so that
    // sorting alone does not mark the project modified.
    for (int i = 0; i < static_cast<int>(keys.size()); ++i)
        if (const int at = IndexOf(keys[static_cast<std::size_t>(i)].FItem); at != i)
            TCaComponentList::Move(at, i);
}
