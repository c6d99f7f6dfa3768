// The overview window's widgets: caption, the thumbnail painted with the frame
// of the board's view, clicks, the wheel and leaving the window.
#include "Forms/DrawingBoard/fmOverview.h"

#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A 400 × 300 red picture on a 400 × 300 board, in a 200 × 200 overview.
struct OverviewForm : ::testing::Test {
    // Members are destroyed in reverse order, so the form goes before the board and the proxy it
    // was bound to.
    kvld::test::TTempFolder Folder;
    kvld::test::TFreshAppContext Context;
    TCaBaseImageProxy Proxy;
    QWidget Board;
    TfrmOverview Form;

    // The form is shown and its events are processed before BindView, so the image widget already
    // has its laid-out size when the view is bound.
    void SetUp() override
    {
        const std::filesystem::path path = Folder.Path() / "sheet.png";
        kvld::TBitmap32 picture(400, 300);
        // Pure red has a blue channel of 0, so blue found in the thumbnail later must come from
        // the view's frame.
        picture.Clear(0xFFFF0000);
        ASSERT_TRUE(kvld::SaveBitmapToFile(picture, path));
        ASSERT_TRUE(Proxy.LoadFromFile(path));
        Proxy.TakeLoadedSize();
        Proxy.SetShown(true);
        Proxy.SetViewWidth(400);
        Proxy.SetViewHeight(300);
        Board.resize(400, 300);
        Form.resize(200, 200);
        Form.show();
        QApplication::processEvents();
        Form.BindView(&Board, &Proxy);
    }
    void Wheel(QPoint At, int Delta)
    {
        // A delta of 120 is one notch of an ordinary wheel. sendEvent delivers at once, so the
        // caller can check the zoom straight after.
        QWheelEvent event(QPointF(At), Form.OverviewImage->mapToGlobal(QPointF(At)), {}, {0, Delta}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form.OverviewImage, &event);
    }
};

} // namespace

TEST_F(OverviewForm, ShowsTheThumbnailWithTheBoardsViewFramed)
{
    EXPECT_EQ(Form.windowTitle().toStdString(), "缩略图");
    ASSERT_EQ(Form.OverviewImage->size(), QSize(200, 200));
    // The smaller of 200/400 and 200/300 wins: 0.5. That makes the thumbnail 150 high and leaves
    // 25 pixels free above and below it.
    EXPECT_DOUBLE_EQ(Form.Logic().GetThumbScale(), 0.5);
    const QImage shot = Form.OverviewImage->grab().toImage();
    // The thumbnail is 200 × 150 from y 25.
    EXPECT_EQ(shot.pixel(100, 10), 0xFF9E958Bu) << "the drawing background above the thumbnail";
    // In the thumbnail the press lies at (100, 75), which at scale 0.5 is sheet point (200, 150),
    // the centre.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), Form.OverviewImage->mapToGlobal(QPointF(100, 100)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.OverviewImage, &press);
    EXPECT_EQ(Proxy.ImageToScreenX(200), 200) << "the sheet's centre in the board's middle";
    const QImage centred = Form.OverviewImage->grab().toImage();
    // Board and sheet are both 400 × 300 at zoom 1, so once centred the frame runs from (0, 25) to
    // (199, 174), the last pixel of 25 + 150 rows.
    EXPECT_EQ(centred.pixel(0, 25), 0xFF000000u) << "the frame covers the whole thumbnail";
    EXPECT_EQ(centred.pixel(199, 174), 0xFF000000u);
    const QRgb inside = centred.pixel(100, 100);
    EXPECT_GT(qBlue(inside), 0) << "blue laid over the red picture";
    EXPECT_GT(qRed(inside), 150);
}

TEST_F(OverviewForm, TheWheelZoomsTheBoardOnlyInsideTheImageView)
{
    Wheel({0, 100}, 120);
    EXPECT_EQ(Proxy.GetZoom(), 1.0) << "the border pixel does nothing";
    Wheel({100, 100}, 120);
    EXPECT_DOUBLE_EQ(Proxy.GetZoom(), 1.1);
    Wheel({100, 100}, -120);
    EXPECT_DOUBLE_EQ(Proxy.GetZoom(), 1.0);
}

TEST_F(OverviewForm, LeavingTheThumbnailHidesTheWindow)
{
    // Without this check the last expectation would also pass for a window that was never shown.
    ASSERT_TRUE(Form.isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Form.OverviewImage, &leave);
    EXPECT_FALSE(Form.isVisible());
}

TEST_F(OverviewForm, WithTheBackdropHiddenClicksDoNothing)
{
    Proxy.SetShown(false);
    // The point is inside the thumbnail, which starts at y 25, so only the hidden backdrop can
    // explain offsets that stay 0.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 30), Form.OverviewImage->mapToGlobal(QPointF(10, 30)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.OverviewImage, &press);
    EXPECT_EQ(Proxy.GetOffsetX(), 0);
    EXPECT_EQ(Proxy.GetOffsetY(), 0);
}
