// The paint pass of the grid with column groups: the title band (only while the
// grid has groups) drawn group-aware, then the scrolling cells with their lines.
// The fixed corner and the fixed leading columns are not painted.
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/Grid/EnhancedThunderGrid.h"

#include <QPainter>

#include <algorithm>

namespace {

// A text in a rectangle: left from the left edge plus Dx, right ending 3 pixels
// inside the right edge, both clipped and Dy below the top; centred text is
// word-wrapped to the width and centred both ways.
void WriteText(QPainter& Canvas, const QRect& Rect, int Dx, int Dy, TAlignment Alignment, const std::string& Text)
{
    const QString text = kvld::ToQString(Text);
    Canvas.save();
    Canvas.setClipRect(Rect, Qt::IntersectClip);
    if (Alignment == taCenter) {
        const QRect measure(Rect.left(), Rect.top(), Rect.width(), 18);
        const int height = Canvas.boundingRect(measure, Qt::AlignHCenter | Qt::TextWordWrap, text).height();
        const QRect where(Rect.left(), Rect.top() + (Rect.height() - height) / 2, Rect.width(), height);
        Canvas.drawText(where, Qt::AlignHCenter | Qt::TextWordWrap, text);
    } else {
        const QFontMetrics metrics(Canvas.font());
        const int x = Alignment == taRightJustify ? Rect.right() + 1 - metrics.horizontalAdvance(text) - 3
                                                  : Rect.left() + Dx;
        Canvas.drawText(QPoint(x, Rect.top() + Dy + metrics.ascent()), text);
    }
    Canvas.restore();
}

} // namespace

void TEnhancedThunderGrid::PaintContent(QPainter& Painter, const kvld::TGridAxis& Horz, const kvld::TGridAxis& Vert,
                                        const QRect& Clip)
{
    const int scrollX = Horz.FixedEnd - PixelOffset();
    if (FGroups->Count() > 0) {
        FPaintingTitles = true;
        PaintCells(ScrollOrigin().X, 0, scrollX, 0, Horz.CellsEnd, Vert.FixedEnd, FixedColor(), {gdFixed}, Clip);
        FPaintingTitles = false;
    }
    if (Horz.LineWidth > 0 || Vert.LineWidth > 0)
        PaintGridLines(Painter, Horz, Vert, true);
    PaintCells(ScrollOrigin().X, ScrollOrigin().Y, scrollX, Vert.FixedEnd, Horz.CellsEnd, Vert.CellsEnd, Color(), {},
               Clip);
    PaintRowFocus(Painter);
    PaintUnusedArea(Painter, Horz, Vert);
}

void TEnhancedThunderGrid::DrawCell(int ACol, int ARow, const QRect& ARect, TGridDrawState AState)
{
    if (FPaintingTitles)
        DrawTitleCell(ACol, ARow, ARect);
    else
        TThunderGrid::DrawCell(ACol, ARow, ARect, AState);
}

void TEnhancedThunderGrid::DrawTitleCell(int ACol, int ARow, const QRect& ARect)
{
    TThunderColumnEx* column = ColumnEx(ACol);
    if (!column || !column->Visible())
        return;
    QPainter& canvas = Canvas();
    QColor background;
    const TThunderFont font = FillCell(ACol, ARow, ARect, background);
    if (ARow >= TitleRows())
        return;
    const int margin = static_cast<int>(CellMargin());
    const TThunderColumnGroup* group = FGroups->Items(column->GroupID());
    if (!group) {
        const QRect text(QPoint(ARect.left(), ARect.top() + margin), QPoint(ARect.right(), ARect.bottom() - margin));
        WriteText(canvas, text, 2, QFontMetrics(canvas.font()).height() / 2, column->Title().Alignment(),
                  GetTitleText(ACol, ARow));
        canvas.setPen(Qt::black);
        canvas.drawLine(ARect.bottomLeft(), ARect.bottomRight());
        canvas.drawLine(ARect.bottomRight(), ARect.topRight());
        return;
    }
    // Each member paints its own title and its slice of the band: the cells
    // after it are filled when they are painted, so no cell can paint for the
    // whole group.
    const int lineWidth = GridLineWidth();
    const int last = std::min(group->EndColIndex(), Columns().Count() - 1);
    const QRect slice(QPoint(ARect.left(), ARect.top()), QPoint(ARect.right(), ARect.top() + FGroupHeight - 1));
    const QRect title(QPoint(ARect.left(), slice.bottom() + 1 + margin), QPoint(ARect.right(), ARect.bottom() - margin));
    const QRect area(QPoint(ARect.left(), slice.bottom() + 1), ARect.bottomRight());
    canvas.fillRect(area, background);
    canvas.setPen(font.Color);
    WriteText(canvas, title, 2, 0, column->Title().Alignment(), column->Title().Caption());
    canvas.setPen(Qt::black);
    canvas.drawLine(area.topRight(), area.bottomRight());
    canvas.drawLine(area.bottomLeft(), area.bottomRight());
    QRect band = slice;
    for (int col = group->StartColIndex(); col < ACol; ++col)
        band.setLeft(band.left() - std::max(0, GetColWidths(col)) - lineWidth);
    for (int col = ACol + 1; col <= last; ++col)
        band.setRight(band.right() + std::max(0, GetColWidths(col)) + lineWidth);
    canvas.save();
    canvas.setClipRect(slice.adjusted(0, 0, lineWidth, 0), Qt::IntersectClip);
    canvas.fillRect(band, background);
    canvas.setPen(Qt::black);
    canvas.drawLine(band.topLeft(), band.bottomLeft());
    canvas.drawLine(band.bottomLeft(), band.bottomRight());
    canvas.drawLine(band.bottomRight(), band.topRight());
    canvas.setPen(font.Color);
    WriteText(canvas, band.adjusted(1, 0, -1, 0), 2, 0, group->Alignment(), group->DisplayName());
    canvas.restore();
}
