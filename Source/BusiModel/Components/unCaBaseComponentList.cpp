/*
 * Keeps an owned, ordered list of components and calculates them as one unit. Components come in
 * through Add and Insert, which tell them before and after and count the change; they go out
 * through Delete, Remove, Extract and ClearChildren, which tell them first. Calculate runs the
 * children in list order while they may park objects in FCalcPool, then works that pool off.
 * Assign rebuilds the children by way of Add. The lookups finish with one child and what lies
 * below it before they try the next.
 */
#include "BusiModel/Components/unCaBaseComponentList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/kvldListEntryCheck.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Library/BaseItem/kvldPropSort.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaBaseComponentList, kvld::TGuidFileList, nullptr, {})

namespace {

TCaBaseComponent* AsComponent(TObject* Object) { return dynamic_cast<TCaBaseComponent*>(Object); }

} // namespace

TCaBaseComponentList::TCaBaseComponentList(const char* ElementName) : kvld::TGuidFileList(ElementName, true)
{
    FItems.MarkEntriesFor(this);
}

// Members are destroyed in reverse order of declaration, so without the explicit Clear the
// children would be freed after FCalcPool and FStorageFolder were already gone.
TCaBaseComponentList::~TCaBaseComponentList()
{
    // The children leave while the list is still whole.
    FItems.Clear();
}

void TCaBaseComponentList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaBaseComponentList*>(Source);
    if (!source || source == this)
        return;
    kvld::TGuidFileList::Assign(Source);
    ClearChildren();
    for (TObject* entry : source->FItems) {
        auto copy = kvld::MakeObject<TCaBaseComponent>();
        // The owner comes first because BeforeInsert raises without it. The smart pointer holds
        // the copy until Add has returned, and the copy is filled only once it belongs to the
        // list.
        copy->SetOwner(this);
        Add(copy.get());
        copy.release()->Assign(entry);
    }
}

bool TCaBaseComponentList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaBaseComponentList*>(Other);
    // Equal counts let the paired walk below cover both lists; with 3 entries against 2 it would
    // stop after the second pair and see no difference.
    if (!other || !kvld::TGuidFileList::Equals(Other) || other->GetCount() != GetCount())
        return false;
    const TLinkedListItem* theirs = other->FItems.Head();
    for (const TLinkedListItem* mine = FItems.Head(); mine && theirs; mine = mine->Next, theirs = theirs->Next) {
        auto* child = dynamic_cast<TCaBaseItem*>(mine->Object);
        if (!child || !child->Equals(theirs->Object))
            return false;
    }
    return true;
}

int TCaBaseComponentList::Calculate()
{
    if (GetCalculated())
        return 0;
    // Objects parked by an earlier run must not be worked off again with this one.
    FCalcPool.Clear();
    // A child's calculation does not change the list itself.
    for (TObject* entry : FItems)
        if (auto* child = dynamic_cast<ICaCalculable*>(entry); child && !child->GetIsCalculated())
            child->Calculate();
    const int result = FCalcPool.CalculatePool();
    // Set whatever the pool returned: after a -1 the next call answers 0 until the flag is
    // dropped.
    SetCalculated(true);
    return result;
}

int TCaBaseComponentList::Add(TObject* Item)
{
    TCaBaseComponent* component = AsComponent(Item);
    if (!component)
        return -1;
    kvld::CheckNewEntry(*this, component);
    // Read before the insertion, so it is the position the new entry will get: 4 in a list that
    // holds 4.
    const int index = GetCount();
    component->BeforeInsert(this, index);
    ++FEntryChanges;
    FItems.Add(component);
    component->AfterInsert(this, index);
    return index;
}

void TCaBaseComponentList::Insert(int Index, TObject* Item)
{
    TCaBaseComponent* component = AsComponent(Item);
    if (!component)
        return;
    kvld::CheckNewEntry(*this, component);
    const int count = GetCount();
    // With 3 entries, -1 and 7 both become 3, which appends; 3 itself is valid and appends too.
    // The hooks get this corrected position, not Index.
    const int at = Index < 0 || Index > count ? count : Index;
    component->BeforeInsert(this, at);
    ++FEntryChanges;
    FItems.Insert(at, component);
    component->AfterInsert(this, at);
}

void TCaBaseComponentList::Delete(int Index)
{
    // The removal hook may take other entries out (a wall takes the components
    // made for it), so the entry is freed by identity, not by its old index.
    if (auto* item = dynamic_cast<TCaBaseItem*>(GetItem(Index))) {
        item->BeforeRemove(this);
        ++FEntryChanges;
        FItems.Remove(item);
    } else {
        // An index without an entry ends here as well, so the counter grows and Changed is called
        // even then.
        ++FEntryChanges;
        FItems.Delete(Index);
    }
    Changed(this);
}

int TCaBaseComponentList::Remove(TObject* Item)
{
    kvld::CheckListItemClass<TCaBaseComponentList, TCaBaseItem>(Item);
    // The cast relies on the class check above. The hook has to run before FItems.Remove, which
    // frees the item.
    static_cast<TCaBaseItem*>(Item)->BeforeRemove(this);
    ++FEntryChanges;
    const int index = FItems.Remove(Item);
    Changed(this);
    return index;
}

TObject* TCaBaseComponentList::Extract(TObject* Item)
{
    // The message names the project's component list, the class that states
    // the rule for its users.
    if (!Item || !Item->Is<TCaBaseItem>())
        kvld::RaiseListItemClassError("TCaComponentList", "TCaBaseItem");
    // The item is told as in Remove, but it stays alive for the caller and Changed is not called.
    static_cast<TCaBaseItem*>(Item)->BeforeRemove(this);
    ++FEntryChanges;
    return FItems.Extract(Item);
}

// Only the order changes, so FEntryChanges stays as it is; the same holds for SortByProps.
void TCaBaseComponentList::Move(int CurIndex, int NewIndex) { FItems.Move(CurIndex, NewIndex); }

void TCaBaseComponentList::ClearChildren()
{
    // The count is read again on each pass because a removal hook may take other entries out. With
    // 5 entries, if the hook of entry 4 takes one more away, 3 remain and the next pass starts at
    // 2.
    for (int last = GetCount() - 1; last >= 0; last = GetCount() - 1) {
        TObject* item = GetItem(last);
        if (auto* entry = dynamic_cast<TCaBaseItem*>(item))
            entry->BeforeRemove(this);
        ++FEntryChanges;
        FItems.Remove(item);
    }
}

void TCaBaseComponentList::Clear()
{
    ClearChildren();
    kvld::TGuidFileList::Clear();
}

void TCaBaseComponentList::SortByProps(const std::vector<std::string>& PropNames,
                                       const std::vector<bool>& Descending)
{
    FItems.Sort([&](TObject* A, TObject* B) { return kvld::CompareByProps(A, B, PropNames, Descending); });
}

int TCaBaseComponentList::SaveToFolder(const std::filesystem::path& Folder)
{
    // Set before the file is written, so the new folder stays remembered even when saving fails.
    SetStorageFolder(Folder);
    return kvld::TGuidFileList::SaveToFolder(Folder);
}

int TCaBaseComponentList::LoadFromFile(const std::filesystem::path& File)
{
    SetStorageFolder(File.parent_path());
    return kvld::TGuidFileList::LoadFromFile(File);
}

TCaBaseComponent* TCaBaseComponentList::FindComponentByName(std::string_view Name) const
{
    for (TObject* entry : FItems) {
        TCaBaseComponent* child = AsComponent(entry);
        if (!child)
            continue;
        if (kvld::SameText(child->GetName(), Name))
            return child;
        // Looks one level down only. A sub-component of the first child is found before a second
        // child that bears the same name.
        for (int i = 0; i < child->GetChildCount(); ++i)
            if (TCaBaseComponent* sub = child->GetChild(i); kvld::SameText(sub->GetName(), Name))
                return sub;
    }
    return nullptr;
}

ICaScript* TCaBaseComponentList::FindScriptByIDPath(std::string_view Path) const
{
    // "A\B\C" splits into the head "A" and the rest "B\C". Without a backslash the head is the
    // whole path and the child itself is the answer. When the rest leads nowhere below a matching
    // child, the search goes on to later children with the same ID.
    const std::size_t slash = Path.find('\\');
    const std::string_view head = Path.substr(0, slash);
    for (TObject* entry : FItems) {
        TCaBaseComponent* child = AsComponent(entry);
        if (!child || !kvld::SameText(child->GetID(), head))
            continue;
        if (slash == std::string_view::npos)
            return dynamic_cast<ICaScript*>(child);
        if (ICaScript* script = child->FindChildByIDPath(Path.substr(slash + 1)))
            return script;
    }
    return nullptr;
}
