#include "Forms/DrawingBoard/kvldHintList.h"

#include "Forms/DrawingBoard/unCaCustomHint.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QFontMetrics>
#include <QPointer>

#include <algorithm>

namespace {

// The one hint window; its control may free it first, which the guard notices.
QPointer<TCaHintWindow>& HintWindow()
{
    static QPointer<TCaHintWindow> window;
    return window;
}

} // namespace

namespace kvld {

QSize TextLinesExtent(const QFontMetrics& Metrics, const QStringList& Lines)
{
    QSize extent(0, 0);
    for (const QString& line : Lines) {
        extent.setWidth(std::max(extent.width(), Metrics.horizontalAdvance(line)));
        extent.setHeight(extent.height() + Metrics.height());
    }
    return extent;
}

QPoint HintPlace(QPoint Cursor, QSize Size, int DX, int DY, const QRect& Screen)
{
    QPoint at = Cursor + QPoint(DX, DY);
    if (Screen.isEmpty())
        return at;
    // Past an edge, the hint goes to the other side of the cursor, and stays
    // on the screen however large it is.
    if (at.x() + Size.width() > Screen.right() + 1)
        at.setX(Cursor.x() - DX - Size.width());
    if (at.y() + Size.height() > Screen.bottom() + 1)
        at.setY(Cursor.y() - DY - Size.height());
    at.setX(std::clamp(at.x(), Screen.left(), std::max(Screen.left(), Screen.right() + 1 - Size.width())));
    at.setY(std::clamp(at.y(), Screen.top(), std::max(Screen.top(), Screen.bottom() + 1 - Size.height())));
    return at;
}

} // namespace kvld

void ShowHintList(QWidget* Control, const QStringList& Lines, int DX, int DY)
{
    HideHintList();
    auto* window = new TCaHintWindow(Control);
    const QSize extent = kvld::TextLinesExtent(QFontMetrics(window->font()), Lines);
    const QPoint cursor = QCursor::pos();
    const QSize size(extent.width() + 5, extent.height());
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    const QRect free = screen ? screen->availableGeometry() : QRect();
    const QPoint at = kvld::HintPlace(cursor, size, DX, DY, free);
    window->setText(Lines.join('\n'));
    window->setGeometry(at.x(), at.y(), size.width(), size.height());
    window->show();
    HintWindow() = window;
}

void HideHintList() { delete HintWindow().data(); }

TCaHintWindow* HintListWindow() { return HintWindow().data(); }
