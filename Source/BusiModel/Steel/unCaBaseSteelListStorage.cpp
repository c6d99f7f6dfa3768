// The steel list as a formula scope and in a file of its own. The list keeps no
// storage state, so each file operation binds a storage operator for its call.
#include "BusiModel/Steel/unCaCompSteelList.h"

#include "BusiModel/Foundation/unCaStorageOper.h"
#include "Library/Files/kvldFileFunc.h"

namespace fs = std::filesystem;

bool TCaBaseSteelList::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    Unit.clear();
    return GetVarValue(Name, Value);
}

bool TCaBaseSteelList::GetRuleText(std::string_view Name, std::string& Text) { return GetVarValueText(Name, Text); }

ICaScript* TCaBaseSteelList::GetNamespaceObject(std::string_view Name)
{
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

int TCaBaseSteelList::SaveToFile(const fs::path& FileName)
{
    return TCaStorageOper(this).SaveToFile(kvld::PathWithSeparators(FileName));
}

int TCaBaseSteelList::LoadFromFile(const fs::path& FileName)
{
    Clear();
    return TCaStorageOper(this).LoadFromFile(kvld::PathWithSeparators(FileName));
}

void TCaBaseSteelList::BackupFile(const fs::path& FileName)
{
    TCaStorageOper(this).BackupFile(kvld::PathWithSeparators(FileName));
}

void TCaBaseSteelList::RestoreBackups(const fs::path& Folder)
{
    TCaStorageOper(this).RestoreBackupFiles(kvld::PathWithSeparators(Folder) / GetFileName());
}

int TCaBaseSteelList::SaveToFolder(const fs::path& Folder)
{
    return SaveToFile(kvld::PathWithSeparators(Folder) / GetFileName());
}

void TCaBaseSteelList::BackupFiles(const fs::path& Folder) { BackupFile(kvld::PathWithSeparators(Folder) / GetFileName()); }
