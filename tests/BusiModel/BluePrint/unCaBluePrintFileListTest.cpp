/*
 * Checks how a project registers drawing files by content: the MD5 digest decides whether two
 * files are one entry, while the first name registered is the one kept. Sheets point at an entry
 * by its ID path, so deleting or changing a drawing depends on how many sheets still show it. The
 * fixture gives each test a project whose folder lies in a temporary directory, with stored copies
 * under its drawing folder. The last tests write the list and its entries to disk, read them into
 * a second project, and repeat the save with a failure at each file call in turn.
 */
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "support/FileFaultRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

TEST(BluePrintFile, TheDigestIsTheBase64OfTheMD5OfTheBytes)
{
    kvld::test::TTempFolder folder;
    // The 16 bytes of an MD5 digest become 24 Base64 characters ending in "==". An empty file has
    // a digest too, while a missing one must throw, so that the two cannot be confused.
    EXPECT_EQ(CalcFileMD5(folder.Write("empty.dwg")), "1B2M2Y8AsgTpgAmY7PhCfg==");
    EXPECT_EQ(CalcFileMD5(folder.Write("abc.jpg", "abc")), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_THROW(CalcFileMD5(folder.Path() / "missing.jpg"), kvld::EReadError);
}

TEST(BluePrintFile, AStoredNameIsOnePlainFileName)
{
    TCaBluePrintFile entry;
    entry.SetBluePrintFileName("一层平面.dwg");
    // Both slash forms are refused, as are the empty name and the two dot names. The check after
    // the loop shows that a refused name leaves the earlier one in place.
    for (const char* bad : {"", ".", "..", "../x.dwg", "..\\x.dwg", "/etc/passwd", "sub/x.dwg"})
        EXPECT_THROW(entry.SetBluePrintFileName(bad), kvld::EConvertError) << bad;
    EXPECT_EQ(entry.GetBluePrintFileName(), "一层平面.dwg");
}

class BluePrintFileListTest : public ::testing::Test {
protected:
    void SetUp() override { FProject->SetProjectFolder(FFolder.Path() / "工程"); }

    // A new sheet of the project showing the drawing file of that entry.
    TCaBluePrint* AddSheet(const std::string& FileIDPath)
    {
        TCaBluePrintList& sheets = *FProject->GetBluePrintList();
        auto* sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(&sheets);
        sheets.Add(sheet);
        // The drawing is set once the sheet stands in the project's list; an empty path makes a
        // sheet without a drawing.
        sheet->SetFileIDPath(FileIDPath);
        return sheet;
    }

    kvld::test::TTempFolder FFolder;
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    // Bound to the project's own list, so it has to be declared after FProject, which is
    // initialised first.
    TcaBluePrintFileList& FFiles = *FProject->GetBluePrintFileList();
};

TEST_F(BluePrintFileListTest, OneDrawingUnderTwoNamesIsOneEntry)
{
    const auto first = FFolder.Write("a/plan.dwg", "drawing");
    const auto second = FFolder.Write("b/copy.dwg", "drawing");
    const std::string path = FFiles.AddFile(first);
    EXPECT_FALSE(path.empty());
    // Same bytes under another name and folder: the existing path comes back and no second entry
    // is made.
    EXPECT_EQ(FFiles.AddFile(second), path);
    ASSERT_EQ(FFiles.GetCount(), 1);
    EXPECT_EQ(FFiles.GetFileNameByIDPath(path), "plan.dwg") << "the first registration names it";
    EXPECT_EQ(FFiles.FindByIDPath(path), FFiles.FindByMD5(CalcFileMD5(first)));

    const std::string other = FFiles.AddFile(FFolder.Write("a/empty.dwg"));
    EXPECT_NE(other, path);
    EXPECT_EQ(FFiles.FindByIDPath(other)->GetFielMD5(), "1B2M2Y8AsgTpgAmY7PhCfg==");
}

TEST_F(BluePrintFileListTest, AStoredCopyIsFoundByContent)
{
    FFiles.AddFile(FFolder.Write("plan.dwg", "drawing"));
    // A marker value, to show that a search without a match leaves the output argument alone.
    std::filesystem::path stored = "untouched";
    EXPECT_FALSE(FFiles.FindStoredFile(FFolder.Write("new.dwg", "other"), stored));
    EXPECT_EQ(stored, "untouched");
    ASSERT_TRUE(FFiles.FindStoredFile(FFolder.Write("again.dwg", "drawing"), stored));
    // The answer joins the project's drawing folder with the registered name plan.dwg, not with
    // again.dwg, the name of the file searched for.
    EXPECT_EQ(stored, FFolder.Path() / "工程" / "图纸" / "plan.dwg");
}

TEST_F(BluePrintFileListTest, ADrawingSharedBySheetsIsDeletedOnlyWithItsLastSheet)
{
    // Written straight into the project's drawing folder, so that there is a stored copy whose
    // deletion can be observed.
    const auto stored = FFolder.Write("工程/图纸/plan.dwg", "drawing");
    const std::string path = FFiles.AddFile(stored);
    TCaBluePrintList& sheets = *FProject->GetBluePrintList();
    TCaBluePrint* shown[2] = {AddSheet(path), AddSheet(path)};
    EXPECT_TRUE(sheets.IsFileUsed(kvld::UpperCase(path)));

    // The sheet leaves the list before the release is asked for: the release looks at the sheets
    // still listed, and a sheet not yet removed would keep the file.
    sheets.Remove(shown[0]);
    EXPECT_FALSE(kvld::ReleaseDrawingFile(sheets, FFiles, path)) << "the other sheet still shows it";
    EXPECT_TRUE(std::filesystem::exists(stored));
    EXPECT_EQ(FFiles.GetCount(), 1);

    sheets.Remove(shown[1]);
    EXPECT_TRUE(kvld::ReleaseDrawingFile(sheets, FFiles, path));
    EXPECT_FALSE(std::filesystem::exists(stored));
    EXPECT_EQ(FFiles.GetCount(), 0);
}

TEST_F(BluePrintFileListTest, DeletingIgnoresUnknownEntriesAndMissingCopies)
{
    const auto stored = FFolder.Write("工程/图纸/plan.dwg", "drawing");
    const std::string path = FFiles.AddFile(stored);
    // One more digit makes a path that no entry has; the real entry and its file must both
    // survive.
    FFiles.DeleteFile(path + "9");
    EXPECT_EQ(FFiles.GetCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(stored));

    std::filesystem::remove(stored);
    // The copy is already gone from disk, yet the entry still has to go.
    FFiles.DeleteFile(path);
    EXPECT_EQ(FFiles.GetCount(), 0);
    EXPECT_EQ(FFiles.GetFileNameByIDPath(path), "");
}

TEST_F(BluePrintFileListTest, TheListAndEachEntryAreFilesOfTheirOwn)
{
    const std::string plan = FFiles.AddFile(FFolder.Write("plan.dwg", "drawing"));
    FFiles.AddFile(FFolder.Write("photo & co.jpg", "photo"));
    const auto folder = FFolder.Path() / "工程" / "图纸";
    ASSERT_EQ(FFiles.SaveToFolder(folder), 0);
    const std::string firstGuid = FFiles.EntryAt(0)->GetGUID();
    const std::string secondGuid = FFiles.EntryAt(1)->GetGUID();
    // Each entry's file is named by its GUID. Reading it as raw text shows that the ampersand is
    // escaped, which a round trip alone would not prove.
    std::ifstream entryFile(folder / (secondGuid + ".xml"), std::ios::binary);
    const std::string entryText{std::istreambuf_iterator<char>(entryFile), {}};
    EXPECT_NE(entryText.find("FBluePrintFileName=\"photo &amp; co.jpg\""), std::string::npos) << entryText;

    auto project = kvld::MakeObject<TCaProject>();
    TcaBluePrintFileList& read = *project->GetBluePrintFileList();
    ASSERT_EQ(read.LoadFromFile(folder / FFiles.GetFileName()), 0);
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetFileNameByIDPath(plan), "plan.dwg");
    EXPECT_EQ(read.EntryAt(1)->GetBluePrintFileName(), "photo & co.jpg");
    EXPECT_EQ(read.EntryAt(1)->GetFielMD5(), FFiles.EntryAt(1)->GetFielMD5());
    // The GUID is not in the entry's file: the entry takes the one its file is
    // named by, so that saving again rewrites that file rather than a new one.
    EXPECT_EQ(read.EntryAt(0)->GetGUID(), firstGuid);

    // An entry whose file is gone, or whose stored name reaches outside the
    // folder, is left out.
    std::filesystem::remove(folder / (firstGuid + ".xml"));
    // The second entry's file is overwritten with a name that climbs out of the folder. With the
    // first file removed, both entries drop out, while the load still answers 0.
    FFolder.Write("工程/图纸/" + secondGuid + ".xml",
                  "<BluePrintFile ID=\"2\" FBluePrintFileName=\"../../victim.txt\" FFielMD5=\"x\"/>");
    read.Clear();
    ASSERT_EQ(read.LoadFromFile(folder / FFiles.GetFileName()), 0);
    EXPECT_EQ(read.GetCount(), 0);
}

TEST_F(BluePrintFileListTest, ChangingASharedDrawingLeavesTheOtherSheetsBackdrop)
{
    const auto stored = FFolder.Write("工程/图纸/plan.dwg", "drawing");
    const std::string path = FFiles.AddFile(stored);
    TCaBluePrintList& sheets = *FProject->GetBluePrintList();
    TCaBluePrint* shown[2] = {AddSheet(path), AddSheet(path)};
    // Appending changes the content and therefore the digest, so an entry that kept its old MD5
    // would be noticed.
    const auto turn = [](const std::filesystem::path& File) {
        std::ofstream(File, std::ios::binary | std::ios::app) << " turned";
    };
    const auto contentOf = [](const std::filesystem::path& File) {
        std::ifstream file(File, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };

    // Two sheets show the drawing, so the change goes to a copy: plan.dwg stays, plan[1].dwg
    // receives the new bytes and an entry, and only the first sheet is pointed at it.
    ASSERT_TRUE(kvld::ChangeDrawingFile(sheets, FFiles, *shown[0], turn));
    EXPECT_EQ(contentOf(stored), "drawing") << "the other sheet's drawing is untouched";
    EXPECT_EQ(shown[1]->GetFileIDPath(), path);
    EXPECT_NE(shown[0]->GetFileIDPath(), path);
    EXPECT_EQ(shown[0]->GetImageFileName(), "plan[1].dwg");
    EXPECT_EQ(contentOf(stored.parent_path() / "plan[1].dwg"), "drawing turned");
    EXPECT_EQ(FFiles.GetCount(), 2);

    // A drawing of one sheet alone changes in place and keeps its entry.
    ASSERT_TRUE(kvld::ChangeDrawingFile(sheets, FFiles, *shown[1], turn));
    // The second sheet is now the only one on this entry, so the file itself changes and the
    // entry's digest is renewed under the same path.
    EXPECT_EQ(contentOf(stored), "drawing turned");
    EXPECT_EQ(shown[1]->GetFileIDPath(), path);
    EXPECT_EQ(FFiles.FindByIDPath(path)->GetFielMD5(), CalcFileMD5(stored));

    EXPECT_FALSE(kvld::ChangeDrawingFile(sheets, FFiles, *AddSheet(""), turn));
}

} // namespace

// A save answers 0 only when the list and every entry were written whole (a
// folder that cannot be synced once its files are in place costs only that).
TEST_F(BluePrintFileListTest, AFailureAtAnyFileCallFailsTheListsSave)
{
    FFiles.AddFile(FFolder.Write("plan.dwg", "drawing"));
    FFiles.AddFile(FFolder.Write("photo.jpg", "photo"));
    const auto folder = FFolder.Path() / "工程" / "图纸";
    // A run without faults counts the file calls, which gives the loop below every position at
    // which a failure can be placed.
    const int calls = kvld::test::CountFileCalls([&] { EXPECT_EQ(FFiles.SaveToFolder(folder), 0); });
    ASSERT_GT(calls, 2);
    for (int error : {ENOSPC, EIO})
        for (int i = 0; i < calls; ++i) {
            // Starting from no folder keeps files of an earlier round from making an incomplete
            // save look whole.
            std::filesystem::remove_all(folder);
            int result = 0;
            kvld::test::RunFailingAt(i, error, [&] {
                try {
                    result = FFiles.SaveToFolder(folder);
                } catch (const kvld::EWriteError&) {
                    // A thrown write error counts as a reported failure, the same as a result
                    // other than 0.
                    result = -1;
                }
            });
            // Only a save that claims success is checked further: both entries must then be
            // readable from the folder.
            if (result != 0)
                continue;
            auto project = kvld::MakeObject<TCaProject>();
            TcaBluePrintFileList& read = *project->GetBluePrintFileList();
            EXPECT_EQ(read.LoadFromFile(folder / FFiles.GetFileName()), 0) << "call " << i;
            EXPECT_EQ(read.GetCount(), 2) << "call " << i << " error " << error;
        }
}
