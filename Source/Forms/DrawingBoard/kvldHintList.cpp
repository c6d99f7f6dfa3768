#include "Forms/DrawingBoard/kvldHintList.h"

#include "Forms/DrawingBoard/unCaCustomHint.h"

#include <QCursor>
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

} // namespace kvld

void ShowHintList(QWidget* Control, const QStringList& Lines, int DX, int DY)
{
    HideHintList();
    auto* window = new TCaHintWindow(Control);
    const QSize extent = kvld::TextLinesExtent(QFontMetrics(window->font()), Lines);
    const QPoint at = QCursor::pos() + QPoint(DX, DY);
    window->setText(Lines.join('\n'));
    window->setGeometry(at.x(), at.y(), extent.width() + 5, extent.height());
    window->show();
    HintWindow() = window;
}

void HideHintList() { delete HintWindow().data(); }

TCaHintWindow* HintListWindow() { return HintWindow().data(); }
