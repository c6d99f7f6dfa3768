/*
 * Checks that the widget paints its bitmap in its own colour and calls OnClick just for a left
 * button released within its bounds.
 */
#include "Platform/Ui/kvldImage32.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// The event is delivered at once, and no press comes before it: the widget acts on the release
// alone.
void Release(QWidget& Widget, QPointF At, Qt::MouseButton Button)
{
    QMouseEvent event(QEvent::MouseButtonRelease, At, Widget.mapToGlobal(At), Button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&Widget, &event);
}

} // namespace

TEST(Image32, ShowsItsBitmapAsItIsAndReportsLeftClicksOverItself)
{
    kvld::TImage32 image;
    image.resize(20, 10);
    image.Bitmap().SetSize(10, 10);
    image.Bitmap().Clear(0xFF00FF00);
    const QImage shot = image.grab().toImage();
    EXPECT_EQ(shot.pixel(9, 9), 0xFF00FF00u);

    int clicks = 0;
    image.OnClick = [&] { ++clicks; };
    Release(image, {5, 5}, Qt::LeftButton);
    Release(image, {5, 5}, Qt::RightButton);
    Release(image, {25, 5}, Qt::LeftButton); // released outside
    EXPECT_EQ(clicks, 1);
}
