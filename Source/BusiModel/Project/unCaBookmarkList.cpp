/*
 * Holds the project's bookmarks and saves or loads them together with their separate files.
 * Changes to the list run the item's hooks around the change where it enters or leaves, then mark
 * the list as modified. SaveToFolder and LoadFromFile first record the folder, because
 * SaveToStream and StartElement rely on it to place or find the bookmarks' files. The list's own
 * file carries just GUID references in list order.
 */
#include "BusiModel/Project/unCaBookmarkList.h"

#include "BusiModel/Foundation/kvldListEntryCheck.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaFileFolder.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Project/unCaBookmark.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

#include <memory>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaBookmarkList, TCaPersistentBaseItem, kvld::NewModelObject<TCaBookmarkList>, {})

TCaBookmarkList::TCaBookmarkList() : kvld::TGuidFileStorage(this) {}

TCaBookmarkList::~TCaBookmarkList()
{
    // The bookmarks leave while the list is still whole.
    FBookmarks.Clear();
}

void TCaBookmarkList::CheckOwner(TObject* Item) const
{
    // The cast is unchecked, so callers must have tested the class first, as Add and Insert do.
    if (static_cast<TCaBookmark*>(Item)->GetOwner() != this)
        throw kvld::Exception("该参数父项不是自身,链接有问题，无法新增!");
}

int TCaBookmarkList::Add(TObject* Item)
{
    auto* bookmark = dynamic_cast<TCaBookmark*>(Item);
    if (!bookmark)
        return -1;
    // Both checks come before the hooks, so a refused bookmark leaves the list unchanged and
    // unmarked.
    CheckOwner(bookmark);
    kvld::CheckNewEntry(*this, bookmark);
    // The old count is the position the append lands on, and both hooks are given it.
    const int index = GetCount();
    bookmark->BeforeInsert(this, index);
    FBookmarks.Add(bookmark);
    bookmark->AfterInsert(this, index);
    MarkModified();
    return index;
}

void TCaBookmarkList::Insert(int Index, TObject* Item)
{
    auto* bookmark = dynamic_cast<TCaBookmark*>(Item);
    if (!bookmark)
        return;
    CheckOwner(bookmark);
    kvld::CheckNewEntry(*this, bookmark);
    // Corrected before the hooks run, so they see the real position. With three bookmarks, index 3
    // is valid and appends; -1 and 4 become 3.
    if (Index < 0 || Index > GetCount())
        Index = GetCount();
    bookmark->BeforeInsert(this, Index);
    FBookmarks.Insert(Index, bookmark);
    bookmark->AfterInsert(this, Index);
    MarkModified();
}

void TCaBookmarkList::Delete(int Index)
{
    auto* bookmark = dynamic_cast<TCaBaseItem*>(GetItem(Index));
    if (!bookmark)
        return;
    // The hook must run first, since the next call frees the bookmark.
    bookmark->BeforeRemove(this);
    FBookmarks.Delete(Index);
    MarkModified();
}

int TCaBookmarkList::Remove(TObject* Item)
{
    // Must precede the cast, which tests nothing itself. Item may be freed below and must not be
    // used after the call.
    kvld::CheckListItemClass<TCaBookmarkList, TCaBaseItem>(Item);
    static_cast<TCaBaseItem*>(Item)->BeforeRemove(this);
    const int index = FBookmarks.Remove(Item);
    MarkModified();
    return index;
}

TObject* TCaBookmarkList::Extract(TObject* Item)
{
    kvld::CheckListItemClass<TCaBookmarkList, TCaBaseItem>(Item);
    static_cast<TCaBaseItem*>(Item)->BeforeRemove(this);
    // Ownership of a non-null result passes to the caller.
    TObject* extracted = FBookmarks.Extract(Item);
    MarkModified();
    return extracted;
}

void TCaBookmarkList::Move(int CurIndex, int NewIndex)
{
    // No hooks run, as nothing enters or leaves; the new order is what the next save writes.
    FBookmarks.Move(CurIndex, NewIndex);
    MarkModified();
}

void TCaBookmarkList::Clear()
{
    // Going backwards keeps the remaining indices valid, and using Delete gives every bookmark its
    // removal hook.
    for (int i = GetCount() - 1; i >= 0; --i)
        Delete(i);
}

TCaBookmark* TCaBookmarkList::GetBookmark(int Index) const { return dynamic_cast<TCaBookmark*>(GetItem(Index)); }

int TCaBookmarkList::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<BookmarkList";
    AppendAttr(head, "ID", GetID());
    WriteText(Stream, head + ">");
    WriteChild(Stream, &FStorageData, {});
    std::string references;
    for (TObject* item : FBookmarks) {
        references += "<Bookmark";
        // The unchecked cast holds because Add and Insert let nothing but bookmarks in.
        AppendAttr(references, "GUID", static_cast<TCaBookmark*>(item)->GetGUID());
        references += "/>";
    }
    WriteText(Stream, references);
    // A failure leaves by exception before the closing tag, so the caller does not get 0 for an
    // incomplete save.
    SaveBookmarkFiles();
    WriteText(Stream, "</BookmarkList>");
    return 0;
}

void TCaBookmarkList::SaveBookmarkFiles()
{
    // Without a folder there is nowhere to put them (the list was written to a
    // stream of its own, not saved into a folder).
    if (FFolder.empty())
        return;
    const fs::path folder = GetFolder();
    bool failed = false;
    for (TObject* item : FBookmarks) {
        auto* storage = dynamic_cast<ICaStorageItem*>(item);
        if (!storage)
            continue;
        // The others are still written, but the list that names a bookmark
        // whose file did not change must not replace the old list.
        try {
            // The call stands on the right of |=, so it runs even after an earlier failure; a
            // short-circuit || would skip the remaining bookmarks. A bookmark marked as missing
            // its file answers 0 and does not count as failed.
            failed |= storage->SaveToFolder(folder) != 0;
        } catch (const std::exception&) {
            failed = true;
        }
    }
    if (failed)
        throw kvld::EWriteError("书签保存失败：" + folder.string());
}

int TCaBookmarkList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (kvld::SameText(Name, "BookmarkList")) {
        // The file holds the whole list: what the list held before goes.
        Clear();
        SetID(kvld::RequiredIDAttr(Attributes));
    } else if (kvld::SameText(Name, "SData")) {
        TObject* none = nullptr;
        FStorageData.StartElement({}, Attributes, none);
        Child = &FStorageData;
    } else if (kvld::SameText(Name, "Bookmark")) {
        // The name comes from the file: only an exact GUID names a file.
        const std::string guid = Attributes.GetValueFromName("GUID");
        // Needs the folder recorded by LoadFromFile; with an empty one the path would be the bare
        // file name, relative to the current directory.
        const fs::path file = GetFolder() / kvld::GuidFileName(guid);
        auto bookmark = kvld::MakeObject<TCaBookmark>();
        // Must come before Add, which throws for a bookmark whose owner is not this list.
        bookmark->SetOwner(this);
        // The reference's GUID, so that it survives when the file does not.
        bookmark->GetStorageData().SetGUID(guid);
        // The smart pointer still holds the bookmark here, so it is freed if a check in Add
        // throws. Once Add returns the list owns it, hence the release right after.
        Add(bookmark.get());
        TCaBookmark* added = bookmark.release();
        // Loading after the insertion keeps the reference at its place in the order even when the
        // load fails.
        if (added->LoadFromFile(file) != 0) {
            added->SetFileMissing(true);
            kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, "书签文件不存在,已保留对它的引用:" + file.string(),
                                         "提示");
        }
    }
    return saxContinue;
}

int TCaBookmarkList::SaveToFolder(const fs::path& Folder)
{
    // Set before the base call, because writing the list also writes the bookmarks' files into
    // this folder.
    FFolder = Folder.native();
    return TGuidFileStorage::SaveToFolder(Folder);
}

int TCaBookmarkList::LoadFromFile(const fs::path& File)
{
    // The name is expanded first, since parent_path of a bare file name is empty.
    FFolder = kvld::ExpandFileName(File).parent_path().native();
    return TGuidFileStorage::LoadFromFile(File);
}

void TCaBookmarkList::BackupFiles(const fs::path& Folder)
{
    // The backups use the folder passed in; the recorded one stays as it is.
    TGuidFileStorage::BackupFiles(Folder);
    for (TObject* item : FBookmarks)
        if (auto* storage = dynamic_cast<ICaStorageItem*>(item))
            storage->BackupFiles(Folder);
}
