// The panel "构件参数" inside the real main window: created and docked by the
// window, bound to the board's selection, and a value typed into its grid.
#include "Forms/Properties/fmCompSetPropShow.h"

#include "Forms/MainWindow/MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Properties/fmPropEditor.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ParamPanelInMainWindow : kvld::test::TMainWindowScene {
    TCaProject* OpenProject()
    {
        const std::string folder = SavedProject("工程P", {"一层平面"});
        FForm.OpenProjectFolder(folder, "工程P");
        return FForm.GetProject();
    }
    // A beam of the current floor with one parameter the grid shows.
    TCaComponent* AddBeam(TCaProject& Project, std::string_view Name)
    {
        kvld::TUndoSuspendScope suspended;
        TCaComponent* beam = kvld::test::AddToList(*Project.GetComponentList(), Name, "梁", "框架梁");
        if (TCaBaseFloor* floor = Project.GetCurFloor())
            beam->SetCompFloorIDPath(floor->GetIDPath());
        TCaCompParam* param = kvld::test::AddParam(*beam, "标高", "层顶标高");
        param->SetIsChecked(true);
        param->SetIsDisplay(true);
        param->SetPRI("1");
        return beam;
    }
};

TEST_F(ParamPanelInMainWindow, ThePanelFollowsTheBoardsSelectionAndStoresATypedValue)
{
    FForm.show();
    TfrmCompSetPropShow* panel = FForm.GetCompSetPropForm();
    ASSERT_NE(panel, nullptr);
    QDockWidget* pane = FForm.GetPane("CompSetPropDock");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->widget(), panel);
    EXPECT_TRUE(pane->isHidden()) << "hidden at start";

    TCaProject* project = OpenProject();
    ASSERT_NE(project, nullptr);
    TCaComponent* beam = AddBeam(*project, "KL1");
    {
        kvld::TUndoSuspendScope suspended;
        beam->SetSelected(true);
    }
    // The board tells the views of the new selection while the pane is hidden.
    FForm.GetImageForm()->Board().RefreshAndNotify();
    EXPECT_TRUE(panel->Logic().IsStale());
    EXPECT_EQ(panel->Logic().Editor().GetBoundComponent(), nullptr);

    // "构件输入参数" shows the pane, which catches up.
    QAction* toggle = FForm.FindAction("actFrmCompSetProp");
    ASSERT_NE(toggle, nullptr);
    toggle->trigger();
    ASSERT_TRUE(pane->isVisible());
    EXPECT_FALSE(panel->Logic().IsStale());
    EXPECT_EQ(panel->Logic().Editor().GetBoundComponent(), beam);
    EXPECT_EQ(panel->LCaption().text().toStdString(), "构件参数");
    EXPECT_EQ(pane->windowTitle().toStdString(), "KL1  (" + beam->GetLocation() + ") ");

    // The value typed into the grid is in the model at once, and undo has nothing to undo.
    TThunderGrid& grid = panel->frmPropEditor().thgParamList();
    ASSERT_EQ(panel->Logic().Editor().Provider().GetRowCount(), 1);
    FForm.resize(1280, 800);
    FForm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FForm));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(1, 1).center());
    ASSERT_TRUE(grid.hasFocus());
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 1);
    grid.ShowEditor();
    ASSERT_NE(grid.GetInplaceEditor(), nullptr);
    ASSERT_TRUE(grid.GetInplaceEditor()->isVisible());
    QTest::keyClicks(grid.GetInplaceEditor(), "3000");
    QTest::keyClick(grid.GetInplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(beam->GetParamList()->GetParamExprByCode("标高"), "3000");
    EXPECT_TRUE(beam->GetIsChanged());
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));

    // Closing the project empties the panel and its dock's caption.
    FForm.actProjectCloseExecute();
    EXPECT_EQ(panel->Logic().Editor().GetBoundComponent(), nullptr);
    EXPECT_EQ(pane->windowTitle().toStdString(), "构件参数");
}

} // namespace
