#pragma once
// The grid of "构件表": the data grid, and after each cell its form paints
// over it (the drawn kind's icon and colour swatch).
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <functional>

class TEstimatingGrid : public TThunderGrid {
public:
    using TPaintCellEvent = std::function<void(QPainter& Canvas, int ACol, int ARow, const QRect& Rect)>;

    using TThunderGrid::TThunderGrid;

    TPaintCellEvent OnPaintCell;

protected:
    void DrawCell(int ACol, int ARow, const QRect& ARect, TGridDrawState AState) override
    {
        TThunderGrid::DrawCell(ACol, ARow, ARect, AState);
        if (OnPaintCell)
            OnPaintCell(Canvas(), ACol, ARow, ARect);
    }
};
