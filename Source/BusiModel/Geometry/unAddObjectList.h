#pragma once
// Pairs of (source object, copy) that copy operations keep to map the objects
// they have copied to their copies. Neither reference is owned.
#include <vector>

class TObject;

class TAddObjectList {
public:
    struct TPair {
        TObject* FObject = nullptr;
        TObject* FItem = nullptr;
    };

    // The position of the pair of Object: a new pair at the end, or the pair
    // already held for Object, which is left unchanged.
    int AddPair(TObject* Object, TObject* Item);
    // The Item of the first pair with that Object; nullptr when none.
    TObject* FindItem(const TObject* Object) const;
    // The Object of the first pair with that Item; nullptr when none.
    TObject* FindObject(const TObject* Item) const;
    void Clear() { FPairs.clear(); }
    int Count() const { return static_cast<int>(FPairs.size()); }
    const TPair& operator[](int Index) const { return FPairs[static_cast<std::size_t>(Index)]; }

private:
    int IndexOfObject(const TObject* Object) const;

    std::vector<TPair> FPairs;
};
