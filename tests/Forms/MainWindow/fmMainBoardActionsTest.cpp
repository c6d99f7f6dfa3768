#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/UiTestSupport.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QDockWidget>
#include <gtest/gtest.h>

using kvld::test::TTempFolder;

TEST(MainWindowBoardActions, WithoutABoardOnlyTheSheetMessageShows)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    form.actAddPicExecute();
    form.actPicRotateLeftExecute();
    form.actDisposeGirderByWallExecute();
    form.scaleBarCombo1Change("120%");
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "无法添加图纸，请先打开工程或新建工程！");
}

TEST(MainWindowBoardActions, SnapRequiredMoveTellsTheUserWhenSnappingIsOffAndNothingStartsWithoutAPicture)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    TfrmImage board;
    form.SetBoardForm(&board);
    TAutoSnap& snap = GetDrawSetting().AutoSnap;
    const TAutoSnap kept = snap;
    snap = TAutoSnap();
    for (bool* flag : {&snap.SnapLine, &snap.SnapAxisNode, &snap.SnapIntersectNode, &snap.SnapInterAxisNode,
                       &snap.SnapCompCenter, &snap.SnapEndPoint, &snap.SnapLineCenter, &snap.SnapCompInsert,
                       &snap.SnapBasePoint, &snap.SnapCADObj})
        *flag = false;
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    form.actMoveShapesExecute();
    snap = kept;
    form.actDisposeGirderByWallExecute();
    form.actUseDisposeExecute();
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "精确移动前请先开启自动捕捉吸附点功能！");
    EXPECT_EQ(board.Board().GetMediator().GetDrawMode(), 13);
}

TEST(MainWindowBoardActions, TheSplitterRunsModallyAndIsFreedAfterwards)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    QString shown;
    OnNextModal([&](QWidget* Modal) {
        shown = Modal->windowTitle();
        Modal->close();
    });
    form.actSplitterExecute();
    EXPECT_EQ(shown, QString::fromUtf8("拆分图纸"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MainWindowBoardActions, TheInSituLabelPaneTogglesBelowTheBoardAndTheWishIsKept)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    form.show();
    QDockWidget* pane = form.GetPane("GirderInSituLabelDock");
    ASSERT_NE(pane, nullptr);
    pane->hide();
    form.actGirderInSituLabelExecute();
    EXPECT_FALSE(pane->isHidden());
    EXPECT_TRUE(form.GetInSituLabelWanted());
    form.actGirderInSituLabelExecute();
    EXPECT_TRUE(pane->isHidden());
    EXPECT_FALSE(form.GetInSituLabelWanted());
}
