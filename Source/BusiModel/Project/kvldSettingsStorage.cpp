#include "BusiModel/Project/kvldSettingsStorage.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "Library/Files/kvldFileFunc.h"

namespace kvld {

TSettingsStorage::TSettingsStorage(TCaDefaultBaseItemList* List, const char* FileName)
    : FList(List), FStorageOper(List), FStorageData(MakeObject<TCaStorageData>()), FFileName(FileName)
{
}

TSettingsStorage::~TSettingsStorage() = default;

int TSettingsStorage::SaveToFile(const std::filesystem::path& FileName)
{
    return FStorageOper.SaveToFile(PathWithSeparators(FileName));
}

int TSettingsStorage::LoadFromFile(const std::filesystem::path& FileName)
{
    FList->Clear();
    return FStorageOper.LoadFromFile(PathWithSeparators(FileName));
}

void TSettingsStorage::SetModified(bool Value) { FStorageData->SetIsModified(Value); }

int TSettingsStorage::SaveToFolder(const std::filesystem::path& Folder)
{
    return SaveToFile(PathWithSeparators(Folder) / FFileName);
}

void TSettingsStorage::BackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.BackupFile(PathWithSeparators(Folder) / FFileName);
}

void TSettingsStorage::RestoreBackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.RestoreBackupFiles(PathWithSeparators(Folder) / FFileName);
}

} // namespace kvld
