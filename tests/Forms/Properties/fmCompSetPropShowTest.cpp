// The panel "构件参数" inside the real main window: created and docked by the
// window, bound to the board's selection, and a value typed into its grid.
#include "Forms/Properties/fmCompSetPropShow.h"

#include "Forms/MainWindow/MainWindowScene.h"
#include "ScriptedPropDialogs.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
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

// Drives the panel through the real main window FForm, so selection, docking and keyboard input
// take the route they take in the program. The helpers open a project, add a beam, bind it to the
// panel and open a cell editor, in that order.
struct ParamPanelInMainWindow : kvld::test::TMainWindowScene {
    TCaProject* OpenProject()
    {
        // The project is first saved to disk with one sheet and then opened through the window, so
        // the pointer returned belongs to the window and must not be used after the project is
        // closed.
        const std::string folder = SavedProject("工程P", {"一层平面"});
        FForm.OpenProjectFolder(folder, "工程P");
        return FForm.GetProject();
    }
    // A beam of the current floor with one parameter the grid shows.
    TCaComponent* AddBeam(TCaProject& Project, std::string_view Name)
    {
        // Lasts to the end of the function, so that building the beam records no undo step and the
        // later CanUndo checks concern the edit under test.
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
    // The pane shown with the selected beam bound, the window active.
    TfrmCompSetPropShow& ShowPanelFor(TCaComponent& Beam)
    {
        {
            // The inner block ends the suspension before the board notifies its views; only the
            // selection itself is made under it.
            kvld::TUndoSuspendScope suspended;
            Beam.SetSelected(true);
        }
        FForm.GetImageForm()->Board().RefreshAndNotify();
        FForm.FindAction("actFrmCompSetProp")->trigger();
        TfrmCompSetPropShow& panel = *FForm.GetCompSetPropForm();
        // The helpers use EXPECT because the ASSERT macros return without a value and do not
        // compile in a function that returns one. A failure here is reported but the helper goes
        // on.
        EXPECT_EQ(panel.Logic().Editor().GetBoundComponent(), &Beam);
        FForm.resize(1280, 800);
        FForm.activateWindow();
        // Key events and focus need an active window, so editing must not start before this wait
        // succeeds.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&FForm));
        return panel;
    }
    // The in-place editor open on the value cell of a data row.
    static TThunderGridInplaceEdit* EditValue(TThunderGrid& Grid, int DataRow)
    {
        // Provider rows and grid rows are numbered differently, so a data row has to be converted
        // before it is used with CellRect or compared with Row().
        const int row = Grid.DataRowToGridRow(DataRow);
        QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Grid.CellRect(1, row).center());
        EXPECT_EQ(Grid.Row(), row);
        Grid.ShowEditor();
        TThunderGridInplaceEdit* editor = Grid.GetInplaceEditor();
        // The editor may be null after this check fails, so callers assert on the result before
        // they use it.
        EXPECT_TRUE(editor && editor->isVisible());
        return editor;
    }
};

// Follows one beam through the panel's life: hidden, stale, shown and bound, edited, then emptied
// by closing the project. The steps build on each other, so their order matters.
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
    // The component page shows the panel below the sheets; the user closes
    // that pane.
    ASSERT_TRUE(panel->Logic().IsShown());
    // Closing PagesDock also hides the panel, which sets up the case below where a selection
    // changes while nothing shows it.
    FForm.GetPane("PagesDock")->close();
    EXPECT_FALSE(panel->Logic().IsShown());
    TCaComponent* beam = AddBeam(*project, "KL1");
    {
        kvld::TUndoSuspendScope suspended;
        beam->SetSelected(true);
    }
    // The board tells the views of the new selection while the pane is hidden.
    FForm.GetImageForm()->Board().RefreshAndNotify();
    // A hidden panel only marks itself stale and binds nothing; the binding is made up for when
    // the pane is shown.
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
    // The caption is the name, two spaces, the location in parentheses and a trailing space, so
    // both the inner and the closing blanks are part of the comparison.
    EXPECT_EQ(pane->windowTitle().toStdString(), "KL1  (" + beam->GetLocation() + ") ");

    // The value typed into the grid is in the model at once, and undo has nothing to undo.
    TThunderGrid& grid = panel->frmPropEditor().thgParamList();
    // One data row is expected, the "标高" that AddBeam marked for display; it sits at grid row 1,
    // which the click below relies on.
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
    // Return commits the text; the check after it reads the beam's own parameter list rather than
    // the grid, so it shows that the value reached the model.
    QTest::keyClick(grid.GetInplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(beam->GetParamList()->GetParamExprByCode("标高"), "3000");
    EXPECT_TRUE(beam->GetIsChanged());
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));

    // Closing the project empties the panel and its dock's caption.
    FForm.actProjectCloseExecute();
    // The beam goes with the project, so the panel must let go of it and the dock falls back to
    // its plain title.
    EXPECT_EQ(panel->Logic().Editor().GetBoundComponent(), nullptr);
    EXPECT_EQ(pane->windowTitle().toStdString(), "构件参数");
}

TEST_F(ParamPanelInMainWindow, AValueIsChosenFromItsListAndTheLimbLayoutFromItsDialog)
{
    FForm.show();
    TCaProject* project = OpenProject();
    ASSERT_NE(project, nullptr);
    TCaComponent* beam = AddBeam(*project, "KL1");
    {
        // Everything is added before ShowPanelFor binds the beam, so the grid lists the finished
        // set of parameters on its first load.
        kvld::TUndoSuspendScope suspended;
        kvld::test::AddParam(*beam, "计算脚手架", "否");
        TCaCompParam* scaffold = beam->GetParamList()->FindParamByCode("计算脚手架");
        scaffold->SetIsChecked(true);
        scaffold->SetIsDisplay(true);
        scaffold->SetPRI("1");
        beam->SetParameterizeShape(kvld::MakeObject<TCaListParameterizeShape>());
        TCaCompSteelParamList* steel =
            dynamic_cast<TCaListParameterizeShape*>(beam->GetParameterizeShape())->GetSteelParamList();
        // "肢数" gets "2" here and "B" gets "2" below; these are the two values the limb dialog is
        // started with.
        for (const auto& [code, expr] : {std::pair{"箍筋", "A8@100(2)"}, std::pair{"肢数", "2"}}) {
            TCaCompSteelParam* param = steel->Items(steel->AddParam(code, code, expr, "", ptText, etEditBox, ""));
            param->SetIsChecked(true);
            param->SetIsDisplay(true);
            param->SetPRI("1");
        }
        // "B" is left unchecked and is never looked up in the grid; the test reads it by code from
        // the steel list.
        steel->Items(steel->AddParam("B", "B", "2", "", ptText, etReadOnlyItem, ""))->SetIsChecked(false);
    }
    TfrmCompSetPropShow& panel = ShowPanelFor(*beam);
    kvld::test::TScriptedPropDialogs dialogs;
    // The panel keeps a pointer to this local object, so it is reset to null at the end, before
    // the object goes out of scope while the window lives on.
    panel.frmPropEditor().SetDialogs(&dialogs);
    TThunderGrid& grid = panel.frmPropEditor().thgParamList();
    // Finds a provider row by its Code text and gives -1 when there is none, so the two assertions
    // below must come before the result is passed to EditValue.
    const auto rowOf = [&panel](std::string_view Code) {
        TThunderDataProvider& provider = panel.Logic().Editor().Provider();
        for (int row = 0; row < provider.GetRowCount(); ++row) {
            std::string text;
            provider.GetText(row, "Code", text);
            if (text == Code)
                return row;
        }
        return -1;
    };
    ASSERT_GE(rowOf("计算脚手架"), 0);
    ASSERT_GE(rowOf("肢数"), 0);

    // "计算脚手架" drops down "是" and "否"; the choice is stored with Return.
    TThunderGridInplaceEdit* editor = EditValue(grid, rowOf("计算脚手架"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esDropDownList);
    // Alt+Down opens the drop-down list from the keyboard.
    QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(editor->PopupVisible());
    ASSERT_EQ(editor->ListPopup()->count(), 2);
    EXPECT_EQ(editor->ListPopup()->item(0)->text().toStdString(), "是");
    EXPECT_EQ(editor->ListPopup()->item(1)->text().toStdString(), "否");
    editor->ListPopup()->setCurrentRow(0);
    // Two Returns are needed: the first takes row 0, "是", and closes the list, the second stores
    // the editor's text in the parameter.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(editor->PopupVisible());
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(beam->GetParamList()->GetParamExprByCode("计算脚手架"), "是");
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));

    // "..." on a beam's "肢数" opens the limb layouts; the layout chosen is its "B".
    dialogs.FLimbLayout = 4;
    editor = EditValue(grid, rowOf("肢数"));
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esEllipsis);
    QTest::mouseClick(editor, Qt::LeftButton, {}, editor->ButtonRect().center());
    EXPECT_EQ(dialogs.FCalls, std::vector<std::string>{"肢数布置 2 2"});
    std::string side;
    dynamic_cast<TCaListParameterizeShape*>(beam->GetParameterizeShape())->GetSteelParamList()->GetParamExprByCode("B", side);
    EXPECT_EQ(side, "4");
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
    // The dialog's edit must not leave the manager in its non-undoable state, or later edits
    // elsewhere would be affected.
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().NonUndoable());
    panel.frmPropEditor().SetDialogs(nullptr);
}

} // namespace
