#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Project/unCaProjectDataUpdate.h"
#include "BusiModel/Project/unCaProjectDataUpdaters.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaAutoBackupPrj.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Sheets/fmPages.h"
#include "Forms/Sheets/fmPrjPages.h"
#include "Forms/Project/unCaHistoryPrj.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/kvldMessageFormPlan.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"

#include <QDialog>
#include <QDockWidget>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using kvld::test::TTempFolder;

namespace {

// The scene's window, whose projects hold named sheets.
struct THostedViews : kvld::test::TMainWindowScene {
    std::vector<std::string> SheetRows() const
    {
        std::vector<std::string> rows;
        const kvld::TSheetPanel& panel = FForm.GetPagesForm()->Logic();
        for (int i = 0; i < panel.GetRowCount(); ++i)
            rows.push_back(panel.GetRowText(i));
        return rows;
    }
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(THostedViews, TheBoardAndTheSheetPanelSitInTheirPanes)
{
    ASSERT_NE(FForm.GetImageForm(), nullptr);
    ASSERT_NE(FForm.GetPagesForm(), nullptr);
    ASSERT_NE(FForm.GetPrjPagesForm(), nullptr);
    EXPECT_TRUE(FForm.GetPane("ImageDock")->isAncestorOf(FForm.GetImageForm()));
    EXPECT_EQ(FForm.GetPane("PagesDock")->widget(), FForm.GetPagesForm());
    EXPECT_EQ(FForm.GetBoardForm(), FForm.GetImageForm());
    // The sheet pane starts hidden; without a project there is no current sheet.
    EXPECT_TRUE(FForm.GetPane("PagesDock")->isHidden());
    EXPECT_EQ(FForm.GetCurrentBluePrint(), nullptr);
}

TEST_F(THostedViews, TheBoardsCadSwitchesGoThroughTheWindowsBusyFlag)
{
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    ASSERT_TRUE(board.CadFloorHooks.SetMainBusy);
    board.CadFloorHooks.SetMainBusy(true);
    EXPECT_EQ(FForm.GetBusy(), 1);
    EXPECT_TRUE(board.CadFloorHooks.IsMainBusy());
    board.CadFloorHooks.SetMainBusy(false);
    EXPECT_EQ(FForm.GetBusy(), 0);
    EXPECT_FALSE(board.CadFloorHooks.IsMainBusy());
}

TEST_F(THostedViews, AnOpenedProjectShowsItsSheetsAndTheBoardTheFirst)
{
    const std::string folder = SavedProject("工程A", {"一层平面", "二层平面"});
    FForm.OpenProjectFolder(folder, "工程A");
    TCaProject* project = FForm.GetProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(SheetRows(), (Texts{"一层平面", "二层平面"}));
    TCaBluePrint* first = FForm.GetCurrentBluePrint();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "一层平面");
    EXPECT_TRUE(first->GetSelected());
    EXPECT_EQ(FForm.GetImageForm()->Board().GetMediator().GetBluePrint(), first);
    EXPECT_FALSE(FForm.GetPane("PagesDock")->isHidden());
    // Reading and preparing the project is no change of it; the steps are done.
    EXPECT_FALSE(project->Modified());
    EXPECT_EQ(project->GetOperState(), posIdle);
    EXPECT_TRUE(project->OnStepSysBar);
    EXPECT_TRUE(project->OnBeforeFarCompSumCompatible);

    // Closing leaves nothing of the project on the board or in the panels.
    FForm.actProjectCloseExecute();
    EXPECT_EQ(FForm.GetProject(), nullptr);
    EXPECT_EQ(FForm.GetImageForm()->Board().GetMediator().GetBluePrint(), nullptr);
    EXPECT_TRUE(SheetRows().empty());
    EXPECT_FALSE(FForm.GetAutoBackup().GetTimer().GetEnabled());
}

// The board's bottom tool bar is shown while a sheet's drawing is shown: not
// for an opened project's sheet without a drawing, after a sheet with one is
// chosen in "图纸管理", and hidden again when the project closes.
TEST_F(THostedViews, TheBoardsToolBarFollowsTheShownSheet)
{
    QWidget* toolBar = FForm.GetImageForm()->RzToolbar1;
    FForm.show();
    EXPECT_TRUE(toolBar->isHidden()) << "no sheet before a project";
    FForm.OpenProjectFolder(SavedProject("工程A", {"一层平面", "二层平面"}), "工程A");
    ASSERT_NE(FForm.GetCurrentBluePrint(), nullptr);
    EXPECT_TRUE(toolBar->isHidden()) << "a sheet without a drawing";
    TCaBluePrintList& sheets = *FForm.GetProject()->GetBluePrintList();
    for (int i = 0; i < sheets.GetCount(); ++i)
        if (auto* sheet = dynamic_cast<TCaBluePrint*>(sheets.GetItem(i)))
            sheet->SetImageFileName(kvld::test::WritePicture(FDir.Path(), sheet->GetName() + ".png", 600, 400).string());

    // A click on each sheet's row.
    TfrmPages& pages = *FForm.GetPagesForm();
    kvld::TSheetPanel& list = pages.Logic();
    ASSERT_EQ(SheetRows(), (Texts{"一层平面", "二层平面"}));
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    for (const int row : {1, 0}) {
        const kvld::TSheetPanel::TRowPaint paint = list.DescribeRow(row, 0, pages.lbList->viewport()->width());
        const QRect rect = pages.lbList->visualItemRect(pages.lbList->item(row));
        QTest::mouseClick(pages.lbList->viewport(), Qt::LeftButton, {},
                          QPoint((paint.TextLeft + paint.TextRight) / 2, rect.center().y()));
        ASSERT_EQ(board.GetMediator().GetBluePrint()->GetName(), SheetRows()[row]);
        EXPECT_TRUE(board.IsImageLoaded());
        EXPECT_FALSE(toolBar->isHidden()) << "the chosen sheet's drawing is shown";
    }

    FForm.actProjectCloseExecute();
    EXPECT_EQ(board.GetMediator().GetBluePrint(), nullptr);
    EXPECT_TRUE(toolBar->isHidden()) << "no sheet after the project closed";
}

TEST_F(THostedViews, AProjectWithoutSheetsShowsNoSheet)
{
    const std::string folder = SavedProject("空工程", {});
    FForm.OpenProjectFolder(folder, "空工程");
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_TRUE(SheetRows().empty());
    EXPECT_EQ(FForm.GetCurrentBluePrint(), nullptr);
    EXPECT_EQ(FForm.GetImageForm()->Board().GetMediator().GetBluePrint(), nullptr);
}

TEST_F(THostedViews, TheBoardAsksTheWindowToShowItWhileItsPaneIsHidden)
{
    QDockWidget* pane = FForm.GetPane("ImageDock");
    FForm.show();
    pane->hide();
    FForm.GetImageForm()->hide();
    FForm.ShowBoardInWorkArea();
    EXPECT_FALSE(FForm.GetImageForm()->isHidden());
    EXPECT_FALSE(pane->isHidden());
    EXPECT_TRUE(pane->isAncestorOf(FForm.GetImageForm()));
}

TEST_F(THostedViews, AProjectOfAnOlderVersionLosesItsApronsAndParapetsAfterLoading)
{
    RegisterProjectDataUpdateClasses();
    TCaDocument& document = kvld::AppContext()->NewDocument();
    document.SetFolder((FDir.Path() / "旧工程" / "").string());
    TCaProject& project = *document.GetProject();
    project.CreateDefaultFloors();
    project.SetFileVersion("1.00.0014");
    TCaComponentSetList* sets = project.GetComponentSetList();
    for (const char* subClass : {"散水", "砖墙", "栏板"}) {
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(sets);
        definition->SetName(subClass);
        definition->SetCompSubClass(subClass);
        sets->Add(definition);
    }
    FForm.AfterProjectLoaded();
    ASSERT_EQ(sets->GetCount(), 1);
    EXPECT_EQ(static_cast<TCaComponentSet*>(sets->GetItem(0))->GetName(), "砖墙");
    EXPECT_TRUE(FForm.GetUpdateManager().GetApplied());
    EXPECT_EQ(project.GetOperState(), posIdle);
}

TEST_F(THostedViews, ACurrentProjectRunsNoUpdater)
{
    RegisterProjectDataUpdateClasses();
    const std::string folder = SavedProject("新工程", {"一层"});
    FForm.OpenProjectFolder(folder, "新工程");
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_FALSE(FForm.GetUpdateManager().GetApplied());
    EXPECT_FALSE(FForm.GetProject()->Modified());
}

TEST_F(THostedViews, TheAxisNetTestNeedsAProjectAndASheet)
{
    const std::string folder = SavedProject("轴网", {"一层"});
    FForm.OpenProjectFolder(folder, "轴网");
    TCaProject* project = FForm.GetProject();
    ASSERT_NE(project, nullptr);
    TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
    EXPECT_FALSE(TfrmMain::SheetHasAxisNet(nullptr, sheet));
    EXPECT_FALSE(TfrmMain::SheetHasAxisNet(project, nullptr));
    EXPECT_FALSE(TfrmMain::SheetHasAxisNet(project, sheet));
}

TEST_F(THostedViews, AFormOverAModalDialogLosesItsMinimizeButton)
{
    const Qt::WindowFlags withMinimize = Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    QDialog other(nullptr, withMinimize);
    // No modal form: nothing changes.
    FForm.ActiveFormChanged(&other);
    EXPECT_TRUE(other.windowFlags() & Qt::WindowMinimizeButtonHint);

    QDialog modal(nullptr, withMinimize);
    modal.setModal(true);
    modal.show();
    FForm.ActiveFormChanged(&other);
    FForm.ActiveFormChanged(&FForm);
    EXPECT_FALSE(other.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(modal.isVisible());
    modal.hide();
}
