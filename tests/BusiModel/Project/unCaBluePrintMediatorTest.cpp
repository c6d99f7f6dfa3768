// A blank page is drawn in a private temporary file: a file of the page's
// name in the shared temporary folder is neither overwritten nor removed.
// Importing a drawing's CAD scale reads the file once and sets only a scale
// that was not set.
#include "BusiModel/Project/unCaBluePrintMediator.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFile.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Graphics/unCaGdipImage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BluePrintMediator, ABlankPageLeavesTheSharedTemporaryFolderAlone)
{
    kvld::test::TTempFolder folder;
    TCaProject project;
    project.SetProjectDir(folder.Path());
    const fs::path shared = fs::temp_directory_path() / "kvld空白页测试.jpg";
    std::ofstream(shared) << "another program's file";
    fs::path file;
    EXPECT_FALSE(TCaBluePrintMediator::CreateBlankImage(&project, 1, "kvld空白页测试", 10, 10, file, true));
    EXPECT_EQ(file, folder.Path() / "图纸" / "kvld空白页测试.jpg");
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(Contents(shared), "another program's file");
    fs::remove(shared);
}

// Pages of one size are encoded once: a page of another size between two of
// the first is of its own size, and the two equal pages are equal bytes.
TEST(BluePrintMediator, BlankPagesAreOfTheSizeAskedWhateverSizeCameBefore)
{
    kvld::test::TTempFolder folder;
    TCaProject project;
    project.SetProjectDir(folder.Path());
    const struct {
        const char* Name;
        float Width;
        float Height;
        int Pixels[2];
    } pages[] = {{"甲", 10, 10, {3, 3}}, {"乙", 20, 10, {7, 3}}, {"丙", 10, 10, {3, 3}}};
    std::vector<std::string> bytes;
    for (const auto& page : pages) {
        fs::path file;
        ASSERT_FALSE(TCaBluePrintMediator::CreateBlankImage(&project, 1, page.Name, page.Width, page.Height, file, true));
        TCaGdipImage image;
        ASSERT_TRUE(image.LoadFromFile(file)) << page.Name;
        EXPECT_EQ(image.GetWidth(), page.Pixels[0]) << page.Name;
        EXPECT_EQ(image.GetHeight(), page.Pixels[1]) << page.Name;
        bytes.push_back(Contents(file));
    }
    EXPECT_EQ(bytes[0], bytes[2]);
    EXPECT_NE(bytes[0], bytes[1]);
}

// A drawing renamed after it was added keeps the file of its old name; a blank
// page given that old name must not overwrite the drawing's picture.
TEST(BluePrintMediator, ABlankPageNeverOverwritesAnotherDrawingsFile)
{
    kvld::test::TTempFolder folder;
    TCaProject project;
    project.SetProjectDir(folder.Path());
    fs::path drawings;
    TCaBluePrintMediator::GetBluePrintFolder(project, drawings);
    const fs::path plan = drawings / "plan.jpg";
    std::ofstream(plan, std::ios::binary) << "the user's scanned plan";
    TCaBluePrint* sheet = TCaBluePrintMediator::CreateBluePrint(project, plan, "plan", "1:1", 1.0);
    sheet->SetName("一层平面");
    fs::path file;
    ASSERT_FALSE(TCaBluePrintMediator::CreateBlankImage(&project, 1, "plan", 10, 10, file, true));
    EXPECT_NE(file, plan);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(Contents(plan), "the user's scanned plan");
    TCaBluePrint* page = TCaBluePrintMediator::CreateBluePrint(project, file, "plan", "1:1", 1.0);
    TcaBluePrintFileList& files = *project.GetBluePrintFileList();
    for (TCaBluePrint* each : {sheet, page}) {
        TCaBluePrintFile* entry = files.FindByIDPath(each->GetFileIDPath());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetFielMD5(), CalcFileMD5(drawings / entry->GetBluePrintFileName())) << each->GetName();
    }
    EXPECT_NE(sheet->GetFileIDPath(), page->GetFileIDPath());
}

// A sheet whose drawing went takes the file chosen in its place: copied into
// the drawing folder beside another drawing of that name, or written again
// as the stored copy of equal contents that went, and named by its entry.
TEST(BluePrintMediator, ARelinkedSheetShowsACopyOfTheChosenFileInTheDrawingFolder)
{
    kvld::test::TTempFolder folder;
    TCaProject project;
    project.SetProjectDir(folder.Path() / "工程");
    fs::path drawings;
    TCaBluePrintMediator::GetBluePrintFolder(project, drawings);
    const fs::path lost = drawings / "plan.png";
    std::ofstream(lost, std::ios::binary) << "the first plan";
    TCaBluePrint* sheet = TCaBluePrintMediator::CreateBluePrint(project, lost, "一层平面", "1:1", 1.0);
    const fs::path other = drawings / "二层.png";
    std::ofstream(other, std::ios::binary) << "another sheet's plan";
    TCaBluePrintMediator::CreateBluePrint(project, other, "二层平面", "1:1", 1.0);
    fs::remove(lost);
    TcaBluePrintFileList& files = *project.GetBluePrintFileList();
    const auto shown = [&] { return drawings / files.GetFileNameByIDPath(sheet->GetFileIDPath()); };

    // The same drawing found again under another name restores its copy.
    const fs::path again = folder.Write("找回/plan-copy.png", "the first plan");
    ASSERT_TRUE(TCaBluePrintMediator::RelinkBluePrint(project, *sheet, again));
    EXPECT_EQ(shown(), lost);
    EXPECT_EQ(Contents(lost), "the first plan");
    EXPECT_EQ(sheet->GetImageFileName(), "plan.png");

    // Another drawing of a taken name keeps that file; the sheet a copy of its own.
    const fs::path redrawn = folder.Write("新图/二层.png", "the redrawn plan");
    ASSERT_TRUE(TCaBluePrintMediator::RelinkBluePrint(project, *sheet, redrawn));
    EXPECT_EQ(Contents(other), "another sheet's plan");
    EXPECT_EQ(shown(), drawings / "二层[1].png");
    EXPECT_EQ(Contents(shown()), "the redrawn plan");
    EXPECT_EQ(sheet->GetImageKind(), 1);
    EXPECT_TRUE(project.Modified());

    // A file that cannot be read leaves the sheet as it was.
    const std::string before = sheet->GetFileIDPath();
    EXPECT_FALSE(TCaBluePrintMediator::RelinkBluePrint(project, *sheet, folder.Path() / "不存在.png"));
    EXPECT_EQ(sheet->GetFileIDPath(), before);
}

TEST(BluePrintMediator, ImportingTheCadScaleSetsOnlyAScaleNotSetBefore)
{
    kvld::test::TTempFolder folder;
    const fs::path dxf = folder.Write(
        "平面.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1000\n21\n1000\n0\nENDSEC\n0\nEOF\n");
    EXPECT_FALSE(TCaBluePrintMediator::ImportCADScale(nullptr));
    struct TCase {
        fs::path File;
        bool ScaleSet;
        bool Loads;
        bool SetAfter;
    };
    for (const TCase& c : {TCase{dxf, false, true, true}, TCase{dxf, true, true, true},
                           TCase{folder.Path() / "缺失.dxf", false, false, false}}) {
        auto sheet = kvld::MakeObject<TCaBluePrint>();
        sheet->SetImageFileName(c.File.string());
        if (c.ScaleSet)
            sheet->SetHorzScale(7);
        EXPECT_EQ(TCaBluePrintMediator::ImportCADScale(sheet.get()), c.Loads) << c.File;
        EXPECT_EQ(sheet->GetHorzScaleSet(), c.SetAfter) << c.File;
        if (c.ScaleSet) {
            EXPECT_EQ(sheet->GetHorzScale(), 7) << "a set scale is kept";
        }
    }
}

} // namespace
