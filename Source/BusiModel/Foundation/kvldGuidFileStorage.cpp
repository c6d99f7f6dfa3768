/*
 * Derives the file name from the GUID whenever it is needed and leaves the file work to the
 * storage operator. Saving, backup and restore thus raise on a malformed GUID before the operator
 * is called; LoadFromFile uses the path it is given.
 */
#include "BusiModel/Foundation/kvldGuidFileStorage.h"

namespace fs = std::filesystem;

namespace kvld {

std::string TGuidFileStorage::GetFileName() { return GuidFileName(GetGUID()).string(); }

int TGuidFileStorage::SaveToFolder(const fs::path& Folder) { return FStorageOper.SaveToFile(Folder / GetFileName()); }

int TGuidFileStorage::LoadFromFile(const fs::path& File) { return FStorageOper.LoadFromFile(File); }

void TGuidFileStorage::BackupFiles(const fs::path& Folder) { FStorageOper.BackupFile(Folder / GetFileName()); }

void TGuidFileStorage::RestoreBackupFiles(const fs::path& Folder)
{
    FStorageOper.RestoreBackupFiles(Folder / GetFileName());
}

} // namespace kvld
