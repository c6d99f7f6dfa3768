#pragma once
// The project's bookmarks. The list is kept in a file of its own named by its
// GUID, holding one reference per bookmark; every bookmark lies beside it in a
// file of its own.
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/kvldGuidFileStorage.h"
#include "Library/BaseItem/unListIntf.h"

#include <filesystem>
#include <string>
#include <vector>

class TCaBookmark;

class TCaBookmarkList : public TCaPersistentBaseItem, public IList, public kvld::TGuidFileStorage {
    KVLD_CLASS(TCaBookmarkList, TCaPersistentBaseItem)

public:
    TCaBookmarkList();
    ~TCaBookmarkList() override;

    // Only bookmarks are taken (anything else answers -1 and is left alone);
    // the bookmark's owner must already be the list. The insert hooks surround
    // the append.
    int Add(TObject* Item) override;
    // As Add; an index outside 0..Count appends. Other objects are ignored.
    void Insert(int Index, TObject* Item) override;
    // The removal hook, then the bookmark is freed; an index outside
    // 0..Count-1 does nothing.
    void Delete(int Index) override;
    // Model items only; the removal hook, then the bookmark is freed when the
    // list holds it. Answers its index, -1 when it was not held.
    int Remove(TObject* Item) override;
    // Model items only; the removal hook, then the bookmark leaves the list
    // without being freed. nullptr when it was not held.
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    // Last bookmark first: its removal hook, then it is freed.
    void Clear() override;
    int GetCount() const override { return FBookmarks.Count(); }
    int IndexOf(TObject* Item) const override { return FBookmarks.IndexOf(Item); }
    // nullptr outside 0..Count-1.
    TObject* GetItem(int Index) const override { return FBookmarks.GetItem(Index); }
    TCaBookmark* GetBookmark(int Index) const;
    // Bookmarks keep the order the user gave them: nothing is sorted.
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

    std::string GetElementName() override { return "BookmarkList"; }
    // <BookmarkList ID=..><SData/><Bookmark GUID=../>..</BookmarkList>; every
    // bookmark saves its own file into the bookmarks' folder meanwhile, and one
    // that fails does not stop the others.
    int SaveToStream(kvld::TStream* Stream) override;
    // "BookmarkList" reads ID (required), "SData" hands over to the storage
    // data, and each "Bookmark" reference (GUID required) adds a bookmark that
    // loads its own file from the bookmarks' folder.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

    // The folder becomes the bookmarks' folder, then the list is saved there.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // The file's folder becomes the bookmarks' folder, then the list is read.
    int LoadFromFile(const std::filesystem::path& File) override;
    // ".bak" copies of the list's file and of every bookmark's file.
    void BackupFiles(const std::filesystem::path& Folder) override;

    std::filesystem::path GetFolder() const { return std::filesystem::path(FFolder.str()); }

private:
    void CheckOwner(TObject* Item) const;
    // Raises EWriteError when a bookmark's file could not be written.
    void SaveBookmarkFiles();

    TObjectList FBookmarks;
    kvld::PageString FFolder;
};
