#include "BusiModel/BluePrint/unCaBluePrintList.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <system_error>
#include <cstdint>

KVLD_DEFINE_CLASS(TCaBluePrintList, kvld::TGuidFileList, kvld::NewModelObject<TCaBluePrintList>, {})

void TCaBluePrintList::Clear()
{
    kvld::TGuidFileList::Clear();
    kvld::TEntryList<TCaBluePrint>::Clear();
}

TCaBluePrint* TCaBluePrintList::GetCurrentBluePrint()
{
    if (FCurrentID.empty())
        return nullptr;
    return dynamic_cast<TCaBluePrint*>(FindChildByID(FCurrentID.view()));
}

TCaBluePrint* TCaBluePrintList::FindByName(std::string_view Name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBluePrint* sheet = EntryAt(i); sheet && sheet->GetName() == Name)
            return sheet;
    return nullptr;
}

TCaBluePrint* TCaBluePrintList::FindByIDPath(std::string_view IDPath) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBluePrint* sheet = EntryAt(i); sheet && sheet->GetIDPath() == IDPath)
            return sheet;
    return nullptr;
}

bool TCaBluePrintList::IsFileUsed(std::string_view FileIDPath) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaBluePrint* sheet = EntryAt(i); sheet && kvld::SameText(sheet->GetFileIDPath(), FileIDPath))
            return true;
    return false;
}

std::string TCaBluePrintList::GetNewBluePrintName() const
{
    // The proposal holds no ASCII letter, so an ASCII-case prefix test of its
    // bytes compares its first three characters.
    static constexpr std::string_view kProposal = "新图纸";
    std::int64_t counter = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const TCaBluePrint* sheet = EntryAt(i);
        if (!sheet)
            continue;
        const std::string name = sheet->GetName();
        if (!kvld::StartsText(kProposal, name))
            continue;
        counter = std::max<std::int64_t>(counter, 1);
        if (std::int32_t number = 0; kvld::TryStrToInt(std::string_view(name).substr(kProposal.size()), number))
            counter = std::max<std::int64_t>(counter, std::int64_t{number} + 1);
    }
    return counter > 0 ? std::string(kProposal) + std::to_string(counter) : std::string(kProposal);
}

namespace {

template <class TSame> std::string UniqueName(const TCaBluePrintList& List, std::string_view Name, TSame Same)
{
    std::string candidate(Name);
    const auto taken = [&] {
        for (int i = 0; i < List.GetCount(); ++i)
            if (const TCaBluePrint* sheet = List.EntryAt(i); sheet && Same(sheet->GetName(), candidate))
                return true;
        return false;
    };
    while (taken())
        candidate += "[1]";
    return candidate;
}

} // namespace

std::string TCaBluePrintList::MakeUniqueName(std::string_view Name) const
{
    return UniqueName(*this, Name, [](std::string_view A, std::string_view B) { return kvld::SameText(A, B); });
}

std::string TCaBluePrintList::MakeUniqueNameExact(std::string_view Name) const
{
    return UniqueName(*this, Name, [](std::string_view A, std::string_view B) { return A == B; });
}

namespace kvld {

int CountSkewedWorkAreas(const TCaBluePrintList& List)
{
    int count = 0;
    for (int i = 0; i < List.GetCount(); ++i)
        if (const TCaBluePrint* sheet = List.EntryAt(i); sheet && IsSkewedWorkArea(sheet->GetWorkspaceData()))
            ++count;
    return count;
}

namespace {

bool SharedWithOthers(const TCaBluePrintList& Sheets, const TCaBluePrint& Sheet, std::string_view FileIDPath)
{
    for (int i = 0; i < Sheets.GetCount(); ++i)
        if (const TCaBluePrint* other = Sheets.EntryAt(i);
            other && other != &Sheet && SameText(other->GetFileIDPath(), FileIDPath))
            return true;
    return false;
}

// Stem[1], Stem[1][1], ... with the extension, the first name not yet in Folder.
std::filesystem::path FreeCopyName(const std::filesystem::path& Stored)
{
    std::filesystem::path candidate = Stored;
    std::string stem = Stored.stem().string();
    while (std::filesystem::exists(candidate)) {
        stem += "[1]";
        candidate = Stored.parent_path() / (stem + Stored.extension().string());
    }
    return candidate;
}

} // namespace

bool ChangeDrawingFile(const TCaBluePrintList& Sheets, TcaBluePrintFileList& Files, TCaBluePrint& Sheet,
                       const std::function<void(const std::filesystem::path&)>& Change)
{
    const std::string fileIDPath = Sheet.GetFileIDPath();
    TCaBluePrintFile* entry = Files.FindByIDPath(fileIDPath);
    const std::filesystem::path folder = GetBluePrintFileFolder(Files);
    if (!entry || folder.empty())
        return false;
    const std::filesystem::path stored = folder / entry->GetBluePrintFileName();
    if (!SharedWithOthers(Sheets, Sheet, fileIDPath)) {
        Change(stored);
        entry->SetFielMD5(CalcFileMD5(stored));
        return true;
    }
    const std::filesystem::path copy = FreeCopyName(stored);
    std::filesystem::copy_file(stored, copy);
    try {
        Change(copy);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(copy, ignored);
        throw;
    }
    const std::string copyIDPath = Files.AddFile(copy);
    const std::string copyName = Files.GetFileNameByIDPath(copyIDPath);
    if (copyName != copy.filename().string()) {
        // The changed content was stored already (four quarter turns, say).
        std::error_code ignored;
        std::filesystem::remove(copy, ignored);
    }
    Sheet.SetFileIDPath(copyIDPath);
    Sheet.SetImageFileName(copyName);
    return true;
}

bool ReleaseDrawingFile(const TCaBluePrintList& Sheets, TcaBluePrintFileList& Files, std::string_view FileIDPath)
{
    if (Sheets.IsFileUsed(FileIDPath) || !Files.FindByIDPath(FileIDPath))
        return false;
    Files.DeleteFile(FileIDPath);
    return true;
}

} // namespace kvld
