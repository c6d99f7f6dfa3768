/*
 * Passes saving, loading, backup and restore on to the storage operator, running each path through
 * PathWithSeparators first. The folder methods append the list's own file name, while SaveToFile
 * and LoadFromFile take the whole path.
 */
#include "BusiModel/Foundation/kvldEntryListStorage.h"

#include "Library/BaseItem/unListIntf.h"
#include "Library/Files/kvldFileFunc.h"

namespace kvld {

int TEntryListStorage::SaveToFile(const std::filesystem::path& FileName)
{
    return FStorageOper.SaveToFile(PathWithSeparators(FileName));
}

int TEntryListStorage::LoadFromFile(const std::filesystem::path& FileName)
{
    // Reading appends entries, so the old ones must go first; a missing file therefore leaves the
    // list empty.
    FEntries.Clear();
    return FStorageOper.LoadFromFile(PathWithSeparators(FileName));
}

int TEntryListStorage::SaveToFolder(const std::filesystem::path& Folder)
{
    return SaveToFile(PathWithSeparators(Folder) / FFileName);
}

void TEntryListStorage::BackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.BackupFile(PathWithSeparators(Folder) / FFileName);
}

void TEntryListStorage::RestoreBackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.RestoreBackupFiles(PathWithSeparators(Folder) / FFileName);
}

} // namespace kvld
