/*
 * Replaces the base's constant 0 with a status that depends solely on whether the file exists
 * after loading.
 */
#include "Library/DataView/unHiberarchySubTotalShow.h"

#include <system_error>

KVLD_DEFINE_CLASS(THiberarchySubTotalShow, THiberarchyShow, nullptr, {})

int THiberarchySubTotalShow::LoadFromFile(const std::filesystem::path& Path)
{
    THiberarchyShow::LoadFromFile(Path);
    std::error_code error;
    // The error_code overload answers false on a file system error instead of throwing.
    return std::filesystem::exists(Path, error) ? 0 : -1;
}
