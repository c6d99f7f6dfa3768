#pragma once
// Every object of the take-off model: an ID unique in its project, an owner, a
// code and a name, the ID path by which other objects refer to it, tree state, a
// free tag, published properties by name, and the re-linking hooks of paste.
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/kvldViewMark.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Library/BaseItem/unInterfaceRefIntf.h"
#include "Library/BaseItem/unObjOperateIntf.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class ICaProject;
class ICaIDGeneratorOwner;

class TCaBaseItem : public TCaUndoRedoObject,
                    public IInterfaceRef,
                    public ICaCode,
                    public ICaOwner,
                    public ICaCopyPaste,
                    public virtual ICaIDItem,
                    public IObjOperate,
                    public ICaBaseItem {
    KVLD_CLASS(TCaBaseItem, TCaUndoRedoObject)

public:
    TCaBaseItem();
    ~TCaBaseItem() override;
    TCaBaseItem(const TCaBaseItem&) = delete;
    TCaBaseItem& operator=(const TCaBaseItem&) = delete;

    TObject* GetSelfObject() override { return this; }

    virtual void InitID();
    std::string GetCode() const override;
    void SetCode(std::string_view Value) override;
    virtual std::string GetName() const;
    virtual void SetName(std::string_view Value);
    virtual std::string GetDispCode() const;
    virtual void SetDispCode(std::string_view Value);
    virtual void MarkModified();
    virtual void RegisterIDPath();
    virtual void UnregisterIDPath();
    // Rounding position for this item from the project's precision rules; -2 when none.
    virtual int GetPrecision(std::string_view PrecisionName, std::string_view UnitName);
    // The project's operation state; 0 without a project.
    virtual int GetProjectState();

    // ICaIDItem
    void SetIDValue(std::uint32_t Value) override;
    // Takes the ID from a text in the unsigned 32-bit range; other texts change nothing.
    virtual void SetID(std::string_view Text);
    std::string GetID() const override;
    std::uint32_t GetIDValue() const { return FID; }
    std::string GetIDPath() const override;
    void NewID() override;
    virtual void RenewID();
    TObject* FindByIDPath(std::string_view Path) override;
    TObject* FindChildByID(std::string_view ID) override;
    TObject* FindByID(std::string_view ID) override;
    TObject* FindChildByIDValue(std::uint32_t ID);

    // Called by kvld::NewObject with the class the item is made as. An item of
    // a class that keeps the base's NewID, RegisterIDPath and GetRoot takes
    // its ID and registers its path in one climb up its owners when it takes
    // an owner.
    template <class T> void NoteMadeAs() { FBaseIDClimb = KeepsBaseIDClimb<T>(); }

    // Called by the lists around insertion and removal; Sender must be the owner.
    virtual void BeforeInsert(TObject* Sender, int Index);
    virtual void AfterInsert(TObject* Sender, int Index);
    virtual void BeforeRemove(TObject* Sender);

    // IBaseItem / ICaBaseItem
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    virtual bool SameCode(TObject* Other);
    TObject* GetRoot() override;
    void SetOwner(TObject* Owner) override;
    TObject* GetOwner() const final { return FOwner; }
    int GetLevel() override;
    bool GetExpanded() const override { return FExpanded; }
    void Expand(bool Recursive) override;
    void Collapse(bool Recursive) override;
    bool HasChildren() override;
    TObject* GetLastChild();
    bool GetSelected() const override { return FSelected; }
    void SetSelected(bool Value) override { FSelected = Value; }
    std::int32_t GetTag() const override { return FTag; }
    void SetTag(std::int32_t Value) override { FTag = Value; }
    bool CollectByClassName(std::string_view ClassName, std::vector<TObject*>& List) override;

    // IObjOperate
    void GetPropInfo(std::string_view Name, TFieldInfo& Info) override;
    bool HasProp(std::string_view Name) override;
    int GetPropList(TEPropertyList& List) override;
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;
    int ReadProp(std::string_view Name, kvld::TVariant& Value) override;
    int SetProp(std::string_view Name, const kvld::TVariant& Value) override;

    // ICaCopyPaste
    TObject* GetNextRelative(TObject* After) override;
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;
    void LinkRelative(TObject* Copy) override;
    void AddRelativeToProject(TObject* TargetProject, TObject* Context, TObject* After, TObject* NewItem,
                              TObject* SourceItem) override;
    virtual TObject* FindCopyIn(TObject* Project);
    virtual void RegisterCopyIn(TObject* Project, TObject* Copy);

    // The project interfaces of a root item, answered by the project itself:
    // every item asks its root for them when it takes an owner, and a virtual
    // call costs far less than a cross cast through this class's bases.
    virtual ICaProject* ProjectIntf() { return nullptr; }
    virtual ICaIDGeneratorOwner* IDGeneratorIntf() { return nullptr; }

    // Whether a list ever took the item (kept once set): an item no list took
    // is held by none, so a list adding it needs no search for it.
    bool GetPlaced() const { return FPlaced; }
    void SetPlaced() { FPlaced = true; }

    // The object whose owning list holds the item, when that list marks its
    // entries (TObjectList::MarkEntriesFor); nullptr otherwise. The list sets it
    // when it links the item and clears it when it takes the item out, so a
    // lookup can tell without a search that the item still lies in its owner.
    TObject* GetListedBy() const { return FListedBy; }
    // Forgets its owner and list without telling either: for a child that the
    // undo store frees after the page object that held it is gone.
    void DropOwnerLink() noexcept
    {
        FOwner = nullptr;
        FOwnerIsItem = false;
        FListedBy = nullptr;
    }

    // Published-property accessors.
    std::uint32_t PropIDValue() const { return FID; }
    bool PropExpanded() const { return FExpanded; }

protected:
    // Takes Owner without taking an ID or registering an ID path, for the items
    // that live outside the project's ID registry; refuses an owner loop as
    // SetOwner does.
    void RecordOwner(TObject* Owner);

    // Before a change of the name of an item outside the undo pages: the open
    // transaction keeps the old name, so that undo gives it back.
    void KeepNameForUndo();
    class TKeptName;

    // Direct field access for mementos, which restore without side effects.
    friend class TCaBaseItemMemoTo;
    // The members are ordered so that the small ones share their words: every
    // model object carries them.
    TObject* FOwner = nullptr;
    // Empty in most objects: one pointer each while empty.
    kvld::PageText FCode;
    kvld::PageText FName;
    std::uint32_t FID = 0;
    std::int32_t FTag = 0;
    bool FExpanded = true;
    // Picked in the view: kept outside the undo pages (picking happens between
    // transactions).
    kvld::TViewMark FSelected;
    // For classes that cache their top owner (kept outside the pages: reading
    // the root writes nothing into the item); they set and reset it
    // themselves. The base climbs the owners every time: the climb costs less
    // than keeping the cache, which every item would pay on taking an owner.
    kvld::TReadCache<TObject> FRoot;
    bool FPlaced = false;
    // Whether FOwner is a base item, noted when the owner is taken: the walks
    // up the owners (the root, the ID path, the owner-loop check) then follow
    // the model's owners without asking each one for its class.
    bool FOwnerIsItem = false;

private:
    // The class that declares the member a name of T finds (among overloads,
    // the one without parameters).
    template <class C> static C* DeclaredIn(void (C::*)());
    template <class C> static C* DeclaredIn(TObject* (C::*)());
    template <class T> static constexpr bool KeepsBaseIDClimb()
    {
        return std::is_same_v<decltype(DeclaredIn(&T::NewID)), TCaBaseItem*>
            && std::is_same_v<decltype(DeclaredIn(&T::RegisterIDPath)), TCaBaseItem*>
            && std::is_same_v<decltype(DeclaredIn(&T::GetRoot)), TCaBaseItem*>;
    }
    // Set for the items NoteMadeAs finds keeping the base's climb.
    bool FBaseIDClimb = false;

    friend class TLinkedList;
    // Model state, not a read cache: written by list edits and restored with
    // the list by undo (lists mark only items that live where they live).
    TObject* FListedBy = nullptr;

    // The project at the root when it offers ICaProject, else nullptr.
    ICaProject* RootProject();
    // The project at the root above Item, which lies on this item's owner chain.
    static ICaProject* ProjectAbove(TCaBaseItem* Item);
    // Appends the ID path to Path; answers the topmost base item of the chain,
    // from which the root lies no further than the owners that are no items.
    TCaBaseItem* BuildIDPath(std::string& Path) const;
    // What NewID and then RegisterIDPath do, in one climb; false, having done
    // nothing, when the owners' chain is too deep for it or the topmost item
    // finds its root in a way of its own.
    bool TakeIDAndRegisterInOneClimb();
    // The root above Top, the topmost base item of a chain.
    static TObject* RootAbove(TCaBaseItem* Top);
    TCaBaseItem* OwnerItem() const { return FOwnerIsItem ? static_cast<TCaBaseItem*>(FOwner) : nullptr; }
    // Refuses Owner when it is this item or lies below it; Owner is an item or
    // not as IsItem says.
    void CheckOwner(TObject* Owner, bool IsItem) const;
    void SetExpandedTree(bool Expanded, bool Recursive);
};

namespace kvld {
// When Path starts with OwnID and a backslash, Rest gets what follows it: each
// level of an ID path must be followed by the separator ("0\\1234" does not
// continue "0\\12").
bool StripIDPathHead(std::string_view Path, std::string_view OwnID, std::string_view& Rest);
} // namespace kvld

namespace kvld {
// The object as a base item, nullptr when it is none; by its class record,
// which is cheaper than a dynamic_cast.
inline TCaBaseItem* BaseItemOf(TObject* Object)
{
    return Object && Object->Is<TCaBaseItem>() ? static_cast<TCaBaseItem*>(Object) : nullptr;
}
inline const TCaBaseItem* BaseItemOf(const TObject* Object)
{
    return Object && Object->Is<TCaBaseItem>() ? static_cast<const TCaBaseItem*>(Object) : nullptr;
}
} // namespace kvld

// Convenience: the interface T of an object, nullptr when it has none.
// The answers are remembered per class (kvld::FastCast): the calculation asks
// for interfaces of the same few classes millions of times.
template <class T> T* AsIntf(TObject* Object) { return kvld::FastCast<T>(Object); }
