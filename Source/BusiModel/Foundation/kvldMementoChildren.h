#pragma once
// The list operations of mementos that own one child memento per entry of the
// list they save (the item list mementos, the point list memento). Each memento
// says which children it takes; the rest is the same for all of them.
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace kvld {

template <class TChild> class TMementoChildren : public IList {
public:
    // A child the memento refuses answers -1.
    int Add(TObject* Item) override
    {
        TChild* child = AdoptChild(Item);
        if (!child)
            return -1;
        FChildren.emplace_back(child);
        return GetCount() - 1;
    }
    // Index in 0..Count, otherwise "List index out of bounds (%d)"; a refused
    // child raises "Invalid class typecast".
    void Insert(int Index, TObject* Item) override
    {
        CheckIndex(Index, GetCount());
        TChild* child = AdoptChild(Item);
        if (!child)
            throw Exception("Invalid class typecast");
        FChildren.emplace(FChildren.begin() + Index, child);
    }
    // An index outside 0..Count-1 does nothing.
    void Delete(int Index) override
    {
        if (Index >= 0 && Index < GetCount())
            FChildren.erase(FChildren.begin() + Index);
    }
    int Remove(TObject* Item) override
    {
        const int index = IndexOf(Item);
        Delete(index);
        return index;
    }
    // Hands the child back to the caller; nullptr when it is not held.
    TObject* Extract(TObject* Item) override
    {
        const int index = IndexOf(Item);
        if (index < 0)
            return nullptr;
        TChild* child = FChildren[static_cast<std::size_t>(index)].release();
        FChildren.erase(FChildren.begin() + index);
        return child;
    }
    // Both indices must be valid ("List index out of bounds (%d)").
    void Move(int CurIndex, int NewIndex) override
    {
        CheckIndex(CurIndex, GetCount() - 1);
        CheckIndex(NewIndex, GetCount() - 1);
        auto child = std::move(FChildren[static_cast<std::size_t>(CurIndex)]);
        FChildren.erase(FChildren.begin() + CurIndex);
        FChildren.insert(FChildren.begin() + NewIndex, std::move(child));
    }
    // From the last child to the first.
    void Clear() override
    {
        while (!FChildren.empty())
            FChildren.pop_back();
    }
    int GetCount() const override { return static_cast<int>(FChildren.size()); }
    int IndexOf(TObject* Item) const override
    {
        const auto it = std::find_if(FChildren.begin(), FChildren.end(),
                                     [Item](const auto& Child) { return Child.get() == Item; });
        return it == FChildren.end() ? -1 : static_cast<int>(it - FChildren.begin());
    }
    // nullptr outside 0..Count-1.
    TObject* GetItem(int Index) const override
    {
        return Index >= 0 && Index < GetCount() ? FChildren[static_cast<std::size_t>(Index)].get() : nullptr;
    }
    // Mementos publish no properties: the order stays.
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

protected:
    TMementoChildren() = default;
    ~TMementoChildren() { Clear(); }

    // Item as a child this memento takes over, or nullptr to refuse it (a
    // memento may raise instead).
    virtual TChild* AdoptChild(TObject* Item) = 0;

    const std::vector<std::unique_ptr<TChild>>& Children() const { return FChildren; }

private:
    static void CheckIndex(int Index, int Limit)
    {
        if (Index < 0 || Index > Limit)
            throw EListError(FormatInt("List index out of bounds (%d)", Index));
    }

    std::vector<std::unique_ptr<TChild>> FChildren;
};

} // namespace kvld
