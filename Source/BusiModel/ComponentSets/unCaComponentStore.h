#pragma once
// The component store: the library of system component sets from which the
// user takes component definitions, with the kind tree of its sets. Two live
// for the whole run: the system store (the shipped "构件库08.xml" or
// "构件库13.xml", by the bill standard year) and the custom store (the user's
// "构件库.xml"). The file's root element is "ComponentStore".
#include "BusiModel/ComponentSets/kvldLibraryStore.h"
#include "BusiModel/Components/unCaComponentStoreIntf.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaComponent;
class TCaComponentSet;
class TCaSysComponent;
class TCaSysComponentSet;
class TCaSysCompSummary;
class TCaSysCompSummaryList;

class TCaComponentStore : public kvld::TLibraryStore, public ICaComponentStore {
    KVLD_CLASS(TCaComponentStore, TCaDefaultBaseItemList)

public:
    TCaComponentStore();
    ~TCaComponentStore() override;

    // "构件库13.xml" while the open project's bill standard year is "2013"
    // (ASCII case ignored), else "构件库08.xml"; a store given a file name of
    // its own (the custom store's "构件库.xml") reads and writes that one.
    std::string GetStorageFileName() const;
    void SetStorageFileName(std::string_view Name) { FOwnFileName = Name; }
    std::string GetStorageElementName() const { return "ComponentStore"; }
    std::string GetFileName() override { return GetStorageFileName(); }
    std::string GetElementName() override { return GetStorageElementName(); }

    bool GetIsLoaded() const override { return TLibraryStore::GetIsLoaded(); }
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    // While locked the library's dialogs only show it; the system library is
    // locked until its manager unlocks it. Not saved.
    bool GetLocked() const { return FLocked; }
    void SetLocked(bool Value) { FLocked = Value; }
    // SaveToFolder with the file folder.
    int Save();
    // Writes Folder + the storage file name: 0, or -1 when nothing was written.
    // A store with sets that could not be read asks first whether to write
    // without them; a refusal writes nothing.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // Clears the record of unread sets, then reads the file (0, -1 when missing).
    int LoadFromFile(const std::filesystem::path& FileName) override;

    // The index of the first set of exactly that name, -1 when none.
    int IndexOfSetName(std::string_view Name) const;
    // Name, then with "[1]" appended until no set has it.
    std::string MakeUniqueSetName(std::string_view Name) const;
    TCaSysComponentSet* GetSet(int Index) const;
    // Enters the kinds of a set or a system component into the kind tree.
    void RegisterKinds(TObject* Item);
    // The summary entries of the store's system components.
    TCaSysCompSummaryList& GetSummaryList() { return *FSummaryList; }
    // Enters every top-level system component with its sub-components into
    // the summary list, which is not cleared first: true.
    bool BuildSummaryList();
    // Told before one of the store's summaries is removed, so that whoever
    // refers to it forgets it.
    void SetOnSysCompSummaryRemove(std::function<void(TCaSysCompSummary*)> Handler)
    {
        FOnSummaryRemove = std::move(Handler);
    }
    void SysCompSummaryRemoving(TObject* Summary) override;
    // The names of the sets the last load could not read; they are not in the store.
    const std::vector<std::string>& GetUnreadSets() const { return FUnreadSets; }

    // A new set (source ctCustomStore) filled from the project definition; nil
    // for anything else.
    TCaSysComponentSet* AddFromComponentSet(TObject* Definition);
    // Deletes the set of the definition's name first.
    TCaSysComponentSet* ReplaceFromComponentSet(TObject* Definition);
    // A new set from the project component's definition holding one system
    // component, the deep copy of the component; nil for anything else or a
    // component without a definition.
    TCaSysComponent* AddFromComponent(TObject* Component);
    // As AddFromComponent, replacing the set of the definition's name.
    TCaSysComponent* ReplaceFromComponent(TObject* Component);

    // Only a TCaSysComponentSet (else -1), owned: kinds registered, marked
    // modified while the store is not being read, appended.
    int Add(TObject* Item) override;
    // Only a TCaSysComponentSet (else nothing): under the unique form of its
    // name, kinds registered, marked modified.
    void Insert(int Index, TObject* Item) override;
    // The set runs BeforeRemove, then it is freed.
    void Delete(int Index) override;
    int Remove(TObject* Item) override;
    // Frees every set and clears the summary list.
    void Clear() override;

    // ComponentStore: SData, TypeList, the summary list's reference
    // SYSCOMPSUMLIST (the list itself is saved below the store folder, in
    // "系统汇总列表库"; a store without a folder writes none), one
    // SysComponentSet per set.
    int SaveToStream(kvld::TStream* Stream) override;

protected:
    // SysComponentSet is read in place; SysCompSet names a set file of the file
    // folder (a missing file is skipped). A set that fails to read is reported,
    // left out and remembered. SYSCOMPSUMLIST names the summary list's file, in
    // the file folder or else in "系统汇总列表库" below the store folder (a
    // store without a folder looks only in the file folder); one
    // that fails to read is reported and replaced by a fresh list of its own
    // GUID, so that saving keeps the unread file.
    void CreateEntry(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    void ReportUnreadSet(std::string_view Name, std::string_view Reason);
    void ReadSummaryList(const TCaSAXAttributes& Attributes);
    void SaveSummaryList();

    kvld::PageString FOwnFileName;
    bool FReadOnly = false;
    bool FLocked = false;
    std::vector<std::string> FUnreadSets;
    // Sets whose attributes failed: they read their children to the end of
    // their element and are freed with the store, never written.
    std::vector<std::unique_ptr<TCaSysComponentSet>> FDiscarded;
    std::unique_ptr<TCaSysCompSummaryList> FSummaryList;
    std::function<void(TCaSysCompSummary*)> FOnSummaryRemove;
};
