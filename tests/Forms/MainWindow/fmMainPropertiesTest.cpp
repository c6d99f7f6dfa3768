// "构件属性" through the real main window: a beam drawn on the sheet and
// clicked, the board's "属性" opens the dialog on it; a value confirmed is in
// the placed beam, a cancelled one leaves it as it was. The limbs button of the
// parameter panel opens the hoop choice, its other-hoop settings show the
// variables of a figure, the long-bars button of a pillar the section editor.
// A section value typed for a girder reaches its spans.
#include "Forms/MainWindow/fmMain.h"

#include "EstPropertiesStep.h"
#include "../Properties/ScriptedPropDialogs.h"
#include "LockPresses.h"
#include "MainWindowScene.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteelParam.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "Forms/Common/fmChooseHoopSteel.h"
#include "Forms/Common/fmHoopSteelSetting.h"
#include "Forms/Common/fmHoopSteelSettingFrame.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/ComponentSet/kvldComponentSet.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Estimating/fmEstimating.h"
#include "Forms/Estimating/kvldEstimatingTreeView.h"
#include "Forms/Navigator/fmNavigator.h"
#include "Forms/Sheets/fmPrjPages.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Properties/fmCompProperties.h"
#include "Forms/Properties/fmCompRule.h"
#include "Forms/Properties/fmCompSetPropShow.h"
#include "Forms/Properties/fmEstProperties.h"
#include "Forms/Properties/fmPropEditor.h"
#include "Forms/Properties/fmPropEditorDialogs.h"
#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldCompSetPropShow.h"
#include "Forms/Properties/kvldCompProperties.h"
#include "Forms/Settings/fmModiExpr.h"
#include "Forms/SteelFigures/fmStoreSteelParamEdit.h"
#include "Forms/ShapeEditor/fmSectionEdit.h"
#include "Forms/ShapeEditor/fmSectionSteelConfig.h"
#include "Forms/ShapeEditor/fmComponentPicture.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "Forms/Summaries/fmDeductionListFrame1.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldStream.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"
#include "Platform/Ui/kvldActionList.h"
#include "Platform/Ui/kvldGroupBar.h"
#include "Platform/Ui/UiTestSupport.h"
#include "support/SheetFiles.h"
#include "support/SteelFigureNotes.h"
#include "support/SteelStoreScope.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// Shared scene for the tests of this file. A test sets FKind or FTwoSheets first when it needs
// another component or a second sheet, then calls OpenClickedBeam, which reads both once and fills
// FBeam. The other helpers dereference FBeam without a check, so they come after that call.
// Dialogs are answered by a hook armed with OnNextModal before the action that opens them is run.
struct TPropertiesInMainWindow : kvld::test::TMainWindowScene {
    // Null until OpenClickedBeam has run. It points to the component placed on the sheet; the
    // dialog edits a copy of its floor component, so reading through FBeam shows what has really
    // been stored.
    TCaBluePrintComponent* FBeam = nullptr;
    // The name, category and sub-class of the kind drawn.
    std::array<const char*, 3> FKind{"KL1", "梁", "框架梁"};
    // A second sheet "二层" in the project.
    bool FTwoSheets = false;

    // KL1, a beam of the first storey drawn on its sheet and clicked, with
    // the bill quantities given.
    void OpenClickedBeam(std::vector<kvld::test::TDrawnQty> Qty = {},
                         std::vector<std::array<const char*, 3>> Props = {{"截面宽度", "300", "mm"}})
    {
        // The method returns void because the ASSERT macros used below expand to a plain return. A
        // failed one therefore leaves this method and not the calling test. The result is handed
        // over in FBeam.
        const std::string folder = FTwoSheets ? SavedProject("属性", {"一层", "二层"}) : SavedProject("属性", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "属性");
        TCaProject& project = *FForm.GetProject();
        // The scope lasts to the end of the method, so the whole set-up is built inside it.
        // Several tests later expect CanUndo(1) to be false, which would mean little if the set-up
        // itself had left undo steps.
        TCaNonUndoableScope building;
        const kvld::test::TDrawnKind beam{FKind[0], FKind[1], FKind[2], nullptr, "面", "面积", "Area", Qty, Props};
        FBeam = kvld::test::AddDrawnKind(project, beam);
        TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
        // The board opens properties only over a loaded backdrop.
        sheet.SetImageFileName(kvld::test::WritePicture(FDir.Path(), "plan.png", 400, 300).string());
        ASSERT_TRUE(FForm.GetImageForm()->Board().ShowBluePrint(&sheet));
        TCaBaseFloor* storey = project.GetFloorList()->FloorAt(1);
        ASSERT_NE(storey, nullptr);
        // The storey is entered in the sheet's floor map, in the sheet's own floor path and,
        // below, in the component's floor path. The three have to name the same storey for the
        // beam to belong to the floor that is shown.
        sheet.GetMapToFloor()->AddFloor(*storey);
        sheet.SetFloorIDPath(storey->GetIDPath());
        FBeam->GetFloorComponent(0)->SetCompFloorIDPath(storey->GetIDPath());
        // The result is used without a null check, so a test that passes its own Props has to keep
        // "截面宽度" among them, as the lock test and the custom formula test do.
        TCaCompParam* width = FBeam->GetFloorComponent(0)->GetParamList()->FindParamByCode("截面宽度");
        width->SetIsDisplay(true);
        width->SetPRI("1"); // listed under "常用属性"
        // The outline is a rectangle of 6000 by 300, so the drawn width agrees with the default
        // "300" of "截面宽度".
        kvld::test::DrawOnSheet(sheet, *FBeam, kvld::GraphicClassOf<TCaShapeArea>(),
                                {{0, 0}, {6000, 0}, {6000, 300}, {0, 300}});
        TfrmImage& form = *FForm.GetImageForm();
        QComboBox& floors = *form.rzcbbCompfloorlist;
        // findText gives -1 for an unknown text. The name is added just in that case, so it does
        // not appear twice and the index set below is a valid one.
        if (floors.findText(QString::fromStdString(storey->GetName())) < 0)
            floors.addItem(QString::fromStdString(storey->GetName()));
        floors.setCurrentIndex(floors.findText(QString::fromStdString(storey->GetName())));
        // Whatever was selected before is dropped first, which leaves the beam as the single
        // selection. "Clicked" means selected through the board here; no mouse event is sent to
        // the sheet.
        sheet.UnselectAllShapes();
        ASSERT_NE(form.Board().SelectShapesOfBluePrintComponent(FBeam), nullptr);
        FNotifier.FMessages.clear(); // the sheet's missing backdrop
    }
    // The switch "自动显示参数图" is one for the whole run.
    ~TPropertiesInMainWindow() override { kvld::TPropEditorFrame::SetAutoShowPicture(false); }

    // The clicked component's section: a 400 × 600 rectangle whose long bars
    // "全部纵筋" (shown in the pane) are LongBars and whose "截面编辑" is "是".
    TCaListParameterizeShape* GiveRectangleSection(std::string_view LongBars)
    {
        TCaNonUndoableScope shown;
        auto made = kvld::test::NewShape("TCaRectangleParameterizeShape");
        made->SetA(400);
        made->SetB(600);
        TCaCompSteelParamList& steel = *made->GetSteelParamList();
        steel.SetParamExprByCode("全部纵筋", LongBars);
        steel.SetParamExprByCode("截面编辑", "是");
        // Checked, displayed and given priority "1", the long bars get a row in the parameter
        // pane, where OpenValueEditor can find them. The other section parameters are left
        // unlisted; a test that needs "截面编辑" in the pane sets the same three flags itself.
        if (TCaCompSteelParam* longBars = steel.FindParamByCode("全部纵筋")) {
            longBars->SetIsChecked(true);
            longBars->SetIsDisplay(true);
            longBars->SetPRI("1");
        }
        // The plain pointer is taken before the move, since made no longer holds the shape
        // afterwards. The tests keep it to read the section of the placed component, and it is
        // valid as long as the component holds this shape.
        TCaListParameterizeShape* shape = made.get();
        FBeam->SetParameterizeShape(std::move(made));
        return shape;
    }
    // "构件输入参数" shows the parameter pane over the clicked component.
    TfrmCompSetPropShow& ShowParameterPane()
    {
        // Refreshing the board passes the selection on before the pane is opened, so the pane has
        // a component to show. The window is then made active because the in-place editors depend
        // on focus. The wait is checked with EXPECT, as ASSERT does not compile in a function that
        // returns a value. Tests set the display flags of their parameters before calling this.
        FForm.GetImageForm()->Board().RefreshAndNotify();
        FForm.FindAction("actFrmCompSetProp")->trigger();
        FForm.resize(1280, 800);
        FForm.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&FForm));
        return *FForm.GetCompSetPropForm();
    }
    // The pane's value cell of Code clicked and its editor open; nullptr
    // without such a row.
    static TThunderGridInplaceEdit* OpenValueEditor(TfrmCompSetPropShow& Panel, std::string_view Code)
    {
        // Rows are searched by their "Code" text in the data provider. The loop runs to the end,
        // so with a repeated code the last row is taken. The index found counts data rows and is
        // converted with DataRowToGridRow before it is used on the grid.
        TThunderDataProvider& provider = Panel.Logic().Editor().Provider();
        int row = -1;
        for (int i = 0; i < provider.GetRowCount(); ++i) {
            std::string code;
            provider.GetText(i, "Code", code);
            if (code == Code)
                row = i;
        }
        if (row < 0)
            return nullptr;
        TThunderGrid& grid = Panel.frmPropEditor().thgParamList();
        // Column 1 holds the values. The click makes the cell current, and ShowEditor then opens
        // the editor explicitly, so the result does not hang on whether a single click already
        // opens it.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(1, grid.DataRowToGridRow(row)).center());
        grid.ShowEditor();
        TThunderGridInplaceEdit* editor = grid.GetInplaceEditor();
        // An editor that exists but is hidden counts as not opened, so a caller that gets a
        // pointer has an editor it can type into. The grid keeps the editor; callers fetch it
        // again after moving to another cell.
        return editor && editor->isVisible() ? editor : nullptr;
    }
    void RunProperty()
    {
        QAction* action = FForm.GetImageForm()->Actions().Find("actProperty");
        ASSERT_NE(action, nullptr);
        // trigger does nothing on a disabled QAction, so the action is enabled by force; its
        // normal enabling is not what these tests look at. The dialog runs inside trigger, which
        // is why the hook that answers it has to be armed earlier. Events still queued are handled
        // before the caller checks results.
        action->setEnabled(true);
        action->trigger();
        QApplication::processEvents();
    }
    // "构件属性" run on the clicked beam, Body given the dialog and its copy of
    // the beam; whether the dialog showed.
    bool RunPropertyOnCopy(const std::function<void(TfrmEstProperties&, TCaComponentCopy&)>& Body)
    {
        // The flag is filled in by EstPropertiesCopy inside the hook. An ASSERT in the hook leaves
        // just the lambda, and a dialog that never opens runs no hook at all, so the caller has to
        // check the returned value to know that Body was reached. Capturing by reference is fine
        // because RunProperty returns before these locals end.
        bool shown = false;
        OnNextModal([&](QWidget* Modal) {
            TCaComponentCopy* copy = kvld::test::EstPropertiesCopy(Modal, shown);
            ASSERT_NE(copy, nullptr);
            Body(*static_cast<TfrmEstProperties*>(Modal), *copy);
        });
        RunProperty();
        return shown;
    }
    std::string Width() const
    {
        // This reads the placed beam and not the dialog's copy. While a dialog is open it shows
        // whether an edit has leaked out too early.
        return FBeam->GetFloorComponent(0)->GetParamList()->FindParamByCode("截面宽度")->GetParamExpr();
    }
    std::string Xml() const
    {
        // The whole floor component is written to memory as text, so comparing two results notices
        // a change in whatever is saved and not just in the width.
        kvld::TMemoryStream stream;
        FBeam->GetFloorComponent(0)->SaveToStream(&stream);
        return stream.Text();
    }
    static TCaCompParam* CopyWidth(TfrmEstProperties& Dialog)
    {
        // The pointer belongs to the dialog's working copy and ends with it. Tests compare it with
        // RowObject to find the grid row, so identity counts here and not an equal code.
        return Dialog.Logic().Frame().WorkingCopy()->GetParamList()->FindParamByCode("截面宽度");
    }
};

// The body of the hook runs while RunProperty is waiting for the dialog. It checks the look of the
// dialog, edits the copy and presses OK; what reached the beam is checked after RunProperty
// returns. The flag shown makes the test fail when no dialog appeared, as the checks in the hook
// would then be skipped silently.
TEST_F(TPropertiesInMainWindow, TheClickedBeamsPropertiesOpenNarrowAndAConfirmedValueIsStored)
{
    OpenClickedBeam();
    bool shown = false;
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEstProperties*>(Modal);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->windowTitle().toStdString(), "构件属性");
        EXPECT_EQ(dialog->width(), 545);
        EXPECT_FALSE(dialog->tdgEstimating().isVisible());
        EXPECT_FALSE(dialog->rzchckbxSynParam->isVisible()) << "the beam is on one floor";
        // The grid lists the width; its value is typed and stored.
        TThunderGrid& grid = dialog->frmCompProperties().thgProperties();
        ASSERT_NE(grid.DataProvider(), nullptr);
        int row = 0;
        // The row is found by object identity. If the width is not listed, the loop stops at the
        // row count, and the assertion below catches that before the index is used.
        while (row < grid.DataProvider()->GetRowCount() &&
               dialog->Logic().Frame().RowObject(row) != CopyWidth(*dialog))
            ++row;
        ASSERT_LT(row, grid.DataProvider()->GetRowCount());
        // SetEditText answers 0 when the text was accepted. The value goes through the data
        // provider, the way a typed cell value does, and not straight into the parameter.
        ASSERT_EQ(grid.DataProvider()->SetEditText(row, "ParamExpr", "350"), 0);
        EXPECT_EQ(CopyWidth(*dialog)->GetParamExpr(), "350");
        EXPECT_EQ(Width(), "300") << "nothing reaches the beam before OK";
        dialog->btnOk->click();
    });
    RunProperty();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Width(), "350");
    // The notifications have to be on again once the dialog is gone. If they stayed suppressed,
    // later changes to the project would not reach its observers.
    EXPECT_FALSE(TCaBaseItemNotify::NotificationsSuppressed());
}

// "锁定" of "构件属性" answers each press, also on the cell that is current
// already; a fixed row keeps its lock.
TEST_F(TPropertiesInMainWindow, EachPressOnALockCellTogglesItExceptOnAFixedRow)
{
    OpenClickedBeam({}, {{"截面宽度", "300", "mm"}, {"梁高", "500", "mm"}});
    {
        TCaNonUndoableScope shown;
        for (const char* code : {"截面宽度", "梁高"}) {
            TCaCompParam* p = FBeam->GetFloorComponent(0)->GetParamList()->FindParamByCode(code);
            p->SetIsDisplay(true);
            p->SetPRI("1");
            p->SetISLock(false);
        }
    }
    // Each line holds the code, the lock before and the lock after each of two presses. "截面宽度"
    // goes from unlocked to locked and back, {true, false}. "梁高" starts unlocked as well and stays
    // so through both presses, {false, false}.
    const std::vector<kvld::test::TLockPresses> table = {{"截面宽度", false, {true, false}},
                                                         {"梁高", false, {false, false}}};
    EXPECT_TRUE(RunPropertyOnCopy([&](TfrmEstProperties& Dialog, TCaComponentCopy& Copy) {
        TThunderGrid& grid = Dialog.frmCompProperties().thgProperties();
        for (const kvld::test::TLockPresses& row : table) {
            TCaCompParam* p = Copy.GetParamList()->FindParamByCode(row.Code);
            int data = 0;
            while (data < grid.DataProvider()->GetRowCount() && Dialog.Logic().Frame().RowObject(data) != p)
                ++data;
            // Two things are checked at once: the copy has a parameter of this code, and the grid
            // lists it. Without the first, a null p could match a row that has no object.
            ASSERT_TRUE(p && data < grid.DataProvider()->GetRowCount()) << row.Code << " is listed";
            EXPECT_EQ(p->GetISLock(), row.Locked) << row.Code;
            EXPECT_EQ(kvld::test::LocksAfterTwoPresses(grid, grid.DataRowToGridRow(data), *p), row.After)
                << row.Code;
        }
        Dialog.close();
    }));
}

TEST_F(TPropertiesInMainWindow, TheExpressionEditorWritesTheExpressionOfTheCurrentParameter)
{
    OpenClickedBeam();
    std::vector<std::string> opened;
    // The editor takes a new text and closes with OK.
    const auto writeInEditor = [&](const char* Text) {
        // The hook runs after writeInEditor has returned, so the text pointer is captured by
        // value. The list opened is captured by reference because it belongs to the test and
        // outlives both dialogs. Caption and starting text are joined, so one comparison at the
        // end covers both.
        OnNextModal([&opened, Text](QWidget* Inner) {
            auto* editor = dynamic_cast<TfrmModiExpr*>(Inner);
            ASSERT_NE(editor, nullptr);
            opened.push_back(editor->windowTitle().toStdString() + " " + editor->memExpr().text().toStdString());
            editor->memExpr().setText(QString::fromUtf8(Text));
            editor->findChild<QPushButton*>("btnOk")->click();
        });
    };
    // Two modal dialogs are nested here. The outer hook runs inside the properties dialog, and
    // before each step that opens "编辑表达式" it arms another hook, since the step does not return
    // until that inner dialog is closed.
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEstProperties*>(Modal);
        ASSERT_NE(dialog, nullptr);
        TfrmCompProperties& frame = dialog->frmCompProperties();
        TThunderGrid& grid = frame.thgProperties();
        int row = 0;
        while (row < grid.DataProvider()->GetRowCount() && frame.Logic().RowObject(row) != CopyWidth(*dialog))
            ++row;
        ASSERT_LT(row, grid.DataProvider()->GetRowCount());

        // "表达式" on the current row.
        frame.Logic().SetCurrentRow(row);
        // The enabled state of the actions follows the current row, so it is brought up to date
        // after the row is set by code. Otherwise the next check would read the state of the
        // previous row.
        frame.UpdateActions();
        ASSERT_TRUE(frame.actExprProperties->isEnabled());
        writeInEditor("200+150");
        frame.actExprProperties->trigger();
        // The expression is kept as typed: "200+150" is stored, not its result 350.
        EXPECT_EQ(CopyWidth(*dialog)->GetParamExpr(), "200+150");

        // "..." of the width's cell opens the editor on the cell's text.
        dialog->activateWindow();
        const int gridRow = grid.DataRowToGridRow(row);
        // The value column is looked up by its field name, so the test does not depend on the
        // order of the columns in this grid.
        int column = 0;
        while (column < grid.Columns().Count() && grid.Columns().GetColumn(column)->FieldName() != "ParamExpr")
            ++column;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(column, gridRow).center());
        grid.ShowEditor();
        TThunderGridInplaceEdit* editor = grid.GetInplaceEditor();
        ASSERT_TRUE(editor && editor->isVisible());
        ASSERT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esEllipsis);
        // The text is put into the open cell editor and not stored. The stored expression is still
        // "200+150", so seeing 380 in the expression editor shows that "..." starts from the
        // cell's text.
        editor->setText("380");
        // The blanks around the number are there on purpose: " 400 " has to be stored as "400".
        writeInEditor(" 400 ");
        QTest::mouseClick(editor, Qt::LeftButton, {}, editor->ButtonRect().center());
        EXPECT_EQ(CopyWidth(*dialog)->GetParamExpr(), "400");
        dialog->btnOk->click();
    });
    RunProperty();
    EXPECT_EQ(opened, (std::vector<std::string>{"编辑表达式 300", "编辑表达式 380"}));
    EXPECT_EQ(Width(), "400");
}

TEST_F(TPropertiesInMainWindow, AValuePickedInTheParameterPanelIsInTheBeamAndItsQuantityFollows)
{
    // The volume depends on a parameter that is added further down. With "否" the formula gives
    // 100, with "是" it gives 250, so the result alone tells whether the project was calculated
    // after the pick.
    OpenClickedBeam({{"体积", "m3", "_IF([计算脚手架]=是,250,100)"}});
    TCaComponent* beam = FBeam->GetFloorComponent(0);
    TCaCompParamList* params = beam->GetParamList();
    TCaCompParam* volume = params->FindParamByCode("体积");
    TCaCompParam* scaffold = nullptr;
    {
        TCaNonUndoableScope shown;
        // AddParam returns an index, which Items turns into the parameter. It is added with
        // etEditBox, and yet the pane is expected below to offer it as a drop-down list of "是" and
        // "否".
        scaffold = params->Items(params->AddParam("计算脚手架", "计算脚手架", etEditBox, pitCommon, ptText, "属性",
                                                  false, "否"));
        scaffold->SetIsChecked(true);
        scaffold->SetIsDisplay(true);
        scaffold->SetPRI("1");
    }
    // The calculation runs after "计算脚手架" exists, because the formula refers to it. The result of
    // 100 is the starting point; without it, a later 250 would not prove a change.
    ASSERT_EQ(FForm.GetProject()->RecalculateAll(), 0);
    ASSERT_EQ(volume->GetParamResult(), "100");
    TfrmCompSetPropShow& panel = ShowParameterPane();
    ASSERT_EQ(panel.Logic().Editor().GetBoundComponent(), beam);

    // The value is picked from the cell's list and confirmed.
    TThunderGridInplaceEdit* editor = OpenValueEditor(panel, "计算脚手架");
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esDropDownList);
    // Alt and Down opens the drop-down list from the keyboard. The list is checked to be visible
    // before its entries are read.
    QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(editor->PopupVisible());
    std::vector<std::string> offered;
    for (int i = 0; i < editor->ListPopup()->count(); ++i)
        offered.push_back(editor->ListPopup()->item(i)->text().toStdString());
    EXPECT_EQ(offered, (std::vector<std::string>{"是", "否"}));
    editor->ListPopup()->setCurrentRow(0);
    // Return is pressed twice: once to take the row picked in the open list and once to confirm
    // the cell.
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(scaffold->GetParamExpr(), "是");
    EXPECT_EQ(volume->GetParamResult(), "250") << "the project was calculated again";
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
}

TEST_F(TPropertiesInMainWindow, TheLimbsButtonOfTheParameterPanelOpensTheHoopChoice)
{
    OpenClickedBeam();
    TCaCompParamList* params = FBeam->GetFloorComponent(0)->GetParamList();
    TCaCompParam* limbs = nullptr;
    {
        TCaNonUndoableScope shown;
        // The button answers for a component with a steel list.
        FBeam->SetParameterizeShape(kvld::MakeObject<TCaListParameterizeShape>());
        // "3*4" holds two factors. The caption of the dialog shows both as "3 x 4", and the choice
        // of 10 made in it replaces just the first, which gives "10*4".
        limbs = params->Items(params->AddParam("肢数", "肢数", etEditBox, pitCommon, ptText, "属性", false, "3*4"));
        limbs->SetIsChecked(true);
        limbs->SetIsDisplay(true);
        limbs->SetPRI("1");
    }
    TfrmCompSetPropShow& panel = ShowParameterPane();
    const auto clickButtonOf = [&](std::string_view Code) {
        TThunderGridInplaceEdit* editor = OpenValueEditor(panel, Code);
        ASSERT_NE(editor, nullptr) << Code;
        ASSERT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esEllipsis) << Code;
        QTest::mouseClick(editor, Qt::LeftButton, {}, editor->ButtonRect().center());
    };

    std::string caption;
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = dynamic_cast<TFrmChooseHoopSteel*>(Modal);
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle().toStdString();
        // The signal is emitted directly. QComboBox sends activated for a choice made by the user
        // and not when the index is set by code, so setCurrentIndex would not run the handler.
        dialog->cbbLimbs->activated(dialog->cbbLimbs->findText("10"));
        dialog->btnOk->click();
    });
    clickButtonOf("肢数");
    EXPECT_EQ(caption, "选择箍筋-[3 x 4]");
    EXPECT_EQ(limbs->GetParamExpr(), "10*4");
}

// The "..." buttons of "构件属性": a beam's limbs show its limb layouts (the
// chosen one reaches the beam's section after OK), "图形颜色" opens the colour
// dialog and closes its editor, and "[自定义公式]" typed in a cell opens
// "编辑表达式". The lock column and the colour cell are painted.
TEST_F(TPropertiesInMainWindow, TheEditButtonsOfThePropertiesOpenTheirDialogs)
{
    OpenClickedBeam();
    TCaListParameterizeShape* shape = GiveRectangleSection("");
    TCaComponent* beam = FBeam->GetFloorComponent(0);
    TCaCompParamList& params = *beam->GetParamList();
    {
        TCaNonUndoableScope shown;
        // With a hoop in the section the limbs may be chosen.
        shape->GetSteelParamList()->SetParamExprByCode("箍筋", "A8@100/200(2)");
        // Both parameters are added while the braced list is built, before the first pass of the
        // loop sets any flag. The colour starts as 255, that is 0x0000FF, so the blue chosen later
        // is a visible change.
        for (TCaCompParam* p :
             {params.Items(params.AddParam("肢数", "肢数", etEditBox, pitCommon, ptText, "属性", false, "2")),
              params.Items(params.AddShapeBoundParam("图形颜色", "图形颜色", "Color", ptNumber, "图形信息", false, "255"))}) {
            p->SetIsChecked(true);
            p->SetIsDisplay(true);
            p->SetPRI("1");
            p->SetISLock(false); // a shape-bound value starts locked
        }
    }
    // OK registers the beam's kind with the project again.
    {
        TCaNonUndoableScope removed;
        // The discipline is set on the template, and the check below makes sure that the beam
        // reports it too. The category is then deleted under this same discipline, so that both
        // the deletion and the later look-up use one key.
        if (auto* templ = dynamic_cast<TCaBaseComponent*>(beam->GetTempComp()))
            templ->SetCompSpec("土建");
        FForm.GetProject()->GetCompKindCatalog()->DeleteCompCategory("土建", "梁");
    }
    const std::string discipline = beam->GetCompSpec();
    ASSERT_EQ(discipline, "土建");
    const auto kindListed = [this, &discipline] {
        auto kinds = kvld::MakeObject<TStringList>();
        FForm.GetProject()->GetCompKindCatalog()->GetCompSubClassNamesIn(discipline, "梁", *kinds);
        return kinds->IndexOf("框架梁") >= 0;
    };
    // The kind has to be missing before the dialog opens. If it were still listed, the last check
    // of the test would pass without OK having registered anything.
    ASSERT_FALSE(kindListed());
    kvld::test::TScriptedPropDialogs dialogs;
    // The scripted dialogs answer the limb layout question with 3. That number is expected as "3"
    // in the "B" of the copy's steel list, and after OK in that of the beam's section.
    dialogs.FLimbLayout = 3;
    bool shown = false;
    OnNextModal([&](QWidget* Modal) {
        TCaComponentCopy* copy = kvld::test::EstPropertiesCopy(Modal, shown);
        ASSERT_NE(copy, nullptr);
        auto* dialog = static_cast<TfrmEstProperties*>(Modal);
        TfrmCompProperties& frame = dialog->frmCompProperties();
        // The scripted dialogs are put in place before a button is pressed. They are declared
        // outside the hook, so they outlive the properties dialog that holds their address.
        frame.SetDialogs(&dialogs);
        TThunderGrid& grid = frame.thgProperties();
        // The row is looked up again at each use, so an edit that rebuilds the rows does not leave
        // a stale index. A missing code is reported by the EXPECT, because a lambda that returns a
        // value cannot use ASSERT.
        const auto gridRowOf = [&](std::string_view Code) {
            TCaCompParam* wanted = copy->GetParamList()->FindParamByCode(Code);
            int row = 0;
            while (row < grid.DataProvider()->GetRowCount() && frame.Logic().RowObject(row) != wanted)
                ++row;
            EXPECT_LT(row, grid.DataProvider()->GetRowCount()) << Code;
            return grid.DataRowToGridRow(row);
        };
        const auto columnOf = [&](std::string_view Field) {
            int column = 0;
            while (column < grid.Columns().Count() && grid.Columns().GetColumn(column)->FieldName() != Field)
                ++column;
            return column;
        };
        const auto openEditor = [&](std::string_view Code) {
            dialog->activateWindow();
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                              grid.CellRect(columnOf("ParamExpr"), gridRowOf(Code)).center());
            grid.ShowEditor();
            TThunderGridInplaceEdit* editor = grid.GetInplaceEditor();
            EXPECT_TRUE(editor && editor->isVisible()) << Code;
            return editor;
        };
        const auto clickButton = [&](std::string_view Code) {
            TThunderGridInplaceEdit* editor = openEditor(Code);
            ASSERT_TRUE(editor && editor->EditStyle() == TThunderGridInplaceEdit::esEllipsis) << Code;
            QTest::mouseClick(editor, Qt::LeftButton, {}, editor->ButtonRect().center());
        };
        EXPECT_FALSE(grid.GetCellImage(columnOf("ISLock"), gridRowOf("肢数")).isNull()) << "the lock is painted";
        // The rule pages' "恢复默认" stands where their hidden "取消" stood.
        int buttonRows = 0;
        // The search goes through every box layout of both rule pages. indexOf gives a negative
        // number for a layout that does not hold the cancel button itself, so one layout for each
        // page is checked. The count of 2 afterwards makes sure the comparison really ran on both.
        for (TfrmCompRule* rules : {static_cast<TfrmCompRule*>(&frame.QDRuleForm()),
                                    static_cast<TfrmCompRule*>(&frame.DERuleForm())})
            for (QBoxLayout* row : rules->findChildren<QBoxLayout*>())
                if (const int cancel = row->indexOf(rules->btnCancel); cancel >= 0) {
                    EXPECT_EQ(row->indexOf(rules->btnDefault), cancel + 1);
                    ++buttonRows;
                }
        EXPECT_EQ(buttonRows, 2);

        clickButton("肢数");
        EXPECT_EQ(dialogs.FCalls, std::vector<std::string>{"肢数布置 2 1"});
        EXPECT_EQ(kvld::SteelExpr(copy->GetSteelParamList(), "B"), "3");

        OnNextModal([](QWidget* Inner) {
            auto* picker = dynamic_cast<QColorDialog*>(Inner);
            ASSERT_NE(picker, nullptr);
            picker->setCurrentColor(QColor(0, 0, 255));
            picker->accept();
        });
        clickButton("图形颜色");
        // The stored number keeps blue in its high byte and red in its low one. Blue (0, 0, 255)
        // becomes 255 * 65536 = 0xFF0000, while the starting 255 would be red in the same order.
        EXPECT_EQ(copy->GetDigitizerColor(), 0xFF0000);
        EXPECT_FALSE(grid.GetInplaceEditor()->isVisible()) << "the colour closes the editor";
        // The painted cell is read back as a picture, so this checks the colour on the screen and
        // not just the stored number. Its first pixel has to be the chosen blue.
        const QImage swatch = grid.GetCellImage(columnOf("ParamExpr"), gridRowOf("图形颜色")).toImage();
        ASSERT_FALSE(swatch.isNull());
        EXPECT_EQ(swatch.pixelColor(0, 0), QColor(0, 0, 255));

        TThunderGridInplaceEdit* editor = openEditor("截面宽度");
        ASSERT_NE(editor, nullptr);
        std::string started;
        OnNextModal([&started](QWidget* Inner) {
            auto* expr = dynamic_cast<TfrmModiExpr*>(Inner);
            ASSERT_NE(expr, nullptr);
            started = expr->memExpr().text().toStdString();
            expr->memExpr().setText("420");
            expr->findChild<QPushButton*>("btnOk")->click();
        });
        // Setting the text is what asks for the expression editor, and the hook above is armed
        // before it. The events are then processed so that a queued opening takes place here and
        // not after the checks.
        editor->setText(QString::fromUtf8("[自定义公式]"));
        QApplication::processEvents();
        EXPECT_EQ(started, "300") << "the editor starts on the stored expression";
        EXPECT_EQ(copy->GetParamList()->FindParamByCode("截面宽度")->GetParamExpr(), "420");
        dialog->btnOk->click();
    });
    RunProperty();
    ASSERT_TRUE(shown);
    // The section is fetched from the beam again and not read through the earlier shape pointer,
    // so the check holds whether OK kept the shape object or put another in its place.
    TCaListParameterizeShape* drawnShape = kvld::ListShapeOf(FBeam->GetParameterizeShape());
    ASSERT_NE(drawnShape, nullptr);
    EXPECT_EQ(kvld::SteelExpr(drawnShape->GetSteelParamList(), "B"), "3");
    EXPECT_EQ(Width(), "420");
    EXPECT_EQ(beam->GetDigitizerColor(), 0xFF0000);
    EXPECT_TRUE(kindListed());
}

// "[自定义公式]" stored: the editor opening on it opens "编辑表达式", and after
// a cancel, the drop-down list closed on that text, which changes no text,
// opens it again, once each time; a cancel puts the stored expression back,
// an OK shows and keeps the new one.
TEST_F(TPropertiesInMainWindow, AListClosedOnTheCustomFormulaItShowsOpensTheExpressionEditor)
{
    OpenClickedBeam({}, {{"截面宽度", "300", "mm"}, {"浇筑方式", "[自定义公式]", ""}});
    const char* const option = "浇筑方式列表";
    // The options are one list for the whole program, so the entry added here is deleted at the
    // end of the test. The order of the items matters: the formula text is the second one, which
    // the clicks below pick as item(1).
    TOption* pourings = GetGlobalOptionList()->AddOption(option);
    for (const char* item : {"泵送", "[自定义公式]"})
        pourings->AddItem(item, item);
    {
        TCaNonUndoableScope shown;
        TCaCompParam* pouring = FBeam->GetFloorComponent(0)->GetParamList()->FindParamByCode("浇筑方式");
        pouring->SetParamType(ptText);
        pouring->SetParamEditType(etCanEditItem);
        pouring->SetDropDownItem(option);
        pouring->SetIsDisplay(true);
        pouring->SetPRI("1");
    }
    std::vector<std::string> seen;
    bool shown = false;
    OnNextModal([&](QWidget* Modal) {
        TCaComponentCopy* copy = kvld::test::EstPropertiesCopy(Modal, shown);
        ASSERT_NE(copy, nullptr);
        auto* dialog = static_cast<TfrmEstProperties*>(Modal);
        TThunderGrid& grid = dialog->frmCompProperties().thgProperties();
        kvld::TCompPropertiesFrame& logic = dialog->frmCompProperties().Logic();
        int row = 0;
        while (row < grid.DataProvider()->GetRowCount() &&
               logic.RowObject(row) != copy->GetParamList()->FindParamByCode("浇筑方式"))
            ++row;
        int column = 0;
        while (column < grid.Columns().Count() && grid.Columns().GetColumn(column)->FieldName() != "ParamExpr")
            ++column;
        ASSERT_LT(row, grid.DataProvider()->GetRowCount());
        // Arms one answer for the next expression editor. Answer is captured by value because the
        // hook runs after this lambda has returned. The caption is noted in seen before the answer
        // closes the window, so each opening leaves one entry.
        const auto answer = [&seen](std::function<void(TfrmModiExpr&)> Answer) {
            OnNextModal([&seen, Answer](QWidget* Inner) {
                auto* expr = dynamic_cast<TfrmModiExpr*>(Inner);
                ASSERT_NE(expr, nullptr);
                seen.push_back(expr->windowTitle().toStdString());
                Answer(*expr);
            });
        };
        const auto cancel = [](TfrmModiExpr& Expr) { Expr.findChild<QPushButton*>("btnCancel")->click(); };
        // Armed after the choice is queued: the expression editor opens once
        // the list has closed.
        dialog->activateWindow();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(column, grid.DataRowToGridRow(row)).center());
        grid.ShowEditor();
        TThunderGridInplaceEdit* editor = grid.GetInplaceEditor();
        ASSERT_TRUE(editor && editor->isVisible());
        ASSERT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esDropDownList);
        // The hook is armed between ShowEditor, which queues the opening, and processEvents, which
        // lets it happen. The cell's text is noted after that, so seen grows by the caption and
        // then by the text left in the cell.
        answer(cancel);
        QApplication::processEvents();
        seen.push_back(editor->text().toStdString());
        const auto closeOnTheFormula = [&](std::function<void(TfrmModiExpr&)> Answer) {
            // The list is opened and the entry already shown in the cell is clicked. No text
            // changes by this, so it is the closing of the list that has to open the expression
            // editor again.
            editor->DropDown();
            ASSERT_TRUE(editor->PopupVisible());
            QListWidget& list = *editor->ListPopup();
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
            answer(std::move(Answer));
            QApplication::processEvents();
            seen.push_back(editor->text().toStdString());
        };
        closeOnTheFormula(cancel);
        closeOnTheFormula([](TfrmModiExpr& Expr) {
            Expr.memExpr().setText("泵送");
            Expr.findChild<QPushButton*>("btnOk")->click();
        });
        // If a hook had been taken by another window, the properties dialog could be closed
        // already. This check stops the test before it reads or confirms a dialog that is gone.
        ASSERT_TRUE(dialog->isVisible()) << "a step answered the wrong window";
        EXPECT_EQ(copy->GetParamList()->GetParamExprByCode("浇筑方式"), "泵送");
        dialog->btnOk->click();
    });
    RunProperty();
    ASSERT_TRUE(shown);
    // Three openings give three pairs. The first, on showing the cell editor, and the second, on
    // closing the list, are cancelled and leave "[自定义公式]"; the third is confirmed and leaves "泵送".
    // An editor that opened twice for one step would add an entry and break the comparison.
    EXPECT_EQ(seen, (std::vector<std::string>{"编辑表达式", "[自定义公式]", "编辑表达式", "[自定义公式]", "编辑表达式",
                                              "泵送"}));
    EXPECT_EQ(FBeam->GetFloorComponent(0)->GetParamList()->GetParamExprByCode("浇筑方式"), "泵送");
    GetGlobalOptionList()->DeleteOption(option);
}

// The long bars' section editor of "构件属性" works on the clicked beam's
// drawn section; when it closes the copy takes the bars it wrote, so that OK
// keeps them instead of writing the copy's old bars back.
struct TLongBarsEditor : kvld::ISectionEditor {
    // Keeps the component that Setup was given, so the test can check which one the frame passes:
    // the drawn component and not the dialog's copy.
    TCaBaseComponent* FTarget = nullptr;
    bool Setup(TCaBaseComponent* Target, bool) override
    {
        FTarget = Target;
        return false;
    }
    void Show() override {}
    bool ShowModal() override
    {
        // Plays the user's work in the editor: it writes "8C20" into the section of the drawn
        // component. A target that is no drawn component, or one without a list shape, is left
        // alone.
        auto* drawn = dynamic_cast<TCaBluePrintComponent*>(FTarget);
        if (TCaListParameterizeShape* shape = drawn ? kvld::ListShapeOf(drawn->GetParameterizeShape()) : nullptr)
            shape->GetSteelParamList()->SetParamExprByCode("全部纵筋", "8C20");
        // The answer is false although bars were written. The test still expects the copy to hold
        // "8C20" afterwards, so the caller must not make taking over the bars depend on this
        // result.
        return false;
    }
};

struct TLongBarsDialogs : kvld::test::TScriptedPropDialogs {
    std::unique_ptr<kvld::ISectionEditor> CreateSectionEditor() override
    {
        auto editor = std::make_unique<TLongBarsEditor>();
        // The address is noted before ownership goes to the caller. FEditor does not own the
        // editor and may be read just as long as the caller keeps it; a second call replaces it.
        FEditor = editor.get();
        return editor;
    }
    TLongBarsEditor* FEditor = nullptr;
};

TEST_F(TPropertiesInMainWindow, TheLongBarsWrittenByTheSectionEditorStayAfterOK)
{
    FKind = {"KZ1", "柱", "框架柱"};
    OpenClickedBeam();
    GiveRectangleSection("4C20");
    TLongBarsDialogs dialogs;
    bool shown = false;
    OnNextModal([&](QWidget* Modal) {
        TCaComponentCopy* copy = kvld::test::EstPropertiesCopy(Modal, shown);
        ASSERT_NE(copy, nullptr);
        auto* dialog = static_cast<TfrmEstProperties*>(Modal);
        kvld::TCompPropertiesFrame& frame = dialog->Logic().Frame();
        frame.SetDialogs(&dialogs);
        TCaCompSteelParamList* own = kvld::ListShapeOf(copy->GetParameterizeShape())->GetSteelParamList();
        TCaCompSteelParam* bars = own->FindParamByCode("全部纵筋");
        int row = 0;
        // RowObject gives null past the last row, which ends the loop. The assertion that follows
        // tells a found row from the end of the list.
        while (frame.RowObject(row) && frame.RowObject(row) != bars)
            ++row;
        ASSERT_NE(frame.RowObject(row), nullptr);
        std::string value = bars->GetParamExpr();
        // The button is pressed through the frame's logic without a cell editor. The result None
        // is expected although the bars changed, because the section editor has written them and
        // the frame has already taken them into the copy.
        EXPECT_EQ(frame.EditButton(row, "ParamExpr", value), kvld::TCompEditButton::None);
        ASSERT_NE(dialogs.FEditor, nullptr);
        EXPECT_EQ(dialogs.FEditor->FTarget, FBeam) << "the editor works on the drawn component";
        EXPECT_EQ(bars->GetParamExpr(), "8C20");
        dialog->btnOk->click();
    });
    RunProperty();
    ASSERT_TRUE(shown);
    // The section held "4C20" at the start. If OK wrote back bars that the copy had kept from
    // before the edit, this would read "4C20" again.
    EXPECT_EQ(kvld::SteelExpr(kvld::ListShapeOf(FBeam->GetParameterizeShape())->GetSteelParamList(), "全部纵筋"), "8C20");
}

// No grid of the program lists "其它箍筋" (the panel hides the row): the panel's
// dialog hook opens the settings for the clicked beam's kind.
TEST_F(TPropertiesInMainWindow, TheOtherHoopSettingsOfThePanelShowTheVariablesOfAFigureCell)
{
    // Declared first, so the store exists before the figure is added and is released after
    // everything below that uses it.
    kvld::test::TSteelStoreScope store;
    TCaSysStoreSteel* figure = kvld::test::TSteelStoreScope::Figure("8002", "箍筋", "135度弯钩", "2*(B+H)");
    kvld::test::AddFigureNotes(*figure, {{"B", true}, {"H", true}});
    OpenClickedBeam();
    TfrmCompSetPropShow& panel = ShowParameterPane();
    std::string caption, typed;
    bool shown = false;
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = dynamic_cast<TFrmHoopSteelSetting*>(Modal);
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle().toStdString();
        TFrmHoopSteelSettingFrame& frame = *dialog->Frame;
        frame.btnNew->click();
        TThunderGrid& grid = *frame.thgHoopSteelSetting;
        // The click on column 3 of the new row opens the form of the figure's variables, so the
        // form is read from the frame after the click and not before. The row has to be added
        // first, as there is nothing to click otherwise.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(3, grid.DataRowToGridRow(0)).center());
        TFrmStoreSteelParamEdit* variables = frame.StoreSteelParamEditForm;
        ASSERT_NE(variables, nullptr);
        shown = variables->isVisible();
        // "B" typed over in the first row of "钢筋变量".
        TThunderGrid& values = *variables->thgParam;
        QTest::mouseClick(values.viewport(), Qt::LeftButton, {}, values.CellRect(1, values.DataRowToGridRow(0)).center());
        values.ShowEditor();
        ASSERT_TRUE(values.GetInplaceEditor() && values.GetInplaceEditor()->isVisible());
        values.GetInplaceEditor()->selectAll();
        QTest::keyClicks(values.GetInplaceEditor(), "250");
        QTest::keyClick(values.GetInplaceEditor(), Qt::Key_Return);
        dialog->btnOk->click();
        // The value is copied into a string inside the hook, after OK, while the dialog and its
        // list still exist. The list belongs to the dialog and is not read after the call has
        // returned.
        typed = dialog->OtherHoopSteelList()->EntryAt(0)->GetSteelParamList().GetParamExpr("B");
    });
    // The hook is called directly, with the category and the sub-class of the drawn kind. The
    // object it is called on lives to the end of this statement, and the choice is returned by
    // value. An empty choice would mean that the dialog was not confirmed.
    const auto choice = MakePropEditorDialogs(&panel)->HoopSteelSetting(FKind[1], FKind[2]);
    EXPECT_EQ(caption, "其他箍筋类型设置");
    EXPECT_TRUE(shown);
    EXPECT_EQ(typed, "250");
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->FHoopType, "8002");
}

TEST_F(TPropertiesInMainWindow, ACancelledEditLeavesTheBeamAsItWas)
{
    OpenClickedBeam();
    // The board calculates the beam around the dialog: the reference is the
    // beam after a dialog closed without an edit.
    const auto cancel = [&](bool Edit, bool CloseBox) {
        OnNextModal([&](QWidget* Modal) {
            auto* dialog = dynamic_cast<TfrmEstProperties*>(Modal);
            ASSERT_NE(dialog, nullptr);
            // The value goes straight into the copy's parameter. How it was typed does not matter
            // here, just that the copy differs from the beam when the dialog is cancelled.
            if (Edit)
                CopyWidth(*dialog)->SetParamExpr("999");
            if (CloseBox)
                dialog->close();
            else
                dialog->btnCancel->click();
        });
        RunProperty();
    };
    // One run without an edit gives the reference. Taking it before any dialog was shown would
    // also compare whatever the opening of the dialog itself changes in the beam.
    cancel(false, false);
    const std::string reference = Xml();
    // Both ways out are tried, the cancel button and then the close box. The reference is taken
    // once, so the second pass would also notice something left behind by the first.
    for (const bool closeBox : {false, true}) {
        cancel(true, closeBox);
        EXPECT_EQ(Xml(), reference) << closeBox;
        EXPECT_EQ(Width(), "300");
        EXPECT_FALSE(TCaBaseItemNotify::NotificationsSuppressed());
    }
}

TEST_F(TPropertiesInMainWindow, TheComponentListsEditOpensTheDialogOnItsRow)
{
    OpenClickedBeam();
    // The observers are told of the project's present content, so the component list knows the
    // beam that was added by code before the list is opened.
    FForm.GetProject()->NotifyObservers(nullptr);
    QAction* show = FForm.FindAction("actEstimatingForm");
    ASSERT_NE(show, nullptr);
    show->trigger();
    TfrmEstimating& list = *FForm.GetEstimatingForm();
    kvld::TEstimating& logic = list.Logic();
    int row = 0;
    while (row < logic.RowCount() && !(logic.Row(row)->IsComponentRow() && logic.Row(row)->GetItem()->GetName() == "KL1"))
        ++row;
    ASSERT_LT(row, logic.RowCount());
    TThunderGrid& grid = list.tdgEstimating();
    bool select = true;
    // The handler of the selection is called directly with the row, in place of a click. Its last
    // argument is passed by reference, which is why a named variable is needed. UpdateActions then
    // enables the edit action for the selected row.
    grid.OnSelectCell(&grid, 1, grid.DataRowToGridRow(row), select);
    list.UpdateActions();
    ASSERT_TRUE(list.Action("actEditItem")->isEnabled());
    std::string title;
    OnNextModal([&](QWidget* Modal) {
        title = Modal->windowTitle().toStdString();
        // Whatever dialog opens is rejected, the right one or not, so that a wrong window fails on
        // its title and does not keep the run waiting. If none opens, the title stays empty and
        // the check fails too.
        if (auto* dialog = dynamic_cast<QDialog*>(Modal))
            dialog->reject();
    });
    list.Action("actEditItem")->trigger();
    EXPECT_EQ(title, "构件属性");
}


TEST_F(TPropertiesInMainWindow, TheLongBarsButtonOpensTheSectionEditorWhereADeletedBarLeavesTheLongBars)
{
    FKind = {"KZ1", "柱", "框架柱"};
    OpenClickedBeam();
    TCaBluePrintComponent& pillar = *FBeam;
    TCaListParameterizeShape* shape = GiveRectangleSection("4C20");
    TfrmCompSetPropShow& panel = ShowParameterPane();
    TThunderGridInplaceEdit* editor = OpenValueEditor(panel, "全部纵筋");
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esEllipsis);
    QTest::mouseClick(editor, Qt::LeftButton, {}, editor->ButtonRect().center());

    // "截面编辑" shows beside the main window, on its page "配筋".
    TfrmSectionEdit* window = nullptr;
    // The section editor is not modal, so no hook is called for it. It is searched among the
    // top-level widgets of the application, and hidden windows are passed over because an instance
    // may exist without being shown.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<TfrmSectionEdit*>(top); found && found->isVisible())
            window = found;
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle().toStdString(), "截面编辑");
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->RzPageControl1->currentWidget(), window->tbsSectionSteelConfig);
    EXPECT_EQ(window->GetCurrentComponent(), &pillar);
    TfrmSectionSteelConfig& steelEditor = *window->SteelEditor;
    TCaSteelShapeManager& manager = pillar.GetSteelShapeManager();
    // The notation "4C20" is read as four bars. The count is checked before the deletion, so that
    // the later "3C20" stands for exactly one bar less.
    ASSERT_EQ(manager.GetLongBars().GetCount(), 4);
    EXPECT_TRUE(manager.GetCrossBarsFromNotation());

    // A click on a bar picks it; "删除" takes it out of the long bars.
    EXPECT_FALSE(steelEditor.actDeleteSteel->isEnabled());
    double x = 0;
    double y = 0;
    // The centre is asked for by the bar's own identifier, not by its place in the list. It comes
    // in world coordinates and has to go through the editor's current view before it can be
    // clicked.
    ASSERT_TRUE(manager.GetLongBarCentre(manager.GetLongBars().GetSteelShape(0)->GetSIX(), x, y));
    const kvld::TViewTransform view = steelEditor.View();
    const QPoint at(static_cast<int>(kvld::WorldToScreenX(x, view)), static_cast<int>(kvld::WorldToScreenY(y, view)));
    QTest::mouseClick(steelEditor.Image, Qt::LeftButton, {}, at);
    // Deleting is disabled until a bar is picked. That it is enabled now shows that the click has
    // hit a bar; without this check a miss would show up just as an unchanged notation.
    ASSERT_TRUE(steelEditor.actDeleteSteel->isEnabled());
    QTest::mouseClick(steelEditor.btnDeleteSteel, Qt::LeftButton);
    const auto longBars = [shape] { return shape->GetSteelParamList()->FindParamByCode("全部纵筋")->GetParamExpr(); };
    EXPECT_EQ(longBars(), "3C20");
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(longBars(), "3C20");
}

TEST_F(TPropertiesInMainWindow, WithAutoShowOnASelectedCellFloatsTheSectionsParameterPicture)
{
    FKind = {"KZ1", "柱", "框架柱"};
    OpenClickedBeam();
    TCaListParameterizeShape* shape = GiveRectangleSection("4C20");
    TfrmCompSetPropShow& panel = ShowParameterPane();
    TfrmPropEditor& frame = panel.frmPropEditor();
    ASSERT_NE(OpenValueEditor(panel, "全部纵筋"), nullptr);
    // The switch is static and shared by every pane of the run. This holds because the fixture's
    // destructor turns it off again, whatever the test before has done.
    EXPECT_FALSE(frame.IsPictureShown()) << "the switch is off at start";

    ASSERT_TRUE(panel.actShowPic().isEnabled());
    panel.actShowPic().trigger();
    EXPECT_TRUE(TfrmCompSetPropShow::AutoShowPicture());
    // A place recorded before the pane last moved is not where it opens.
    TfrmPropEditor::SetPicturePosition(QPoint(5, 5));
    // The picture appears when a cell is selected while the switch is on, so another cell than the
    // one already open is chosen here.
    ASSERT_NE(OpenValueEditor(panel, "截面宽度"), nullptr);
    ASSERT_TRUE(frame.IsPictureShown());
    QWidget& picture = *frame.PictureWindow();
    EXPECT_EQ(picture.windowTitle().toStdString(), "参数图");
    EXPECT_EQ(picture.size(), QSize(TfrmPropEditor::kPictureWidth, TfrmPropEditor::kPictureHeight));
    EXPECT_EQ(picture.pos().y(), panel.mapToGlobal(QPoint(0, 0)).y()) << "level with the panel's top";
    // While it floats, the panel's resizing leaves the picture where it is.
    const QPoint recorded = TfrmPropEditor::PicturePosition();
    // The event carries the present size as both the old and the new one. The pane's handler runs
    // although nothing is resized, so a change of the recorded place could come from that handler
    // alone.
    QResizeEvent resized(panel.size(), panel.size());
    QApplication::sendEvent(&panel, &resized);
    EXPECT_EQ(TfrmPropEditor::PicturePosition(), recorded);
    EXPECT_EQ(frame.framSketchMap().Logic().GetShape(), shape);
    EXPECT_FALSE(frame.framSketchMap().Logic().GetReadOnly()) << "values can be typed into the picture";

    // Turning the switch off hides the picture at once.
    panel.actShowPic().trigger();
    EXPECT_FALSE(TfrmCompSetPropShow::AutoShowPicture());
    EXPECT_FALSE(frame.IsPictureShown());
}

TEST_F(TPropertiesInMainWindow, ASynchronisedValueChosenForOnePillarIsThatOfItsDefinitionAndOfItsOtherPillars)
{
    FKind = {"KZ1", "柱", "框架柱"};
    OpenClickedBeam();
    TCaListParameterizeShape* shape = GiveRectangleSection("4C20");
    TCaComponentSet* definition = FBeam->GetComponentSetObj();
    ASSERT_NE(definition, nullptr);
    TCaBluePrintComponent* other = nullptr;
    {
        // The definition's section, of which the clicked pillar holds a copy,
        // synchronises "截面编辑"; a second pillar is placed from it.
        TCaNonUndoableScope building;
        TCaCompSteelParam* sectionEdit = shape->GetSteelParamList()->FindParamByCode("截面编辑");
        ASSERT_NE(sectionEdit, nullptr);
        // With this type the value is shared between the definition and the components placed from
        // it. It is set before the section is copied to the definition, so the copy carries the
        // same setting.
        sectionEdit->SetSynType(stGlobal);
        sectionEdit->SetIsChecked(true);
        sectionEdit->SetIsDisplay(true);
        sectionEdit->SetPRI("1");
        definition->SetParameterizeShape(kvld::CopyParameterizeShape(shape));
        other = definition->AddNewInstance();
        ASSERT_NE(other, nullptr);
        // The new component is put into the project's list just when it has no owner yet. Adding
        // it without this check could enter it twice.
        if (!other->GetOwner()) {
            other->SetOwner(FForm.GetProject()->GetBluePrintComponentList());
            FForm.GetProject()->GetBluePrintComponentList()->Add(other);
        }
    }
    const auto sectionEditOf = [](TCaBaseParameterizeShape* Of) {
        auto* listShape = dynamic_cast<TCaListParameterizeShape*>(Of);
        return listShape ? listShape->GetSteelParamList()->FindParamByCode("截面编辑")->GetParamExpr() : std::string();
    };
    // The second pillar has to hold a section object of its own. If it shared the clicked
    // pillar's, its value would follow without any synchronising and the test would prove nothing.
    ASSERT_NE(other->GetParameterizeShape(), shape);
    ASSERT_EQ(sectionEditOf(other->GetParameterizeShape()), "是");
    TfrmCompSetPropShow& panel = ShowParameterPane();
    TThunderGridInplaceEdit* editor = OpenValueEditor(panel, "截面编辑");
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esDropDownList);
    QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(editor->PopupVisible());
    const auto offered = editor->ListPopup()->findItems("否", Qt::MatchExactly);
    ASSERT_EQ(offered.size(), 1);
    editor->ListPopup()->setCurrentItem(offered.front());
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Return);
    // The value was chosen for the clicked pillar and is checked in three separate sections: that
    // of the definition, that of the second pillar and that of the clicked one.
    EXPECT_EQ(sectionEditOf(definition->GetParameterizeShape()), "否");
    EXPECT_EQ(sectionEditOf(other->GetParameterizeShape()), "否") << "the other pillar of KZ1 follows";
    EXPECT_EQ(sectionEditOf(shape), "否");
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
}

// "构件属性" works on a copy of the clicked beam and of its two spans: a
// synchronised value typed for the beam's copy is the spans' copies' too, and
// after OK the spans hold it.
TEST_F(TPropertiesInMainWindow, ASynchronisedValueTypedForTheBeamsCopyReachesItsSpans)
{
    OpenClickedBeam();
    TCaComponent* beam = FBeam->GetFloorComponent(0);
    // The beam and its spans get the same parameter with the same code and the same synchronising
    // type, which is what ties their values together. Each also starts with the same value, "框架梁".
    const auto giveKind = [](TCaBaseComponent& Component) {
        TCaCompParamList& list = *Component.GetParamList();
        TCaCompParam* kind =
            list.Items(list.AddParam("类别", "类别", etEditBox, pitCommon, ptText, "属性", false, "框架梁"));
        kind->SetSynType(stGlobal);
        kind->SetIsChecked(true);
        kind->SetIsDisplay(true);
        kind->SetPRI("1");
    };
    {
        TCaNonUndoableScope building;
        giveKind(*beam);
        for (int i = 0; i < 2; ++i) {
            // The span gets its parameter first and is then added as a child of the beam, which
            // holds it from there on.
            auto* span = kvld::NewObject<TCaComponent>();
            giveKind(*span);
            beam->AddChild(span);
        }
    }
    const auto kindOf = [](TCaBaseComponent* Of) { return Of->GetParamList()->FindParamByCode("类别")->GetParamExpr(); };
    bool shown = false;
    OnNextModal([&](QWidget* Modal) {
        TCaComponentCopy* copy = kvld::test::EstPropertiesCopy(Modal, shown);
        ASSERT_NE(copy, nullptr);
        auto* dialog = static_cast<TfrmEstProperties*>(Modal);
        ASSERT_EQ(copy->GetChildCount(), 2);
        // The list shows the whole beam above its spans; a click on it shows
        // the beam's copy.
        TThunderGrid& list = dialog->tdgEstimating();
        ASSERT_TRUE(list.isVisible());
        // Grid row 1 is the line of the whole beam. After the click the frame has to show the
        // beam's copy, since a value typed while a span is shown would be stored in that span's
        // copy.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.CellRect(1, 1).center());
        ASSERT_EQ(dialog->Logic().Frame().CurrentCopy(), copy);
        TCaCompParam* kind = copy->GetParamList()->FindParamByCode("类别");
        TThunderGrid& grid = dialog->frmCompProperties().thgProperties();
        int row = 0;
        while (row < grid.DataProvider()->GetRowCount() && dialog->Logic().Frame().RowObject(row) != kind)
            ++row;
        ASSERT_LT(row, grid.DataProvider()->GetRowCount());
        ASSERT_EQ(grid.DataProvider()->SetEditText(row, "ParamExpr", "非框架梁"), 0);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(kindOf(copy->GetChild(i)), "非框架梁") << i;
        // By now both span copies hold the new value while the placed span still has the old one,
        // so the synchronising has taken place among the copies alone.
        EXPECT_EQ(kindOf(beam->GetChild(0)), "框架梁") << "nothing reaches the spans before OK";
        dialog->btnOk->click();
    });
    RunProperty();
    ASSERT_TRUE(shown);
    EXPECT_EQ(kindOf(beam), "非框架梁");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(kindOf(beam->GetChild(i)), "非框架梁") << i;
}

// "否" stored in "截面编辑" hides the section editor that the long bars
// button opened; the bars it wrote stay.
TEST_F(TPropertiesInMainWindow, SectionEditingTurnedOffHidesTheOpenSectionEditor)
{
    FKind = {"KZ1", "柱", "框架柱"};
    OpenClickedBeam();
    TCaListParameterizeShape* shape = GiveRectangleSection("4C20");
    {
        TCaNonUndoableScope shown;
        TCaCompSteelParam* sectionEdit = shape->GetSteelParamList()->FindParamByCode("截面编辑");
        ASSERT_NE(sectionEdit, nullptr);
        // GiveRectangleSection lists just the long bars in the pane. "截面编辑" needs its own flags
        // here, or there would be no row in which to choose "否".
        sectionEdit->SetIsChecked(true);
        sectionEdit->SetIsDisplay(true);
        sectionEdit->SetPRI("1");
    }
    TfrmCompSetPropShow& panel = ShowParameterPane();
    TThunderGridInplaceEdit* editor = OpenValueEditor(panel, "全部纵筋");
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esEllipsis);
    QTest::mouseClick(editor, Qt::LeftButton, {}, editor->ButtonRect().center());
    TfrmSectionEdit* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<TfrmSectionEdit*>(top); found && found->isVisible())
            window = found;
    ASSERT_NE(window, nullptr);

    // The editor is fetched again, because the earlier pointer was taken for the cell of the long
    // bars.
    editor = OpenValueEditor(panel, "截面编辑");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(editor->PopupVisible());
    const auto offered = editor->ListPopup()->findItems("否", Qt::MatchExactly);
    ASSERT_EQ(offered.size(), 1);
    editor->ListPopup()->setCurrentItem(offered.front());
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(shape->GetSteelParamList()->FindParamByCode("截面编辑")->GetParamExpr(), "否");
    EXPECT_FALSE(window->isVisible());
    // No bar was edited in the window, so the long bars have to read as they were given. Hiding
    // the window must not clear or rewrite them.
    EXPECT_EQ(shape->GetSteelParamList()->FindParamByCode("全部纵筋")->GetParamExpr(), "4C20");
}

// Long bars typed in "构件参数" for a clicked pillar are never refused without
// a word: a concrete pillar's own format names the diameter (the scene's
// project has no steel weights), and a pillar kind that no long-bar format
// reads says so. Both keep their bars.
struct TLongBarsTyped {
    // The sub-class goes into the third place of FKind, which makes it the kind of the drawn
    // pillar. The message beside it is the one text the user is expected to see for that kind.
    const char* FSubClass;
    const char* FMessage;
};

// GoogleTest finds this function through the namespace of the type, so it has to stay beside the
// struct. A failing case is then named by its sub-class and not printed as raw bytes.
void PrintTo(const TLongBarsTyped& Case, std::ostream* Out) { *Out << Case.FSubClass; }

// The scene already derives from the test base class, so the parameter is added through
// WithParamInterface. TestWithParam would bring in that base a second time.
struct TLongBarsTypedForAPillar : TPropertiesInMainWindow, testing::WithParamInterface<TLongBarsTyped> {};

TEST_P(TLongBarsTypedForAPillar, AreRefusedOnlyWithAReason)
{
    const TLongBarsTyped& c = GetParam();
    FKind = {"KZ1", "柱", c.FSubClass};
    OpenClickedBeam();
    TCaListParameterizeShape* shape = GiveRectangleSection("4C20");
    TfrmCompSetPropShow& panel = ShowParameterPane();
    TThunderGridInplaceEdit* editor = OpenValueEditor(panel, "全部纵筋");
    ASSERT_NE(editor, nullptr);
    // Messages from the set-up and from opening the pane are dropped just before typing, so the
    // comparison at the end sees what the typing caused. It demands exactly one message: none
    // would be a silent refusal, and two would repeat the reason.
    FNotifier.FMessages.clear();
    editor->selectAll();
    QTest::keyClicks(editor, "8C20");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(shape->GetSteelParamList()->FindParamByCode("全部纵筋")->GetParamExpr(), "4C20");
    std::vector<std::string> shown;
    for (const auto& message : FNotifier.FMessages)
        shown.push_back(message.FText);
    EXPECT_EQ(shown, std::vector<std::string>{c.FMessage});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TLongBarsTypedForAPillar,
    testing::Values(TLongBarsTyped{"砼柱", "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
                    TLongBarsTyped{"框架柱", "构件小类“框架柱”不能识别全部纵筋的钢筋信息，输入未保存！"}));

// A girder of three spans: a section value typed in "构件参数" for the clicked
// girder reaches the spans that kept the girder's value, and they are
// evaluated with it; the span set by hand keeps its own.
TEST_F(TPropertiesInMainWindow, ASectionValueTypedForAGirderReachesItsSpansThatKeptTheirs)
{
    OpenClickedBeam();
    TCaListParameterizeShape* shape = GiveRectangleSection("4C20");
    // The cast is dereferenced without a check, so this serves list shapes alone. The girder's
    // section and its span sections are all of that kind in this test.
    const auto widthOf = [](TCaBaseParameterizeShape* Of) {
        return dynamic_cast<TCaListParameterizeShape*>(Of)->GetShapeParamList()->FindParamByCode("b");
    };
    TCaSpanParameterizeShapeList* spans = nullptr;
    {
        TCaNonUndoableScope building;
        TCaParameterizeShapeParam* width = widthOf(shape);
        ASSERT_NE(width, nullptr);
        width->SetIsDisplay(true);
        width->SetPRI("1");
        FBeam->SetSpanShapeCount(3, true);
        spans = FBeam->GetSpanShapeList();
        ASSERT_EQ(spans->GetCount(), 3);
        // The third span gets 350 by hand, which marks it as changed. This mark is what later
        // tells the span that keeps its value from the two that follow the girder.
        widthOf(spans->GetShape(2))->SetParamExpr("350");
        ASSERT_TRUE(widthOf(spans->GetShape(2))->GetIsChanged());
    }
    TfrmCompSetPropShow& panel = ShowParameterPane();
    TThunderGridInplaceEdit* editor = OpenValueEditor(panel, "b");
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "500");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(widthOf(shape)->GetParamExpr(), "500");
    // Spans 0 and 1 take "500" and stay unmarked, so they would follow the girder again the next
    // time. The evaluated number is checked besides the text, because a new expression alone does
    // not prove that the shape was calculated with it.
    for (int i = 0; i < 2; ++i) {
        TCaParameterizeShapeParam* span = widthOf(spans->GetShape(i));
        EXPECT_EQ(span->GetParamExpr(), "500") << i;
        EXPECT_FALSE(span->GetIsChanged()) << i;
        EXPECT_EQ(kvld::GetShapeSizeValue(spans->GetShape(i), "b"), 500) << "evaluated with the new width";
    }
    EXPECT_EQ(widthOf(spans->GetShape(2))->GetParamExpr(), "350");
    EXPECT_EQ(kvld::GetShapeSizeValue(spans->GetShape(2), "b"), 350);
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1)) << "a value stored in the pane is not undone";
}

// What hides the parameter pane's section editor: a navigator group opened
// (with the parameter picture), a press on another sheet in the project's
// sheet list, and the two property dialogs shown over it.
struct TEditorPopupHiddenBy {
    const char* Name;
    // The navigator group opened before the pane is shown. The case for the navigator starts from
    // another group than the one it opens later, so that its step is a real change.
    kvld::TNavigatorGroup Before;
    bool HidesPicture;
    // Runs what hides the editor; true when it reached the step.
    std::function<bool(TPropertiesInMainWindow& Scene, QWidget& Editor)> Trigger;
};

void PrintTo(const TEditorPopupHiddenBy& By, std::ostream* Out) { *Out << By.Name; }

struct TEditorPopupHidden : TPropertiesInMainWindow, testing::WithParamInterface<TEditorPopupHiddenBy> {
    void OpenGroup(kvld::TNavigatorGroup Group)
    {
        // The header is clicked as a user would do it, with the group translated into its place in
        // the bar. The queued events are handled before returning, so what the change hides is
        // hidden by then.
        kvld::TGroupBar& bar = *FForm.GetNavigator()->RzGroupBar1;
        bar.GroupHeader(TfrmNavigator::GroupIndex(Group))->click();
        QApplication::processEvents();
    }
    // Run opens a dialog modally: true when the editor was hidden while it
    // showed. The dialog is cancelled.
    bool HiddenUnderDialog(QWidget& Editor, const std::function<void()>& Run)
    {
        // The two flags start so that the answer is false when no dialog opens: seen is false and
        // visible is true. The visibility has to be read inside the hook, since afterwards it
        // would say nothing about the time the dialog was showing.
        bool seen = false;
        bool visible = true;
        OnNextModal([&](QWidget* Modal) {
            seen = true;
            visible = Editor.isVisible();
            if (auto* dialog = dynamic_cast<QDialog*>(Modal))
                dialog->reject();
        });
        Run();
        return seen && !visible;
    }
};

TEST_P(TEditorPopupHidden, TheOpenSectionEditorIsHidden)
{
    const TEditorPopupHiddenBy& by = GetParam();
    FKind = {"KZ1", "柱", "框架柱"};
    FTwoSheets = true;
    OpenClickedBeam();
    GiveRectangleSection("4C20");
    OpenGroup(by.Before);
    TfrmCompSetPropShow& panel = ShowParameterPane();
    TThunderGridInplaceEdit* editor = OpenValueEditor(panel, "全部纵筋");
    ASSERT_NE(editor, nullptr);
    QTest::mouseClick(editor, Qt::LeftButton, {}, editor->ButtonRect().center());
    TfrmSectionEdit* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<TfrmSectionEdit*>(top); found && found->isVisible())
            window = found;
    ASSERT_NE(window, nullptr);
    TfrmPropEditor& frame = panel.frmPropEditor();
    if (by.HidesPicture) {
        panel.actShowPic().trigger();
        ASSERT_NE(OpenValueEditor(panel, "截面宽度"), nullptr);
        ASSERT_TRUE(frame.IsPictureShown());
        // Opening the picture must not hide the section editor by itself. Otherwise the check
        // after the trigger would pass without the trigger having done anything.
        ASSERT_TRUE(window->isVisible());
    }
    // Trigger answers whether its step was reached, and that is checked apart from the hiding. A
    // case whose list or row was missing fails here, and not with a misleading result about the
    // window.
    ASSERT_TRUE(by.Trigger(*this, *window)) << by.Name;
    EXPECT_FALSE(window->isVisible()) << by.Name;
    if (by.HidesPicture) {
        EXPECT_FALSE(frame.IsPictureShown()) << by.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Callers, TEditorPopupHidden,
    testing::Values(
        TEditorPopupHiddenBy{"navigator", kvld::TNavigatorGroup::Components, true,
                             [](TPropertiesInMainWindow& Scene, QWidget&) {
                                 // The cast down to the derived scene is valid because the one
                                 // test that runs these cases uses TEditorPopupHidden as its
                                 // fixture. The callback takes the base type because the derived
                                 // struct is declared after it.
                                 static_cast<TEditorPopupHidden&>(Scene).OpenGroup(kvld::TNavigatorGroup::Pages);
                                 return true;
                             }},
        TEditorPopupHiddenBy{"sheet list", kvld::TNavigatorGroup::Components, false,
                             [](TPropertiesInMainWindow& Scene, QWidget&) {
                                 QListWidget& list = *Scene.FForm.GetPrjPagesForm()->lbList;
                                 const auto other = list.findItems("二层", Qt::MatchContains);
                                 // The step counts as reached when exactly one entry names the
                                 // second sheet and the list can be clicked. After the click the
                                 // current sheet is compared by name, so a press that changed
                                 // nothing is reported as well.
                                 if (other.size() != 1 || !list.isVisible())
                                     return false;
                                 QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                                                   list.visualItemRect(other.front()).center());
                                 return Scene.FForm.GetCurrentBluePrint()->GetName() == "二层";
                             }},
        TEditorPopupHiddenBy{"构件属性", kvld::TNavigatorGroup::Pages, false,
                             [](TPropertiesInMainWindow& Scene, QWidget& Editor) {
                                 auto& scene = static_cast<TEditorPopupHidden&>(Scene);
                                 return scene.HiddenUnderDialog(Editor, [&scene] { scene.RunProperty(); });
                             }},
        TEditorPopupHiddenBy{"构件类属性", kvld::TNavigatorGroup::Pages, false,
                             [](TPropertiesInMainWindow& Scene, QWidget& Editor) {
                                 auto& scene = static_cast<TEditorPopupHidden&>(Scene);
                                 scene.FForm.FindAction("actFrmComponentSet")->trigger();
                                 TfrmComponentSet& sets = *scene.FForm.GetComponentSetForm();
                                 TCaComponentSet* definition = scene.FBeam->GetComponentSetObj();
                                 {
                                     // The list shows the definitions of the sheet's floors.
                                     TCaNonUndoableScope listed;
                                     definition->SetFloorIDPath(
                                         scene.FForm.GetCurrentBluePrint()->GetMapToFloor()->GetIDPath());
                                 }
                                 kvld::TComponentSetPanel& list = sets.Logic();
                                 // The rows are rebuilt after the floor path is set, as the list
                                 // would otherwise still lack the definition. Its row is then
                                 // searched by object and selected, and the selection is checked
                                 // before the edit action runs on it.
                                 list.Rebuild(true, nullptr);
                                 for (int row = 0; row < list.GetRowCount(); ++row)
                                     if (list.GetRow(row)->GetDataObject() == definition)
                                         list.SetItemIndex(row);
                                 if (!dynamic_cast<TCaComponentSet*>(list.SelectedRow() ? list.SelectedRow()->GetDataObject() : nullptr))
                                     return false;
                                 return scene.HiddenUnderDialog(Editor, [&sets] {
                                     sets.actEditClass().setEnabled(true);
                                     sets.actEditClass().trigger();
                                     QApplication::processEvents();
                                 });
                             }}));

} // namespace

namespace {

// The board hands its own locator to the quantity page; the pages that are
// never shown are there, a placed beam's pictures bound to nothing; a value
// the copy took meanwhile shows when the dialog is active again.
TEST_F(TPropertiesInMainWindow, TheBoardsLocatorReachesTheQuantityPageAndActivationShowsNewValues)
{
    OpenClickedBeam();
    bool shown = false;
    // Arms the hook and sets shown when the properties dialog appears. The flag is checked after
    // RunProperty, so a dialog that never opened fails the test.
    kvld::test::OnNextEstProperties(shown, [&](TfrmEstProperties& Dialog) {
        TfrmCompProperties& frame = Dialog.frmCompProperties();
        // The page holds the locator weakly, so it is locked for the comparison. It has to be the
        // very object of the board's image form and not another one of the same type.
        EXPECT_EQ(frame.DeductionFrame().Logic().GetLocator().lock(), FForm.GetImageForm()->ImageForm());
        for (int page : {kvld::cpDeduction, kvld::cpPicture, kvld::cpSteel})
            EXPECT_FALSE(frame.pgcProperties().isTabVisible(page)) << page;
        EXPECT_EQ(frame.PictureFrame().Logic().GetImage(), nullptr) << "a placed beam has no picture store";

        IThunderDataProvider& rows = *frame.thgProperties().DataProvider();
        const int before = rows.GetRowCount();
        {
            TCaNonUndoableScope elsewhere;
            // The parameter is added straight to the working copy, past the grid, so the grid has
            // no occasion to notice it. This stands for a change made elsewhere while the dialog
            // is not active.
            TCaCompParamList& params = *Dialog.Logic().Frame().WorkingCopy()->GetParamList();
            TCaCompParam* added = params.Items(params.AddParam("备注说明", "备注说明", etEditBox, pitCommon, ptText,
                                                               "属性", false, "甲"));
            added->SetIsDisplay(true);
            added->SetPRI("1");
        }
        EXPECT_EQ(rows.GetRowCount(), before) << "nothing shows it yet";
        QEvent activated(QEvent::ActivationChange);
        Dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
        // The event is sent by hand after the dialog has become active, so its handler runs at
        // this point whatever the window system delivered before. The one new parameter has to
        // show as exactly one more row.
        QApplication::sendEvent(&Dialog, &activated);
        EXPECT_EQ(rows.GetRowCount(), before + 1);
        Dialog.btnCancel->click();
    });
    RunProperty();
    EXPECT_TRUE(shown);
}

} // namespace
