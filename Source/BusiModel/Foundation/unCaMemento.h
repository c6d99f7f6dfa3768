#pragma once
// Mementos take a copy of a model object's state and write it back later. Each
// model class that needs one has its own memento class; these are the base, the
// memento of a base item and the two list mementos. A memento never owns the
// object it saves.
#include "BusiModel/Foundation/kvldMementoChildren.h"
#include "Platform/Core/TObject.h"

#include <cstdint>
#include <string>

class TCaMemenTo : public TObject {
    KVLD_CLASS(TCaMemenTo, TObject)

public:
    TCaMemenTo() = default;
    TCaMemenTo(const TCaMemenTo&) = delete;
    TCaMemenTo& operator=(const TCaMemenTo&) = delete;

    // An owner loop is refused.
    virtual void SetOwner(TObject* Owner);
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
class TItemListMemento : public TCaBaseItemMemoTo, public TMementoChildren<TCaBaseItemMemoTo> {
public:
    ~TItemListMemento() override;

    // The list's state, then one child memento per entry in order; each child
    // has this memento as owner.
    void SaveState(TObject* List) override;
    // The list's state; then the list is cleared (freeing its entries) and gets
    // one new base item per child memento, restored from it: plain base items
    // with the saved IDs, codes, names and flags.
    void RestoreState(TObject* List) override;

protected:
    TItemListMemento() = default;
    // Children must be base-item mementos; anything else raises the list's
    // class error.
    TCaBaseItemMemoTo* AdoptChild(TObject* Item) override;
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
