#pragma once
// The base of the project's component lists: an owning list of components that
// calculates them in one run, parks what cannot finish in its calculation pool
// (the ICaCalcPool that components below it find) and works the pool off at the
// end; kept in a file of its own named by its GUID, under the element the
// derived list gives; lookups by name and by ID path.
#include "BusiModel/Components/unCaQtyInvalidateIntf.h"
#include "BusiModel/Foundation/unCaCalcPoolIntf.h"
#include "BusiModel/Foundation/unCaCompCalcPool.h"
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"
#include "Library/BaseItem/unListIntf.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class ICaScript;
class TCaBaseComponent;

class TCaBaseComponentList : public kvld::TGuidFileList,
                             public IList,
                             public ICaCalcPool,
                             public ICaCalculable,
                             public ICaQtyInvalidate {
    KVLD_CLASS(TCaBaseComponentList, kvld::TGuidFileList)

public:
    ~TCaBaseComponentList() override;

    // From another component list only: code, name and selected, then the
    // children are replaced by plain components assigned from the other's.
    void Assign(TObject* Source) override;
    // The same list (as the file lists compare), the same calculated flag and
    // children that are equal one by one.
    bool Equals(TObject* Other) override;

    // Nothing while the list is calculated. Otherwise the pool is emptied, every
    // child that is not calculated is calculated in list order (one that cannot
    // finish hands itself or what it waits for to the pool), the pool is worked
    // off and the list is calculated. 0, or -1 when the pool had to drop objects.
    int Calculate() override;
    bool GetIsCalculated() override { return GetCalculated(); }
    void SetIsCalculated(bool Value) override { SetCalculated(Value); }

    // Children are components; the caller makes the list their owner first
    // (BeforeInsert raises otherwise). -1 for anything that is not a component.
    int Add(TObject* Item) override;
    // A non-component is ignored; outside 0..Count the component is appended.
    void Insert(int Index, TObject* Item) override;
    // Frees the child at Index; nothing outside 0..Count-1.
    void Delete(int Index) override;
    // Frees Item; its former index. Item must be a TCaBaseItem.
    int Remove(TObject* Item) override;
    // Takes Item out without freeing it. Item must be a TCaBaseItem.
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    // Frees every child, last first, and drops the calculated flag: the list is
    // emptied this way before it reads its file again.
    void Clear() override;
    int GetCount() const override { return FItems.Count(); }
    // Grows whenever an entry joins or leaves the list: a walk that finds it
    // unchanged knows its entries are all still listed without a search.
    std::uint32_t GetEntryChanges() const { return FEntryChanges; }
    int IndexOf(TObject* Item) const override { return FItems.IndexOf(Item); }
    // nullptr outside 0..Count-1.
    TObject* GetItem(int Index) const override { return FItems.Get(Index); }
    // By the published properties named, the first that differs deciding;
    // numbers numerically, texts ordinally and case-sensitively.
    void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) override;

    // ICaCalcPool: into the list's pool; the index there.
    int AddToCalcPool(TObject* Object) override { return FCalcPool.Add(Object); }
    TCaCompCalcPool& GetCalcPool() { return FCalcPool; }

    // Remembers the folder, then saves the list's file there: the storage
    // operator's result.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // Remembers the file's folder, then reads the file: 0, or -1 when missing.
    int LoadFromFile(const std::filesystem::path& File) override;
    // The folder the list was last saved to or loaded from.
    std::filesystem::path GetStorageFolder() const { return std::filesystem::path(FStorageFolder.str()); }
    void SetStorageFolder(const std::filesystem::path& Folder) { FStorageFolder = Folder.string(); }
    std::string GetStorageGUID() const { return GetGUID(); }

    // Quantities of the children; nothing in the base.
    void InvalidateQty(TObject* /*Sender*/, int /*Direction*/) override {}
    virtual void UpdateQty() {}

    // The first child named Name (ASCII case ignored), else the first
    // sub-component of that child so named, child by child; nullptr when none.
    TCaBaseComponent* FindComponentByName(std::string_view Name) const;
    // Path is a child's ID, optionally followed by "\" and an ID path below it:
    // the script scope there, nullptr when nothing answers.
    ICaScript* FindScriptByIDPath(std::string_view Path) const;

protected:
    // ElementName must outlive the list (a literal).
    explicit TCaBaseComponentList(const char* ElementName);

    // Called with the list itself after Delete and Remove; nothing in the base.
    virtual void Changed(TObject* /*Sender*/) {}
    // The entries in list order, for a walk that GetItem would make quadratic.
    const TObjectList& Entries() const { return FItems; }

private:
    // Frees every child, last first, each told before it leaves.
    void ClearChildren();

    // A member, so that it lives where the list lives.
    TObjectList FItems{true};
    TCaCompCalcPool FCalcPool;
    kvld::PageString FStorageFolder;
    std::uint32_t FEntryChanges = 0;
};
