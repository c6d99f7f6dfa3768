#pragma once
// Small stand-ins used by the model tests: a project that records its ID-path
// registry, and a plain list of base items.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/BaseItem/unListIntf.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld::test {

// A project whose ID-path registry can be inspected.
class TRecordingProject : public TCaProject {
    KVLD_CLASS(TRecordingProject, TCaProject)

public:
    void RegisterIDPath(std::string_view Path, TObject* Item) override { FRegistry[std::string(Path)] = Item; }
    void UnregisterIDPath(std::string_view Path) override { FRegistry.erase(std::string(Path)); }
    using TCaProject::RegisterIDPath;
    using TCaProject::UnregisterIDPath;
    std::map<std::string, TObject*> FRegistry;
};

// An item of Base that counts the ID-path lookups it is asked, to show which
// items a walk asks.
template <class Base> class TLookupCounting : public Base {
public:
    TObject* FindByIDPath(std::string_view Path) override
    {
        ++FAsked;
        return Base::FindByIDPath(Path);
    }
    int FAsked = 0;
};

// An owning list of base items implementing just the list interface.
class TPlainList : public TCaBaseItem, public IList {
    KVLD_CLASS(TPlainList, TCaBaseItem)

public:
    ~TPlainList() override
    {
        while (!FItems.empty()) {
            delete FItems.back();
            FItems.pop_back();
        }
    }
    int Add(TObject* Item) override
    {
        FItems.push_back(dynamic_cast<TCaBaseItem*>(Item));
        return static_cast<int>(FItems.size()) - 1;
    }
    void Insert(int Index, TObject* Item) override
    {
        FItems.insert(FItems.begin() + Index, dynamic_cast<TCaBaseItem*>(Item));
    }
    void Delete(int Index) override
    {
        delete FItems.at(static_cast<std::size_t>(Index));
        FItems.erase(FItems.begin() + Index);
    }
    int Remove(TObject* Item) override
    {
        const int i = IndexOf(Item);
        if (i >= 0)
            Delete(i);
        return i;
    }
    TObject* Extract(TObject* Item) override
    {
        const int i = IndexOf(Item);
        if (i < 0)
            return nullptr;
        FItems.erase(FItems.begin() + i);
        return Item;
    }
    void Move(int, int) override {}
    void Clear() override
    {
        while (!FItems.empty())
            Delete(static_cast<int>(FItems.size()) - 1);
    }
    int GetCount() const override { return static_cast<int>(FItems.size()); }
    int IndexOf(TObject* Item) const override
    {
        const auto it = std::find(FItems.begin(), FItems.end(), Item);
        return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
    }
    TObject* GetItem(int Index) const override
    {
        return Index >= 0 && Index < GetCount() ? FItems[static_cast<std::size_t>(Index)] : nullptr;
    }
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

    // Adopts an item the way model code inserts: owner first, then the list.
    template <class T> T* AddNew()
    {
        T* item = kvld::NewObject<T>();
        item->SetOwner(this);
        Add(item);
        return item;
    }

private:
    std::vector<TCaBaseItem*> FItems;
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TRecordingProject, TCaProject, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TPlainList, TCaBaseItem, nullptr, {})
