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
#include "Forms/BoardDialogs/fmRenamePage.h"
#include "Forms/Navigator/fmNavigator.h"
#include "Forms/Sheets/fmPages.h"
#include "Forms/Sheets/fmPrjPages.h"
#include "Forms/Project/unCaHistoryPrj.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/kvldGroupBar.h"
#include "Platform/Ui/kvldMessageFormPlan.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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
    // A click on the text of the sheet panel's row.
    void ClickSheetRow(int Row)
    {
        TfrmPages& pages = *FForm.GetPagesForm();
        const kvld::TSheetPanel::TRowPaint paint = pages.Logic().DescribeRow(Row, 0, pages.lbList->viewport()->width());
        const QRect rect = pages.lbList->visualItemRect(pages.lbList->item(Row));
        QTest::mouseClick(pages.lbList->viewport(), Qt::LeftButton, {},
                          QPoint((paint.TextLeft + paint.TextRight) / 2, rect.center().y()));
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

// The navigator's group headers and items show icons of the ribbon's style
// (the results those of the actions they run) and are no taller than
// their captions alone make them, so that nothing a test or a user clicks moves.
TEST_F(THostedViews, EveryNavigatorHeaderAndItemShowsAnIconThatLeavesItsRowNoTaller)
{
    FForm.show();
    kvld::TGroupBar& bar = *FForm.GetNavigator()->RzGroupBar1;
    const auto heights = [&bar] {
        std::vector<int> rows;
        for (int group = 0; group < bar.GroupCount(); ++group) {
            rows.push_back(bar.GroupHeader(group)->sizeHint().height());
            for (int item = 0; item < bar.ItemCount(group); ++item)
                rows.push_back(bar.ItemList(group)->sizeHintForRow(item));
        }
        return rows;
    };
    for (int group = 0; group < bar.GroupCount(); ++group) {
        EXPECT_FALSE(bar.GroupHeader(group)->icon().isNull()) << bar.GroupCaption(group);
        for (int item = 0; item < bar.ItemCount(group); ++item)
            EXPECT_FALSE(bar.ItemList(group)->item(item)->icon().isNull()) << bar.ItemCaption(group, item);
    }
    const int results = TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::Results);
    ASSERT_EQ(bar.ItemCount(results), static_cast<int>(kvld::ResultActions().size()));
    for (int item = 0; item < bar.ItemCount(results); ++item)
        EXPECT_EQ(bar.ItemList(results)->item(item)->icon().cacheKey(),
                  FForm.FindAction(kvld::ResultActions()[static_cast<std::size_t>(item)])->icon().cacheKey())
            << bar.ItemCaption(results, item);

    // Under a virtual X server (KVLD_SCREENSHOT_DIR set) the window is saved,
    // with the settings group open.
    if (const char* out = std::getenv("KVLD_SCREENSHOT_DIR")) {
        FForm.resize(1280, 800);
        bar.OpenGroup(TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::Settings));
        const std::filesystem::path file = std::filesystem::path(out) / "主窗口_导航栏.png";
        EXPECT_TRUE(FForm.grab().save(QString::fromStdString(file.string())));
    }
    const std::vector<int> withIcons = heights();
    for (int group = 0; group < bar.GroupCount(); ++group) {
        bar.SetGroupIcon(group, QIcon());
        for (int item = 0; item < bar.ItemCount(group); ++item)
            bar.SetItemIcon(group, item, QIcon());
    }
    const std::vector<int> withoutIcons = heights();
    ASSERT_EQ(withIcons.size(), withoutIcons.size());
    for (std::size_t row = 0; row < withIcons.size(); ++row)
        EXPECT_LE(withIcons[row], withoutIcons[row]) << row;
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
    ASSERT_EQ(SheetRows(), (Texts{"一层平面", "二层平面"}));
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    for (const int row : {1, 0}) {
        ClickSheetRow(row);
        ASSERT_EQ(board.GetMediator().GetBluePrint()->GetName(), SheetRows()[row]);
        EXPECT_TRUE(board.IsImageLoaded());
        EXPECT_FALSE(toolBar->isHidden()) << "the chosen sheet's drawing is shown";
    }

    FForm.actProjectCloseExecute();
    EXPECT_EQ(board.GetMediator().GetBluePrint(), nullptr);
    EXPECT_TRUE(toolBar->isHidden()) << "no sheet after the project closed";
}

// The board's own road of showing a sheet (after "选项", "批量旋转图纸",
// "图纸关联"): the tool bar goes with a drawing that is shown, and with the
// blank backdrop of a sheet whose drawing is missing; it hides for a sheet of
// no drawing.
TEST_F(THostedViews, TheToolBarGoesWithAShownSheetAndHidesForASheetOfNoDrawing)
{
    QWidget* toolBar = FForm.GetImageForm()->RzToolbar1;
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("工程A", {"一层平面", "二层平面", "三层平面"}), "工程A");
    TCaBluePrintList& sheets = *FForm.GetProject()->GetBluePrintList();
    auto* drawn = dynamic_cast<TCaBluePrint*>(sheets.GetItem(0));
    auto* undrawn = dynamic_cast<TCaBluePrint*>(sheets.GetItem(1));
    auto* deleted = dynamic_cast<TCaBluePrint*>(sheets.GetItem(2));
    ASSERT_TRUE(drawn && undrawn && deleted);
    drawn->SetImageFileName(kvld::test::WritePicture(FDir.Path(), "一层.png", 600, 400).string());
    const fs::path gone = kvld::test::WritePicture(FDir.Path(), "三层.png", 600, 400);
    deleted->SetImageFileName(gone.string());
    fs::remove(gone);
    struct TCase {
        TCaBluePrint* Sheet;
        bool Shown;
    };
    TfrmImage& board = *FForm.GetImageForm();
    // The drawing is not chosen again.
    FNotifier.FAnswer = false;
    for (const TCase& step : {TCase{drawn, true}, TCase{undrawn, false}, TCase{drawn, true}, TCase{deleted, true},
                              TCase{drawn, true}, TCase{nullptr, false}}) {
        const std::string name = step.Sheet ? step.Sheet->GetName() : "no sheet";
        if (step.Sheet)
            sheets.SetCurrentBluePrintID(step.Sheet->GetID());
        EXPECT_EQ(board.ShowBluePrint(step.Sheet), step.Shown) << name;
        EXPECT_EQ(!toolBar->isHidden(), step.Shown) << name;
    }
    EXPECT_EQ(FNotifier.FMessages.back().FText,
              "图纸文件已经不存在！不能打开！\r\n" + gone.string() + "\r\n是否重新选择图纸文件？");
}

// "重命名" of the ribbon and "图纸属性" of the sheet panel open the sheet
// dialog: an empty name, a name that is no file name and another sheet's
// name are refused with their message and the dialog stays open; a new name,
// trimmed, is taken and the list shows it.
TEST_F(THostedViews, TheSheetPropertiesRefuseANameTheSheetMayNotTake)
{
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("工程A", {"一层平面", "二层平面"}), "工程A");
    // The list as a user meets it, in the navigator's "图纸管理".
    kvld::TGroupBar& groups = *FForm.GetNavigator()->RzGroupBar1;
    for (const kvld::TNavigatorGroup group : {kvld::TNavigatorGroup::Results, kvld::TNavigatorGroup::Pages})
        QTest::mouseClick(groups.GroupHeader(TfrmNavigator::GroupIndex(group)), Qt::LeftButton);
    ASSERT_TRUE(FForm.GetNavigator()->isAncestorOf(FForm.GetPagesForm()));
    ClickSheetRow(0);
    ASSERT_EQ(FForm.GetCurrentBluePrint()->GetName(), "一层平面");
    struct TCase {
        const char* Typed;
        const char* Message;
    };
    const std::vector<TCase> refused = {{"", "图纸名称不能为空，请补充！"},
                                        {"   ", "图纸名称不能为空，请补充！"},
                                        {"一层/平面", "图纸名称中含有非法字符！"},
                                        {"二层平面", "图纸名称与现有图纸名称重复,请修改！"},
                                        {" 二层平面 ", "图纸名称与现有图纸名称重复,请修改！"}};
    QAction* ribbon = FForm.FindAction("actPicRename");
    ASSERT_NE(ribbon, nullptr);
    for (QAction* opener : {ribbon, FForm.GetPagesForm()->actPageProperty}) {
        SCOPED_TRACE(opener->text().toStdString());
        std::vector<std::string> messages;
        std::vector<bool> stayedOpen;
        std::string title;
        std::string filled;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TfrmRenamePage*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle().toStdString();
            filled = dialog->edtPageName->text().toStdString();
            for (const TCase& step : refused) {
                dialog->edtPageName->setText(QString::fromUtf8(step.Typed));
                const std::size_t before = FNotifier.FMessages.size();
                dialog->btnOK->click();
                messages.push_back(FNotifier.FMessages.size() > before ? FNotifier.FMessages.back().FText : "");
                stayedOpen.push_back(dialog->isVisible());
            }
            dialog->edtPageName->setText(" 首层平面 ");
            dialog->btnOK->click();
        });
        const std::string before = FForm.GetCurrentBluePrint()->GetName();
        opener->trigger();
        EXPECT_EQ(title, "图纸属性");
        EXPECT_EQ(filled, before);
        ASSERT_EQ(messages.size(), refused.size());
        for (std::size_t i = 0; i < refused.size(); ++i) {
            EXPECT_EQ(messages[i], refused[i].Message) << refused[i].Typed;
            EXPECT_TRUE(stayedOpen[i]) << refused[i].Typed;
        }
        EXPECT_EQ(FForm.GetCurrentBluePrint()->GetName(), "首层平面");
        EXPECT_EQ(SheetRows(), (Texts{"首层平面", "二层平面"}));
    }
}

// "添加图纸" of the ribbon: the sheet the add-sheets dialog made shows in
// the list of "图纸管理".
TEST_F(THostedViews, TheRibbonsAddedSheetShowsInTheSheetList)
{
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("工程A", {"一层平面"}), "工程A");
    TfrmPages& pages = *FForm.GetPagesForm();
    ASSERT_EQ(pages.lbList->count(), 1);
    pages.AddPagesDialog = [this](const std::string&) {
        TCaBluePrintList* sheets = FForm.GetProject()->GetBluePrintList();
        auto* sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(sheets);
        sheets->Add(sheet);
        sheet->SetName("二层平面");
        sheet->SetImageFileName(kvld::test::WritePicture(FDir.Path(), "二层.png", 600, 400).string());
        return kvld::TSheetOperations::TAddResult{true, false};
    };
    FForm.FindAction("actAddPic")->trigger();
    EXPECT_EQ(SheetRows(), (Texts{"一层平面", "二层平面"}));
    EXPECT_EQ(pages.lbList->count(), 2);
}

// A storey chosen in the sheet panel's floor box that no sheet lies on: the
// status line of the sheet's storey asks for a sheet.
TEST_F(THostedViews, AStoreyWithoutSheetsLeavesTheStatusLineAskingForASheet)
{
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("工程A", {"一层平面"}), "工程A");
    QComboBox& floors = *FForm.GetPagesForm()->ComboBox1;
    const int basement = floors.findText("0层(基础层)");
    ASSERT_GE(basement, 2);
    floors.setCurrentIndex(basement);
    emit floors.activated(basement);
    QApplication::processEvents();
    EXPECT_EQ(FForm.FileNameStatus->text().toStdString(), "请选择图纸！");
    EXPECT_TRUE(FForm.FileNameStatus->styleSheet().isEmpty());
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
