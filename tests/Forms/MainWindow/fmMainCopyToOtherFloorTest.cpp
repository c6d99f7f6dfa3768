// "复制到其他图纸" through the real main window: refused while no sheet of
// another floor is ready; otherwise the dialog offers the ready sheets, asks
// for a choice, and copies the selected wall onto the checked sheet, after
// which nothing is left to undo.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Sheets/fmCopyToOtherFloor.h"
#include "Platform/Ui/kvldActionList.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Drives the copy command from the drawing board's action to the resulting shapes, messages and
// undo history. OpenWithWall builds a two-sheet project and leaves one recorded step, and Trigger
// then fires the action. The dialog takes control while Trigger is still running, so a test queues
// its dialog steps on a zero timer beforehand and checks the sheets after Trigger returns. Message
// texts are collected through the scene's notifier, which OpenWithWall empties last so that a test
// sees only what the copy reports.
struct TCopyToOtherFloorWindow : kvld::test::TMainWindowScene {
    kvld::test::TRecordingStore FRecording;
    // Null until OpenWithWall sets it; the tests compare it with the copy's component to tell the
    // two apart.
    TCaBluePrintComponent* FWall = nullptr;

    // Q1 on the first storey's sheet, selected; the basement sheet is mapped
    // to its storey and, with Ready, has a scale and an axis net.
    TCaBluePrint& OpenWithWall(bool Ready)
    {
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("复制", {"一层平面", "基础平面"}), "复制");
        TCaProject& project = *FForm.GetProject();
        TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
        auto* basement = dynamic_cast<TCaBluePrint*>(project.GetBluePrintList()->GetItem(1));
        {
            // Keeps the set-up out of the undo history. The block ends before the rename below,
            // which has to be recorded.
            TCaNonUndoableScope building;
            sheet.SetFloorName("1");
            sheet.GetMapToFloor()->AddFloor(*project.GetFloorList()->FloorAt(1));
            basement->SetFloorName("0");
            basement->GetMapToFloor()->AddFloor(*project.GetFloorList()->FloorAt(0));
            // Without Ready the basement still has its storey, so the refusal comes from the
            // missing scale and axis net alone.
            if (Ready) {
                kvld::test::LinkToAnAxisNet(project, *basement);
                basement->SetHorzScale(1.0);
            }
            const kvld::test::TDrawnKind wall{"Q1", "墙", "砖墙", nullptr, "面", "面积", "Area", {}};
            FWall = kvld::test::AddDrawnKind(project, wall);
            kvld::test::DrawOnSheet(sheet, *FWall, kvld::GraphicClassOf<TCaShapeArea>(),
                                    {{0, 0}, {6000, 0}, {6000, 240}, {0, 240}});
        }
        // Clears the selection first, so that the wall is all the command finds selected.
        sheet.UnselectAllShapes();
        EXPECT_NE(FForm.GetImageForm()->Board().SelectShapesOfBluePrintComponent(FWall), nullptr);
        // A step the copy is to take away with the rest of the history.
        FRecording.Store().BeginTransaction("改名", 1);
        sheet.SetName("一层平面图");
        FRecording.Store().CommitTransaction(1);
        // Must come last: the tests compare the whole message list, and anything reported while
        // opening would be counted too.
        FNotifier.FMessages.clear();
        return *basement;
    }
    void Trigger()
    {
        QAction* action = FForm.GetImageForm()->Actions().Find("actCopyToOtherFloor");
        ASSERT_NE(action, nullptr);
        // QAction::trigger() does nothing on a disabled action, so the test does not depend on
        // when the window last refreshed its state.
        action->setEnabled(true);
        action->trigger();
        // When no dialog opens, the queued zero timer runs here, before the caller reads what it
        // recorded.
        QApplication::processEvents();
    }
    Texts Messages() const
    {
        Texts texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
    // Lists the items from the top down, two spaces per ancestor: a sheet below a group below the
    // root gets four. A collapsed item is marked, so comparing the texts also checks that the tree
    // opens expanded.
    static Texts Tree(QTreeWidget& Tree)
    {
        Texts texts;
        for (QTreeWidgetItemIterator it(&Tree); *it; ++it) {
            std::string indent;
            for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                indent += "  ";
            texts.push_back(indent + (*it)->text(0).toStdString() + ((*it)->isExpanded() ? "" : " (closed)"));
        }
        return texts;
    }
};

TEST_F(TCopyToOtherFloorWindow, WithoutAReadySheetTheBoardRefuses)
{
    TCaBluePrint& basement = OpenWithWall(false);
    bool shown = false;
    // Closes a dialog that opens against expectation, so the test fails on the flag instead of
    // waiting for input.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
    Trigger();
    EXPECT_FALSE(shown);
    EXPECT_EQ(Messages(), Texts{"请先对要复制到的图纸关联楼层、设置比例尺并布置轴网！"});
    EXPECT_EQ(basement.GetShapeList()->GetCount(), 0);
    FForm.actProjectCloseExecute();
}

TEST_F(TCopyToOtherFloorWindow, TheCheckedSheetGetsTheWallAndTheHistoryIsEmptied)
{
    TCaBluePrint& basement = OpenWithWall(true);
    // Proves there is a step to lose; otherwise the empty history at the end would show nothing.
    ASSERT_FALSE(FRecording.Captions().empty());
    Texts tree;
    std::string title;
    bool stayed = false;
    Texts refusal;
    // The window made the dialog and lent it to the board before any use.
    auto* made = FForm.findChild<TfrmCopyToOtherFloor*>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(FForm.GetImageForm()->CopyToOtherFloorDialog(), made);
    // Queued before Trigger, because the dialog's own event loop has to run it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmCopyToOtherFloor*>(QApplication::activeModalWidget());
        ASSERT_EQ(dialog, made);
        title = dialog->windowTitle().toStdString();
        tree = Tree(*dialog->rzchcktrBluePrint);
        dialog->btnOk->click();
        stayed = dialog->isVisible();
        // Copied before the second click, which adds the success message to the same list.
        refusal = Messages();
        QTreeWidgetItemIterator it(dialog->rzchcktrBluePrint);
        (*it)->setCheckState(0, Qt::Checked); // the root checks its sheets
        dialog->btnOk->click();
    });
    Trigger();
    EXPECT_EQ(title, "复制选定图元到其他图纸");
    EXPECT_EQ(tree, (Texts{"所有图纸", "  其它图纸", "    基础平面"}));
    EXPECT_TRUE(stayed) << "without a checked sheet the dialog stays";
    EXPECT_EQ(refusal, Texts{"请选择要复制到的图纸！"});
    EXPECT_EQ(Messages(), (Texts{"请选择要复制到的图纸！", "选定图元已成功复制到所选图纸！"}));
    ASSERT_EQ(basement.GetShapeList()->GetCount(), 1);
    auto* copy = dynamic_cast<TCaDigitizerShape*>(basement.GetShapeList()->GetItem(0));
    ASSERT_NE(copy, nullptr);
    TCaBluePrintComponent* component = kvld::ComponentOf(copy);
    ASSERT_NE(component, nullptr);
    // The copy has a component of its own under the same name, not a second reference to the
    // source's.
    EXPECT_NE(component, FWall);
    EXPECT_EQ(component->GetName(), "Q1");
    EXPECT_EQ(FForm.GetCurrentBluePrint()->GetShapeList()->GetCount(), 1) << "the source keeps its wall";
    EXPECT_TRUE(FRecording.Captions().empty());
    // The copy must not leave the store in its non-undoable state, or later edits would go
    // unrecorded.
    EXPECT_FALSE(FRecording.Store().NonUndoable());
    FForm.actProjectCloseExecute();
}

} // namespace
