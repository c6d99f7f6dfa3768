// "构件类属性" through the real main window: the project component panel's
// "编辑构件类" opens the dialog modally on the selected definition; a value
// confirmed with 确定 is in the template, a cancelled one is put back.
#include "Forms/MainWindow/fmMain.h"

#include "GridEllipsis.h"
#include "LockPresses.h"
#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/FoundationShapes/unCaPictureSet.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/Properties/fmEdtCompSetProp.h"
#include "Forms/Properties/fmTemplateCompProperties.h"
#include "Forms/Properties/kvldEdtCompSetProp.h"
#include "Forms/Settings/fmModiExpr.h"
#include "Forms/ShapeEditor/fmSelectPictureSetNo.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"
#include "Platform/Ui/UiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Drives the class dialog against a project with two beam definitions, KL1 and KL2, on one sheet.
// OpenWithBeams builds that state and selects KL1; a test then queues a handler with OnNextModal,
// and EditClass triggers the panel's action, which comes back once the handler has closed the
// dialog. Param reads the live template behind the grid, so one lookup checks values both during
// and after the dialog, and RowOf turns its result into a grid row. Dialogs opened from the class
// dialog are answered by a further OnNextModal queued inside the first handler.
struct TClassPropertiesInMainWindow : kvld::test::TMainWindowScene {
    // KL1 once OpenWithBeams has run. Param dereferences it without a check, so OpenWithBeams has
    // to come first.
    TCaComponentSet* FBeam = nullptr;

    // Makes a definition with one template and two parameters, its name and a width of 300. Both
    // scopes last for the whole body, which keeps the setup out of the undo history.
    TCaComponentSet* AddDefinition(TCaProject& Project, std::string_view Name)
    {
        kvld::TUndoSuspendScope suspended;
        const TCaNonUndoableScope setUp;
        TCaBluePrint* sheet = Project.GetCurBluePrint();
        TCaComponentSetList* sets = Project.GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(sets);
        definition->SetName(Name);
        definition->SetCompSpec("土建");
        definition->SetCompCategory("梁");
        definition->SetCompSubClass("框架梁");
        TCaTemplateComponent* made = kvld::test::NewTemplate(Name);
        definition->AddTemplate(made);
        for (const auto& [code, expr] : {std::pair{"构件名称", std::string(Name)}, {"截面宽度", std::string("300")}}) {
            TCaCompParamList* list = made->GetParamList();
            TCaCompParam* param = list->Items(list->AddParam(code, code, etEditBox, pitInput, ptText, "", false, expr));
            // The tests address parameters by their grid row, so each one added here or in a test
            // gets this display flag and the same PRI.
            param->SetIsDisplay(true);
            param->SetPRI("1");
        }
        // Ties the definition to the current sheet's floor. KL1 and KL2 thus share a floor, which
        // the refusal of a duplicate name in the first test depends on.
        if (sheet)
            definition->SetFloorIDPath(sheet->GetMapToFloor()->GetIDPath());
        sets->Add(definition);
        return definition;
    }
    void OpenWithBeams()
    {
        const std::string folder = SavedProject("构件类", {"一层平面"});
        FForm.OpenProjectFolder(folder, "构件类");
        FForm.show();
        FForm.FindAction("actFrmComponentSet")->trigger();
        TCaProject& project = *FForm.GetProject();
        FBeam = AddDefinition(project, "KL1");
        AddDefinition(project, "KL2");
        // Observers are told before the click below, which needs both definitions listed in the
        // panel.
        project.NotifyObservers(nullptr);
        TfrmComponentSet& panel = *FForm.GetComponentSetForm();
        const int rowHeight = panel.Logic().Metrics.RowHeight;
        QTest::mouseClick(&panel.List(), Qt::LeftButton, {}, QPoint(40, rowHeight + rowHeight / 2));
        ASSERT_EQ(project.GetComponentSetList()->GetCurrentComponentSet(), FBeam);
        // Messages from opening the project are dropped, so what a test finds later comes from its
        // own steps.
        FNotifier.FMessages.clear();
    }
    TCaCompParam* Param(std::string_view Code) const
    {
        return FBeam->GetCurrentTemplate()->GetParamList()->FindParamByCode(Code);
    }
    // Compares parameter objects, not codes, and ends at the first row without an object. A
    // parameter the grid does not show gives -1, so callers that need the row assert on it first.
    static int RowOf(TfrmEdtCompSetProp& Dialog, TCaCompParam* Param)
    {
        kvld::TTemplateCompPropertiesFrame& frame = Dialog.frmTemplateCompProperties().Logic();
        for (int row = 0; frame.RowObject(row); ++row)
            if (frame.RowObject(row) == Param)
                return row;
        return -1;
    }
    // A mouse click on the "..." of the row's expression cell, Dialog answering
    // what opens, then Return; the editor's text after the dialog.
    std::string ClickEllipsis(TfrmEdtCompSetProp& Dialog, TCaCompParam* Param, std::function<void(QWidget*)> Answer)
    {
        // An empty result means that no editor opened on the cell, in which case no handler is
        // queued that could catch a later dialog by mistake.
        TThunderGridInplaceEdit* editor = kvld::test::OpenEllipsisEditor(
            Dialog.frmTemplateCompProperties().thgProperties(), RowOf(Dialog, Param), Param->GetCode());
        if (!editor)
            return {};
        // Queued before the click, because the dialog opens during the click and has to be
        // answered from within it.
        OnNextModal(std::move(Answer));
        QTest::mouseClick(editor, Qt::LeftButton, {}, editor->ButtonRect().center());
        // Read before Return is sent, since Return commits the editor and may hide it. The word
        // "closed" marks an editor that the dialog's answer has already put away; it then gets no
        // Return.
        const std::string shown = editor->isVisible() ? editor->text().toStdString() : "closed";
        if (editor->isVisible())
            QTest::keyClick(editor, Qt::Key_Return);
        return shown;
    }
    void EditClass()
    {
        QAction& edit = FForm.GetComponentSetForm()->actEditClass();
        // Triggering a disabled QAction does nothing, so the action is enabled by hand instead of
        // waiting for the panel to update it.
        edit.setEnabled(true);
        // The dialog runs modally inside this call, so checks placed after EditClass see the state
        // the closed dialog left behind.
        edit.trigger();
        QApplication::processEvents();
    }
};

TEST_F(TClassPropertiesInMainWindow, EditClassOpensTheDialogAndOkKeepsTheTypedValue)
{
    OpenWithBeams();
    // The checks in the handler run only if the dialog opens; this flag makes the test fail when
    // it does not.
    bool shown = false;
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEdtCompSetProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->windowTitle().toStdString(), "构件类属性");
        EXPECT_EQ(dialog->width(), 520);
        EXPECT_FALSE(dialog->thgTemplateComp().isVisible());
        // The frame shows the loaded template's kind, display only.
        TfrmTemplateCompProperties& frame = dialog->frmTemplateCompProperties();
        EXPECT_EQ(frame.cbbCategory->currentText().toStdString(), "梁");
        EXPECT_EQ(frame.cbbSubClass->currentText().toStdString(), "框架梁");
        EXPECT_FALSE(frame.cbbSubClass->isEnabled());
        TThunderGrid& grid = dialog->frmTemplateCompProperties().thgProperties();
        const int width = RowOf(*dialog, Param("截面宽度"));
        ASSERT_GE(width, 0);
        // SetEditText answers 0 for an accepted value and something else for a refused one, as the
        // duplicate name below shows.
        EXPECT_EQ(grid.DataProvider()->SetEditText(width, "ParamExpr", "350"), 0);
        EXPECT_EQ(Param("截面宽度")->GetParamExpr(), "350") << "written into the template at once";
        // "表达式" edits the current row's expression in the expression editor.
        frame.Logic().SetCurrentRow(width);
        // Brings the action's enabled state in line with the row just made current, before the
        // assertion reads it.
        frame.UpdateActions();
        ASSERT_TRUE(frame.actExprProperties->isEnabled());
        std::string opened;
        OnNextModal([&opened](QWidget* Inner) {
            auto* editor = dynamic_cast<TfrmModiExpr*>(Inner);
            ASSERT_NE(editor, nullptr);
            opened = editor->memExpr().text().toStdString();
            // The expression is kept as typed: the template must hold the text "300+80", not the
            // sum 380.
            editor->memExpr().setText("300+80");
            editor->findChild<QPushButton*>("btnOk")->click();
        });
        frame.actExprProperties->trigger();
        EXPECT_EQ(opened, "350");
        EXPECT_EQ(Param("截面宽度")->GetParamExpr(), "300+80");
        FNotifier.FMessages.clear(); // the test's program folder holds no formula library
        // A name the sheet's floor already has is refused and not stored.
        const int name = RowOf(*dialog, Param("构件名称"));
        ASSERT_GE(name, 0);
        // KL2 was added on the same floor by OpenWithBeams, so the name is taken. The refusal
        // leaves KL1 stored and tells the user through the notifier, whose first message is
        // checked after the dialog.
        EXPECT_NE(grid.DataProvider()->SetEditText(name, "ParamExpr", "KL2"), 0);
        EXPECT_EQ(Param("构件名称")->GetParamExpr(), "KL1");
        dialog->btnOk->click();
    });
    EditClass();
    EXPECT_TRUE(shown);
    // The width went from 300 to 350 in the grid and to 300+80 in the expression editor; OK keeps
    // the last of these.
    EXPECT_EQ(Param("截面宽度")->GetParamExpr(), "300+80");
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.front().FText, "该图纸已存在“KL2”，请重输！");
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().NonUndoable()) << "recording back on after the dialog";
}

TEST_F(TClassPropertiesInMainWindow, CancelPutsTheTemplateBackAndTheRememberedTabStaysCleared)
{
    OpenWithBeams();
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEdtCompSetProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->RememberTag->isChecked());
        dialog->RememberTag->setChecked(false);
        TThunderGrid& grid = dialog->frmTemplateCompProperties().thgProperties();
        // The value goes into the template while the dialog is still open, so finding 300 after
        // Cancel means the old value was put back, not merely that nothing had been stored.
        grid.DataProvider()->SetEditText(RowOf(*dialog, Param("截面宽度")), "ParamExpr", "999");
        dialog->btnCancel->click();
    });
    EditClass();
    EXPECT_EQ(Param("截面宽度")->GetParamExpr(), "300");
    bool cleared = true;
    // Cancel restores the template but not the check box: cleared in a cancelled dialog, it must
    // still be clear at the next opening. This time the window is closed without a button, which
    // has to count as a cancel as well.
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEdtCompSetProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        cleared = !dialog->RememberTag->isChecked();
        dialog->close();
    });
    EditClass();
    EXPECT_TRUE(cleared);
    EXPECT_EQ(Param("截面宽度")->GetParamExpr(), "300") << "the close box cancels too";
}

// "锁定" of "构件类属性" answers each press, also on the cell that is current
// already; a fixed row keeps its lock.
TEST_F(TClassPropertiesInMainWindow, EachPressOnALockCellTogglesItExceptOnAFixedRow)
{
    OpenWithBeams();
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* list = FBeam->GetCurrentTemplate()->GetParamList();
        TCaCompParam* shape =
            list->Items(list->AddParam("截面形式", "截面形式", etEditBox, pitInput, ptText, "", false, "矩形"));
        shape->SetIsDisplay(true);
        shape->SetPRI("1");
        // Starts from a known unlocked state, the one the table below expects before the first
        // press.
        Param("截面宽度")->SetISLock(false);
    }
    // Each row gives the code, the lock before any press and the lock after each of two presses.
    // The width goes false, true, false; the section form stays false both times.
    const std::vector<kvld::test::TLockPresses> table = {{"截面宽度", false, {true, false}},
                                                         {"截面形式", false, {false, false}}};
    bool shown = false;
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEdtCompSetProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        TThunderGrid& grid = dialog->frmTemplateCompProperties().thgProperties();
        for (const kvld::test::TLockPresses& row : table) {
            TCaCompParam* p = Param(row.Code);
            ASSERT_GE(RowOf(*dialog, p), 0) << row.Code;
            EXPECT_EQ(p->GetISLock(), row.Locked) << row.Code;
            // RowOf counts data rows while the helper presses on grid rows, hence the conversion.
            EXPECT_EQ(kvld::test::LocksAfterTwoPresses(grid, grid.DataRowToGridRow(RowOf(*dialog, p)), *p), row.After)
                << row.Code;
        }
        dialog->close();
    });
    EditClass();
    EXPECT_TRUE(shown);
}

// The "..." buttons of "构件类属性": "图形颜色" opens the colour dialog and fills
// its cell, "图集编号" opens "选择图集编号" on the atlas of "图集名称" and brings
// the set's grade, a number row opens "编辑表达式", and so does "[自定义公式]"
// typed into a cell's editor.
TEST_F(TClassPropertiesInMainWindow, TheEllipsisButtonsOpenTheColourTheAtlasNumberAndTheExpressionDialogs)
{
    OpenWithBeams();
    TCaCompParamList& params = *FBeam->GetCurrentTemplate()->GetParamList();
    {
        kvld::TUndoSuspendScope suspended;
        // The starting colour is the text 255, which differs from the value of the blue picked
        // later, so the final check proves a change.
        TCaCompParam* colour =
            params.Items(params.AddShapeBoundParam("图形颜色", "图形颜色", "DigitizerColor", ptNone, "图形信息", false, "255"));
        for (const auto& [code, expr] : {std::pair{"图集名称", "11G101"}, {"图集编号", ""}, {"砼强度等级", "C30"}})
            params.AddParam(code, code, etEditBox, pitInput, ptText, "", false, expr);
        for (TCaCompParam* param : {colour, params.FindParamByCode("图集名称"), params.FindParamByCode("图集编号"),
                                    params.FindParamByCode("砼强度等级")}) {
            param->SetIsDisplay(true);
            param->SetPRI("1");
        }
        // The row's "..." opens the expression editor because the parameter is a number; it was
        // added as text.
        Param("截面宽度")->SetParamType(ptNumber);
    }
    TCaPictureSetStore& store = kvld::PictureSetStore();
    // The store is reached through a global accessor and is not part of this test's project, so
    // its size is noted here and whatever the test adds is removed at the end.
    const int before = store.GetCount();
    TCaPictureSet& set = store.AddSet();
    // Category, sub-class and atlas name match the beam and its "图集名称", so the chooser must list
    // this set; the expected count is 1.
    set.SetCategory("梁");
    set.SetSubClass("框架梁");
    set.SetParamPictureName("");
    set.SetPictureStore("11G101");
    set.SetPictureSetNo("KL-07");
    // Differs from the template's C30, so C35 in the template afterwards can only have come with
    // the chosen set.
    set.SetLevel("C35");
    // Records the dialogs in order. ClickEllipsis runs before the outer push_back, so what a
    // handler notes comes first and the editor's text follows it: "颜色", then "closed".
    std::vector<std::string> seen;
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEdtCompSetProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        TfrmTemplateCompProperties& frame = dialog->frmTemplateCompProperties();
        TCaCompParam* colour = params.FindParamByCode("图形颜色");
        TThunderGrid& grid = frame.thgProperties();
        // The drawing colour comes locked: a click on "锁定" opens it.
        ASSERT_TRUE(colour->GetISLock());
        // Column 3 is the lock column. The row must be unlocked before its expression cell is used
        // below.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.CellRect(3, grid.DataRowToGridRow(RowOf(*dialog, colour))).center());
        EXPECT_FALSE(colour->GetISLock());
        seen.push_back(ClickEllipsis(*dialog, colour, [&seen](QWidget* Inner) {
            auto* picker = dynamic_cast<QColorDialog*>(Inner);
            ASSERT_NE(picker, nullptr);
            seen.push_back(picker->windowTitle().toStdString());
            picker->setCurrentColor(QColor(0, 0, 255));
            picker->accept();
        }));
        TThunderFont font;
        QColor background;
        // The grid's paint callback is called directly on the expression column and hands the fill
        // back through background, so no pixels need to be compared.
        grid.OnGetCellParams(&grid, 4, grid.DataRowToGridRow(RowOf(*dialog, colour)), "ParamExpr", font, background);
        EXPECT_EQ(background, QColor(0, 0, 255)) << "the cell is filled with the chosen colour";
        seen.push_back(ClickEllipsis(*dialog, Param("图集编号"), [&seen](QWidget* Inner) {
            auto* chooser = dynamic_cast<TFrmSelectPictureSetNo*>(Inner);
            ASSERT_NE(chooser, nullptr);
            seen.push_back(chooser->windowTitle().toStdString() + " " + std::to_string(chooser->lstPictureSetNo->count()));
            chooser->lstPictureSetNo->setCurrentRow(0);
            chooser->btnOK->click();
        }));
        seen.push_back(ClickEllipsis(*dialog, Param("截面宽度"), [&seen](QWidget* Inner) {
            auto* editor = dynamic_cast<TfrmModiExpr*>(Inner);
            ASSERT_NE(editor, nullptr);
            seen.push_back(editor->windowTitle().toStdString() + " " + editor->memExpr().text().toStdString());
            editor->memExpr().setText("300+50");
            editor->findChild<QPushButton*>("btnOk")->click();
        }));
        // "[自定义公式]" in the editor opens "编辑表达式" on the stored expression.
        TThunderGridInplaceEdit* editor =
            kvld::test::OpenEllipsisEditor(grid, RowOf(*dialog, Param("截面宽度")), "截面宽度");
        ASSERT_NE(editor, nullptr);
        // Queued before the marker text is set, since that text is what makes the dialog open.
        OnNextModal([&seen](QWidget* Inner) {
            auto* expression = dynamic_cast<TfrmModiExpr*>(Inner);
            ASSERT_NE(expression, nullptr);
            seen.push_back(expression->memExpr().text().toStdString());
            expression->memExpr().setText("320");
            expression->findChild<QPushButton*>("btnOk")->click();
        });
        editor->setText(QString::fromUtf8("[自定义公式]"));
        // Lets pending events run before the text is read, so that the editor already holds the
        // 320 confirmed in the dialog.
        QApplication::processEvents();
        seen.push_back(editor->text().toStdString());
        EXPECT_TRUE(frame.Logic().GetModified());
        dialog->btnOk->click();
    });
    EditClass();
    // Two entries for each step. The last pair shows that the editor opened on the stored 300+50
    // and not on the marker text, then took over 320.
    EXPECT_EQ(seen, (std::vector<std::string>{"颜色", "closed", "选择图集编号 1", "KL-07", "编辑表达式 300", "300+50",
                                              "300+50", "320"}));
    // The colour is stored as a decimal number with blue in the highest byte: QColor(0, 0, 255)
    // becomes 0xFF0000, which is 16711680.
    EXPECT_EQ(params.GetParamExprByCode("图形颜色"), std::to_string(0xFF0000));
    EXPECT_EQ(params.GetParamExprByCode("图集编号"), "KL-07");
    EXPECT_EQ(params.GetParamExprByCode("砼强度等级"), "C35") << "the set's grade";
    EXPECT_EQ(params.GetParamExprByCode("截面宽度"), "320");
    // Deletes from the end, so the sets that were there before keep their positions.
    while (store.GetCount() > before)
        store.Delete(store.GetCount() - 1);
}

// "肢数" typed into a ring beam's "构件类属性", whether or not the limbs name
// a horizontal hoop figure ("3" does, "9" not), turns the bracket of its hoop
// and leaves the definition calculated; OK keeps both.
TEST_F(TClassPropertiesInMainWindow, ARingBeamsTypedLimbsTurnItsHoop)
{
    OpenWithBeams();
    {
        kvld::TUndoSuspendScope suspended;
        FBeam->SetCompSubClass("圈梁");
        // The limbs are typed where the section has hoops.
        auto section = kvld::test::NewShape("TCaRectangleParameterizeShape");
        // The section gets the same hoop text as the template's parameter below, so both start
        // with two limbs.
        section->GetSteelParamList()->SetParamExprByCode("箍筋", "A8@200(2)");
        FBeam->SetParameterizeShape(std::move(section));
        TCaCompParamList& params = *FBeam->GetCurrentTemplate()->GetParamList();
        for (const auto& [code, expr] : {std::pair{"箍筋", "A8@200(2)"}, {"肢数", "2"}}) {
            TCaCompParam* param = params.Items(params.AddParam(code, code, etEditBox, pitInput, ptText, "", false, expr));
            param->SetIsDisplay(true);
            param->SetPRI("1");
        }
    }
    std::vector<std::string> seen;
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEdtCompSetProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        TThunderGrid& grid = dialog->frmTemplateCompProperties().thgProperties();
        // Neither value equals the starting 2, so each must change the hoop: A8@200(2) becomes
        // A8@200(9), then A8@200(3).
        for (const char* limbs : {"9", "3"}) {
            TThunderGridInplaceEdit* editor = kvld::test::OpenEllipsisEditor(grid, RowOf(*dialog, Param("肢数")), "肢数");
            ASSERT_NE(editor, nullptr);
            // The typed digit has to replace the old text; added to it, 9 after 2 would give 29.
            editor->selectAll();
            QTest::keyClicks(editor, limbs);
            QTest::keyClick(editor, Qt::Key_Return);
            // Noted right after Return with the dialog still open, which shows that the hoop and
            // the calculation follow the commit of the cell and do not wait for OK.
            seen.push_back(Param("箍筋")->GetParamExpr() + (FBeam->GetIsCalculated() ? " calculated" : ""));
        }
        dialog->btnOk->click();
    });
    EditClass();
    EXPECT_EQ(seen, (std::vector<std::string>{"A8@200(9) calculated", "A8@200(3) calculated"}));
    EXPECT_EQ(Param("肢数")->GetParamExpr(), "3");
    EXPECT_EQ(Param("箍筋")->GetParamExpr(), "A8@200(3)");
}

// A right press on the panel's list pops the menu of the selected
// definition, whose one entry "编辑构件类" opens the dialog on it; with a
// sub-class line selected no menu pops up.
TEST_F(TClassPropertiesInMainWindow, TheRightButtonPopsTheClassMenuOfTheSelectedDefinition)
{
    OpenWithBeams();
    TfrmComponentSet& panel = *FForm.GetComponentSetForm();
    const int rowHeight = panel.Logic().Metrics.RowHeight;
    std::vector<std::string> entries;
    // Line counts from 0 as in OpenWithBeams. The entries are cleared first, so an empty list
    // afterwards belongs to this press.
    const auto pressRight = [&](int Line) {
        entries.clear();
        // Set before the press so that it can fire while the menu is open. Without a popup it
        // leaves the entries empty; otherwise it reads them and chooses the first one with Return.
        QTimer::singleShot(50, [&entries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                entries.push_back(action->text().toStdString());
            menu->setActiveAction(menu->actions().front());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(&panel.List(), Qt::RightButton, {}, QPoint(40, Line * rowHeight + rowHeight / 2));
    };
    std::string edited;
    // Queued before the press, because the chosen menu entry opens the dialog. The template's name
    // tells which definition the menu acted on.
    OnNextModal([&edited](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEdtCompSetProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        edited = dialog->frmTemplateCompProperties().Logic().GetTemplate()->GetName();
        dialog->btnCancel->click();
    });
    // The press on KL2's line still acts on KL1, the selected one.
    pressRight(2);
    EXPECT_EQ(entries, std::vector<std::string>{"编辑构件类"});
    EXPECT_EQ(edited, "KL1");

    // The sub-class line selected: nothing pops up.
    QTest::mouseClick(&panel.List(), Qt::LeftButton, {}, QPoint(40, rowHeight / 2));
    // Level 0 is a sub-class line. The check makes sure the selection has really left KL1 before
    // the second press.
    ASSERT_EQ(panel.Logic().SelectedRow()->Level, 0);
    pressRight(0);
    QApplication::processEvents();
    EXPECT_TRUE(entries.empty());
}

} // namespace
