// The overview window "缩略图" through the real main window: made once and
// handed to the board, bound to the board's proxy, shown over the board's
// lower left corner by the board's button.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Render/unCaImageProxy.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/fmOverview.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using TOverviewWindow = kvld::test::TMainWindowScene;

TEST_F(TOverviewWindow, TheBoardsButtonShowsTheOverviewBoundToTheBoardsProxy)
{
    TfrmImage* image = FForm.GetImageForm();
    ASSERT_NE(image, nullptr);
    TfrmOverview* overview = image->OverviewForm();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->windowTitle().toStdString(), "缩略图");
    EXPECT_EQ(overview->Logic().GetBoardProxy(), &image->Board().GetProxy());
    EXPECT_FALSE(overview->isVisible());

    const std::string folder = SavedProject("缩略图工程", {"一层平面"});
    FForm.show();
    QApplication::processEvents();
    // With no project the board shows no sheet, and no blank button over it.
    EXPECT_FALSE(image->btnOverView->isVisible());
    FForm.OpenProjectFolder(folder, "缩略图工程");
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_EQ(overview->Logic().GetBoardProxy(), &image->Board().GetProxy());
    QApplication::processEvents();
    EXPECT_TRUE(image->btnOverView->isVisible());
    // The button shows its glyph: it looks unlike itself without it.
    const QIcon glyph = image->btnOverView->icon();
    ASSERT_FALSE(glyph.isNull());
    const QImage shown = image->btnOverView->grab().toImage();
    image->btnOverView->setIcon(QIcon());
    EXPECT_NE(shown, image->btnOverView->grab().toImage());
    image->btnOverView->setIcon(glyph);

    QTest::mouseClick(image->btnOverView, Qt::LeftButton);
    EXPECT_TRUE(overview->isVisible());
    int left = 0;
    int top = 0;
    for (const QWidget* parent = image->parentWidget(); parent; parent = parent->parentWidget()) {
        left += parent->x();
        top += parent->y();
    }
    EXPECT_EQ(overview->pos(), QPoint(left + 10, top + image->height() - overview->height() - 45));

    FForm.actProjectCloseExecute();
    QApplication::processEvents();
    EXPECT_FALSE(image->btnOverView->isVisible());
}

} // namespace
