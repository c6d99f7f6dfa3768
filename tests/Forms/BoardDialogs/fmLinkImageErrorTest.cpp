/*
 * Checks the layout of the image error dialog and what its help link does when the document is
 * absent. The first test measures the widgets against each other after each message; the second
 * points the program data folder at a missing path and reads the message from a recording
 * notifier. Both the folder and the notifier are global, so the second test has to put them back.
 */
#include "Forms/BoardDialogs/fmLinkImageError.h"

#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>

TEST(LinkImageError, ALongMessageWidensTheDialogAndKeepsTheButtonCentred)
{
    TFrmLinkImageError form;
    EXPECT_EQ(form.windowTitle().toStdString(), "错误！");
    int previous = 0;
    for (const char* message : {"图纸加载失败！", "图纸文件 D:/工程/图纸/首层平面图.dxf 加载失败，文件可能已损坏或格式不受支持！"}) {
        form.ShowError(message);
        EXPECT_EQ(form.Label1->text().toStdString(), message);
        // QRect::right() is x + width - 1, so the added 1 gives the true edge; the link starts 3
        // pixels after it.
        EXPECT_EQ(form.lblLink->x(), form.Label1->geometry().right() + 1 + 3);
        EXPECT_EQ(form.width(), form.Label1->geometry().right() + 1 + form.lblLink->width() + 40);
        // Each half is rounded by itself: a width of 300 and a button of 75 would give 150 - 38 =
        // 112, not the 113 of rounding 112.5 once.
        EXPECT_EQ(form.btnOk->x(), std::lround(form.width() / 2.0) - std::lround(form.btnOk->width() / 2.0));
        EXPECT_GT(form.width(), previous);
        previous = form.width();
    }
}

TEST(LinkImageError, TheLinkWithoutTheHelpDocumentNamesTheExpectedPath)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    const auto folder = kvld::ProgramDataFolder();
    kvld::SetProgramDataFolder("/nonexistent-kvld-folder");
    TFrmLinkImageError form;
    form.lblLinkClick();
    // Restored before the assertions, because a failing ASSERT returns from the test at once.
    kvld::SetProgramDataFolder(folder);
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText,
              "找不到文件/nonexistent-kvld-folder/帮助文档/图纸处理方法.doc，请确认安装正确或没有误删除！");
}
