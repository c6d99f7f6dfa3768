#pragma once
// The storage side of a settings list kept in an XML file of its own below the
// project folder ("计算设置" and the like): a storage operator bound to the list,
// its storage data, and the storage interface over them. The list supplies its
// element name.
#include "BusiModel/Foundation/unCaStorageOper.h"
#include "BusiModel/Project/kvldSettingsFile.h"

#include <filesystem>
#include <memory>
#include <string>

class TCaDefaultBaseItemList;
class TCaStorageData;

namespace kvld {

class TSettingsStorage : public ICaStorageItem, public ISettingsFile {
public:
    TSettingsStorage(TCaDefaultBaseItemList* List, const char* FileName);
    ~TSettingsStorage();
    TSettingsStorage(const TSettingsStorage&) = delete;
    TSettingsStorage& operator=(const TSettingsStorage&) = delete;

    // Writes the list as XML through its storage operator: 0, or -1 when the
    // file could not be written (the old file then stays).
    int SaveToFile(const std::filesystem::path& FileName);
    // Clears the list, then reads the file through the storage operator: its result.
    int LoadFromFile(const std::filesystem::path& FileName) override;

    // The lists always count as modified; the flag itself is kept in the storage data.
    bool GetModified() override { return true; }
    void SetModified(bool Value) override;
    std::string GetFileName() override { return FFileName; }
    int SaveToFolder(const std::filesystem::path& Folder) override;
    void BackupFiles(const std::filesystem::path& Folder) override;
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;
    // The ".bak" copy of folder + file name, and restoring the copies of that folder.
    void BackupFile(const std::filesystem::path& Folder) { BackupFiles(Folder); }
    void RestoreBackup(const std::filesystem::path& Folder) { RestoreBackupFiles(Folder); }

    void LoadSettings(const std::filesystem::path& File) override { LoadFromFile(File); }
    void SaveSettings(const std::filesystem::path& File) override { SaveToFile(File); }

    TCaStorageData* GetStorageData() const { return FStorageData.get(); }

private:
    TCaDefaultBaseItemList* FList;
    TCaStorageOper FStorageOper;
    std::unique_ptr<TCaStorageData> FStorageData;
    const char* FFileName;
};

} // namespace kvld
