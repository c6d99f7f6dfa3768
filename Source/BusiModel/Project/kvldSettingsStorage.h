#pragma once
// The storage side of a settings list kept in an XML file of its own below the
// project folder ("计算设置" and the like): a storage operator bound to the list,
// its storage data, and the storage interface over them. The list supplies its
// element name.
#include "BusiModel/Foundation/kvldEntryListStorage.h"
#include "BusiModel/Foundation/kvldSettingsFile.h"

#include <filesystem>
#include <memory>
#include <string>

class TCaDefaultBaseItemList;
class TCaStorageData;

namespace kvld {

// The file side is the entry lists' (clear, then read; write through the
// temporary file); a settings list also keeps its modified flag in its storage
// data.
class TSettingsStorage : public TEntryListStorage, public ISettingsFile {
public:
    TSettingsStorage(TCaDefaultBaseItemList* List, const char* FileName);
    ~TSettingsStorage();
    TSettingsStorage(const TSettingsStorage&) = delete;
    TSettingsStorage& operator=(const TSettingsStorage&) = delete;

    // The lists always count as modified; the flag itself is kept in the storage data.
    void SetModified(bool Value) override;
    // The ".bak" copy of folder + file name, and restoring the copies of that folder.
    void BackupFile(const std::filesystem::path& Folder) { BackupFiles(Folder); }
    void RestoreBackup(const std::filesystem::path& Folder) { RestoreBackupFiles(Folder); }

    void LoadSettings(const std::filesystem::path& File) override { LoadFromFile(File); }
    // Raises EWriteError when the file could not be written whole.
    void SaveSettings(const std::filesystem::path& File) override { RaiseUnlessSaved(SaveToFile(File), File); }

    TCaStorageData* GetStorageData() const { return FStorageData.get(); }

private:
    std::unique_ptr<TCaStorageData> FStorageData;
};

} // namespace kvld
