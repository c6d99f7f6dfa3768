#pragma once
// A grid whose cells can show a bar figure of the standard steel store: the
// figure is drawn on the grid's own painter while the cell is painted.
#include "Platform/Ui/Grid/ThunderGrid.h"

class QRect;
class TCaSysStoreSteel;

namespace kvld {

class TFigureGrid final : public TThunderGrid {
public:
    using TThunderGrid::TThunderGrid;
    // The figure fitted into Rect on a white ground; nothing for no figure or
    // an empty rectangle. Only while a cell is painted (from OnDrawCell).
    void DrawFigure(TCaSysStoreSteel* Figure, const QRect& Rect);
};

} // namespace kvld
