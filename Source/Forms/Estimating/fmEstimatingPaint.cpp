// The painted cells of "构件表": bold titles, in "图形信息" of a component
// row the icon of its drawn kind and a swatch of its colour, and a level
// row's value running on over the cells after its name.
#include "Forms/Estimating/fmEstimating.h"

#include "BusiModel/Components/unCaBasePrjComp.h"
#include "Forms/Estimating/fmEstimatingGrid.h"
#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Ui/Grid/ThunderGridRunOnText.h"

#include <QPainter>

#include <algorithm>

namespace {

// The pictures of the drawn kinds, by their image number.
void DrawKindIcon(QPainter& Canvas, const QRect& Box, int Image)
{
    const QRect inner = Box.adjusted(3, 3, -4, -4);
    Canvas.save();
    Canvas.setRenderHint(QPainter::Antialiasing);
    Canvas.setPen(QPen(QColor(0, 0, 160), 1.5));
    Canvas.setBrush(Qt::NoBrush);
    switch (Image) {
    case 0:
        Canvas.setBrush(QColor(0, 0, 160));
        Canvas.drawEllipse(inner.center(), 3, 3);
        break;
    case 1:
        Canvas.drawLine(inner.bottomLeft(), inner.topRight());
        break;
    case 2:
        Canvas.drawLine(inner.bottomLeft(), inner.topRight());
        Canvas.drawEllipse(inner.bottomLeft(), 1, 1);
        Canvas.drawEllipse(inner.topRight(), 1, 1);
        break;
    case 3:
        Canvas.setBrush(QColor(170, 190, 240));
        Canvas.drawRect(inner);
        break;
    case 47:
        Canvas.setBrush(QColor(255, 240, 150));
        Canvas.drawPolygon(QPolygon({inner.topLeft(), inner.topRight() - QPoint(3, 0),
                                     inner.topRight() + QPoint(0, 3), inner.bottomRight(), inner.bottomLeft()}));
        break;
    default:
        break;
    }
    Canvas.restore();
}

} // namespace

void TfrmEstimating::PaintLevelValue(QPainter& Canvas, int ACol, int ARow, const QRect& Rect)
{
    int nameCol = -1;
    for (int c = 0; c < FGrid->ColCount() && nameCol < 0; ++c)
        if (const TThunderColumn* column = FGrid->Columns().GetColumn(c); column && column->FieldName() == "Name")
            nameCol = c;
    if (nameCol < 0 || ACol < nameCol)
        return;
    // A floor or kind value is often longer than its cell, and the level row
    // has nothing else to show: the value runs on over six more name widths.
    const QRect span = kvld::RunOnSpan(*FGrid, nameCol, ARow);
    if (span.isEmpty() || span.intersected(Rect).isEmpty())
        return;
    TThunderFont font{Canvas.font(), Qt::black};
    QColor background;
    DrawCellParams(nameCol, ARow, "Name", font, background);
    kvld::PaintRunOnText(*FGrid, Canvas, nameCol, ARow, span, Rect, font, background);
}

void TfrmEstimating::PaintCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect)
{
    if (ARow < FGrid->TitleRows())
        return;
    const TCaBaseViewItem* row = FLogic->Row(FGrid->GridRowToDataRow(ARow));
    if (row && !row->IsComponentRow()) {
        PaintLevelValue(Canvas, ACol, ARow, Rect);
        return;
    }
    const TThunderColumn* column = FGrid->Columns().GetColumn(ACol);
    if (!row || !row->IsComponentRow() || !row->GetComponent() || !column || column->FieldName() != "DigitizerType")
        return;
    auto* component = dynamic_cast<TCaBasePrjComp*>(row->GetComponent());
    if (!component)
        return;
    TThunderFont font;
    QColor background;
    DrawCellParams(ACol, ARow, column->FieldName(), font, background);
    Canvas.fillRect(Rect, background);
    const int type = static_cast<int>(component->GetDigitizerType());
    DrawKindIcon(Canvas, QRect(Rect.left(), Rect.top(), std::min(Rect.width(), Rect.height()), Rect.height()),
                 kvld::DrawnKindImage(type & 0x7F));
    if (type == 0)
        return;
    const QRect swatch(QPoint(Rect.right() + 1 - 20, Rect.top() + 3), QPoint(Rect.right() + 1 - 2 - 1, Rect.bottom() - 3));
    Canvas.fillRect(swatch, kvld::WinColorToQColor(component->GetDigitizerColor()));
    Canvas.save();
    Canvas.setPen(Qt::black);
    Canvas.setBrush(Qt::NoBrush);
    Canvas.drawRect(swatch.adjusted(0, 0, -1, -1));
    Canvas.restore();
}
