// The board's shape dialogs through the real main window: "合并" on two pipes
// that meet under the mouse offers "合并管线" and keeps the chosen pipe;
// "模型工程量分析" shows the selected shapes' quantities in "查看工程量";
// "显示本层其它图纸图元" chooses the sheets of the floor shown on the sheet.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Merge/fmMergePipe.h"
#include "Forms/Sheets/fmShowSameFloor.h"
#include "BusiModel/BluePrint/unCaBluePrintSameFloor.h"
#include "Forms/Summaries/fmCompSubtotal.h"
#include "Forms/Summaries/fmCustomShowSubtotal.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "Platform/Ui/kvldActionList.h"
#include "support/SheetFiles.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The three tests share this set-up: a saved project with a drawing on its current sheet, pipes
// put straight into that sheet's shape list, and answers queued for modal dialogs. A test queues
// its answer before it triggers the action, because a modal dialog holds the test inside Trigger
// until something closes it.
struct TBoardShapeDialogWindow : kvld::test::TMainWindowScene {
    TCaBluePrint& OpenProjectWithSheet(std::initializer_list<const char*> Sheets = {"一层平面"})
    {
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("合并工程", Sheets), "合并工程");
        TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
        EXPECT_NE(sheet, nullptr);
        // The drawing is attached only after the project has opened, so the sheet is handed to the
        // board once more below.
        sheet->SetImageFileName(kvld::test::WriteDrawing(FDir.Path(), "plan.dxf", 8000, 6000).string());
        FForm.GetImageForm()->ShowBluePrint(sheet);
        return *sheet;
    }
    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }
    void Trigger(std::string_view Action) const
    {
        QAction* action = FForm.GetImageForm()->Actions().Find(Action);
        ASSERT_NE(action, nullptr);
        // QAction::trigger does nothing on a disabled action, so it is enabled by hand. These
        // tests therefore say nothing about when the board itself offers the action.
        action->setEnabled(true);
        action->trigger();
    }
    static TCaDigitizerShape* AddPipe(TCaBluePrint& Sheet, double X1, double Y1, double X2, double Y2)
    {
        // Placing a pipe must not count as a step of the user: the merge test undoes a single step
        // and expects both pipes back.
        const TCaNonUndoableScope setUp;
        auto* shape = kvld::NewObject<TCaDigitizerShape>();
        shape->SetOwner(Sheet.GetShapeList());
        shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLine>());
        shape->GetPointList()->AddXY(nullptr, X1, Y1);
        shape->GetPointList()->AddXY(nullptr, X2, Y2);
        Sheet.GetShapeList()->Add(shape);
        return shape;
    }
    // Answers the next modal dialog with Answer, once it shows.
    template <class TDialog> static void WhenModal(std::function<void(TDialog&)> Answer)
    {
        // A zero timer fires on the next turn of an event loop, which is the dialog's own loop
        // once the action has opened it. Answer is moved into the lambda because it runs after
        // this function has returned; locals it captures by reference must live until then.
        QTimer::singleShot(0, [Answer = std::move(Answer)] {
            // The cast gives null when no dialog is modal and also when a dialog of another class
            // is, so both end in the failed check.
            auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            Answer(*dialog);
        });
    }
};

TEST_F(TBoardShapeDialogWindow, MergeOffersBothPipesAndKeepsTheChosenOne)
{
    TCaBluePrint& sheet = OpenProjectWithSheet();
    // The first pipe runs from 100 to 300 across, the second from 300 to 100 along the other axis.
    // Each is 200 long, the figure expected in both rows, and they share the end (100, 100).
    TCaDigitizerShape* first = AddPipe(sheet, 100, 100, 300, 100);
    AddPipe(sheet, 100, 300, 100, 100);
    // No mouse event is sent; the pointer's place is set directly on the shared end.
    Board().MouseMoveImage = {100, 100};

    // Without a row chosen the dialog says so and stays; the second row
    // chosen closes it.
    std::vector<std::string> rows;
    bool stayed = false;
    WhenModal<TfrmMergePipe>([&](TfrmMergePipe& Dialog) {
        EXPECT_EQ(Dialog.windowTitle().toStdString(), "合并管线");
        for (int r = 0; r < Dialog.thgMergePipe->rowCount(); ++r)
            rows.push_back(Dialog.thgMergePipe->item(r, 0)->text().toStdString() + " " +
                           Dialog.thgMergePipe->item(r, 2)->text().toStdString());
        Dialog.btnOk->click();
        // Visibility is read here, between the two clicks, because the dialog has closed by the
        // time Trigger returns.
        stayed = Dialog.isVisible();
        // Rows count from zero, so this is the one reading "2 200".
        Dialog.thgMergePipe->selectRow(1);
        Dialog.btnOk->click();
    });
    Trigger("actMerge");
    EXPECT_EQ(rows, (std::vector<std::string>{"1 200", "2 200"}));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择要保留的构件");
    ASSERT_EQ(sheet.GetShapeList()->GetCount(), 1) << "the two pipes became one";
    // Only addresses are compared; first is not read through after the merge has taken it out of
    // the list.
    EXPECT_NE(sheet.GetShapeList()->GetItem(0), first) << "the second pipe was kept";
    // The merge is one step, and "撤消" gives both pipes back.
    const std::vector<std::string>* captions = TCaUndoRedoManager::GetInstance().GetUndoCaptions(1);
    ASSERT_TRUE(captions && !captions->empty());
    EXPECT_EQ(captions->front(), "合并");
    FForm.actUndoExecute();
    EXPECT_EQ(sheet.GetShapeList()->GetCount(), 2);

    // Cancel leaves both pipes.
    AddPipe(sheet, 300, 100, 300, 400);
    Board().MouseMoveImage = {300, 100};
    // This is 3: the two pipes the undo restored and the one just added, which meets the first
    // pipe at (300, 100).
    const int before = sheet.GetShapeList()->GetCount();
    WhenModal<TfrmMergePipe>([](TfrmMergePipe& Dialog) { Dialog.btnCancel->click(); });
    Trigger("actMerge");
    EXPECT_EQ(sheet.GetShapeList()->GetCount(), before);
    FForm.actProjectCloseExecute();
}

TEST_F(TBoardShapeDialogWindow, QuantityAnalysisShowsTheSelectionInTheBoardsWindow)
{
    TCaBluePrint& sheet = OpenProjectWithSheet();
    AddPipe(sheet, 100, 100, 300, 100)->SetSelected(true);

    TCaProject* shownProject = nullptr;
    std::string caption;
    WhenModal<TfrmCustomShowSubtotal>([&](TfrmCustomShowSubtotal& Window) {
        caption = Window.windowTitle().toStdString();
        // The project is noted while the window is open, since the same getter gives null once it
        // has closed.
        shownProject = Window.Subtotal().Logic().GetProject();
        EXPECT_TRUE(Window.Subtotal().isVisible());
        EXPECT_EQ(Window.Logic().GetSummaries().GetOwner(), FForm.GetProject());
        Window.reject();
    });
    Trigger("actSummaryQty");
    // If the answer had not run, the caption would still be empty and the project null, so these
    // checks cover that too.
    EXPECT_EQ(caption, "查看工程量");
    EXPECT_EQ(shownProject, FForm.GetProject());
    TfrmCustomShowSubtotal* window = FForm.GetImageForm()->QuantityWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), FForm.GetImageForm()) << "the board owns it";
    // Closed, the window lets its summaries go.
    EXPECT_EQ(window->Logic().GetSummaries().GetOwner(), nullptr);
    EXPECT_EQ(window->Subtotal().Logic().GetProject(), nullptr);

    FForm.actProjectCloseExecute();
    // Closing the project must not replace the window either: the same object is expected.
    EXPECT_EQ(FForm.GetImageForm()->QuantityWindow(), window) << "kept for the next project";
}

TEST_F(TBoardShapeDialogWindow, TheSameFloorDialogKeepsTheUncheckedSheetsOut)
{
    // Sheets without a floor share the floor of none.
    TCaBluePrint& sheet = OpenProjectWithSheet({"一层平面", "一层结构", "一层给排水"});
    // The current sheet is the one whose view is edited, and the dialog lists the other two
    // without it.
    ASSERT_EQ(sheet.GetName(), "一层平面");
    const auto rowsOf = [](TfrmShowSameFloor& Dialog) {
        std::vector<std::string> rows;
        for (int r = 0; r < Dialog.tgpShowSameFloor->rowCount(); ++r)
            rows.push_back(Dialog.tgpShowSameFloor->item(r, 0)->text().toStdString() + " " +
                           (Dialog.tgpShowSameFloor->item(r, 1)->checkState() == Qt::Checked ? "是" : "否"));
        return rows;
    };
    std::vector<std::string> rows;
    WhenModal<TfrmShowSameFloor>([&](TfrmShowSameFloor& Dialog) {
        EXPECT_EQ(Dialog.windowTitle().toStdString(), "显示同楼层其他图纸图元");
        rows = rowsOf(Dialog);
        // Row 1 is "一层给排水"; "一层结构" stays checked.
        Dialog.tgpShowSameFloor->item(1, 1)->setCheckState(Qt::Unchecked);
        Dialog.BitBtnSave->click();
    });
    Trigger("actShowSameFloor");
    EXPECT_EQ(rows, (std::vector<std::string>{"一层结构 是", "一层给排水 是"}));
    // This refers to the sheet's own view, so the later checks see what each further dialog
    // stored.
    TCaBluePrintSameFloorView& stored = sheet.GetSameFloorView();
    // Only the unchecked sheet gets an entry. A checked one has none, which is why the count falls
    // to 0 after everything is checked again.
    ASSERT_EQ(stored.GetItemCount(), 1);
    EXPECT_EQ(stored.GetItem(0)->GetIsCheck(), "否");
    EXPECT_TRUE(FForm.GetProject()->Modified());

    // Shown again it says so; "反选" and Cancel change nothing; "全选" and OK
    // take the sheet back in.
    WhenModal<TfrmShowSameFloor>([&](TfrmShowSameFloor& Dialog) {
        // The rows are read before any button is pressed, so they show what was stored last time.
        rows = rowsOf(Dialog);
        Dialog.RzButton3->click();
        Dialog.BitBtnExit->click();
    });
    Trigger("actShowSameFloor");
    EXPECT_EQ(rows, (std::vector<std::string>{"一层结构 是", "一层给排水 否"}));
    EXPECT_EQ(stored.GetItemCount(), 1);
    WhenModal<TfrmShowSameFloor>([&](TfrmShowSameFloor& Dialog) {
        Dialog.RzButton1->click();
        // Here they are read after the button, so they show its effect before OK stores it.
        rows = rowsOf(Dialog);
        Dialog.BitBtnSave->click();
    });
    Trigger("actShowSameFloor");
    EXPECT_EQ(rows, (std::vector<std::string>{"一层结构 是", "一层给排水 是"}));
    EXPECT_EQ(stored.GetItemCount(), 0);
    // The stored choices left the project modified; the mark is cleared so that closing meets no
    // unsaved changes.
    FForm.GetProject()->SetDirty(false);
    FForm.actProjectCloseExecute();
}

} // namespace
