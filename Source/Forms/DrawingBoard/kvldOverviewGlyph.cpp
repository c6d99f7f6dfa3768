#include "Forms/DrawingBoard/kvldOverviewGlyph.h"

#include <QPainter>
#include <QPixmap>

namespace kvld {

QIcon OverviewGlyph()
{
    constexpr int kSide = 16;
    QPixmap image(kSide, kSide);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The whole sheet, paper-white in a grey edge.
    painter.setPen(QColor(96, 96, 96));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, kSide - 3, kSide - 5);
    // Some of its lines.
    painter.setPen(QColor(0, 128, 0));
    painter.drawLine(3, 5, 12, 5);
    painter.drawLine(3, 11, 12, 11);
    painter.drawLine(4, 4, 4, 12);
    // The part the board shows, framed in red.
    painter.setPen(QPen(QColor(200, 0, 0), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(6, 6, 6, 4);
    painter.end();
    return QIcon(image);
}

} // namespace kvld
