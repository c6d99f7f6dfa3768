#pragma once
// What the component store and the note library share: a list of entries kept
// in one XML file below a store folder, with its storage data, its kind tree
// and a loaded flag that is off while the file is read. The file's root element
// holds SData, the kind tree (read under "TypeList") and the entries.
#include "BusiModel/ComponentSets/unCaStoreFolderIntf.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Foundation/unCaStorageOper.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kvld {

class TLibraryStore : public TCaDefaultBaseItemList, public ICaStorageItem, public ICaStoreFolder {
public:
    explicit TLibraryStore(std::string_view Name);
    ~TLibraryStore() override;

    // Store folder := Folder; file folder := Folder + "文件\".
    void SetStoreFolder(const std::filesystem::path& Folder);
    void SetFileFolder(const std::filesystem::path& Folder) { FFileFolder = Folder.native(); }
    std::string GetStoreFolder() override { return FStoreFolder.str(); }
    std::filesystem::path GetFileFolder() const { return std::filesystem::path(FFileFolder.str()); }
    bool GetIsLoaded() const { return FLoaded; }
    TCaStorageData& GetStorageData() { return FStorageData; }
    // The kind tree, made on first use; nullptr while its class is not registered.
    TCaPersistentBaseItem* GetKindTree();

    // The storage interface: always modified; the flag is the storage data's.
    bool GetModified() override { return true; }
    void SetModified(bool Value) override { FStorageData.SetIsModified(Value); }
    std::string GetElementName() override = 0;
    // Writes Folder + the storage file name: 0, or -1 when it was not written.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // The file's folder becomes the file folder, then the file is read: 0, or -1
    // when it is missing. A malformed file raises EReadError.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    void BackupFiles(const std::filesystem::path& Folder) override;
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;

    // The root element sets the loaded flag off; SData and TypeList are read by
    // the storage data and the kind tree; other children go to CreateEntry.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) final;
    // The end of the root element sets the loaded flag again.
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // The root start tag, SData and the kind tree.
    void WriteHead(kvld::TStream* Stream);
    void WriteTail(kvld::TStream* Stream);
    virtual void CreateEntry(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) = 0;
    // Enters the kinds into the kind tree.
    void RegisterKinds(std::string_view Spec, std::string_view Category, std::string_view SubClass);

private:
    kvld::PageString FStoreFolder;
    kvld::PageString FFileFolder;
    TCaStorageOper FStorageOper{this};
    TCaStorageData FStorageData;
    std::unique_ptr<TCaPersistentBaseItem> FKindTree;
    bool FLoaded = true;
};

} // namespace kvld
