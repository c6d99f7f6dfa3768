#pragma once
// The storage side of a model list kept in an XML file of its own that keeps no
// modified flag (the anchorage table, the overlap findings): a storage operator
// bound to the list and the storage interface over it. The list supplies its
// element name.
#include "BusiModel/Foundation/unCaStorageOper.h"

#include <filesystem>
#include <string>

class IList;

namespace kvld {

class TEntryListStorage : public ICaStorageItem {
public:
    // Object is the list as the storage operator writes and reads it; Entries
    // are what loading clears.
    TEntryListStorage(TObject* Object, IList& Entries, const char* FileName)
        : FEntries(Entries), FStorageOper(Object), FFileName(FileName)
    {
    }
    TEntryListStorage(const TEntryListStorage&) = delete;
    TEntryListStorage& operator=(const TEntryListStorage&) = delete;

    // Writes the list as XML through its storage operator: 0, or -1 when the
    // file could not be written (the old file then stays).
    int SaveToFile(const std::filesystem::path& FileName);
    // Clears the entries, then reads the file: 0, or -1 for a missing file.
    int LoadFromFile(const std::filesystem::path& FileName) override;

    // The list always counts as modified and keeps no flag.
    bool GetModified() override { return true; }
    void SetModified(bool) override {}
    std::string GetFileName() override { return FFileName; }
    int SaveToFolder(const std::filesystem::path& Folder) override;
    void BackupFiles(const std::filesystem::path& Folder) override;
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;

protected:
    ~TEntryListStorage() = default;

private:
    IList& FEntries;
    TCaStorageOper FStorageOper;
    const char* FFileName;
};

} // namespace kvld
