/*
 * Shows hint windows whose fading is decided by a fader object and carried out by a timer.
 * ShowHintAt stores a window under a fresh id, queues that id and starts the timer; each Step
 * advances the fader, deletes the windows it has freed and sets the opacity of the visible one.
 */
#include "Forms/DrawingBoard/unCaCustomHint.h"

#include "Forms/DrawingBoard/kvldHintList.h"

#include <QFontMetrics>
#include <QPalette>

#include <algorithm>

TCaHintWindow::TCaHintWindow(QWidget* Parent)
    : QLabel(Parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
}

TCaCustomHint::TCaCustomHint(QObject* Parent) : QObject(Parent)
{
    FTimer.setInterval(kvld::THintFader::kStep);
    connect(&FTimer, &QTimer::timeout, this, &TCaCustomHint::Step);
}

TCaCustomHint::~TCaCustomHint()
{
    FTimer.stop();
    HideHint();
}

TCaHintWindow* TCaCustomHint::ShowHintAt(const QRect& Rect, const QStringList& Lines)
{
    auto window = std::make_unique<TCaHintWindow>();
    const QStringList texts = Lines.isEmpty() ? QStringList{Title} : Lines;
    const QSize extent = kvld::TextLinesExtent(QFontMetrics(window->font()), texts);
    const int width = extent.width();
    const int height = extent.height();
    window->setText(Lines.isEmpty() ? Title : Lines.join('\n'));
    window->setGeometry(Rect.left(), Rect.top() + 25, width + 5, height + 5);
    // QRect counts both corner points as inside, so a text width of 100 at Left 10 gives a right
    // edge of 115 and a kept width of 106.
    FExtent = QRect(QPoint(Rect.left(), Rect.top()),
                    QPoint(Rect.left() + width + 5, Rect.top() + (Lines.isEmpty() ? 0 : 25) + height + 30));
    TCaHintWindow* shown = window.get();
    const int id = FNextWindow++;
    FWindows.emplace(id, std::move(window));
    FFader.Show(id);
    FTimer.start();
    return shown;
}

void TCaCustomHint::HideHint() { FFader.Hide(); }

void TCaCustomHint::Step()
{
    FFader.Tick();
    // Freed windows go before the loop below, so it walks only those still kept.
    for (int id : FFader.TakeFreed())
        FWindows.erase(id);
    const int visible = FFader.GetVisibleWindow();
    for (auto& [id, window] : FWindows) {
        if (id != visible)
            continue;
        // Opacity is set before the first show, so the window does not flash up at full strength.
        window->setWindowOpacity(FFader.GetAlpha() / 255.0);
        if (!window->isVisible())
            window->show();
    }
    if (!FFader.Busy())
        FTimer.stop();
}
