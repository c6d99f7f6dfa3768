/*
 * Drives a hint through placing, sizing and fading: ShowHintAt puts a window in position but
 * leaves it hidden, and it takes Step calls to bring it up at partial opacity.
 */
#include "Forms/DrawingBoard/unCaCustomHint.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(CustomHint, AHintIsPlacedBelowTheRectangleAndSizedToItsLines)
{
    TCaCustomHint hint;
    EXPECT_EQ(hint.Fader().GetDelay(), 1500);
    EXPECT_EQ(hint.Fader().GetHideAfter(), 3000);
    hint.Title = "缩合窗体";
    hint.Fader().SetDelay(20);
    TCaHintWindow* window = hint.ShowHintAt(QRect(100, 200, 30, 30));
    const QFontMetrics metrics(window->font());
    // The top is the rectangle's top plus 25, for the height of 30 here as for the 5 below.
    EXPECT_EQ(window->geometry().topLeft(), QPoint(100, 225));
    EXPECT_EQ(window->width(), metrics.horizontalAdvance("缩合窗体") + 5);
    EXPECT_FALSE(window->isVisible());
    for (int i = 0; i < 3; ++i)
        hint.Step();
    EXPECT_TRUE(window->isVisible());
    EXPECT_LT(window->windowOpacity(), 1.0);

    hint.ShowHintAt(QRect(10, 10, 5, 5), {"第一行", "第二行较长"});
    EXPECT_EQ(hint.LastExtent().bottom(), 10 + 25 + 2 * metrics.height() + 30);
    hint.Step();
    EXPECT_EQ(hint.WindowCount(), 1); // the older window is freed unseen
}
