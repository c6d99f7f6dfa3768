// "查看工程量" through the real main window: a wall drawn on the sheet and
// selected, the board's "模型工程量分析" shows its summary in the embedded
// "构件小计", and closing the window lets the summaries go.
#include "Forms/Summaries/fmCustomShowSubtotal.h"

#include "Forms/MainWindow/MainWindowScene.h"

#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Summaries/fmCompSubtotal.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/kvldActionList.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture that brings the main window to the state the action needs: a project open, a wall drawn
// on its sheet and that wall's shape selected.
struct TSummaryQtyInMainWindow : kvld::test::TMainWindowScene {
    TCaBluePrintComponent* FWall = nullptr;

    // Q1, a brick wall drawn on the sheet of the first storey and selected.
    void OpenSelectedWall()
    {
        const std::string folder = SavedProject("工程量", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "工程量");
        TCaProject& project = *FForm.GetProject();
        TCaNonUndoableScope building;
        // The last entry gives the wall one quantity, a volume in m3 worked out from its drawn
        // area by the formula.
        const kvld::test::TDrawnKind wall{"Q1", "墙", "砖墙", nullptr, "面", "面积", "Area", {{"体积", "m3", "[面积]/1000000*3"}}};
        FWall = kvld::test::AddDrawnKind(project, wall);
        TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
        TCaBaseFloor* storey = project.GetFloorList()->FloorAt(1);
        ASSERT_NE(storey, nullptr);
        sheet.GetMapToFloor()->AddFloor(*storey);
        // Sheet and wall component are both given this storey's ID path, which is why the wall is
        // later listed under "1层".
        sheet.SetFloorIDPath(storey->GetIDPath());
        FWall->GetFloorComponent(0)->SetCompFloorIDPath(storey->GetIDPath());
        // The outline is 6000 by 240, an area of 1,440,000; the formula makes 1,440,000 /
        // 1,000,000 * 3 = 4.32 m3 of it.
        kvld::test::DrawOnSheet(sheet, *FWall, kvld::GraphicClassOf<TCaShapeArea>(),
                                {{0, 0}, {6000, 0}, {6000, 240}, {0, 240}});
        // Starting from an empty selection, the wall's shape is the one thing the action finds
        // selected.
        sheet.UnselectAllShapes();
        ASSERT_NE(FForm.GetImageForm()->Board().SelectShapesOfBluePrintComponent(FWall), nullptr);
        FNotifier.FMessages.clear();
    }
};

TEST_F(TSummaryQtyInMainWindow, TheSelectedWallsSummaryShowsInTheEmbeddedSubtotalUntilTheWindowCloses)
{
    OpenSelectedWall();
    QAction* action = FForm.GetImageForm()->Actions().Find("actSummaryQty");
    ASSERT_NE(action, nullptr);
    // Enabled by hand because trigger() does nothing on a disabled QAction.
    action->setEnabled(true);
    std::string title;
    std::vector<std::string> rows;
    // These start with values the checks below reject, so a callback that never reached the dialog
    // shows up as failures.
    int summaries = -1;
    bool compGridShown = true;
    bool filterShown = true;
    std::vector<std::string> layouts;
    TfrmCustomShowSubtotal* shown = nullptr;
    // trigger() blocks while the modal window is open, so the checks are queued beforehand and run
    // inside that window's event loop.
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<TfrmCustomShowSubtotal*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        title = shown->windowTitle().toStdString();
        TfrmCompSubtotal& subtotal = shown->Subtotal();
        EXPECT_TRUE(subtotal.isVisible());
        EXPECT_TRUE(shown->isAncestorOf(&subtotal));
        // Texts are copied into locals here, while the window is still open, and compared after
        // trigger() has returned.
        rows = GridRows(subtotal.thgSubTotalReport(), {"Index", "Name"});
        summaries = shown->Logic().GetSummaries().GetCount();
        compGridShown = subtotal.thgComp().isVisible();
        // Either filter action being visible counts as shown, so the later check holds just when
        // both are hidden.
        filterShown = subtotal.Action("actFilter")->isVisible() || subtotal.Action("actClearFilter")->isVisible();
        for (int i = 0; i < subtotal.cbSmartLayout().count(); ++i)
            layouts.push_back(subtotal.cbSmartLayout().itemText(i).toStdString());
        EXPECT_EQ(subtotal.Logic().GetProject(), FForm.GetProject());
        // Closing ends the modal loop, but this callback still runs inside it. The effects of
        // closing are therefore read here, through references that are not used again after
        // trigger() returns.
        shown->reject();
        EXPECT_EQ(subtotal.Logic().GetProject(), nullptr) << "closing lets the project go";
        EXPECT_EQ(shown->Logic().GetSummaries().GetCount(), 0) << "and empties the summaries";
    });
    action->trigger();
    EXPECT_EQ(title, "查看工程量");
    EXPECT_EQ(summaries, 1);
    // Each row is the index and the name joined by a space: index "1" with name "1层", then "1.1"
    // with "Q1".
    EXPECT_EQ(rows, (std::vector<std::string>{"1 1层", "1.1 Q1"})) << "the wall under its storey";
    EXPECT_FALSE(compGridShown);
    EXPECT_FALSE(filterShown);
    EXPECT_EQ(layouts, std::vector<std::string>{"单个展示"}) << "no dynamic columns";
    // The docked "构件小计" keeps the project's own summaries.
    EXPECT_EQ(FForm.GetCompSubtotalForm()->Logic().IsEmbedded(), false);
}

} // namespace
