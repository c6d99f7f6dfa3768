#pragma once
// A cell text that runs on over the cells to its right, as a grid's group and
// level rows show it: each of those cells repaints only its own slice, so the
// text reads as one line whichever cell the grid paints first.
#include <QRect>

class QColor;
class QPainter;
class TThunderGrid;
struct TThunderFont;

namespace kvld {

// The text of cell (TextCol, ARow) over Span, in Font on Background; only the
// part of Span inside Rect (the cell being painted) is touched, and the expand
// box the grid drew in TextCol is left as it is.
// The span a level row's name runs on over: its cell and six more widths of
// that cell to the right; empty when the cell is not shown.
QRect RunOnSpan(TThunderGrid& Grid, int TextCol, int ARow);
void PaintRunOnText(TThunderGrid& Grid, QPainter& Canvas, int TextCol, int ARow, QRect Span, const QRect& Rect,
                    const TThunderFont& Font, const QColor& Background);

} // namespace kvld
