#pragma once
// Pairs of (source object, copy) that copy operations keep to map the objects
// they have copied to their copies. Neither reference is owned.
#include <vector>

class TObject;

class TAddObjectList {
public:
    TAddObjectList() = default;
    // Not copied: the tables that answer the pairs beside the list tell a
    // changed list by its pairs' place and count, which a copy over a list of
    // as many pairs would keep.
    TAddObjectList(const TAddObjectList&) = delete;
    TAddObjectList& operator=(const TAddObjectList&) = delete;
    TAddObjectList(TAddObjectList&&) = default;
    TAddObjectList& operator=(TAddObjectList&&) = default;

    // The Item held for Object: Item in a new pair, or the one of the pair
    // already held for Object, which is left unchanged.
    TObject* AddPair(TObject* Object, TObject* Item);
    // The Item of the pair of that Object; nullptr when none.
    TObject* FindItem(const TObject* Object) const;
    // The Object of the first pair with that Item; nullptr when none.
    TObject* FindObject(const TObject* Item) const;
    // Drops the pairs of an Item that is no more, so that no later lookup
    // hands it out; the others keep their order.
    void RemoveItem(const TObject* Item);
    void Clear() { FPairs.clear(); }
    int Count() const { return static_cast<int>(FPairs.size()); }

private:
    struct TPair {
        TObject* FObject = nullptr;
        TObject* FItem = nullptr;
    };
    // The list lives in its owner, which may lie in the undo store's pages:
    // it writes its owner's bytes only when a pair comes or goes.
    std::vector<TPair> FPairs;
};
