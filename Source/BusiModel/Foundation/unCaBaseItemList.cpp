#include "BusiModel/Foundation/unCaBaseItemList.h"

#include "BusiModel/Foundation/kvldListEntryCheck.h"
#include "Library/BaseItem/kvldPropSort.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldQuickSort.h"

KVLD_DEFINE_CLASS(TCaBaseItemList, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseItemList>, {})
KVLD_DEFINE_CLASS(TCaDefaultBaseItemList, TCaPersistentBaseItem, kvld::NewModelObject<TCaDefaultBaseItemList>, {})

namespace {

constexpr const char* kListIndexError = "List index out of bounds (%d)";

TCaBaseItem& AsBaseItem(TObject* Item)
{
    auto* item = dynamic_cast<TCaBaseItem*>(Item);
    if (!item)
        throw kvld::Exception("Invalid class typecast");
    return *item;
}

// The hooks around an insertion: out of range appends, and the hooks see the
// old Count.
template <class TAppend, class TInsertAt>
void InsertWithHooks(TObject* List, int Count, int Index, TObject* Item, TAppend Append, TInsertAt InsertAt)
{
    TCaBaseItem& item = AsBaseItem(Item);
    if (Index < 0 || Index > Count) {
        item.BeforeInsert(List, Count);
        Append();
        item.AfterInsert(List, Count);
    } else {
        item.BeforeInsert(List, Index);
        InsertAt();
        item.AfterInsert(List, Index);
    }
}

// The comparison of SortByProps on copies of the caller's names and flags.
auto PropComparison(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending)
{
    return [names = PropNames, flags = Descending](TObject* A, TObject* B) {
        return kvld::CompareByProps(A, B, names, flags);
    };
}

} // namespace

namespace kvld {

void RaiseListItemClassError(const char* ListClass, const char* ItemClass)
{
    throw Exception(std::string(ListClass) + "的子项必须是" + ItemClass + "或其派生类!");
}

} // namespace kvld

// ---- TCaBaseItemList --------------------------------------------------------

TCaBaseItemList::TCaBaseItemList() { FItems.MarkEntriesFor(this); }

TCaBaseItemList::TCaBaseItemList(bool OwnsObjects) : TCaBaseItemList() { SetOwnsObjects(OwnsObjects); }

TCaBaseItemList::~TCaBaseItemList()
{
    // The entries leave while the list is still whole.
    FItems.Clear();
}

void TCaBaseItemList::SetOwnsObjects(bool Value)
{
    FOwnsObjects = Value;
    FItems.SetOwnsObjects(Value);
}

int TCaBaseItemList::Add(TObject* Item)
{
    kvld::CheckNewEntry(*this, Item);
    FItems.Add(Item);
    MarkModified();
    return FItems.Count() - 1;
}

void TCaBaseItemList::Insert(int Index, TObject* Item)
{
    kvld::CheckNewEntry(*this, Item);
    InsertWithHooks(
        this, FItems.Count(), Index, Item, [&] { FItems.Add(Item); }, [&] { FItems.Insert(Index, Item); });
    MarkModified();
}

void TCaBaseItemList::Delete(int Index)
{
    FItems.Delete(Index);
    MarkModified();
}

int TCaBaseItemList::Remove(TObject* Item)
{
    const int index = FItems.Remove(Item);
    MarkModified();
    return index;
}

TObject* TCaBaseItemList::Extract(TObject* Item)
{
    TObject* extracted = FItems.Extract(Item);
    MarkModified();
    return extracted;
}

void TCaBaseItemList::Move(int CurIndex, int NewIndex)
{
    FItems.Move(CurIndex, NewIndex);
    MarkModified();
}

void TCaBaseItemList::Clear()
{
    FItems.Clear();
    MarkModified();
}

void TCaBaseItemList::SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending)
{
    FItems.Sort(PropComparison(PropNames, Descending));
    MarkModified();
}

void TCaBaseItemList::Assign(TObject* Source)
{
    TCaBaseItemNotify::Assign(Source);
    MarkModified();
}

// ---- TCaDefaultBaseItemList -------------------------------------------------

TCaDefaultBaseItemList::~TCaDefaultBaseItemList() { ReleaseAll(); }

void TCaDefaultBaseItemList::ReleaseAll()
{
    // Last first; an entry is out of the list before it is freed.
    while (!FItems.empty()) {
        TObject* item = FItems.back();
        FItems.pop_back();
        FreeEntry(item);
    }
}

void TCaDefaultBaseItemList::FreeEntry(TObject* Item)
{
    if (FOwnsObjects)
        delete Item;
}

void TCaDefaultBaseItemList::CheckIndex(int Index) const
{
    if (Index < 0 || Index >= GetCount())
        throw kvld::EListError(kvld::FormatInt(kListIndexError, Index));
}

int TCaDefaultBaseItemList::AppendEntry(TObject* Item)
{
    FItems.push_back(Item);
    return GetCount() - 1;
}

int TCaDefaultBaseItemList::Add(TObject* Item)
{
    kvld::CheckNewEntry(*this, Item);
    const int index = AppendEntry(Item);
    MarkModified();
    return index;
}

void TCaDefaultBaseItemList::Insert(int Index, TObject* Item)
{
    kvld::CheckNewEntry(*this, Item);
    InsertWithHooks(
        this, GetCount(), Index, Item, [&] { FItems.push_back(Item); },
        [&] { FItems.insert(FItems.begin() + Index, Item); });
    MarkModified();
}

void TCaDefaultBaseItemList::Delete(int Index)
{
    CheckIndex(Index);
    TObject* item = FItems[static_cast<std::size_t>(Index)];
    FItems.erase(FItems.begin() + Index);
    FreeEntry(item);
    MarkModified();
}

int TCaDefaultBaseItemList::Remove(TObject* Item)
{
    const int index = IndexOf(Item);
    if (index >= 0)
        Delete(index);
    else
        MarkModified();
    return index;
}

TObject* TCaDefaultBaseItemList::Extract(TObject* Item)
{
    const int index = IndexOf(Item);
    TObject* extracted = nullptr;
    if (index >= 0) {
        extracted = FItems[static_cast<std::size_t>(index)];
        FItems.erase(FItems.begin() + index);
    }
    MarkModified();
    return extracted;
}

void TCaDefaultBaseItemList::Move(int CurIndex, int NewIndex)
{
    if (CurIndex != NewIndex) {
        CheckIndex(NewIndex);
        CheckIndex(CurIndex);
        TObject* item = FItems[static_cast<std::size_t>(CurIndex)];
        FItems.erase(FItems.begin() + CurIndex);
        FItems.insert(FItems.begin() + NewIndex, item);
    }
    MarkModified();
}

void TCaDefaultBaseItemList::Clear()
{
    ReleaseAll();
    MarkModified();
}

int TCaDefaultBaseItemList::IndexOf(TObject* Item) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i] == Item)
            return static_cast<int>(i);
    return -1;
}

TObject* TCaDefaultBaseItemList::GetItem(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FItems[static_cast<std::size_t>(Index)] : nullptr;
}

void TCaDefaultBaseItemList::SortByProps(const std::vector<std::string>& PropNames,
                                         const std::vector<bool>& Descending)
{
    kvld::QuickSort(std::span<TObject*>(FItems), PropComparison(PropNames, Descending));
    MarkModified();
}

void TCaDefaultBaseItemList::SortEntries(TListSortCompare Compare)
{
    kvld::QuickSort(std::span<TObject*>(FItems), Compare);
    MarkModified();
}

void TCaDefaultBaseItemList::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    MarkModified();
}

TCaBaseItem* TCaDefaultBaseItemList::FindByName(std::string_view Name) const
{
    for (TObject* entry : FItems)
        if (auto* item = dynamic_cast<TCaBaseItem*>(entry); item && item->GetName() == Name)
            return item;
    return nullptr;
}

std::string MakeUniqueItemName(const TCaDefaultBaseItemList* List, std::string_view Name)
{
    std::string result(Name);
    if (!List)
        return result;
    while (List->FindByName(result))
        result += "[1]";
    return result;
}
