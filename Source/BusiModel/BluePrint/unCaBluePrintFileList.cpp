#include "BusiModel/BluePrint/unCaBluePrintFileList.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"

#include <memory>
#include <system_error>

KVLD_DEFINE_CLASS(TcaBluePrintFileList, kvld::TGuidFileList, kvld::NewModelObject<TcaBluePrintFileList>, {})

void TcaBluePrintFileList::Clear()
{
    kvld::TGuidFileList::Clear();
    kvld::TEntryList<TCaBluePrintFile>::Clear();
}

std::string TcaBluePrintFileList::AddFile(const std::filesystem::path& Path)
{
    const std::string md5 = CalcFileMD5(Path);
    if (TCaBluePrintFile* entry = FindByMD5(md5))
        return entry->GetIDPath();
    auto entry = std::unique_ptr<TCaBluePrintFile>(kvld::NewObject<TCaBluePrintFile>());
    entry->SetOwner(this);
    entry->SetBluePrintFileName(Path.filename().string());
    entry->SetFielMD5(md5);
    Add(entry.get());
    return entry.release()->GetIDPath();
}

bool TcaBluePrintFileList::FindStoredFile(const std::filesystem::path& Path, std::filesystem::path& StoredPath)
{
    const TCaBluePrintFile* entry = FindByMD5(CalcFileMD5(Path));
    if (!entry)
        return false;
    StoredPath = GetBluePrintFileFolder(*this) / entry->GetBluePrintFileName();
    return true;
}

void TcaBluePrintFileList::DeleteFile(std::string_view IDPath)
{
    TCaBluePrintFile* entry = FindByIDPath(IDPath);
    if (!entry)
        return;
    const std::filesystem::path folder = GetBluePrintFileFolder(*this);
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove(folder / entry->GetBluePrintFileName(), ignored);
    }
    entry->BeforeRemove(this);
    Remove(entry);
}

std::string TcaBluePrintFileList::GetFileNameByIDPath(std::string_view IDPath)
{
    const TCaBluePrintFile* entry = FindByIDPath(IDPath);
    return entry ? entry->GetBluePrintFileName() : std::string();
}

TCaBluePrintFile* TcaBluePrintFileList::FindByIDPath(std::string_view IDPath)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBluePrintFile* entry = EntryAt(i); entry && entry->GetIDPath() == IDPath)
            return entry;
    return nullptr;
}

TCaBluePrintFile* TcaBluePrintFileList::FindByMD5(std::string_view MD5)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBluePrintFile* entry = EntryAt(i); entry && entry->GetFielMD5() == MD5)
            return entry;
    return nullptr;
}

std::filesystem::path GetBluePrintFileFolder(TCaBaseItem& Item)
{
    const auto* project = dynamic_cast<const ICaProject*>(Item.GetRoot());
    const std::string projectFolder = project ? project->GetProjectFolder() : std::string();
    if (projectFolder.empty())
        return {};
    std::filesystem::path folder = std::filesystem::path(projectFolder) / "图纸";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}
