// The axis-net editor's frame offscreen: its view fills it, the navigation
// controls stay hidden without a CAD drawing, the popup offers nothing
// without a press, and a paint shows the view's background colour.
#include "Forms/AxisNet/fmAxisNetImageFrame.h"

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

TEST(AxisNetImageFrameForm, TheViewFillsTheFrameAndShowsItsBackgroundWithoutASheet)
{
    TfrmAxisNetImageFrame frame;
    frame.resize(320, 240);
    frame.show();
    EXPECT_EQ(frame.Image->size(), frame.size());
    EXPECT_FALSE(frame.rzTrackBar->isVisible());
    const QImage shown = frame.Image->grab().toImage();
    EXPECT_EQ(shown.pixel(160, 120), 0xFF9E958Bu);
    frame.popMenuImagePopup();
    EXPECT_FALSE(frame.mnilock->isVisible());
    EXPECT_FALSE(frame.MoveAxisNetList->isVisible());
    EXPECT_FALSE(frame.N1->isVisible());
    EXPECT_EQ(frame.actDeleteAxisNet->text(), QString::fromUtf8("删除轴网"));
}

} // namespace
