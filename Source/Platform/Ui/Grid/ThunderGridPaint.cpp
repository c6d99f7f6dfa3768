// How the data grid fills each cell the base paint pass hands it: font and
// background, title texts, provider texts, the tree indent with its expand box and
// level lines, check boxes, and the hook through which forms draw over cells.
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridRunOnText.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// The largest square that fits Rect, centred along the longer side.
QRect CheckBoxSquare(const QRect& Rect)
{
    const int side = std::min(Rect.width(), Rect.height());
    return QRect(Rect.left() + (Rect.width() - side) / 2, Rect.top() + (Rect.height() - side) / 2, side, side);
}

void DrawCheckBox(QPainter& Canvas, const QRect& Rect, bool Checked, bool Enabled, QWidget* Widget)
{
    QStyleOptionButton option;
    option.rect = CheckBoxSquare(Rect);
    option.state = Checked ? QStyle::State_On : QStyle::State_Off;
    if (Enabled)
        option.state |= QStyle::State_Enabled;
    Widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &Canvas, Widget);
}

} // namespace

void TThunderGrid::DrawCellText(QPainter& Canvas, const QRect& Rect, int Dx, int Dy, TAlignment Alignment,
                                const std::string& Text)
{
    const QString text = kvld::ToQString(Text);
    const QFontMetrics metrics(Canvas.font());
    const int width = metrics.horizontalAdvance(text);
    int x = Rect.left() + Dx;
    if (Alignment == taRightJustify)
        x = Rect.right() + 1 - width - 3;
    else if (Alignment == taCenter)
        x = Rect.left() + (Rect.width()) / 2 - width / 2;
    Canvas.save();
    Canvas.setClipRect(Rect, Qt::IntersectClip);
    Canvas.drawText(QPoint(x, Rect.top() + Dy + metrics.ascent()), text);
    Canvas.restore();
}

bool TThunderGrid::DrawTreeIndent(QPainter& Canvas, int ACol, int ARow, const QRect& CellRect, QRect& IndentRect)
{
    QRect box;
    if (!CanDrawExpandCell(ACol, ARow))
        return false;
    const int expanded = GetGridRowExpanded(ARow);
    const int level = GetGridRowLayer(ARow);
    const int levels = level - FRootObjectLayer;
    const int cellRight = CellRect.right() + 1;
    const int indentRight = std::min(cellRight, LevelLeft(CellRect.left(), level) + IndentWidth());
    // The indent background covers the grid lines above and below the cell.
    const int top = CellRect.top() - (GridRowToDataRow(ARow) > 0 ? 1 : 0);
    const int bottom = CellRect.bottom() + 1 + (ARow != RowCount() - 1 ? 1 : 0);
    Canvas.fillRect(QRect(QPoint(CellRect.left(), top), QPoint(indentRight - 1, bottom - 1)), FIndentBGColor);
    Canvas.setPen(FIndentLineColor);
    if (GetExpandBoxRect(ACol, ARow, CellRect, box) && expanded != 0) {
        Canvas.setBrush(Qt::NoBrush);
        Canvas.drawRect(box.adjusted(0, 0, -1, -1));
        const int right = box.right() + 1;
        const int bottomBox = box.bottom() + 1;
        const int midX = (box.left() + right) / 2;
        const int midY = (box.top() + bottomBox) / 2;
        Canvas.drawLine(box.left() + 2, midY, right - 2, midY);
        if (expanded < 0)
            Canvas.drawLine(midX, box.top() + 2, midX, bottomBox - 2);
    }
    IndentRect = QRect(QPoint(CellRect.left(), CellRect.top()), QPoint(indentRight, CellRect.bottom()));
    const int indentRightEdge = IndentRect.right() + 1;
    if (FIndentOptions.Contains(tgiShowVerLine)) {
        for (int k = 1; k <= levels; ++k) {
            const int x = LevelLeft(IndentRect.left(), FRootObjectLayer + k);
            if (x <= indentRightEdge)
                Canvas.drawLine(x, CellRect.top() - 1, x, CellRect.bottom() + 1);
        }
    }
    Canvas.setPen(FCanvasFontColor);
    const int x = LevelLeft(IndentRect.left(), FRootObjectLayer + levels + 1);
    if (x <= indentRightEdge)
        Canvas.drawLine(x, CellRect.top() - 1, x, CellRect.bottom() + 1);
    return true;
}

TThunderFont TThunderGrid::FillCell(int ACol, int ARow, const QRect& ARect, QColor& Background)
{
    QPainter& canvas = Canvas();
    TThunderFont font{FCanvasFont, FCanvasFontColor};
    Background = FCanvasBrush;
    GetCellParams(ACol, ARow, font, Background);
    canvas.setFont(font.Font);
    canvas.setPen(font.Color);
    canvas.fillRect(ARect, Background);
    return font;
}

void TThunderGrid::DrawCell(int ACol, int ARow, const QRect& ARect, TGridDrawState AState)
{
    const TThunderColumn* column = FColumns->GetColumn(ACol);
    if (!column || !column->Visible())
        return;
    QPainter& canvas = Canvas();
    QColor background;
    const TThunderFont font = FillCell(ACol, ARow, ARect, background);
    const int margin = static_cast<int>(FCellMargin);
    if (ARow < FTitleRows) {
        const QRect textRect(QPoint(ARect.left() + static_cast<int>(FSpace), ARect.top() + margin),
                             QPoint(ARect.right(), ARect.bottom() - margin));
        DrawCellText(canvas, textRect, 0, 0, column->Title().Alignment(), GetTitleText(ACol, ARow));
    } else {
        QRect cell = ARect;
        QRect indent;
        canvas.save();
        const bool indented = DrawTreeIndent(canvas, ACol, ARow, ARect, indent);
        canvas.restore();
        if (indented)
            cell.setLeft(indent.right());
        const std::string text = GetCellText(ACol, ARow);
        if (const QPixmap image = GetCellImage(ACol, ARow); !image.isNull()) {
            const QSize size = image.deviceIndependentSize().toSize();
            canvas.drawPixmap(QRect(QPoint(cell.center().x() - size.width() / 2, cell.center().y() - size.height() / 2),
                                    size),
                              image);
        } else if (GetCellButtonStyle(ACol, ARow) == tgbsCheckBox)
            DrawCheckBox(canvas, cell.adjusted(margin, margin, -margin, -margin), text == "是", isEnabled(), this);
        else {
            canvas.setPen(font.Color);
            const QRect textRect(QPoint(cell.left() + static_cast<int>(FSpace), cell.top() + margin),
                                 QPoint(cell.right(), cell.bottom() - margin));
            DrawCellText(canvas, textRect, 0, 0, column->Alignment(), text);
        }
    }
    if (OnDrawCell)
        OnDrawCell(this, ACol, ARow, ARect, AState);
}

QRect kvld::RunOnSpan(TThunderGrid& Grid, int TextCol, int ARow)
{
    QRect span = Grid.CellRect(TextCol, ARow);
    if (!span.isEmpty())
        span.setRight(span.right() + 6 * span.width());
    return span;
}

void kvld::PaintRunOnText(TThunderGrid& Grid, QPainter& Canvas, int TextCol, int ARow, QRect Span, const QRect& Rect,
                          const TThunderFont& Font, const QColor& Background)
{
    const QRect part = Span.intersected(Rect);
    if (part.isEmpty())
        return;
    const QRect first = Grid.CellRect(TextCol, ARow);
    if (Grid.CanDrawExpandCell(TextCol, ARow))
        Span.setLeft(std::min(first.right() + 1,
                              Grid.LevelLeft(first.left(), Grid.GetGridRowLayer(ARow)) + Grid.IndentWidth()));
    Canvas.save();
    Canvas.setClipRect(part);
    Canvas.fillRect(Span, Background);
    Canvas.setFont(Font.Font);
    Canvas.setPen(Font.Color);
    TThunderGrid::DrawCellText(Canvas, Span, 7, 4, taLeftJustify, Grid.GetCellText(TextCol, ARow));
    Canvas.restore();
}
