#pragma once
// The objects of one run of a component list that could not finish calculating
// when they were asked. The pool does not own them; the list works it off at the
// end of the run, pass after pass, while passes make progress.
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldPageMemory.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

class TCaCompCalcPool : public TObject, public IList {
    KVLD_CLASS(TCaCompCalcPool, TObject)

public:
    TCaCompCalcPool() = default;
    TCaCompCalcPool(const TCaCompCalcPool&) = delete;
    TCaCompCalcPool& operator=(const TCaCompCalcPool&) = delete;

    // Appends Object and notes that something was added; answers its index.
    // An object already held stays where it is and counts as no addition, so
    // that an object handing itself in again while it fails cannot keep the
    // passes going for ever.
    int Add(TObject* Object) override;
    // Appends Object without looking for it, for a caller that knows the pool
    // does not hold it (each entry of one walk over a list, into a pool
    // emptied before the walk): a search per entry would cost the walk the
    // square of the list's length. Counts as an addition.
    void AddNew(TObject* Object);
    // Puts Object at Index (0..Count); not counted as an addition.
    void Insert(int Index, TObject* Object) override;
    // Index errors raise "List index out of bounds (%d)".
    void Delete(int Index) override;
    // Takes out the first entry of Object: its former index, -1 when absent.
    int Remove(TObject* Object) override;
    // Takes out the first entry of Object: Object, nullptr when absent.
    TObject* Extract(TObject* Object) override;
    // Both indexes must be valid ("List index out of bounds (%d)").
    void Move(int CurIndex, int NewIndex) override;
    // Last entry first; the objects themselves are left alone.
    void Clear() override;
    int GetCount() const override { return static_cast<int>(FItems.size()); }
    int IndexOf(TObject* Object) const override;
    // nullptr outside 0..Count-1.
    TObject* GetItem(int Index) const override;
    // The order of a pool is its order of work: it is never sorted.
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

    // Works the pool off. Each pass visits the entries it starts with, last
    // first, calculates those that answer ICaCalculable and takes out the ones
    // that are calculated afterwards; entries added during a pass wait for the
    // next. Passes go on while they add or take out something, but no longer
    // than PassLimit passes. 0 when the pool ends empty; -1 when a pass changed
    // nothing or the passes ran out: the rest is dropped uncalculated (when the
    // passes ran out, the user is told which objects). The pool is empty
    // afterwards either way.
    int CalculatePool();

    // Whether something was added since the current pass began.
    bool GetAdded() const { return FAdded; }
    // How many passes a pool of Count entries may take: the dependencies among
    // pooled objects are a few levels deep, so this many passes mean that an
    // object keeps handing in new work.
    static std::size_t PassLimit(std::size_t Count) { return std::max<std::size_t>(kMinPassLimit, 4 * Count); }
    // What the last CalculatePool dropped: each object's class name, followed
    // by its name in brackets when it is an item with one.
    const std::vector<std::string>& GetDropped() const { return FDropped; }

private:
    static constexpr std::size_t kMinPassLimit = 100;

    void CheckIndex(int Index, int Limit) const;
    // Notes the entries in FDropped and empties the pool.
    void Drop();

    kvld::PageVector<TObject*> FItems;
    bool FAdded = false;
    std::vector<std::string> FDropped;
};
