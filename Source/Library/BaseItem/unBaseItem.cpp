/*
 * Keeps a tree of items in which a parent owns its children and a child points back to its parent
 * without owning it. A child is added in two steps: SetOwner sets the back pointer, then Add or
 * Insert places it, as BeforeInsert insists that the two agree. Insertions go through PlaceChild
 * and removals through TakeChild, with the child's hooks called around them. Property access by
 * name is passed to the shared helpers, which work from the class's property table.
 */
#include "Library/BaseItem/unBaseItem.h"

#include "Library/BaseItem/kvldOwnerChain.h"
#include "Library/BaseItem/kvldPropAccess.h"
#include "Library/BaseItem/kvldPropSort.h"
#include "Library/BaseItem/unEProperty.h"
#include "Library/BaseItem/unObjOperate.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldProps.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>

namespace {

// Expanded has no setter here, so SetProp on it answers 1; Expand and Collapse change it.
const kvld::TPropInfo kBaseItemProps[] = {
    kvld::Prop<&TBaseItem::GetSelected, &TBaseItem::SetSelected>("Selected"),
    kvld::Prop<&TBaseItem::GetTag, &TBaseItem::SetTag>("Tag"),
    kvld::Prop<&TBaseItem::GetExpanded>("Expanded"),
};

} // namespace

KVLD_DEFINE_CLASS(TBaseItem, TObject, kvld::NewOnHeap<TBaseItem>, kBaseItemProps)

TBaseItem::~TBaseItem()
{
    FOwner = nullptr;
    // Frees the whole subtree, as each child's destructor frees its own children.
    FChildren.reset();
}

void TBaseItem::BeforeInsert(TObject* Sender, int)
{
    kvld::Assert(Sender == FOwner, "插入操作的Sender不是对象的Owner");
}

void TBaseItem::AfterInsert(TObject*, int) {}

void TBaseItem::BeforeRemove(TObject* Sender)
{
    kvld::Assert(Sender == FOwner, "删除操作的Sender不是对象的Owner");
}

void TBaseItem::Assign(TObject* Source)
{
    if (auto* source = dynamic_cast<TBaseItem*>(Source)) {
        FExpanded = source->FExpanded;
        FSelected = source->FSelected;
        FTag = source->FTag;
    }
}

bool TBaseItem::Equals(TObject*) { throw kvld::ENotImplemented(); }

TObject* TBaseItem::GetRoot()
{
    TBaseItem* item = this;
    while (item->FOwner)
        item = item->FOwner;
    return item;
}

void TBaseItem::SetOwner(TObject* Owner)
{
    auto* owner = dynamic_cast<TBaseItem*>(Owner);
    kvld::Assert(!Owner || owner, "Owner不是TBaseItem");
    // Checked before FOwner changes: if A owns B, giving A the owner B walks from B up to A, meets
    // A itself and raises. A null Owner has nothing to walk and just clears the back pointer.
    kvld::CheckNewOwner(this, Owner);
    FOwner = owner;
}

int TBaseItem::GetLevel()
{
    int level = 0;
    for (const TBaseItem* owner = FOwner; owner; owner = owner->FOwner)
        ++level;
    return level;
}

void TBaseItem::Expand(bool Recursive)
{
    FExpanded = true;
    if (Recursive && FChildren)
        for (const auto& child : *FChildren)
            child->Expand(true);
}

void TBaseItem::Collapse(bool Recursive)
{
    FExpanded = false;
    if (Recursive && FChildren)
        for (const auto& child : *FChildren)
            child->Collapse(true);
}

void TBaseItem::GetPropInfo(std::string_view Name, TFieldInfo& Info) { kvld::FillFieldInfo(*this, Name, Info); }

bool TBaseItem::HasProp(std::string_view Name) { return HasPublishedProp(this, Name); }

int TBaseItem::GetPropList(TEPropertyList& List) { return kvld::BuildPropList(*this, List); }

int TBaseItem::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    return kvld::ReadPublishedProp(*this, Name, Value);
}

int TBaseItem::ReadProp(std::string_view Name, kvld::TVariant& Value) { return GetProp(Name, Value); }

int TBaseItem::SetProp(std::string_view Name, const kvld::TVariant& Value)
{
    return kvld::WritePublishedProp(*this, Name, Value);
}

void TBaseItem::PlaceChild(int Index, TBaseItem* Item)
{
    if (!FChildren)
        FChildren = std::make_unique<TChildList>();
    FChildren->emplace(FChildren->begin() + Index, Item);
}

std::unique_ptr<TBaseItem> TBaseItem::TakeChild(int Index)
{
    const auto at = FChildren->begin() + Index;
    // Moved out first, since erase destroys the slot and would take the child with it.
    std::unique_ptr<TBaseItem> child = std::move(*at);
    FChildren->erase(at);
    // HasChildren tests only the pointer, so an empty list left here would still count as
    // children.
    if (FChildren->empty())
        FChildren.reset();
    return child;
}

int TBaseItem::Add(TObject* Item)
{
    auto* item = dynamic_cast<TBaseItem*>(Item);
    if (!item)
        return -1;
    kvld::CheckNotHeld(*this, item);
    const int index = GetCount();
    // Raises when the item's owner was not set to this object beforehand; nothing has been placed
    // yet, so the caller keeps the item.
    item->BeforeInsert(this, index);
    PlaceChild(index, item);
    item->AfterInsert(this, index);
    return index;
}

void TBaseItem::Insert(int Index, TObject* Item)
{
    auto* item = dynamic_cast<TBaseItem*>(Item);
    if (!item)
        return;
    // An index outside the list appends instead of failing: with 3 children, 3 still inserts at
    // the end, while -1 and 7 go through Add.
    if (Index < 0 || Index > GetCount()) {
        Add(item);
        return;
    }
    kvld::CheckNotHeld(*this, item);
    item->BeforeInsert(this, Index);
    PlaceChild(Index, item);
    item->AfterInsert(this, Index);
}

void TBaseItem::Delete(int Index)
{
    TObject* child = GetItem(Index);
    if (!child)
        return;
    static_cast<TBaseItem*>(child)->BeforeRemove(this);
    // The returned pointer is dropped, which frees the child once it has left the list.
    TakeChild(Index);
}

int TBaseItem::Remove(TObject* Item)
{
    const int index = IndexOf(Item);
    if (index < 0)
        return -1;
    static_cast<TBaseItem*>(Item)->BeforeRemove(this);
    TakeChild(index);
    return index;
}

TObject* TBaseItem::Extract(TObject* Item)
{
    const int index = IndexOf(Item);
    if (index < 0)
        return nullptr;
    static_cast<TBaseItem*>(Item)->BeforeRemove(this);
    // The child's FOwner still points here afterwards; to place it under another item, call its
    // SetOwner before that item's Add.
    return TakeChild(index).release();
}

void TBaseItem::Move(int CurIndex, int NewIndex)
{
    const int count = GetCount();
    if (CurIndex < 0 || CurIndex >= count || NewIndex < 0 || NewIndex >= count || CurIndex == NewIndex)
        return;
    // Rotating shifts only the items between the two places: in A B C D, moving 0 to 2 gives B C A
    // D, and moving 3 to 1 gives A D B C.
    const auto first = FChildren->begin();
    if (CurIndex < NewIndex)
        std::rotate(first + CurIndex, first + CurIndex + 1, first + NewIndex + 1);
    else
        std::rotate(first + NewIndex, first + CurIndex, first + CurIndex + 1);
}

void TBaseItem::Clear()
{
    // Last to first; TakeChild frees the list with its last child.
    while (FChildren) {
        // BeforeRemove runs while the child is still in the list; if it raises, that child and
        // those before it stay.
        const int last = GetCount() - 1;
        (*FChildren)[static_cast<std::size_t>(last)]->BeforeRemove(this);
        TakeChild(last);
    }
}

int TBaseItem::GetCount() const { return FChildren ? static_cast<int>(FChildren->size()) : 0; }

int TBaseItem::IndexOf(TObject* Item) const
{
    if (!FChildren || !Item)
        return -1;
    const auto it = std::find_if(FChildren->begin(), FChildren->end(),
                                 [Item](const auto& Child) { return Child.get() == Item; });
    return it == FChildren->end() ? -1 : static_cast<int>(it - FChildren->begin());
}

TObject* TBaseItem::GetItem(int Index) const
{
    if (Index < 0 || Index >= GetCount())
        return nullptr;
    return (*FChildren)[static_cast<std::size_t>(Index)].get();
}

void TBaseItem::SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending)
{
    // Also covers the missing list, which is dereferenced below.
    if (GetCount() < 2)
        return;
    kvld::StableSortCompare(FChildren->begin(), FChildren->end(),
                            [&](const std::unique_ptr<TBaseItem>& A, const std::unique_ptr<TBaseItem>& B) {
                                return kvld::CompareByProps(A.get(), B.get(), PropNames, Descending);
                            });
}
