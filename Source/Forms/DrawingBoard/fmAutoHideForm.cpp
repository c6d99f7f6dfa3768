/*
 * Lets a dock object decide where a tool window sits and carries out its answers. A move by the
 * user reaches moveEvent, which has the dock correct the rectangle and then starts or stops the
 * timer. A timer tick runs Animate, which tells the dock whether the cursor is over the window and
 * slides it accordingly. FPlacing is set around those programmed moves so that moveEvent does not
 * take them for drags.
 */
#include "Forms/DrawingBoard/fmAutoHideForm.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QMoveEvent>
#include <QScreen>

TfrmAutoHide::TfrmAutoHide(QWidget* Parent) : QWidget(Parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle("frmAutoHide");
    FTimer.setInterval(kvld::TAutoHideDock::kInterval);
    FTimer.stop();
    connect(&FTimer, &QTimer::timeout, this, [this] { Animate(QCursor::pos()); });
}

QSize TfrmAutoHide::ScreenSize() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

// An open combo list can reach beyond the window's frame, so it is reported to the dock separately
// from the cursor test.
bool TfrmAutoHide::ListDropped() const
{
    const auto* combo = qobject_cast<const QComboBox*>(focusWidget());
    return combo && combo->view() && combo->view()->isVisible();
}

void TfrmAutoHide::ShowDocked()
{
    const QSize screen = ScreenSize();
    int left = x();
    int top = y();
    FDock.ShowDocked(left, top, width(), height(), screen.width(), screen.height());
    // FPlacing stays unset here, so a change of place also passes through moveEvent, which updates
    // docking and timer.
    move(left, top);
}

void TfrmAutoHide::Animate(QPoint Cursor)
{
    const QSize screen = ScreenSize();
    int left = x();
    int top = y();
    FDock.Tick(frameGeometry().contains(Cursor), ListDropped(), left, top, width(), height(), screen.width(),
               screen.height());
    FPlacing = true;
    move(left, top);
    FPlacing = false;
}

void TfrmAutoHide::moveEvent(QMoveEvent* Event)
{
    QWidget::moveEvent(Event);
    // The timer's own moves slide the form; only the user's drags dock it.
    if (FPlacing)
        return;
    const QSize screen = ScreenSize();
    kvld::TAutoHideRect rect{x(), y(), x() + width(), y() + height()};
    FDock.Moving(rect, screen.width(), screen.height());
    if (rect.FLeft != x() || rect.FTop != y()) {
        FPlacing = true;
        move(rect.FLeft, rect.FTop);
        FPlacing = false;
    }
    FDock.TimerEnabled() ? FTimer.start() : FTimer.stop();
}
