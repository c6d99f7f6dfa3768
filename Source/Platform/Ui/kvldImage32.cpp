#include "Platform/Ui/kvldImage32.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace kvld {

TImage32::TImage32(QWidget* Parent) : QWidget(Parent) {}

void TImage32::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, FBitmap.Image());
}

void TImage32::mouseReleaseEvent(QMouseEvent* Event)
{
    // A click is a left press released over the control.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick)
        OnClick();
    QWidget::mouseReleaseEvent(Event);
}

void TImage32::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick();
    QWidget::mouseDoubleClickEvent(Event);
}

} // namespace kvld
