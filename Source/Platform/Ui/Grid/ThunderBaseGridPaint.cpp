// The paint pass of the base grid: grid lines of the four areas, the cells with
// their default background, raised edges on fixed cells, the focus rectangle and
// the unused area right of and below the cells.
#include "Platform/Ui/Grid/ThunderBaseGrid.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// Each side has its own bit, so a set of sides fits in one int: edRight | edBottom is 12.
enum TEdge { edLeft = 1, edTop = 2, edRight = 4, edBottom = 8 };

// The raised inner edge of a fixed cell on the named sides: light on the left and
// top, shadow on the right and bottom.
void DrawRaisedInner(QPainter& Painter, const QRect& Rect, int Edges, const QPalette& Palette)
{
    if (Edges & (edLeft | edTop)) {
        Painter.setPen(Palette.color(QPalette::Light));
        if (Edges & edLeft)
            Painter.drawLine(Rect.left(), Rect.top(), Rect.left(), Rect.bottom());
        if (Edges & edTop)
            Painter.drawLine(Rect.left(), Rect.top(), Rect.right(), Rect.top());
    }
    if (Edges & (edRight | edBottom)) {
        Painter.setPen(Palette.color(QPalette::Mid));
        // QRect::right() and bottom() name the last pixel inside the rectangle, so the edge lies
        // within the cell: with left 10 and width 20 it is drawn at x = 29.
        if (Edges & edRight)
            Painter.drawLine(Rect.right(), Rect.top(), Rect.right(), Rect.bottom());
        if (Edges & edBottom)
            Painter.drawLine(Rect.left(), Rect.bottom(), Rect.right(), Rect.bottom());
    }
}

// One of the four grid areas with its first column and row. Horz and Vert say whether lines of
// that direction show; a direction that is off is still drawn, in OffColor, so the gaps between
// cells take the background colour.
struct TLinePass {
    int Bounds[4]; // left, top, right, bottom
    int Col;
    int Row;
    bool Horz;
    bool Vert;
    QColor OnColor;
    QColor OffColor;
};

} // namespace

void TThunderBaseGrid::PaintGridLines(QPainter& Painter, const kvld::TGridAxis& Horz, const kvld::TGridAxis& Vert,
                                      bool ScrollingOnly)
{
    // An upper limit on the lines drawn per direction, taken from the longer axis. With origin 3,
    // last visible column 12 and 1 fixed column, the columns give 12 - 3 + 1 = 10, plus 3 spare.
    const int maxStroke =
        std::max(Horz.LastVisible - FScrollOrigin.X + FixedCols(), Vert.LastVisible - FScrollOrigin.Y + FFixedRows) + 3;
    // On a grid that is itself 192 gray the usual line colour would vanish, so a darker gray is
    // used there.
    const QColor lineColor = FColor.rgb() == QColor(192, 192, 192).rgb() ? QColor(128, 128, 128) : QColor(192, 192, 192);
    const bool fixedHorz = FOptions.Contains(goFixedHorzLine);
    const bool fixedVert = FOptions.Contains(goFixedVertLine);
    const TLinePass passes[] = {
        {{0, 0, Horz.FixedEnd, Vert.FixedEnd}, 0, 0, fixedHorz, fixedVert, Qt::black, FFixedColor},
        {{Horz.FixedEnd, 0, Horz.CellsEnd, Vert.FixedEnd}, FScrollOrigin.X, 0, fixedHorz, fixedVert, Qt::black, FFixedColor},
        {{0, Vert.FixedEnd, Horz.FixedEnd, Vert.CellsEnd}, 0, FScrollOrigin.Y, fixedHorz, fixedVert, Qt::black, FFixedColor},
        {{Horz.FixedEnd, Vert.FixedEnd, Horz.CellsEnd, Vert.CellsEnd}, FScrollOrigin.X, FScrollOrigin.Y,
         FOptions.Contains(goHorzLine), FOptions.Contains(goVertLine), lineColor, FColor},
    };
    // One direction of one area; MajorIndex 0 for vertical lines (columns), 1 for horizontal.
    auto drawAxisLines = [&](const TLinePass& Pass, const kvld::TGridAxis& Axis, int Cell, int MajorIndex, bool On) {
        if (Axis.LineWidth == 0)
            return;
        QPen pen(On ? Pass.OnColor : Pass.OffColor);
        pen.setWidth(FGridLineWidth);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        Painter.setPen(pen);
        int line = Pass.Bounds[MajorIndex] + Axis.LineWidth / 2 + Axis.GetExtent(Cell);
        // Bounds holds left, top, right, bottom, so MajorIndex picks the start along the axis,
        // adding 2 picks the end, and ^ 1 switches to the other axis.
        const int startMinor = Pass.Bounds[MajorIndex ^ 1];
        const int stopMinor = Pass.Bounds[2 + (MajorIndex ^ 1)];
        const int stopMajor = Pass.Bounds[2 + MajorIndex] + Axis.LineWidth;
        std::vector<QLine> lines;
        do {
            lines.push_back(MajorIndex == 0 ? QLine(line, startMinor, line, stopMinor - 1)
                                            : QLine(startMinor, line, stopMinor - 1, line));
            int increment = 0;
            do {
                ++Cell;
                increment = Axis.GetExtent(Cell) + Axis.LineWidth;
            } while (increment <= 0 && Cell <= Axis.LastVisible);
            line += increment;
        } while (line <= stopMajor && Cell <= Axis.LastVisible && static_cast<int>(lines.size()) < maxStroke);
        Painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    };
    for (const TLinePass& pass : passes) {
        if (ScrollingOnly && &pass != &passes[3])
            continue;
        if (pass.Bounds[2] <= pass.Bounds[0] || pass.Bounds[3] <= pass.Bounds[1])
            continue;
        // The direction drawn last wins where lines cross. Visible horizontal lines therefore come
        // second; when they are off, their background-coloured strokes go first, so that they do
        // not cut gaps into visible vertical lines.
        if (pass.Horz) {
            drawAxisLines(pass, Horz, pass.Col, 0, pass.Vert);
            drawAxisLines(pass, Vert, pass.Row, 1, pass.Horz);
        } else {
            drawAxisLines(pass, Vert, pass.Row, 1, pass.Horz);
            drawAxisLines(pass, Horz, pass.Col, 0, pass.Vert);
        }
    }
}

// Paints the cells from ACol and ARow on, starting at the pixel StartX, StartY and ending once
// StopX or StopY is reached. FCanvas must be set, which paintEvent does for the length of one
// paint.
void TThunderBaseGrid::PaintCells(int ACol, int ARow, int StartX, int StartY, int StopX, int StopY,
                                  const QColor& AreaColor, TGridDrawState AreaState, const QRect& Clip)
{
    QPainter& painter = *FCanvas;
    // horzLine is the gap along the horizontal axis, between columns, and vertLine the gap between
    // rows.
    const int horzLine = AxisLineWidth(false);
    const int vertLine = AxisLineWidth(true);
    const bool focused = IsActiveControl();
    const TGridRect sel = Selection();
    const int edges1 = (FOptions.Contains(goFixedVertLine) ? edRight : 0) | (FOptions.Contains(goFixedHorzLine) ? edBottom : 0);
    const int edges2 = (FOptions.Contains(goFixedVertLine) ? edLeft : 0) | (FOptions.Contains(goFixedHorzLine) ? edTop : 0);
    const int colCount = ColCount();
    const int rowCount = RowCount();
    int top = StartY;
    for (int row = ARow; top < StopY && row < rowCount; ++row) {
        const int bottom = top + GetRowHeights(row);
        int left = StartX;
        for (int col = ACol; left < StopX && col < colCount; ++col) {
            const int right = left + GetColWidths(col);
            const QRect where(QPoint(left, top), QPoint(right - 1, bottom - 1));
            if (right > left && where.intersects(Clip)) {
                TGridDrawState state = AreaState;
                const bool isCurrent = col == FCurrent.X && row == FCurrent.Y;
                if (focused && isCurrent)
                    state.Include(gdFocused);
                if (col >= sel.Left && col <= sel.Right && row >= sel.Top && row <= sel.Bottom)
                    state.Include(gdSelected);
                const bool focusedCell = state.Contains(gdFocused);
                // The cell being edited is left out, since the in-place editor stands in its
                // place.
                if (!(focusedCell && FOptions.Contains(goEditing) && FEditorMode)) {
                    if (FDefaultDrawing) {
                        FCanvasFont = font();
                        // The focused cell normally keeps the area colour to stand out from the
                        // rest of the selection: with columns 2 to 5 selected and the focus in 2,
                        // only 3 to 5 are highlighted. goDrawFocusSelected or goRowSelect
                        // highlights it too.
                        const bool highlight =
                            state.Contains(gdSelected) &&
                            (!focusedCell || FOptions.Contains(goDrawFocusSelected) || FOptions.Contains(goRowSelect));
                        FCanvasBrush = highlight ? palette().color(QPalette::Highlight) : AreaColor;
                        FCanvasFontColor = highlight ? palette().color(QPalette::HighlightedText)
                                                     : palette().color(QPalette::Text);
                        painter.fillRect(where, FCanvasBrush);
                    }
                    // The save and restore pair keeps a pen, brush or clip set on the painter in
                    // DrawCell from leaking into the edges, the focus frame and the next cell.
                    painter.save();
                    DrawCell(col, row, where, state);
                    painter.restore();
                    if (FDefaultDrawing && state.Contains(gdFixed) && (edges1 | edges2) != 0) {
                        // When one kind of fixed line is off, the edge is stretched over that gap
                        // so neighbouring cells join up. With both off this block is not entered,
                        // so stretching one side is enough.
                        QRect edge = where;
                        if (!(edges1 & edRight))
                            edge.setRight(edge.right() + horzLine);
                        else if (!(edges1 & edBottom))
                            edge.setBottom(edge.bottom() + vertLine);
                        DrawRaisedInner(painter, edge, edges1, palette());
                        DrawRaisedInner(painter, edge, edges2, palette());
                    }
                    if (FDefaultDrawing && focusedCell &&
                        !(FOptions.Contains(goEditing) && FOptions.Contains(goAlwaysShowEditor)) &&
                        !FOptions.Contains(goRowSelect)) {
                        QPen pen(palette().color(QPalette::Text), 1, Qt::DotLine);
                        painter.setPen(pen);
                        painter.setBrush(Qt::NoBrush);
                        // With a 1 pixel pen drawRect covers one pixel more than the rectangle's
                        // width and height, so it is shrunk by one to stay inside the cell.
                        painter.drawRect(where.adjusted(0, 0, -1, -1));
                    }
                }
            }
            left = right + horzLine;
        }
        top = bottom + vertLine;
    }
}

void TThunderBaseGrid::PaintContent(QPainter& Painter, const kvld::TGridAxis& Horz, const kvld::TGridAxis& Vert,
                                    const QRect& Clip)
{
    // Lines go first and cells over them; the row frame has to follow the cells, whose backgrounds
    // would otherwise cover it.
    if (Horz.LineWidth > 0 || Vert.LineWidth > 0)
        PaintGridLines(Painter, Horz, Vert);
    const int scrollX = Horz.FixedEnd - FPixelOffset;
    PaintCells(0, 0, 0, 0, Horz.FixedEnd, Vert.FixedEnd, FFixedColor, {gdFixed}, Clip);
    PaintCells(FScrollOrigin.X, 0, scrollX, 0, Horz.CellsEnd, Vert.FixedEnd, FFixedColor, {gdFixed}, Clip);
    PaintCells(0, FScrollOrigin.Y, 0, Vert.FixedEnd, Horz.FixedEnd, Vert.CellsEnd, FFixedColor, {gdFixed}, Clip);
    PaintCells(FScrollOrigin.X, FScrollOrigin.Y, scrollX, Vert.FixedEnd, Horz.CellsEnd, Vert.CellsEnd, FColor, {}, Clip);
    PaintRowFocus(Painter);
    PaintUnusedArea(Painter, Horz, Vert);
}

// With goRowSelect, PaintCells draws no frame of its own, and this one goes round the whole
// selection instead.
void TThunderBaseGrid::PaintRowFocus(QPainter& Painter)
{
    if (!(FOptions.Contains(goRowSelect) && FDefaultDrawing && IsActiveControl()))
        return;
    const QRect box = BoxRect(Selection(), false);
    if (box.isEmpty())
        return;
    Painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(box.adjusted(0, 0, -1, -1));
}

void TThunderBaseGrid::PaintUnusedArea(QPainter& Painter, const kvld::TGridAxis& Horz, const kvld::TGridAxis& Vert)
{
    const int width = viewport()->width();
    const int height = viewport()->height();
    // The two strips do not overlap; the lower one takes the corner. In a 300 by 200 viewport with
    // cells ending at 240 and 150, they measure 60 by 150 and 300 by 50.
    if (Horz.CellsEnd < width)
        Painter.fillRect(QRect(Horz.CellsEnd, 0, width - Horz.CellsEnd, Vert.CellsEnd), FColor);
    if (Vert.CellsEnd < height)
        Painter.fillRect(QRect(0, Vert.CellsEnd, width, height - Vert.CellsEnd), FColor);
}

void TThunderBaseGrid::paintEvent(QPaintEvent* Event)
{
    QPainter painter(viewport());
    // PaintCells reaches the painter through this member. It points to a local object, so it is
    // cleared again before the method returns.
    FCanvas = &painter;
    const kvld::TGridAxis horz = HorzAxis();
    const kvld::TGridAxis vert = VertAxis();
    PaintContent(painter, horz, vert, Event->rect());
    const int width = viewport()->width();
    const int height = viewport()->height();
    // The sizing and drop lines of a mouse drag, drawn over the cells.
    if (FSizingLineShown) {
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        if (FMouseState == gsColSizing)
            painter.drawLine(FSizeLinePos, 0, FSizeLinePos, vert.CellsEnd);
        else
            painter.drawLine(0, FSizeLinePos, horz.CellsEnd, FSizeLinePos);
    }
    if (FDropLineShown) {
        QPen pen(palette().color(QPalette::Text), 5, Qt::DotLine);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        // A title dragged forward lands behind its target, one dragged back lands in front. Moving
        // 2 to 5 puts the line after 5, moving 5 to 2 puts it before 2.
        const bool after = FDragIndex < FDragTarget;
        if (FMouseState == gsRowMoving) {
            const QRect box = BoxRect({0, FDragTarget, 0, FDragTarget}, false);
            const int y = after ? box.bottom() + 1 : box.top();
            painter.drawLine(0, y, width, y);
        } else {
            const QRect box = BoxRect({FDragTarget, 0, FDragTarget, 0}, false);
            const int x = after ? box.right() + 1 : box.left();
            painter.drawLine(x, 0, x, height);
        }
    }
    FCanvas = nullptr;
}
