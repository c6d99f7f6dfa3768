#include "BusiModel/Project/unCaBookmarkList.h"

#include "BusiModel/Project/unCaBookmark.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "StorageTestSupport.h"
#include "support/ErrorText.h"
#include "support/TempFolder.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using kvld::test::FileNames;
using kvld::test::ReadText;
using kvld::test::TTempFolder;

// A bookmark that records when it hears its removal.
class TRecordingBookmark : public TCaBookmark {
    KVLD_CLASS(TRecordingBookmark, TCaBookmark)

public:
    std::vector<TCaBookmark*>* FRemoved = nullptr;
    void BeforeRemove(TObject* Sender) override
    {
        TCaBookmark::BeforeRemove(Sender);
        FRemoved->push_back(this);
    }
};
KVLD_DEFINE_CLASS_INLINE(TRecordingBookmark, TCaBookmark, nullptr, {})

template <class T = TCaBookmark> T* AddBookmark(TCaBookmarkList& List, const char* Name)
{
    auto* bookmark = kvld::NewObject<T>();
    bookmark->SetOwner(&List);
    bookmark->SetName(Name);
    List.Add(bookmark);
    return bookmark;
}

struct BookmarkList : ::testing::Test {
    kvld::test::TRecordingProject FProject;
    TCaBookmarkList* FList = nullptr;
    TTempFolder FFolder;

    void SetUp() override
    {
        FList = kvld::NewObject<TCaBookmarkList>();
        FProject.AdoptList(FList);
    }

    // Two bookmarks with every field set, saved into the folder.
    void SaveTwo()
    {
        TCaBookmark* first = AddBookmark(*FList, "首层 A轴");
        first->SetVisible(true);
        first->SetColor(255);
        first->SetTitle("标题");
        first->SetSortOrder(1);
        first->SetImageFile("/工程/书签/a.jpg");
        first->SetBluePrintID(12);
        first->SetTagText("备注");
        first->SetPageNumber(3);
        first->SetPosX(-1.5);
        first->SetPosY(2e20);
        first->SetOffsetHorz(120.25);
        first->SetOffsetVert(-80.5);
        first->SetZoom(0.125);
        first->SetHasSnap(true);
        TCaSnapshot& snapshot = first->GetSnapshot();
        snapshot.Visible = true;
        snapshot.Top = 10;
        snapshot.Bottom = 410;
        snapshot.Left = -20;
        snapshot.Right = 620;

        TCaBookmark* second = AddBookmark(*FList, "二层 <B>");
        second->SetBluePrintID(13);
        second->SetOffsetHorz(7);
        second->SetZoom(2);
        ASSERT_EQ(FList->SaveToFolder(FFolder.Path()), 0);
    }
};

} // namespace

TEST_F(BookmarkList, TwoBookmarksAreSavedAsThreeFilesAndReloadInOrder)
{
    SaveTwo();
    TCaBookmark* first = FList->GetBookmark(0);
    TCaBookmark* second = FList->GetBookmark(1);
    EXPECT_EQ(FileNames(FFolder.Path()),
              (std::set<std::string>{FList->GetFileName(), first->GetFileName(), second->GetFileName()}));
    EXPECT_EQ(ReadText(FFolder.Path() / FList->GetFileName()),
              "<BookmarkList ID=\"" + FList->GetID() + "\"><SData GUID=\"" + FList->GetGUID()
                  + "\" ParentID=\"\"></SData><Bookmark GUID=\"" + first->GetGUID() + "\"/><Bookmark GUID=\""
                  + second->GetGUID() + "\"/></BookmarkList>");
    EXPECT_EQ(ReadText(FFolder.Path() / first->GetFileName()),
              "<Bookmark ID=\"" + first->GetID()
                  + "\" NM=\"首层 A轴\" Visible=\"T\" Color=\"255\" Title=\"标题\" SortOrder=\"1\" "
                    "ImageFile=\"/工程/书签/a.jpg\" BluePrintID=\"12\" Tag=\"备注\" PageNumber=\"3\" PosX=\"-1.5\" "
                    "PosY=\"2E20\" OffsetHorz=\"120.25\" OffsetVert=\"-80.5\" Zoom=\"0.125\" HasSnap=\"T\"><SData GUID=\""
                  + first->GetGUID()
                  + "\" ParentID=\"\"></SData><Snapshot Visible=\"T\" Top=\"10\" Bottom=\"410\" Left=\"-20\" "
                    "Right=\"620\"></Snapshot></Bookmark>");

    kvld::test::TRecordingProject other;
    auto* loaded = kvld::NewObject<TCaBookmarkList>();
    other.AdoptList(loaded);
    ASSERT_EQ(loaded->LoadFromFile(FFolder.Path() / FList->GetFileName()), 0);
    EXPECT_EQ(loaded->GetID(), FList->GetID());
    EXPECT_EQ(loaded->GetGUID(), FList->GetGUID());
    ASSERT_EQ(loaded->GetCount(), 2);
    TCaBookmark* a = loaded->GetBookmark(0);
    TCaBookmark* b = loaded->GetBookmark(1);
    EXPECT_EQ(a->GetOwner(), loaded);
    EXPECT_EQ(a->GetID(), first->GetID());
    EXPECT_EQ(a->GetGUID(), first->GetGUID());
    EXPECT_EQ(a->GetName(), "首层 A轴");
    EXPECT_TRUE(a->GetVisible());
    EXPECT_EQ(a->GetColor(), 255);
    EXPECT_EQ(a->GetSortOrder(), 1);
    EXPECT_EQ(a->GetImageFile(), "/工程/书签/a.jpg");
    EXPECT_EQ(a->GetBluePrintID(), 12);
    EXPECT_EQ(a->GetPageNumber(), 3);
    EXPECT_EQ(a->GetPosX(), -1.5);
    EXPECT_EQ(a->GetPosY(), 2e20);
    EXPECT_EQ(a->GetOffsetHorz(), 120.25);
    EXPECT_EQ(a->GetOffsetVert(), -80.5);
    EXPECT_EQ(a->GetZoom(), 0.125);
    EXPECT_TRUE(a->GetHasSnap());
    EXPECT_EQ(a->GetTitle(), "") << "Title is written, not read back";
    EXPECT_EQ(a->GetTagText(), "") << "Tag is written, not read back";
    const TCaSnapshot& snapshot = a->GetSnapshot();
    EXPECT_TRUE(snapshot.Visible);
    EXPECT_EQ(snapshot.Top, 10);
    EXPECT_EQ(snapshot.Bottom, 410);
    EXPECT_EQ(snapshot.Left, -20);
    EXPECT_EQ(snapshot.Right, 620);
    EXPECT_EQ(b->GetName(), "二层 <B>");
    EXPECT_EQ(b->GetBluePrintID(), 13);
    EXPECT_EQ(b->GetOffsetHorz(), 7);
    EXPECT_EQ(b->GetZoom(), 2);
    EXPECT_FALSE(b->GetSnapshot().Visible);
    EXPECT_EQ(other.FRegistry.count(b->GetIDPath()), 1u) << "the stored ID is the registered one";
}

TEST_F(BookmarkList, OnlyBookmarksOwnedByTheListAreTaken)
{
    auto stranger = kvld::MakeObject<TCaBookmark>();
    const char* kNotOwned = "该参数父项不是自身,链接有问题，无法新增!";
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { FList->Add(stranger.get()); }), kNotOwned);
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { FList->Insert(0, stranger.get()); }), kNotOwned);
    EXPECT_EQ(FList->GetCount(), 0);

    auto item = kvld::MakeObject<TCaBaseItem>();
    item->SetOwner(FList);
    EXPECT_EQ(FList->Add(item.get()), -1);
    FList->Insert(0, item.get());
    EXPECT_EQ(FList->GetCount(), 0);

    TCaBookmark* a = AddBookmark(*FList, "a");
    auto* b = kvld::NewObject<TCaBookmark>();
    b->SetOwner(FList);
    FList->Insert(0, b);
    auto* c = kvld::NewObject<TCaBookmark>();
    c->SetOwner(FList);
    FList->Insert(99, c);
    EXPECT_EQ(FList->GetItem(0), b);
    EXPECT_EQ(FList->GetItem(1), a);
    EXPECT_EQ(FList->GetItem(2), c);
    EXPECT_EQ(FList->GetItem(3), nullptr);
}

TEST_F(BookmarkList, RemoveAndExtractTakeModelItemsOnly)
{
    TCaBookmark* a = AddBookmark(*FList, "a");
    TCaBookmark* b = AddBookmark(*FList, "b");
    TCaStorageOper notAnItem;
    const char* kNotAnItem = "TCaBookmarkList的子项必须是TCaBaseItem或其派生类!";
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { FList->Remove(&notAnItem); }), kNotAnItem);
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { FList->Extract(&notAnItem); }), kNotAnItem);

    EXPECT_EQ(FList->Extract(a), a);
    std::unique_ptr<TCaBookmark> extracted(a);
    EXPECT_EQ(FList->Remove(b), 0);
    EXPECT_EQ(FList->GetCount(), 0);
    EXPECT_EQ(FList->Remove(a), -1) << "an item the list does not hold is not freed";
}

TEST_F(BookmarkList, ClearHearsEveryBookmarkLastFirst)
{
    std::vector<TCaBookmark*> removed;
    std::vector<TCaBookmark*> added;
    for (const char* name : {"a", "b", "c"}) {
        auto* bookmark = AddBookmark<TRecordingBookmark>(*FList, name);
        bookmark->FRemoved = &removed;
        added.push_back(bookmark);
    }
    FList->Clear();
    EXPECT_EQ(removed, (std::vector<TCaBookmark*>{added[2], added[1], added[0]}));
    EXPECT_EQ(FList->GetCount(), 0);
}

TEST_F(BookmarkList, BackupCopiesEveryFileAndRestoreBringsThemBack)
{
    SaveTwo();
    const auto names = FileNames(FFolder.Path());
    std::map<std::string, std::string> saved;
    for (const auto& name : names)
        saved[name] = ReadText(FFolder.Path() / name);
    FList->BackupFiles(FFolder.Path());
    for (const auto& name : names)
        EXPECT_EQ(ReadText(FFolder.Path() / (name + ".bak")), saved[name]) << name;

    FList->GetBookmark(0)->SetZoom(9);
    FList->Delete(1);
    ASSERT_EQ(FList->SaveToFolder(FFolder.Path()), 0);
    FList->RestoreBackupFiles(FFolder.Path());
    for (const auto& name : names)
        EXPECT_EQ(ReadText(FFolder.Path() / name), saved[name]) << name;
}

TEST_F(BookmarkList, AReferenceWithoutItsFileIsKeptReportedAndSavedUnchanged)
{
    SaveTwo();
    const std::string missingGuid = FList->GetBookmark(1)->GetGUID();
    const auto missingFile = FFolder.Path() / FList->GetBookmark(1)->GetFileName();
    const auto listFile = FFolder.Path() / FList->GetFileName();
    const std::string listText = ReadText(listFile);
    const std::string missingText = ReadText(missingFile);
    std::filesystem::remove(missingFile);

    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    kvld::test::TRecordingProject other;
    auto* loaded = kvld::NewObject<TCaBookmarkList>();
    other.AdoptList(loaded);
    const int result = loaded->LoadFromFile(listFile);
    kvld::SetNotifier(previous);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(loaded->GetCount(), 2);
    EXPECT_EQ(loaded->GetBookmark(0)->GetName(), "首层 A轴");
    EXPECT_FALSE(loaded->GetBookmark(0)->GetFileMissing());
    TCaBookmark* kept = loaded->GetBookmark(1);
    EXPECT_TRUE(kept->GetFileMissing());
    EXPECT_EQ(kept->GetGUID(), missingGuid);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_NE(notifier.FMessages[0].FText.find(missingFile.string()), std::string::npos) << notifier.FMessages[0].FText;

    // The next save writes the reference as it was and makes up no file for it.
    ASSERT_EQ(loaded->SaveToFolder(FFolder.Path()), 0);
    EXPECT_EQ(ReadText(listFile), listText);
    EXPECT_FALSE(std::filesystem::exists(missingFile));

    // Once the file is back, the reference finds it again.
    kvld::test::WriteText(missingFile, missingText);
    auto again = kvld::MakeObject<TCaBookmarkList>();
    ASSERT_EQ(again->LoadFromFile(listFile), 0);
    ASSERT_EQ(again->GetCount(), 2);
    EXPECT_FALSE(again->GetBookmark(1)->GetFileMissing());
    EXPECT_EQ(again->GetBookmark(1)->GetName(), "二层 <B>");
}

TEST_F(BookmarkList, ReadingTheListFileReplacesWhatTheListHeld)
{
    SaveTwo();
    AddBookmark(*FList, "未保存");
    ASSERT_EQ(FList->LoadFromFile(FFolder.Path() / FList->GetFileName()), 0);
    ASSERT_EQ(FList->GetCount(), 2);
    EXPECT_EQ(FList->GetBookmark(0)->GetName(), "首层 A轴");
    EXPECT_EQ(FList->GetBookmark(1)->GetName(), "二层 <B>");
    ASSERT_EQ(FList->LoadFromFile(FFolder.Path() / FList->GetFileName()), 0);
    EXPECT_EQ(FList->GetCount(), 2);
}

TEST_F(BookmarkList, ABrokenListOrBookmarkFileFailsTheLoad)
{
    SaveTwo();
    const auto listFile = FFolder.Path() / FList->GetFileName();
    const auto bookmarkFile = FFolder.Path() / FList->GetBookmark(0)->GetFileName();
    const std::string listText = ReadText(listFile);
    const std::string bookmarkText = ReadText(bookmarkFile);
    struct TCase {
        const char* FFrom;
        const char* FTo;
        bool FInList;
        const char* FReason;
    } cases[] = {
        {"<BookmarkList ID=", "<BookmarkList X=", true, "缺少属性\"ID\""},
        {"<Bookmark GUID=", "<Bookmark X=", true, "缺少属性\"GUID\""},
        {"<Bookmark GUID=\"{", "<Bookmark GUID=\"../{", true, "不是有效的GUID"},
        {" Zoom=", " X=", false, "缺少属性\"Zoom\""},
        {" Zoom=\"0.125\"", " Zoom=\"0,125\"", false, "'0,125' is not a valid floating point value"},
        {" Color=\"255\"", " Color=\"红\"", false, "'红' is not a valid integer value"},
        {" Top=", " X=", false, "缺少属性\"Top\""},
    };
    for (const TCase& c : cases) {
        std::string text = c.FInList ? listText : bookmarkText;
        text.replace(text.find(c.FFrom), std::string(c.FFrom).size(), c.FTo);
        kvld::test::WriteText(c.FInList ? listFile : bookmarkFile, text);
        auto loaded = kvld::MakeObject<TCaBookmarkList>();
        const std::string error = kvld::test::ErrorText<kvld::EReadError>([&] { loaded->LoadFromFile(listFile); });
        EXPECT_NE(error.find(c.FReason), std::string::npos) << c.FTo << ": " << error;
        kvld::test::WriteText(listFile, listText);
        kvld::test::WriteText(bookmarkFile, bookmarkText);
    }
}
