#pragma once
// The two bases of the model's lists. TCaBaseItemList keeps its entries in an
// undo-aware object list that lives with it in the undo pages, so list changes
// are undone with the page images; TCaDefaultBaseItemList is a persistent list
// on the ordinary heap. Every change marks the project modified.
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseItemList : public TCaBaseItemNotify, public IList {
    KVLD_CLASS(TCaBaseItemList, TCaBaseItemNotify)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaBaseItemList();
    // Whether deleted and cleared entries are freed (True by default).
    explicit TCaBaseItemList(bool OwnsObjects);
    ~TCaBaseItemList() override;

    // Appends; the caller sets the item's owner first. Answers Count - 1.
    int Add(TObject* Item) override;
    // Outside 0..Count the item is appended (the hooks see the old Count).
    // Item must be a TCaBaseItem.
    void Insert(int Index, TObject* Item) override;
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    // The item when it was held, else nullptr; it is never freed.
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    void Clear() override;
    int GetCount() const override { return FItems.Count(); }
    int IndexOf(TObject* Item) const override { return FItems.IndexOf(Item); }
    // nullptr outside 0..Count-1.
    TObject* GetItem(int Index) const override { return FItems.Get(Index); }
    void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) override;
    // Code, Name and Selected; entries are copied by the derived lists.
    void Assign(TObject* Source) override;

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool Value);
    const TObjectList& Items() const { return FItems; }

protected:
    // A member, so that it lives where the list lives: in the pages exactly
    // when the list is.
    TObjectList FItems;
    bool FOwnsObjects = true;
};

class TCaDefaultBaseItemList : public TCaPersistentBaseItem, public IList {
    KVLD_CLASS(TCaDefaultBaseItemList, TCaPersistentBaseItem)

public:
    TCaDefaultBaseItemList() = default;
    explicit TCaDefaultBaseItemList(bool OwnsObjects) : FOwnsObjects(OwnsObjects) {}
    ~TCaDefaultBaseItemList() override;

    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;
    // Index errors raise "List index out of bounds (%d)".
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    TObject* Extract(TObject* Item) override;
    // Both indices must be valid ("List index out of bounds (%d)").
    void Move(int CurIndex, int NewIndex) override;
    void Clear() override;
    int GetCount() const override { return static_cast<int>(FItems.size()); }
    int IndexOf(TObject* Item) const override;
    TObject* GetItem(int Index) const override;
    void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) override;
    void Assign(TObject* Source) override;

    // The first entry whose Name is exactly Name, nullptr when none.
    TCaBaseItem* FindByName(std::string_view Name) const;

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

protected:
    // Orders the entries with the object lists' sort.
    void SortEntries(TListSortCompare Compare);
    // Appends or frees every entry without marking the project modified, for
    // lists whose own edits do not count as changes of the project.
    int AppendEntry(TObject* Item);
    void ReleaseAll();

private:
    void FreeEntry(TObject* Item);
    void CheckIndex(int Index) const;

    // Chooses its memory by its own address, like every member of a model object.
    kvld::PageVector<TObject*> FItems;
    bool FOwnsObjects = true;
};

// A name for a new entry: Name, with "[1]" appended until no entry has it
// (A, A[1], A[1][1] ...).
std::string MakeUniqueItemName(const TCaDefaultBaseItemList* List, std::string_view Name);

namespace kvld {

// "<ListClass>的子项必须是<ItemClass>或其派生类!"
[[noreturn]] void RaiseListItemClassError(const char* ListClass, const char* ItemClass);

// The check of lists that accept one class of child: raises unless Item is an
// ItemClass or derived from it. The message names ListClass, the class that
// states the rule, not the class of the list at hand.
template <class ListClass, class ItemClass> void CheckListItemClass(const TObject* Item)
{
    if (!Item || !Item->Is<ItemClass>())
        RaiseListItemClassError(ListClass::StaticClassInfo().FName, ItemClass::StaticClassInfo().FName);
}

} // namespace kvld

namespace kvld {

// The first entry of a list, in index order, for which Match answers true; nullptr
// when none does. Lists on linked nodes are walked node by node, so a search
// costs one pass however the entries are stored.
template <class F> TObject* FindEntry(const IList& List, F&& Match)
{
    if (const auto* paged = dynamic_cast<const TCaBaseItemList*>(&List)) {
        for (const TLinkedListItem* node = paged->Items().Head(); node; node = node->Next)
            if (Match(node->Object))
                return node->Object;
        return nullptr;
    }
    const int count = List.GetCount();
    for (int i = 0; i < count; ++i)
        if (TObject* entry = List.GetItem(i); Match(entry))
            return entry;
    return nullptr;
}

// Visits every entry in index order.
template <class F> void ForEachEntry(const IList& List, F&& Visit)
{
    FindEntry(List, [&](TObject* Entry) {
        Visit(Entry);
        return false;
    });
}

} // namespace kvld
