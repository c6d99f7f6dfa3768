// "调整图纸顺序" of both drawing lists of the real main window opens the
// page-order dialog modally; "确定" leaves it open and "取消" closes it.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "Forms/Sheets/fmAdjustPageOrder.h"
#include "Forms/Sheets/fmPages.h"
#include "Forms/Sheets/fmPrjPages.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using TPageOrderWindow = kvld::test::TMainWindowScene;

TEST_F(TPageOrderWindow, BothDrawingListsOpenTheDialogAndOnlyCancelClosesIt)
{
    // Both elements of the braced list must have one type, so the project list's form is cast to
    // its base class.
    for (TfrmPages* pages : {FForm.GetPagesForm(), static_cast<TfrmPages*>(FForm.GetPrjPagesForm())}) {
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->actAdjustPageOrder->text().toStdString(), "调整图纸顺序");
        bool stayedOpen = false;
        int rows = -1;
        // Queued before the trigger, which blocks in the dialog's own event loop; the timer fires
        // inside that loop. If it never ran, stayedOpen would still be false and rows still -1,
        // and both checks below would fail.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TfrmAdjustPageOrder*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            rows = dialog->PageList->count();
            dialog->btnOk->click();
            stayedOpen = dialog->isVisible();
            dialog->btnCancel->click();
        });
        pages->actAdjustPageOrder->trigger();
        EXPECT_TRUE(stayedOpen);
        // This test opens no project, so the dialog has no drawings to list.
        EXPECT_EQ(rows, 0);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
