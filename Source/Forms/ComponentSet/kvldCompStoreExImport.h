#pragma once
// What the window "构件库导入导出" does: checked sets of the managed store go
// into a new archive (".TJGJK"), an archive is opened into an archive store,
// and its checked sets come into the managed store by the same-name rule of
// "重名处理方式". The widgets (TfrmCompStoreExImport) show the two check trees;
// the file dialogs are asked through the hooks.
#include "Forms/ComponentSet/kvldCheckTreeNodes.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class TCaComponentStore;
class TCaSysComponentSet;

namespace kvld {

class TPrivateTempFolder;

// The check tree of one store: specialty, category, subclass, set.
class TComponentStoreTree {
public:
    // Every set of Store in store order: under the first grouping node of the
    // whole tree whose text is its specialty (a new top node when none), then
    // the category and subclass children of that (made when missing).
    void Fill(TCaComponentStore* Store);
    void Refresh() { Fill(FStore); }
    TCaComponentStore* GetStore() const { return FStore; }
    TCheckNode& Root() { return FRoot; }
    // The sets of the checked set nodes, in tree order.
    std::vector<TCaSysComponentSet*> CheckedSets() const;
    bool AnyChecked() const;
    void CheckAll(bool Value);

private:
    TCaComponentStore* FStore = nullptr;
    TCheckNode FRoot{"", -1, nullptr, false, {}};
};

class TCompStoreExImport {
public:
    // The items of "重名处理方式", in their order.
    enum TRenameMode { rmOverwrite, rmIgnore, rmRename };

    TCompStoreExImport();
    // Removes every folder an archive was unpacked into.
    ~TCompStoreExImport();
    TCompStoreExImport(const TCompStoreExImport&) = delete;
    TCompStoreExImport& operator=(const TCompStoreExImport&) = delete;

    // The managed store, shown in the left tree.
    void Setup(TCaComponentStore* Store);
    TComponentStoreTree& StoreTree() { return FStoreTree; }
    TComponentStoreTree& ArchiveTree() { return FArchiveTree; }
    TCaComponentStore& ArchiveStore() { return *FArchiveStore; }
    TRenameMode GetRenameMode() const { return FRenameMode; }
    void SetRenameMode(TRenameMode Value) { FRenameMode = Value; }
    // The folders archives were unpacked into that still exist.
    std::vector<std::filesystem::path> UnpackFolders() const;

    // "导出": the checked sets of the left tree into the archive the save
    // dialog names (asked again after a declined overwrite). True when written.
    bool Export();
    // "打开压缩包": the archive the open dialog names fills the right tree,
    // every node checked. True when it was opened.
    bool OpenZip();
    bool OpenArchive(const std::filesystem::path& Archive);
    // "导入": the checked sets of the right tree into the managed store, which
    // is saved. The number of sets added.
    int Import();

    // The chosen file, empty when cancelled.
    std::function<std::filesystem::path()> OnAskExportFile;
    std::function<std::filesystem::path()> OnAskArchiveFile;

private:
    TCaComponentStore* FStore = nullptr;
    std::unique_ptr<TCaComponentStore> FExportStore;
    std::unique_ptr<TCaComponentStore> FArchiveStore;
    TComponentStoreTree FStoreTree;
    TComponentStoreTree FArchiveTree;
    TRenameMode FRenameMode = rmRename;
    std::vector<TPrivateTempFolder> FUnpackFolders;
};

} // namespace kvld
