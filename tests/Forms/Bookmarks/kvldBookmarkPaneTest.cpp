// The bookmark pane without widgets: the name check of a new bookmark, a
// bookmark of the board's view with or without its snapshot file, deleting
// one with its own files only, moving, finding by a part of the name, going
// back to a bookmark and a bookmark whose drawing is gone.
#include "Forms/Bookmarks/kvldBookmarkPane.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaBookmark.h"
#include "BusiModel/Project/unCaBookmarkList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Bookmarks/fmBookmarkDialogs.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

// Gives the pane a real project in a temporary folder and replaces what needs a window with
// callbacks: the board's view, the snapshot and the opening of a drawing. FDir is declared first
// and so destroyed last, which keeps the folder alive as long as the other members.
struct TBookmarkPaneTest : ::testing::Test {
    kvld::test::TTempFolder FDir;
    // A reference into the document just opened. It holds until the destructor closes that
    // document, so nothing may use it later.
    TCaProject& FProject = *kvld::AppContext()->NewDocument().GetProject();
    kvld::TRecordingNotifier FNotifier;
    // Relies on FNotifier standing above it: members are built in the order of declaration, and
    // the recorder must exist before it is installed.
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    kvld::TBookmarkPane FPane;
    TCaBluePrint* FSheet = nullptr;
    std::vector<kvld::TBookmarkView> FOpened;
    bool FSnapshotFails = false;

    TBookmarkPaneTest()
    {
        // Snapshot and bookmark files are placed below this folder, so it has to be set before a
        // bookmark with files is made.
        FProject.SetProjectDir(FDir.Path());
        TCaBluePrintList& sheets = *FProject.GetBluePrintList();
        FSheet = kvld::NewObject<TCaBluePrint>();
        FSheet->SetOwner(&sheets);
        sheets.Add(FSheet);
        FSheet->SetName("一层");
        // Makes the new sheet the current one. Without a current sheet the view callback below has
        // nothing to offer, and no bookmark can be added.
        sheets.SetCurrentBluePrintID(FSheet->GetID());
        // Reports no view when there is no current sheet, and otherwise fixed offsets and a zoom
        // that tests can compare with what a bookmark stored.
        FPane.BoardView = [this]() -> std::optional<kvld::TBookmarkView> {
            if (!FProject.GetBluePrintList()->GetCurrentBluePrint())
                return std::nullopt;
            return kvld::TBookmarkView{FSheet->GetID(), -120, -80, 0.5};
        };
        // Writes a small file in place of a picture, enough for checks of existence. With
        // FSnapshotFails set it writes nothing and reports failure, as a full disk would.
        FPane.SaveSnapshot = [this](const fs::path& File) {
            if (FSnapshotFails)
                return false;
            std::ofstream(File) << "jpg";
            return true;
        };
        FPane.OpenView = [this](const kvld::TBookmarkView& View) { FOpened.push_back(View); };
        // Comes after the callbacks, so that the pane has them when it first looks at the project.
        FPane.SetProject(&FProject);
    }
    ~TBookmarkPaneTest() override
    {
        // The notifier is put back first, while FNotifier still exists, and then the document is
        // closed, which ends the life of what FProject refers to.
        kvld::SetNotifier(FPrevious);
        kvld::AppContext()->CloseDocument();
    }
    Texts Messages() const
    {
        Texts texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
    TCaBookmark& Add(const char* Name, bool Snapshot)
    {
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(FPane.AddBookmark(Name, Snapshot));
        // New bookmarks go to the end of the list, so the last index is the one just made.
        return *FPane.Bookmark(FPane.GetList()->GetCount() - 1);
    }
};

TEST(BookmarkNames, ANewNameMustBeGivenAndDifferFromEveryLineBeyondLetterCase)
{
    const Texts lines{"Beam 梁", "KZ1"};
    // Whole names are compared without regard to letter case or outer spaces: "beam 梁" repeats
    // "Beam 梁", and "  KZ1 " repeats "KZ1". "梁" alone is merely part of a name and is accepted.
    // Spaces alone count as no name.
    const struct {
        const char* Text;
        const char* Refusal;
    } cases[] = {
        {"beam 梁", "相同名称的书签已存在！"}, {"  KZ1 ", "相同名称的书签已存在！"}, {"   ", "书签名称不能为空！"},
        {"", "书签名称不能为空！"},            {"KZ2", ""},                    {"梁", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvld::TBookmarkPane::CheckNewName(lines, c.Text), c.Refusal) << c.Text;
}

TEST(BookmarkNames, SaveAsAppendsJpgUnlessTheFirstJpgEndsTheName)
{
    // The first ".jpg" in the name decides. In "a.jpg.jpg" it isn't at the end, so a third one is
    // added although the name ends in ".jpg". Letter case counts: "a.JPG" becomes "a.JPG.jpg".
    EXPECT_EQ(kvld::WithJpgExtension("a.jpg"), "a.jpg");
    EXPECT_EQ(kvld::WithJpgExtension("a"), "a.jpg");
    EXPECT_EQ(kvld::WithJpgExtension("a.jpg.bak"), "a.jpg.bak.jpg");
    EXPECT_EQ(kvld::WithJpgExtension("a.jpg.jpg"), "a.jpg.jpg.jpg");
    EXPECT_EQ(kvld::WithJpgExtension("a.JPG"), "a.JPG.jpg");
}

TEST_F(TBookmarkPaneTest, ABookmarkKeepsTheBoardsViewAndItsSnapshotLiesUnderItsGuid)
{
    EXPECT_TRUE(FPane.CanAdd());
    // There is a drawing to bookmark, but no bookmark yet that could be edited.
    EXPECT_FALSE(FPane.CanEdit());
    TCaBookmark& bookmark = Add("  KZ1附近 ", true);
    EXPECT_EQ(bookmark.GetName(), "KZ1附近");
    // The bookmark holds the sheet's ID as a number and the sheet holds it as text, so the number
    // is converted before comparing.
    EXPECT_EQ(std::to_string(bookmark.GetBluePrintID()), FSheet->GetID());
    EXPECT_EQ(bookmark.GetOffsetHorz(), -120);
    EXPECT_EQ(bookmark.GetOffsetVert(), -80);
    EXPECT_EQ(bookmark.GetZoom(), 0.5);
    EXPECT_TRUE(bookmark.GetHasSnap());
    // The file is named after the GUID and not after the bookmark, so renaming a bookmark or
    // giving two the same name does not touch the picture files.
    const fs::path snapshot = FDir.Path() / "书签" / (bookmark.GetGUID() + ".jpg");
    EXPECT_EQ(bookmark.GetImageFile(), snapshot.string());
    EXPECT_TRUE(fs::exists(snapshot));
    EXPECT_EQ(FPane.ExistingSnapshot(0), snapshot);
    EXPECT_TRUE(FProject.Modified());
    EXPECT_EQ(FPane.Lines(), Texts{"KZ1附近"});

    TCaBookmark& plain = Add("B1", false);
    EXPECT_FALSE(plain.GetHasSnap());
    EXPECT_EQ(plain.GetImageFile(), "");
    // Without a snapshot an empty path comes back, which callers can test for.
    EXPECT_TRUE(FPane.ExistingSnapshot(1).empty());
}

TEST_F(TBookmarkPaneTest, ASnapshotThatCannotBeSavedMakesNoBookmark)
{
    // The snapshot is saved as part of adding. When that fails the user is told, and neither the
    // list nor the pane's lines keep a trace of the bookmark.
    FSnapshotFails = true;
    EXPECT_FALSE(FPane.AddBookmark("KZ1", true));
    EXPECT_EQ(Messages(), Texts{"磁盘空间不足！保存失败！"});
    EXPECT_EQ(FPane.GetList()->GetCount(), 0);
    EXPECT_TRUE(FPane.Lines().empty());
}

TEST_F(TBookmarkPaneTest, WithoutACurrentDrawingNothingIsAddedAndAHiddenBoardPaneIsNamed)
{
    // A hidden board pane is refused with a message of its own, before a name is asked for.
    FPane.IsBoardPaneVisible = [] { return false; };
    EXPECT_FALSE(FPane.CanStartAdding());
    EXPECT_EQ(Messages(), Texts{"请切换到图板窗体再创建书签！"});
    FPane.IsBoardPaneVisible = [] { return true; };
    EXPECT_TRUE(FPane.CanStartAdding());
    // With an empty ID there is no current sheet, so the view callback gives nothing. The board
    // pane counts as visible here, which leaves the missing drawing as the reason for the
    // refusals.
    FProject.GetBluePrintList()->SetCurrentBluePrintID("");
    EXPECT_FALSE(FPane.CanAdd());
    EXPECT_FALSE(FPane.CanStartAdding());
    EXPECT_FALSE(FPane.AddBookmark("KZ1", false));
}

TEST_F(TBookmarkPaneTest, DeletingAsksAndTakesOnlyTheBookmarksOwnFiles)
{
    TCaBookmark& first = Add("KZ1", true);
    // Paths are worked out while the bookmarks still exist, since they depend on each bookmark's
    // GUID.
    const fs::path firstPicture = FPane.BookmarkFile(first, ".jpg");
    TCaBookmark& last = Add("KZ2", true);
    const fs::path lastPicture = FPane.BookmarkFile(last, ".jpg");
    const fs::path lastFile = FPane.BookmarkFile(last, ".xml");
    // Written by hand, as adding makes just the picture. Deletion must remove both files that
    // belong to the GUID.
    std::ofstream(lastFile) << "<Bookmark/>";
    // Adding has already flagged the project as modified, so the flag is cleared to show that
    // deleting sets it.
    FProject.SetDirty(false);

    FNotifier.FAnswer = false;
    EXPECT_FALSE(FPane.DeleteBookmark(1));
    EXPECT_EQ(FPane.Lines(), (Texts{"KZ1", "KZ2"}));
    FNotifier.FAnswer = true;
    EXPECT_TRUE(FPane.DeleteBookmark(1));
    // The question appears twice, once for each attempt, and the first answer, no, left the list
    // as it was.
    EXPECT_EQ(Messages(), (Texts{"是否要删除选中的书签？删除后将不能恢复！", "是否要删除选中的书签？删除后将不能恢复！"}));
    EXPECT_EQ(FPane.Lines(), Texts{"KZ1"});
    EXPECT_FALSE(fs::exists(lastPicture));
    EXPECT_FALSE(fs::exists(lastFile));
    // The other bookmark's picture survives, which shows that files are chosen by GUID and not by
    // folder.
    EXPECT_TRUE(fs::exists(firstPicture));
    EXPECT_TRUE(FProject.Modified());
}

TEST_F(TBookmarkPaneTest, AGuidOutOfItsExactFormNamesNoFile)
{
    TCaBookmark& bookmark = Add("KZ1", false);
    // Text that isn't a GUID could lead a file name out of the bookmark folder. BookmarkFile
    // answers such a value with an empty path, so no file is named by it.
    bookmark.GetStorageData().SetGUID("..\\..\\工程");
    EXPECT_TRUE(FPane.BookmarkFile(bookmark, ".jpg").empty());
    const fs::path outside = FDir.Path() / "工程.jpg";
    std::ofstream(outside) << "keep";
    // The bookmark itself still goes, and the other file in the project folder stays. No answer is
    // set here, so the deletion rests on the recorder saying yes by default.
    EXPECT_TRUE(FPane.DeleteBookmark(0));
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(TBookmarkPaneTest, MovingKeepsTheSelectionAndFlagsNothingRenamingFlags)
{
    for (const char* name : {"A", "B", "C"})
        Add(name, false);
    FProject.SetDirty(false);
    // A is first, so it can move down but not up.
    FPane.SetSelected(0);
    EXPECT_FALSE(FPane.CanMoveUp());
    EXPECT_TRUE(FPane.CanMoveDown());
    // 1 moves down and -1 up. A goes from index 0 to 1 and the selection goes with it, so a
    // further move would carry the same bookmark on.
    FPane.MoveSelected(1);
    EXPECT_EQ(FPane.Lines(), (Texts{"B", "A", "C"}));
    EXPECT_EQ(FPane.GetSelected(), 1);
    EXPECT_EQ(FPane.Bookmark(1)->GetName(), "A");
    FPane.SetSelected(2);
    EXPECT_FALSE(FPane.CanMoveDown());
    // C stood last, at index 2, and changes places with A.
    FPane.MoveSelected(-1);
    EXPECT_EQ(FPane.Lines(), (Texts{"B", "C", "A"}));
    // Checked before the rename below, because that one does set the flag.
    EXPECT_FALSE(FProject.Modified());

    // A rename is not checked: two bookmarks may end up with one name.
    FPane.RenameBookmark(0, " c ");
    // The name is trimmed, and "c" may stand beside "C" although CheckNewName would refuse it for
    // a new bookmark.
    EXPECT_EQ(FPane.Lines(), (Texts{"c", "C", "A"}));
    EXPECT_TRUE(FProject.Modified());
}

TEST_F(TBookmarkPaneTest, FindingListsTheNamesHoldingTheTextCaseCounting)
{
    for (const char* name : {"KL1 梁", "KZ1", "梁端", "kl1"})
        Add(name, false);
    // The answer holds list indexes in ascending order. " KL1 " is trimmed and then matched with
    // letter case, so it finds entry 0 but not "kl1" at 3. Empty text is part of every name and
    // finds all four.
    EXPECT_EQ(FPane.Find("梁"), (std::vector<int>{0, 2}));
    EXPECT_EQ(FPane.Find(" KL1 "), (std::vector<int>{0}));
    EXPECT_EQ(FPane.Find(""), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(FPane.Find("板").empty());
}

TEST_F(TBookmarkPaneTest, GoingBackOpensTheDrawingAtItsViewAndAGoneDrawingIsOfferedForDeletion)
{
    Add("KZ1", false);
    // The stored sheet, offsets and zoom are handed to OpenView as they were saved, and the
    // sheet's entry is marked as expanded.
    EXPECT_TRUE(FPane.GoTo(0, true));
    ASSERT_EQ(FOpened.size(), 1U);
    EXPECT_EQ(FOpened[0].SheetID, FSheet->GetID());
    EXPECT_EQ(FOpened[0].Zoom, 0.5);
    EXPECT_EQ(FOpened[0].OffsetHorz, -120);
    EXPECT_TRUE(FSheet->Expanded);

    // An ID that belongs to no sheet, as if the drawing had been deleted after the bookmark was
    // made.
    FPane.Bookmark(0)->SetBluePrintID(987654);
    FNotifier.FAnswer = true;
    // The user is told that the drawing is gone and then asked about deleting the bookmark. The
    // answer yes removes it, and OpenView is not called again, so the count of opened views stays
    // at 1.
    EXPECT_FALSE(FPane.GoTo(0, true));
    EXPECT_EQ(Messages(), (Texts{"书签对应的图纸已被删除或不存在！！", "是否要删除选中的书签？删除后将不能恢复！"}));
    EXPECT_TRUE(FPane.Lines().empty());
    EXPECT_EQ(FOpened.size(), 1U);
}

TEST_F(TBookmarkPaneTest, AChangeNoticeRefillsOnlyWhileShowingAndNothingIsOwed)
{
    bool showing = false;
    FPane.IsShowing = [&showing] { return showing; };
    auto* bookmark = kvld::NewObject<TCaBookmark>();
    bookmark->SetOwner(FPane.GetList());
    bookmark->SetName("外部");
    // Added to the project's list directly and not through the pane, so the pane's lines can't
    // know of it until they are filled again.
    FPane.GetList()->Add(bookmark);
    FPane.ProjectChanged(&FProject);
    EXPECT_TRUE(FPane.Lines().empty());
    // A notice that arrives while the pane is hidden is dropped, not remembered. The lines catch
    // up at the next notice that finds the pane showing.
    EXPECT_FALSE(FPane.IsStale());
    showing = true;
    FPane.ProjectChanged(&FProject);
    EXPECT_EQ(FPane.Lines(), Texts{"外部"});
    // Clearing also lets go of the right to add: CanAdd turns false although the project still has
    // its current sheet.
    FPane.Clear();
    EXPECT_TRUE(FPane.Lines().empty());
    EXPECT_FALSE(FPane.CanAdd());
}

} // namespace
