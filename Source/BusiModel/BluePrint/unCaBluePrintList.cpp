#include "BusiModel/BluePrint/unCaBluePrintList.h"

#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/Foundation/kvldJoinedEntryUndo.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaBaseShape.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <cstdint>

KVLD_DEFINE_CLASS(TCaBluePrintList, kvld::TGuidFileList, kvld::NewModelObject<TCaBluePrintList>, {})

namespace {

constexpr const char* kForeignOwner = "该参数父项不是自身,链接有问题，无法新增!";

} // namespace

TCaBluePrint* TCaBluePrintList::SheetOf(TObject* Item, const char* Message) const
{
    if (!Accepts(Item))
        return nullptr;
    auto* sheet = static_cast<TCaBluePrint*>(Item);
    if (sheet->GetOwner() != this)
        throw kvld::Exception(Message);
    kvld::CheckNewEntry(*this, Item);
    return sheet;
}

int TCaBluePrintList::Add(TObject* Item)
{
    TCaBluePrint* sheet = SheetOf(Item, kForeignOwner);
    if (!sheet)
        return -1;
    sheet->BeforeInsert(this, FEntries.Count());
    FEntries.Add(sheet);
    const int index = FEntries.Count() - 1;
    sheet->AfterInsert(this, index);
    EntriesChanged();
    return index;
}

void TCaBluePrintList::Insert(int Index, TObject* Item)
{
    TCaBluePrint* sheet = SheetOf(Item, kForeignOwner);
    if (!sheet)
        return;
    if (Index < 0 || Index > FEntries.Count())
        Index = FEntries.Count();
    sheet->BeforeInsert(this, Index);
    FEntries.Insert(Index, sheet);
    sheet->AfterInsert(this, Index);
    EntriesChanged();
}

void TCaBluePrintList::Delete(int Index)
{
    TCaBluePrint* sheet = EntryAt(Index);
    if (!sheet)
        return;
    RemoveFromAssociations(sheet);
    sheet->BeforeRemove(this);
    FEntries.Delete(Index);
    EntriesChanged();
}

int TCaBluePrintList::Remove(TObject* Item)
{
    if (!Accepts(Item))
        throw kvld::Exception("TCaBluePrintList的子项必须是TCaBluePrint或其派生类!");
    const int index = IndexOf(Item);
    Delete(index);
    return index;
}

TObject* TCaBluePrintList::Extract(TObject* Item)
{
    auto* item = dynamic_cast<TCaBaseItem*>(Item);
    if (!item)
        throw kvld::Exception("TCaBluePrintList的子项必须是TCaBaseItem或其派生类!");
    if (IndexOf(item) < 0)
        return nullptr;
    item->BeforeRemove(this);
    TObject* extracted = FEntries.Extract(item);
    EntriesChanged();
    return extracted;
}

void TCaBluePrintList::Clear()
{
    kvld::TGuidFileList::Clear();
    FUnreadGUIDs.clear();
    FUnreadFolder = std::string_view();
    const bool inProject = dynamic_cast<ICaProject*>(GetOwner()) != nullptr;
    for (int i = FEntries.Count() - 1; i >= 0; --i) {
        if (inProject)
            EntryAt(i)->BeforeRemove(this);
        FEntries.Delete(i);
    }
    EntriesChanged();
}

TCaBluePrint* TCaBluePrintList::GetCurrentBluePrint()
{
    if (FCurrentID.empty())
        return nullptr;
    return dynamic_cast<TCaBluePrint*>(FindChildByID(FCurrentID.view()));
}

TCaBluePrint* TCaBluePrintList::GetPreviousBluePrint()
{
    if (FPreviousID.empty())
        return nullptr;
    return dynamic_cast<TCaBluePrint*>(FindChildByID(FPreviousID.view()));
}

void TCaBluePrintList::SetCurrentBluePrintID(std::string_view ID)
{
    if (OnBeforeCurrentBluePrintChanged && ID != FCurrentID.view())
        OnBeforeCurrentBluePrintChanged(this, GetCurrentBluePrint());
    TCaBluePrint* former = GetCurrentBluePrint();
    FPreviousID = FCurrentID.view();
    FCurrentID = ID;
    if (OnAfterCurrentBluePrintChanged)
        OnAfterCurrentBluePrintChanged(this, former);
}

void TCaBluePrintList::GetFloorNames(std::vector<std::string>& Names) const
{
    Names.clear();
    for (int i = 0; i < GetCount(); ++i)
        if (std::string name = EntryAt(i)->GetFloorName(); !name.empty())
            Names.push_back(std::move(name));
}

void TCaBluePrintList::UnselectAll()
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBluePrint* sheet = EntryAt(i); sheet->GetSelected())
            sheet->SetSelected(false);
}

void TCaBluePrintList::ClearAddDeleteFlags()
{
    for (int i = 0; i < GetCount(); ++i) {
        EntryAt(i)->NeedDelete = false;
        EntryAt(i)->NeedAdd = false;
    }
}

void TCaBluePrintList::CopyFrom(TObject* Source)
{
    auto* source = dynamic_cast<TCaBluePrintList*>(Source);
    if (!source || source == this)
        return;
    const kvld::TUndoSuspendScope suspended;
    Clear();
    for (int i = 0; i < source->GetCount(); ++i) {
        TCaBluePrint* from = source->EntryAt(i);
        auto sheet = kvld::MakeObject<TCaTempBluePrint>();
        sheet->SetOwner(this);
        sheet->SetImageKind(from->GetImageKind());
        Add(sheet.get());
        sheet.release()->Assign(from);
    }
}

void TCaBluePrintList::NotifyShapeBeforeDelete(TObject* Sheet, TObject* Shape)
{
    auto* sheet = dynamic_cast<TCaBluePrint*>(Sheet);
    auto* shape = dynamic_cast<TCaBaseShape*>(Shape);
    if (sheet && shape && OnCurBluePrintShapeBeforeDele && sheet == GetCurrentBluePrint())
        OnCurBluePrintShapeBeforeDele(sheet, shape);
}

void TCaBluePrintList::RemoveFromAssociations(TCaBluePrint* Sheet)
{
    if (!Sheet)
        return;
    const std::string name = Sheet->GetName();
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->RemoveAssociatedName(name);
}

void TCaBluePrintList::RemoveAssociatedName(std::string_view Name)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBluePrint* sheet = EntryAt(i); sheet->GetName() != Name)
            sheet->RemoveAssociatedName(Name);
}

TCaBluePrint* TCaBluePrintList::FindByName(std::string_view Name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBluePrint* sheet = EntryAt(i); sheet && sheet->GetName() == Name)
            return sheet;
    return nullptr;
}

TCaBluePrint* TCaBluePrintList::FindSheetByIDPath(std::string_view IDPath) const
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

// Kind 17 of what the store keeps of an item outside the pages: a drawing
// file entry's content digest, which follows the file an undo gives back.
constexpr unsigned kFileDigestKind = 17;

class TKeptFileDigest final : public kvld::TUnpagedValue {
public:
    explicit TKeptFileDigest(TCaBluePrintFile& Entry) : FEntry(Entry), FDigest(Entry.GetFielMD5()) {}
    void Swap() override
    {
        std::string now = FEntry.GetFielMD5();
        FEntry.SetFielMD5(FDigest);
        FDigest = std::move(now);
    }
    bool Differs() const override { return FEntry.GetFielMD5() != FDigest; }

private:
    TCaBluePrintFile& FEntry;
    std::string FDigest;
};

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
        if (!entry->InPages())
            kvld::KeepUnpagedOnce(static_cast<const TCaBaseItem*>(entry), kFileDigestKind,
                                  [entry] { return std::make_unique<TKeptFileDigest>(*entry); });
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
    const int known = Files.GetCount();
    const std::string copyIDPath = Files.AddFile(copy);
    // Inside an undo step the new entry leaves again with the step's undo.
    if (Files.GetCount() > known)
        kvld::KeepJoinedEntryForUndo(Files, *Files.EntryAt(Files.GetCount() - 1));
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

std::string UnreadSheetFileText(const std::filesystem::path& File, std::string_view Reason)
{
    return "图纸文件无法读取，该图纸未能打开，原文件保持不变，保存工程时不会删除：" + File.string() + "\n" +
        std::string(Reason);
}

bool ReleaseDrawingFile(const TCaBluePrintList& Sheets, TcaBluePrintFileList& Files, std::string_view FileIDPath)
{
    if (Sheets.IsFileUsed(FileIDPath) || !Files.FindByIDPath(FileIDPath))
        return false;
    Files.DeleteFile(FileIDPath);
    return true;
}

} // namespace kvld

bool TCaBluePrintList::IsBluePrintListScaleSetted() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (EntryAt(i)->IsScaleSet())
            return true;
    return false;
}

bool TCaBluePrintList::IsDrawingEmpty() const
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaBluePrint* sheet = EntryAt(i);
        if (sheet->HasAxisNet() && sheet->GetDigitizerShapeCount() > 0)
            return false;
    }
    return true;
}

void TCaBluePrintList::UnselectAllShapes()
{
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->UnselectAllShapes();
}

int TCaBluePrintList::SaveToFolder(const std::filesystem::path& Folder)
{
    FFolder = Folder;
    return kvld::TGuidFileStorage::SaveToFolder(Folder);
}

int TCaBluePrintList::LoadFromFile(const std::filesystem::path& File)
{
    FFolder = File.parent_path();
    return kvld::TGuidFileStorage::LoadFromFile(File);
}

void TCaBluePrintList::BackupFiles(const std::filesystem::path& Folder)
{
    kvld::TGuidFileStorage::BackupFiles(Folder);
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->BackupFiles(Folder);
}

std::vector<std::string> TCaBluePrintList::GetUnreadSheetGUIDs() const
{
    return {FUnreadGUIDs.begin(), FUnreadGUIDs.end()};
}

void TCaBluePrintList::KeepUnreadSheetFiles()
{
    const std::filesystem::path from(FUnreadFolder.str());
    std::error_code same;
    if (FUnreadGUIDs.empty() || std::filesystem::equivalent(from, FFolder, same))
        return;
    for (const kvld::PageString& guid : FUnreadGUIDs) {
        const std::string name = kvld::GuidFileName(guid.view());
        std::error_code error;
        std::filesystem::copy_file(from / name, FFolder / name, std::filesystem::copy_options::overwrite_existing,
                                   error);
        if (error)
            SetSaveFailed();
    }
}

void TCaBluePrintList::WriteEntries(kvld::TStream* Stream)
{
    std::string text;
    const auto entry = [&text](std::string_view GUID) {
        text += "<BluePrint";
        AppendAttr(text, "GUID", GUID);
        text += "/>";
    };
    for (int i = 0; i < GetCount(); ++i)
        entry(EntryAt(i)->GetGUID());
    for (const kvld::PageString& guid : FUnreadGUIDs)
        entry(guid.view());
    WriteText(Stream, text);
    KeepUnreadSheetFiles();
    for (int i = 0; i < GetCount(); ++i) {
        // The next sheet is saved all the same; one that could not be written
        // keeps its old file and fails the save, which would otherwise leave a
        // reference that the next opening drops.
        bool written = false;
        try {
            written = EntryAt(i)->SaveToFolder(FFolder) == 0;
        } catch (const std::exception&) {
        }
        if (!written)
            SetSaveFailed();
    }
}

int TCaBluePrintList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (!kvld::SameText(Name, "BluePrint"))
        return kvld::TGuidFileList::StartElement(Name, Attributes, Child);
    std::filesystem::path file;
    try {
        file = FFolder / kvld::GuidFileName(Attributes.GetValueFromName("GUID"));
    } catch (const std::exception&) {
        return saxContinue; // a GUID that names no file of ours
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return saxContinue;
    auto sheet = kvld::MakeObject<TCaBluePrint>();
    sheet->SetOwner(this);
    if (Add(sheet.get()) < 0)
        return saxContinue;
    TCaBluePrint* added = sheet.release();
    try {
        added->LoadFromFile(file);
    } catch (const std::exception& error) {
        // What was read of it is dropped unheard (its removal hooks would take
        // the component sets of whatever map it had named); the entry and
        // the file stay for the next save.
        std::unique_ptr<TObject> dropped(FEntries.Extract(added));
        FUnreadGUIDs.emplace_back(Attributes.GetValueFromName("GUID"));
        FUnreadFolder = FFolder.string();
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, kvld::UnreadSheetFileText(file, error.what()),
                                     "提示");
    }
    return saxContinue;
}
