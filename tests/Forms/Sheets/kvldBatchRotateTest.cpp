// Batch rotation: the sheets of the panel's rows turn with their drawing files
// and shapes, and the project is saved in any case; the rotation is one undo
// step, which turns the shapes and the drawing files back.
#include "Forms/Sheets/kvldBatchRotate.h"

#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/Sheets/SheetPanelScene.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/FolderFiles.h"
#include "support/SheetFiles.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using TTexts = std::vector<std::string>;

struct TBox {
    float MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

class BatchRotate : public kvld::test::SheetPanelScene {
protected:
    BatchRotate()
    {
        SaveIntoFolder();
        TcaBluePrintFileList& files = *FProject.GetBluePrintFileList();
        FDrawings = GetBluePrintFileFolder(files);
        fs::create_directories(FDrawings);
        Picture(*FSheet, "a.png", 40, 20);
        Picture(*FSheet2, "b.png", 30, 10);
        FShape = AddShape(nullptr, 0, 0, 10, 10);
        FPanel.ApplyFloorFilter(0);
        EXPECT_TRUE(FRotate.SetPageView(&FPanel.GetPageView()));
        FNotifier.FMessages.clear();
    }
    void Picture(TCaBluePrint& Sheet, const char* Name, int Width, int Height)
    {
        const fs::path file = kvld::test::WritePicture(FDrawings, Name, Width, Height);
        Sheet.SetFileIDPath(FProject.GetBluePrintFileList()->AddFile(file));
        Sheet.SetImageFileName(Name);
    }
    std::pair<int, int> PictureSize(const char* Name) const
    {
        kvld::TBitmap32 bitmap;
        EXPECT_TRUE(kvld::LoadBitmapFromFile(bitmap, FDrawings / Name));
        return {bitmap.Width(), bitmap.Height()};
    }
    TBox Box() const
    {
        TBox box;
        FShape->GetRegion(box.MinX, box.MinY, box.MaxX, box.MaxY);
        return box;
    }

    fs::path FDrawings;
    TCaDigitizerShape* FShape = nullptr;
    kvld::TBatchRotate FRotate;
};

TEST_F(BatchRotate, TurningLeftAndRightBringsSheetsBack)
{
    std::vector<std::string> labels;
    FRotate.OnSheet = [&](const std::string& Label, int) { labels.push_back(Label); };
    FRotate.RotateType = 0;
    FRotate.Start();
    EXPECT_EQ(labels, (TTexts{"1", "2", "X", "保存工程文件..."}));
    EXPECT_EQ(FRotate.GetModalResult(), 1);
    EXPECT_EQ(PictureSize("a.png"), std::make_pair(20, 40));
    EXPECT_EQ(PictureSize("b.png"), std::make_pair(10, 30));
    // The top-left square of the 40 x 20 picture is now its bottom-left one.
    const TBox left = Box();
    EXPECT_NEAR(left.MinX, 0, 1e-3);
    EXPECT_NEAR(left.MinY, 30, 1e-3);
    EXPECT_NEAR(left.MaxY, 40, 1e-3);
    EXPECT_EQ(Messages(), TTexts{}) << "X has no drawing file and is passed over";

    FRotate.RotateType = 1;
    FRotate.Start();
    EXPECT_EQ(PictureSize("a.png"), std::make_pair(40, 20));
    const TBox back = Box();
    EXPECT_NEAR(back.MinX, 0, 1e-3);
    EXPECT_NEAR(back.MinY, 0, 1e-3);
    EXPECT_NEAR(back.MaxX, 10, 1e-3);
}

// The shapes turning back is shown through the main window, whose project
// lives in the pages.
TEST_F(BatchRotate, TheRotationIsOneStepThatUndoTurnsBackWithTheFiles)
{
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    store.ClearAll();
    store.SetSuspended(false);
    {
        const kvld::TTransactionScope step("改名");
        FSheet->SetName("甲");
    }
    const std::string before = kvld::test::FileBytes(FDrawings / "a.png");
    FRotate.RotateType = 0;
    FRotate.Start();
    const std::string after = kvld::test::FileBytes(FDrawings / "a.png");
    EXPECT_EQ(PictureSize("a.png"), std::make_pair(20, 40));
    const std::vector<std::string>* captions = store.GetUndoCaptions(1);
    ASSERT_NE(captions, nullptr);
    EXPECT_EQ(*captions, (TTexts{"批量旋转图纸", "改名"})) << "the history before it stays";

    EXPECT_EQ(store.Undo(1), kvld::kUndoDone);
    EXPECT_EQ(kvld::test::FileBytes(FDrawings / "a.png"), before);
    EXPECT_EQ(PictureSize("b.png"), std::make_pair(30, 10));
    EXPECT_EQ(FSheet->GetRotation(), 0);
    EXPECT_EQ(FSheet->GetName(), "甲");
    EXPECT_EQ(store.Redo(1), kvld::kUndoDone);
    EXPECT_EQ(kvld::test::FileBytes(FDrawings / "a.png"), after);
    EXPECT_EQ(PictureSize("b.png"), std::make_pair(10, 30));
    store.ClearAll();
    store.SetSuspended(true);
}

TEST_F(BatchRotate, HalfRoundKeepsTheSize)
{
    FRotate.RotateType = 2;
    FRotate.Start();
    EXPECT_EQ(PictureSize("a.png"), std::make_pair(40, 20));
    const TBox box = Box();
    EXPECT_NEAR(box.MinX, 30, 1e-3);
    EXPECT_NEAR(box.MinY, 10, 1e-3);
}

TEST_F(BatchRotate, OnlyAQuarterTurnExchangesScalesSetBothWays)
{
    FSheet->SetHorzScale(2);
    FSheet->SetVertScale(3);
    for (const auto& [mode, horz] : {std::pair{2, 2.0}, std::pair{0, 3.0}, std::pair{1, 2.0}}) {
        FRotate.RotateType = mode;
        FRotate.Start();
        EXPECT_EQ(FSheet->GetHorzScale(), horz) << mode;
        EXPECT_EQ(FSheet->GetVertScale(), 5 - horz) << mode;
    }
}

TEST_F(BatchRotate, FromTheCurrentSheetOnlyRowsFromItOnwardsTurn)
{
    FProject.GetBluePrintList()->SetCurrentBluePrintID(FSheet2->GetID());
    FRotate.StartPage = 1;
    EXPECT_EQ(FRotate.CollectSheets(), (std::vector<TCaBluePrint*>{FSheet2, FOther}));
    FRotate.Start();
    EXPECT_EQ(PictureSize("a.png"), std::make_pair(40, 20));
    EXPECT_EQ(PictureSize("b.png"), std::make_pair(10, 30));
}

TEST_F(BatchRotate, ACurrentSheetTheFilterHidesTurnsNothingButTheProjectIsSaved)
{
    FPanel.ApplyFloorFilter(4);  // floor 2: only sheet 2 is listed
    FProject.GetBluePrintList()->SetCurrentBluePrintID(FSheet->GetID());
    FRotate.StartPage = 1;
    EXPECT_TRUE(FRotate.CollectSheets().empty());
    FRotate.Start();
    EXPECT_EQ(PictureSize("b.png"), std::make_pair(30, 10));
    EXPECT_EQ(FRotate.GetModalResult(), 1);
    EXPECT_FALSE(FProject.SaveFailed());
}

TEST_F(BatchRotate, OnlyAViewOverASheetListIsTaken)
{
    TCaBluePrintPageView empty;
    kvld::TBatchRotate rotate;
    EXPECT_FALSE(rotate.SetPageView(&empty));
    EXPECT_FALSE(rotate.SetPageView(nullptr));
}

} // namespace
