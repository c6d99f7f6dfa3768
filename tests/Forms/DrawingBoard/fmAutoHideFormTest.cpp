/*
 * Moves the auto-hiding form to the screen's top edge, where it docks and its timer starts, then
 * calls Animate by hand with chosen pointer positions, so neither the real mouse nor a timer tick
 * takes part.
 */
#include "Forms/DrawingBoard/fmAutoHideForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

TEST(AutoHideForm, MovedToTheTopItDocksAndHidesWhenTheMouseIsElsewhere)
{
    TfrmAutoHide form;
    EXPECT_EQ(form.windowTitle().toStdString(), "frmAutoHide");
    EXPECT_EQ(form.tmrAnimate().interval(), 200);
    EXPECT_FALSE(form.tmrAnimate().isActive());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    form.resize(200, 120);
    form.show();
    form.move(300, 0);
    EXPECT_EQ(form.Dock().GetEdges(), kvld::aheTop);
    EXPECT_TRUE(form.tmrAnimate().isActive());

    const QPoint far = QGuiApplication::primaryScreen()->geometry().bottomRight();
    form.Animate(far);
    // Slid out, the form leaves kStrip pixels in view: at height 120, y is kStrip - 120.
    EXPECT_EQ(form.y(), kvld::TAutoHideDock::kStrip - form.height());
    form.Animate(form.frameGeometry().center());
    EXPECT_EQ(form.y(), 0);
    // Its own sliding does not undock it.
    EXPECT_EQ(form.Dock().GetEdges(), kvld::aheTop);

    form.move(300, 200);
    EXPECT_FALSE(form.tmrAnimate().isActive());
}
