/*
 * Drives the pane of component definitions through the real main window, from the list on screen
 * to the project, the drawing board and the undo history. Definitions are put straight into the
 * project's list outside the history, and telling the project's observers then lets the panel
 * build its rows. Input arrives as mouse and key events, board calls or triggered actions. A modal
 * dialog blocks the call that opens it, so the code that answers it has to be queued before that
 * call.
 */
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/ComponentSet/fmBulkDelCompSet.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/ComponentSet/fmComponentSetToOtherBluePrint.h"
#include "Forms/ComponentSet/fmCopyCompSetToOherBPQuery.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Properties/fmCompProperties.h"
#include "Forms/Properties/fmEstProperties.h"
#include "Forms/Properties/kvldCompProperties.h"
#include "Forms/Properties/kvldEstProperties.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/UiTestSupport.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "support/SheetFiles.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QDockWidget>
#include <QLineEdit>
#include <QTest>

namespace {

struct TComponentSetPane : kvld::test::TMainWindowScene {
    // A definition of the current sheet's floor, drawn as an area.
    TCaComponentSet* AddDefinition(TCaProject& Project, std::string_view Name, std::string_view SubClass = "矩形柱",
                                   const char* Digitizer = "面")
    {
        // Setting up a definition must not count as an undo step, or the tests that read the
        // history would find it there.
        const TCaNonUndoableScope setUp;
        TCaBluePrint* sheet = Project.GetCurBluePrint();
        TCaComponentSetList* sets = Project.GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(sets);
        definition->SetName(Name);
        definition->SetCompSpec("土建");
        definition->SetCompCategory("柱");
        definition->SetCompSubClass(SubClass);
        TCaTemplateComponent* made = kvld::test::NewTemplate(Name);
        // The drawing type is stored twice, in the template and as its parameter 数字化类型. Both come
        // from the same text, so they cannot disagree.
        made->SetDigitizerType(kvld::DigitizerTypeFromText(Digitizer));
        kvld::test::AddParam(*made, "数字化类型", Digitizer);
        definition->AddTemplate(made);
        // The floor path is taken from the sheet as it is now. A test that links the sheet to a
        // floor has to do so before it adds definitions, or they keep the earlier path.
        if (sheet)
            definition->SetFloorIDPath(sheet->GetMapToFloor()->GetIDPath());
        // The definition joins the list last, when it is complete. The panel is not told here;
        // callers that read its rows next call NotifyObservers.
        sets->Add(definition);
        return definition;
    }
};

// Follows one definition from the list to the board: a click makes it current and starts drawing,
// a double click stops drawing to rename it, and drawing starts again after the rename. Closing
// the project ends it.
TEST_F(TComponentSetPane, ClickingADefinitionMakesItCurrentAndTheBoardStartsDrawingIt)
{
    TfrmComponentSet* form = FForm.GetComponentSetForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName().toStdString(), "frmComponentSet");
    ASSERT_NE(FForm.GetCompSetPropForm(), nullptr);
    EXPECT_EQ(form->GetParameterDock(), FForm.GetCompSetPropForm());
    QDockWidget* pane = FForm.GetPane("NavigatorDock");
    ASSERT_NE(pane, nullptr);

    const std::string folder = SavedProject("工程", {"一层平面"});
    FForm.OpenProjectFolder(folder, "工程");
    TCaProject* project = FForm.GetProject();
    ASSERT_NE(project, nullptr);
    FForm.show();
    QAction* show = FForm.FindAction("actFrmComponentSet");
    ASSERT_NE(show, nullptr);
    show->trigger();
    EXPECT_TRUE(pane->isVisible());
    // The navigator's group "工程构件" holds the panel.
    EXPECT_TRUE(pane->isAncestorOf(form));
    EXPECT_TRUE(form->isVisible());

    // A change told to the project's observers reaches the panel.
    TCaComponentSet* definition = AddDefinition(*project, "KZ1");
    project->NotifyObservers(nullptr);
    kvld::TComponentSetPanel& panel = form->Logic();
    // Row 0 is the group line and row 1 the definition, so one definition makes two rows.
    ASSERT_EQ(panel.GetRowCount(), 2);
    EXPECT_EQ(panel.GetRow(1)->GetDataObject(), definition);

    const int rowHeight = panel.Metrics.RowHeight;
    // The click lands in the middle of row 1: with a row height of 20 the y is 20 + 10 = 30.
    QTest::mouseClick(&form->List(), Qt::LeftButton, {}, QPoint(40, rowHeight + rowHeight / 2));
    EXPECT_EQ(project->GetComponentSetList()->GetCurrentComponentSet(), definition);
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    EXPECT_EQ(board.GetMediator().GetDrawMode(), kvld::kLibraryDrawingMode);
    EXPECT_EQ(board.GetMediator().GetCurrentComponentSet(), definition);
    EXPECT_EQ(panel.GetItemIndex(), 1);

    // A rename is taken when the editor loses its focus, and drawing starts
    // again only when the posted message arrives.
    QTest::mouseDClick(&form->List(), Qt::LeftButton, {}, QPoint(40, rowHeight + rowHeight / 2));
    ASSERT_TRUE(form->Editor().isVisible());
    EXPECT_EQ(form->Editor().text().toStdString(), "KZ1");
    // Opening the editor has stopped the drawing that the first click started.
    EXPECT_NE(board.GetMediator().GetDrawMode(), kvld::kLibraryDrawingMode);
    // The blanks are there to show that the name is trimmed before it is stored.
    form->Editor().setText(" KZ2 ");
    QTest::keyClick(&form->Editor(), Qt::Key_Return);
    EXPECT_EQ(definition->GetName(), "KZ2");
    EXPECT_FALSE(form->Editor().isVisible());
    // Return has stored the name and hidden the editor, but drawing is still off because the
    // message that restarts it has only been posted.
    EXPECT_NE(board.GetMediator().GetDrawMode(), kvld::kLibraryDrawingMode);
    // Delivers the events posted to the form and to no other object, so the change of mode in the
    // next check comes from the form's own message.
    QCoreApplication::sendPostedEvents(form);
    EXPECT_EQ(board.GetMediator().GetDrawMode(), kvld::kLibraryDrawingMode);

    // Closing the project empties the panel.
    FForm.actProjectCloseExecute();
    EXPECT_EQ(panel.GetRowCount(), 0);
}

// A pillar drawn through the board is a line of its definition in the panel;
// a double click on that line opens "构件属性" on the pillar of the sheet's
// floor, whose "构件名称" offers the definitions that take it, and a value
// confirmed there is in the pillar.
TEST_F(TComponentSetPane, ADoubleClickedComponentLineOpensItsPropertiesWithTheNamesThatTakeIt)
{
    // The window is shown before the project is opened, and the sheet gets its drawing, axis net
    // and floor before a definition exists. The definitions and the placed pillar depend on all
    // three.
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("工程", {"一层平面"}), "工程");
    TCaProject& project = *FForm.GetProject();
    TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
    // A drawing in millimetres: a press places a pillar without asking for a scale.
    sheet.SetImageFileName(kvld::test::WriteDrawing(FDir.Path(), "plan.dxf", 8000, 6000).string());
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    ASSERT_TRUE(board.ShowBluePrint(&sheet));
    // Placed components stand on the sheet's axis net.
    kvld::test::LinkToAnAxisNet(project, sheet);
    TCaFloor* storey = project.GetCompTypeList().GetFloorList().GetFirstStorey();
    ASSERT_NE(storey, nullptr);
    // This has to precede the AddDefinition calls below, which copy the sheet's floor path into
    // each definition.
    sheet.GetMapToFloor()->AddFloor(*storey);
    // The sheet gained its floor after the board had shown it, so the board's floor box is filled
    // again.
    board.FillFloorBox();
    // With the type 点 a single press places the pillar; the fixture's default 面 would need an
    // outline.
    TCaComponentSet* pillar = AddDefinition(project, "KZ1", "砼柱", "点");
    {
        TCaNonUndoableScope shown;
        TCaCompParamList& params = *pillar->GetCurrentTemplate()->GetParamList();
        // AddParam gives back the position of the new parameter, which Items turns into the
        // parameter itself. Its value starts as 400, so the 450 found at the end can only come
        // from the dialog.
        TCaCompParam* width = params.Items(params.AddParam("截面宽度", "截面宽度", etEditBox, pitCommon, ptNumber, "属性",
                                                           false, "400"));
        width->SetIsDisplay(true);
        width->SetPRI("1");
    }
    AddDefinition(project, "KZ2", "砼柱", "点");
    // GZ1 has another subclass than the two 砼柱 definitions, so it must not be among the names
    // offered for the pillar.
    AddDefinition(project, "GZ1", "构造柱", "点");
    project.GetComponentSetList()->SetCurrentComponentSet(pillar);
    ASSERT_TRUE(board.StartDrawingCurrentSet(true));
    // The press snaps to the end of the drawing's line.
    TCaDrawSetting& setting = board.GetMediator().GetDrawSetting();
    setting.SnapPoint = true;
    setting.AutoSnap.SnapCADObj = true;
    // The far corner of the drawing, 8000 by 6000, is taken from drawing units to image points and
    // then to screen positions, because the mouse handlers expect screen positions.
    const kvld::TImagePoint point = board.CadToImagePoint(8000, 6000);
    const int x = board.ImageToScreenX(point.X);
    const int y = board.ImageToScreenY(point.Y);
    // The press passes the left button as held down and the release passes 0, as no button is held
    // by then.
    board.ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, x, y);
    board.ImageMouseUp(kvld::kLeftButton, 0, x, y);
    ASSERT_EQ(sheet.GetShapeList()->GetCount(), 1);
    TCaBluePrintComponent* placed = kvld::ComponentOf(dynamic_cast<TCaBaseShape*>(sheet.GetShapeList()->GetItem(0)));
    ASSERT_NE(placed, nullptr);
    // Drawing ends before the panel is used, so the later clicks work on a board at rest.
    board.StopDrawing();

    FForm.FindAction("actFrmComponentSet")->trigger();
    TfrmComponentSet& form = *FForm.GetComponentSetForm();
    kvld::TComponentSetPanel& panel = form.Logic();
    // Placed components are not lines of the panel until this switches them on.
    panel.ToggleComponents();
    // The line is found by the component it stands for, not by a fixed number. It stays -1 if
    // there is none, and the next ASSERT catches that.
    int line = -1;
    for (int row = 0; row < panel.GetRowCount(); ++row)
        if (panel.GetRow(row)->GetDataObject() == placed)
            line = row;
    ASSERT_GE(line, 0) << "the drawn pillar is a line of its definition";
    const int rowHeight = panel.Metrics.RowHeight;
    const QPoint at(60, (line - panel.GetTopIndex()) * rowHeight + rowHeight / 2);
    QTest::mouseClick(&form.List(), Qt::LeftButton, {}, at);
    std::string title;
    std::vector<std::string> names;
    // Registered before the double click, which does not return until the dialog is closed. The
    // title and names are copied out, since the dialog cannot be asked after that.
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEstProperties*>(Modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle().toStdString();
        kvld::TCompPropertiesFrame& frame = dialog->Logic().Frame();
        names = frame.NameChoices();
        // The parameter is taken from the frame's working copy, because the grid's rows refer to
        // that copy and not to the placed pillar.
        TCaCompParam* width = frame.WorkingCopy()->GetParamList()->FindParamByCode("截面宽度");
        IThunderDataProvider& rows = *dialog->frmCompProperties().thgProperties().DataProvider();
        int row = 0;
        // Compares the row's object by address; reaching the row count means the width is not
        // shown.
        while (row < rows.GetRowCount() && frame.RowObject(row) != width)
            ++row;
        ASSERT_LT(row, rows.GetRowCount());
        // A result of 0 means the text was accepted.
        ASSERT_EQ(rows.SetEditText(row, "ParamExpr", "450"), 0);
        dialog->btnOk->click();
    });
    QTest::mouseDClick(&form.List(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_EQ(title, "构件属性");
    EXPECT_EQ(names, (std::vector<std::string>{"KZ1", "KZ2"})) << "not the construction pillar";
    // The value is checked in the component on the sheet's first linked floor, so OK has to carry
    // the working copy's value over to it.
    TCaComponent* onFloor = placed->GetFloorComponent(0);
    ASSERT_NE(onFloor, nullptr);
    EXPECT_EQ(onFloor->GetParamList()->FindParamByCode("截面宽度")->GetParamExpr(), "450");
}

// While the pane is hidden a notification only marks the panel as stale and builds no rows.
// Showing the pane does the missed work, so the rows go from 0 to 2 without a second notification.
TEST_F(TComponentSetPane, AHiddenPanelCatchesUpWhenItsPaneShows)
{
    const std::string folder = SavedProject("工程", {"一层平面"});
    FForm.OpenProjectFolder(folder, "工程");
    TCaProject* project = FForm.GetProject();
    ASSERT_NE(project, nullptr);
    FForm.show();
    // The pane has to be hidden before the definition is added, or the notification would fill the
    // rows at once.
    FForm.GetPane("NavigatorDock")->hide();
    kvld::TComponentSetPanel& panel = FForm.GetComponentSetForm()->Logic();
    AddDefinition(*project, "KZ1");
    project->NotifyObservers(nullptr);
    EXPECT_TRUE(panel.IsStale());
    EXPECT_EQ(panel.GetRowCount(), 0);
    FForm.FindAction("actFrmComponentSet")->trigger();
    EXPECT_FALSE(panel.IsStale());
    EXPECT_EQ(panel.GetRowCount(), 2);
}

TEST_F(TComponentSetPane, TheBulkDeleteButtonDeletesTheTickedDefinitionsInOneUndoStep)
{
    const std::string folder = SavedProject("工程", {"一层平面"});
    FForm.OpenProjectFolder(folder, "工程");
    TCaProject* project = FForm.GetProject();
    ASSERT_NE(project, nullptr);
    FForm.show();
    FForm.FindAction("actFrmComponentSet")->trigger();
    TCaComponentSet* first = AddDefinition(*project, "KZ1");
    AddDefinition(*project, "KZ2");
    project->NotifyObservers(nullptr);
    TfrmComponentSet& form = *FForm.GetComponentSetForm();
    // The group line and the two definitions make three rows.
    ASSERT_EQ(form.Logic().GetRowCount(), 3);
    form.UpdateActions();
    ASSERT_TRUE(form.actBulkDelete().isEnabled());
    // Selecting row 1 decides which definition the dialog shows as ticked when it opens.
    form.Logic().SetItemIndex(1);
    ASSERT_EQ(form.Logic().SelectedRow()->GetDataObject(), first);

    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    undo.ClearHistory();
    // Recording is switched on only now, after the definitions were added, and lasts to the end of
    // the test. The deletion is thus the only change that can enter the emptied history.
    const kvld::TUndoSuspendScope recording(false);
    std::vector<std::string> lines;
    // Queued before the action is triggered: the dialog's own event loop runs it once the dialog
    // is up, and trigger returns only after the OK click inside.
    QTimer::singleShot(0, [&lines] {
        auto* dialog = qobject_cast<TfrmBulkDelCompSet*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "批量删除构件类");
        for (int i = 0; i < dialog->CheckList().count(); ++i)
            lines.push_back(dialog->CheckList().item(i)->text().toStdString() +
                            (dialog->CheckList().item(i)->checkState() == Qt::Checked ? "+" : "-"));
        // Only KZ1 is ticked at first, so this is what brings KZ2 into the deletion.
        dialog->btnAll().click();
        dialog->btnOK().click();
    });
    form.actBulkDelete().trigger();
    EXPECT_EQ(lines, (std::vector<std::string>{"KZ1+", "KZ2-"})) << "the selected definition is ticked";
    EXPECT_EQ(project->GetComponentSetList()->GetCount(), 0);
    // The group line disappears with its last definition, so no row is left.
    EXPECT_EQ(form.Logic().GetRowCount(), 0);
    EXPECT_TRUE(project->Modified());
    const std::vector<std::string>* captions = undo.GetUndoCaptions(1);
    ASSERT_NE(captions, nullptr);
    // The whole vector is compared, so two definitions deleted in two steps would fail here even
    // with the right caption.
    EXPECT_EQ(*captions, std::vector<std::string>{"批量删除勾选的构件分类"});
}

// Both KL1 are made on the first sheet, and the second is then moved to the other sheet's floor.
// Copying the first one there therefore meets a name already in use, and the test chooses the
// rename.
TEST_F(TComponentSetPane, CopyingADefinitionToAnotherSheetAsksAboutItsNameAndLeavesNoUndoStep)
{
    const std::string folder = SavedProject("工程", {"一层平面", "二层平面"});
    FForm.OpenProjectFolder(folder, "工程");
    TCaProject* project = FForm.GetProject();
    ASSERT_NE(project, nullptr);
    TCaBluePrint* first = project->GetCurBluePrint();
    auto* second = dynamic_cast<TCaBluePrint*>(project->GetBluePrintList()->GetItem(1));
    ASSERT_TRUE(first && second && first != second);
    FForm.show();
    FForm.FindAction("actFrmComponentSet")->trigger();
    TfrmComponentSet& form = *FForm.GetComponentSetForm();
    TCaComponentSet* beam = AddDefinition(*project, "KL1");
    TCaComponentSet* other = AddDefinition(*project, "KL1");
    {
        const TCaNonUndoableScope setUp;
        // With this path the other KL1 belongs to the second sheet, so it no longer counts as a
        // definition of the current one.
        other->SetFloorIDPath(second->GetMapToFloor()->GetIDPath());
    }

    // Without a floor number the current sheet offers nothing.
    project->NotifyObservers(nullptr);
    form.Logic().SetItemIndex(1);
    ASSERT_EQ(form.Logic().SelectedRow()->GetDataObject(), beam);
    // The floor names are not set yet, so the action ends with a message. No dialog opens, which
    // is why none is answered here.
    form.actCopyToOtherBluePrints().trigger();
    EXPECT_EQ(FNotifier.FMessages.back().FText, "当前图纸未关联楼层，请先关联楼层!");
    first->SetFloorName("1");
    second->SetFloorName("2");

    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // This definition serves only to be removed, which gives the history a step to lose. Without
    // that step an empty history at the end would prove nothing.
    TCaComponentSet* spare = AddDefinition(*project, "KZ9");
    {
        // Recording is on for this block only, so the copy itself runs with it off again.
        const kvld::TUndoSuspendScope recording(false);
        undo.BeginTransaction("准备", 1);
        project->GetComponentSetList()->Remove(spare);
        undo.CommitTransaction(1);
    }
    ASSERT_NE(undo.GetUndoCaptions(1), nullptr);
    std::string question;
    QTimer::singleShot(0, [&question] {
        auto* dialog = qobject_cast<TFrmComponentSetToOtherBluePrint*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTreeWidgetItem* sheets = dialog->tvBluePrints().topLevelItem(0);
        ASSERT_NE(sheets, nullptr);
        sheets->setCheckState(0, Qt::Checked);
        // The question box is opened by the OK click further down, inside this dialog. Its answer
        // therefore has to be queued from here, before that click; queued earlier, it would run
        // while the first dialog is still the active one.
        QTimer::singleShot(0, [&question] {
            auto* query = qobject_cast<TFrmCopyCompSetToOherBPQuery*>(QApplication::activeModalWidget());
            ASSERT_NE(query, nullptr);
            question = query->lblText().text().toStdString();
            query->btnRename().click();
        });
        dialog->btnOK().click();
    });
    form.actCopyToOtherBluePrints().trigger();
    EXPECT_EQ(question, "【 二层平面 】已存在【 KL1 】,请选择处理方式。");
    EXPECT_EQ(FNotifier.FMessages.back().FText, "选定的构件类已成功复制到所选定的图纸！");
    // KL1 is taken on the target floor, so the renamed copy gets the next number, KL2.
    TCaComponentSet* copy = project->GetComponentSetList()->FindByName("KL2");
    ASSERT_NE(copy, nullptr);
    // The copy has to belong to the second sheet's floor and not to that of the definition it was
    // made from.
    EXPECT_EQ(copy->GetFloorIDPath(), second->GetMapToFloor()->GetIDPath());
    EXPECT_EQ(undo.GetUndoCaptions(1), nullptr) << "the history is emptied";
}

} // namespace
