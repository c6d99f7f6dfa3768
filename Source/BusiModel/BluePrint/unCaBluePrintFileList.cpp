/*
 * Keeps the stored drawings as entries found by content digest or by ID path, and saves them as an
 * index of GUIDs plus one file per entry. FFolder has to be set before the index is parsed,
 * because StartElement opens each entry's file in that folder. The drawings themselves lie
 * elsewhere, in the folder that GetBluePrintFileFolder derives from the project. Entries are
 * created in two places, StartElement and AddFile, and both hold them in a unique_ptr until Add
 * has taken them.
 */
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <memory>
#include <system_error>

KVLD_DEFINE_CLASS(TcaBluePrintFileList, kvld::TGuidFileList, kvld::NewModelObject<TcaBluePrintFileList>, {})

void TcaBluePrintFileList::Clear()
{
    // Both bases have a Clear of their own, so each is called by its full name.
    kvld::TGuidFileList::Clear();
    kvld::TEntryList<TCaBluePrintFile>::Clear();
}

int TcaBluePrintFileList::SaveToFolder(const std::filesystem::path& Folder)
{
    FFolder = Folder;
    // Every entry is written even when one fails; any failure fails the save.
    int result = kvld::TGuidFileStorage::SaveToFolder(Folder);
    for (int i = 0; i < GetCount(); ++i) {
        try {
            // A result other than 0 and an exception count alike as a failed entry; the loop goes
            // on to the next one.
            if (EntryAt(i)->SaveToFolder(Folder) != 0)
                result = -1;
        } catch (const std::exception&) {
            result = -1;
        }
    }
    return result;
}

int TcaBluePrintFileList::LoadFromFile(const std::filesystem::path& File)
{
    // Set before the parse, since StartElement joins this folder with each GUID's file name.
    FFolder = File.parent_path();
    return kvld::TGuidFileStorage::LoadFromFile(File);
}

void TcaBluePrintFileList::BackupFiles(const std::filesystem::path& Folder)
{
    kvld::TGuidFileStorage::BackupFiles(Folder);
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->BackupFiles(Folder);
}

void TcaBluePrintFileList::WriteEntries(kvld::TStream* Stream)
{
    std::string text;
    for (int i = 0; i < GetCount(); ++i) {
        text += "<BluePrintFile";
        // The index holds the GUID alone; the drawing's name and digest are in the entry's own
        // file.
        AppendAttr(text, "GUID", EntryAt(i)->GetGUID());
        text += "/>";
    }
    WriteText(Stream, text);
}

int TcaBluePrintFileList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (!kvld::SameText(Name, "BluePrintFile"))
        return kvld::TGuidFileList::StartElement(Name, Attributes, Child);
    const std::string guid = Attributes.GetValueFromName("GUID");
    std::filesystem::path file;
    try {
        file = FFolder / kvld::GuidFileName(guid);
    } catch (const kvld::EConvertError&) {
        return saxContinue; // a GUID that names no file of ours
    }
    // An index entry whose file is gone is skipped, and the rest of the list still loads.
    if (!std::filesystem::is_regular_file(file))
        return saxContinue;
    auto entry = std::unique_ptr<TCaBluePrintFile>(kvld::NewObject<TCaBluePrintFile>());
    entry->SetOwner(this);
    // A stored name that was refused shows up here as an empty one. Returning frees the entry,
    // which the unique_ptr still owns.
    if (entry->LoadFromFile(file) != 0 || entry->GetBluePrintFileName().empty())
        return saxContinue;
    // The entry's file holds no GUID of its own: it keeps the one its file is
    // named by, so that the next save writes that file again instead of
    // leaving it behind.
    entry->GetStorageData().SetGUID(guid);
    Add(entry.get());
    entry.release();
    return saxContinue;
}

std::string TcaBluePrintFileList::AddFile(const std::filesystem::path& Path)
{
    // The digest comes first, so an unreadable file raises before the list is touched. Two paths
    // with the same bytes yield one ID path, and the entry keeps the name of the file added first.
    const std::string md5 = CalcFileMD5(Path);
    if (TCaBluePrintFile* entry = FindByMD5(md5))
        return entry->GetIDPath();
    auto entry = std::unique_ptr<TCaBluePrintFile>(kvld::NewObject<TCaBluePrintFile>());
    entry->SetOwner(this);
    entry->SetBluePrintFileName(Path.filename().string());
    entry->SetFielMD5(md5);
    // Add comes before release: if Add throws, the unique_ptr still frees the entry.
    Add(entry.get());
    return entry.release()->GetIDPath();
}

bool TcaBluePrintFileList::FindStoredFile(const std::filesystem::path& Path, std::filesystem::path& StoredPath)
{
    // The whole file at Path is read for its digest; its name plays no part in the match.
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
    // Built now, because the name is read from the entry, which is gone by the end; the listener
    // needs the path as well.
    const std::filesystem::path file = folder / entry->GetBluePrintFileName();
    // Without a project folder the path is a bare name, which would be looked up in the process's
    // current directory and could remove an unrelated file there.
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    // Climbs the owners and tells only the nearest listener. The climb also ends at an owner that
    // is no TCaBaseItem, as that has no owner to ask for.
    for (TObject* owner = GetOwner(); owner;) {
        if (auto* listener = dynamic_cast<ICaBluePrintFileListener*>(owner)) {
            listener->BluePrintFileDeleted(file);
            break;
        }
        auto* item = dynamic_cast<TCaBaseItem*>(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
    // Has to run while the entry still exists, hence before Remove.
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
    // A complete ID path is compared first; only when no entry has it is the path tried as a
    // relative one.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBluePrintFile* entry = EntryAt(i); entry && entry->GetIDPath() == IDPath)
            return entry;
    // The project's walk hands over the path below the project, the list's
    // own ID first.
    return dynamic_cast<TCaBluePrintFile*>(kvld::TGuidFileList::FindByIDPath(IDPath));
}

TCaBluePrintFile* TcaBluePrintFileList::FindByMD5(std::string_view MD5)
{
    // The comparison is exact, as it must be for Base64 text, where upper and lower case differ in
    // value.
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
    // The error is not reported: the path is returned even when the folder could not be created,
    // and the caller's own file access then fails.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}
