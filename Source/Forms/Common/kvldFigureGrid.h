#pragma once
// A grid whose cells can show a bar figure: a figure of the standard steel
// store, or any sketch drawn on a bitmap, painted on the grid's own painter
// while the cell is painted.
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <functional>

class QRect;
class TCaSysStoreSteel;

namespace kvld {

class TBitmap32;
struct TRect;

class TFigureGrid final : public TThunderGrid {
public:
    // Draws into a white bitmap of the given size, in its own coordinates;
    // false when it had nothing to draw.
    using TSketch = std::function<bool(TBitmap32& Canvas, const TRect& Rect)>;

    using TThunderGrid::TThunderGrid;
    // The figure fitted into Rect on a white ground; nothing for no figure or
    // an empty rectangle. Only while a cell is painted (from OnDrawCell).
    void DrawFigure(TCaSysStoreSteel* Figure, const QRect& Rect);
    // The sketch on a white ground at Rect; the cell is left as it is when
    // the sketch draws nothing or the rectangle is empty.
    void DrawSketch(const TSketch& Sketch, const QRect& Rect);
};

} // namespace kvld
