#pragma once
// The storage side of a model object kept in an XML file of its own that is
// named by its GUID (project survey, bookmarks): its storage data, a storage
// operator bound to the object, and the storage interface over them. The object
// supplies its element name.
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Foundation/unCaStorageOper.h"

#include <filesystem>
#include <string>

namespace kvld {

class TGuidFileStorage : public ICaStorageItem {
public:
    // Object is the object that derives from this storage; it is not owned.
    explicit TGuidFileStorage(TObject* Object) : FStorageOper(Object) {}
    TGuidFileStorage(const TGuidFileStorage&) = delete;
    TGuidFileStorage& operator=(const TGuidFileStorage&) = delete;

    // Kept in the storage data: modified from creation, unmodified once read.
    bool GetModified() override { return FStorageData.GetIsModified(); }
    void SetModified(bool Value) override { FStorageData.SetIsModified(Value); }
    // The GUID and ".xml"; a GUID that is not in its exact form raises
    // EConvertError, as it may have come from a file.
    std::string GetFileName() override;
    // Saves the object to Folder and its file name: the operator's result.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // Loads the object from File: 0, or -1 when the file is missing.
    int LoadFromFile(const std::filesystem::path& File) override;
    // A ".bak" copy of the object's file in Folder.
    void BackupFiles(const std::filesystem::path& Folder) override;
    // Every XML file of Folder gets its ".bak" copy back.
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;

    std::string GetGUID() const { return FStorageData.GetGUID(); }
    TCaStorageData& GetStorageData() { return FStorageData; }

protected:
    ~TGuidFileStorage() = default;

    TCaStorageData FStorageData;
    TCaStorageOper FStorageOper;
};

} // namespace kvld
