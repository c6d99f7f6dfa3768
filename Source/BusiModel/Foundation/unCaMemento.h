#pragma once
// Mementos take a copy of a model object's state and write it back later. Each
// model class that needs one has its own memento class; these are the base, the
// memento of a base item and the two list mementos. A memento never owns the
// object it saves.
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/TObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCaMemenTo : public TObject {
    KVLD_CLASS(TCaMemenTo, TObject)

public:
    TCaMemenTo() = default;
    TCaMemenTo(const TCaMemenTo&) = delete;
    TCaMemenTo& operator=(const TCaMemenTo&) = delete;

    virtual void SetOwner(TObject* Owner) { FOwner = Owner; }
    virtual TObject* GetOwner() const { return FOwner; }
    // Copies the object's state into the memento.
    virtual void SaveState(TObject* Object) = 0;
    // Writes the saved state back into the object.
    virtual void RestoreState(TObject* Object) = 0;

private:
    TObject* FOwner = nullptr;
};

// The state of a base item: ID, ID path, owner (as the memento's owner), code,
// name, expanded, selected and tag.
class TCaBaseItemMemoTo : public TCaMemenTo {
    KVLD_CLASS(TCaBaseItemMemoTo, TCaMemenTo)

public:
    TCaBaseItemMemoTo() = default;

    // Only base items are saved; other objects are ignored.
    void SaveState(TObject* Object) override;
    // Writes ID, code, name, expanded, selected and tag straight into the item:
    // no setters run and the project is not marked modified. Owner and ID path
    // stay as they are.
    void RestoreState(TObject* Object) override;

    std::uint32_t GetID() const { return FID; }
    const std::string& GetIDPath() const { return FIDPath; }

protected:
    std::uint32_t FID = 0;
    std::string FIDPath;
    std::string FCode;
    std::string FName;
    bool FExpanded = true;
    bool FSelected = false;
    std::int32_t FTag = 0;
};

namespace kvld {

// What both list mementos share: the list's own item state and one owned child
// memento per entry, with the list operations over the children.
class TItemListMemento : public TCaBaseItemMemoTo, public IList {
public:
    ~TItemListMemento() override;

    // The list's state, then one child memento per entry in order; each child
    // has this memento as owner.
    void SaveState(TObject* List) override;
    // The list's state; then the list is cleared (freeing its entries) and gets
    // one new base item per child memento, restored from it: plain base items
    // with the saved IDs, codes, names and flags.
    void RestoreState(TObject* List) override;

    // Children must be base-item mementos; the memento owns what it holds.
    int Add(TObject* Item) override;
    // Index in 0..Count, otherwise "List index out of bounds (%d)".
    void Insert(int Index, TObject* Item) override;
    // An index outside 0..Count-1 does nothing.
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    // Hands the child back to the caller; nullptr when it is not held.
    TObject* Extract(TObject* Item) override;
    // Both indices must be valid ("List index out of bounds (%d)").
    void Move(int CurIndex, int NewIndex) override;
    void Clear() override;
    int GetCount() const override { return static_cast<int>(FChildren.size()); }
    int IndexOf(TObject* Item) const override;
    // nullptr outside 0..Count-1.
    TObject* GetItem(int Index) const override;
    // Mementos publish no properties: the order stays.
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

protected:
    TItemListMemento() = default;

private:
    std::unique_ptr<TCaBaseItemMemoTo> Adopt(TObject* Item) const;
    void CheckIndex(int Index, int Limit) const;

    std::vector<std::unique_ptr<TCaBaseItemMemoTo>> FChildren;
};

} // namespace kvld

// The memento of a TCaBaseItemList.
class TCaBaseItemListMemenTo : public kvld::TItemListMemento {
    KVLD_CLASS(TCaBaseItemListMemenTo, kvld::TItemListMemento)
};

// The memento of a TCaDefaultBaseItemList.
class TCaDefaultBaseItemListMemenTo : public kvld::TItemListMemento {
    KVLD_CLASS(TCaDefaultBaseItemListMemenTo, kvld::TItemListMemento)
};
