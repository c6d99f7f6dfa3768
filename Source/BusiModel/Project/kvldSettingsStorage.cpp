#include "BusiModel/Project/kvldSettingsStorage.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "Library/Files/kvldFileFunc.h"

namespace kvld {

TSettingsStorage::TSettingsStorage(TCaDefaultBaseItemList* List, const char* FileName)
    : TEntryListStorage(List, *List, FileName), FStorageData(MakeObject<TCaStorageData>())
{
}

TSettingsStorage::~TSettingsStorage() = default;

void TSettingsStorage::SetModified(bool Value) { FStorageData->SetIsModified(Value); }

} // namespace kvld
