/*
 * Reads a store file through the storage operator, after noting the file's folder as the store's
 * file folder.
 */
#include "BusiModel/Components/unCaComponentStore.h"

#include "BusiModel/Foundation/unCaFileFolder.h"

KVLD_DEFINE_CLASS(TCaComponentStore, TCaDefaultBaseItemList, kvld::NewModelObject<TCaComponentStore>, {})

int TCaComponentStore::LoadFromFile(const std::filesystem::path& Path)
{
    FFileFolder = kvld::ExpandFileName(Path).parent_path().native();
    return FStorageOper.LoadFromFile(Path);
}
