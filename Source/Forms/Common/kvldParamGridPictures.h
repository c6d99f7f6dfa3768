#pragma once
// What the parameter grids of the component dialogs paint in place of texts:
// group titles that run across the row, the lock pictures of the lock column
// and the picture of a shape's digitizer type beside its name.
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QPixmap>
#include <functional>
#include <string>

namespace kvld {

enum class TLockPicture {
    None,   // no picture (a group row)
    Fixed,  // the lock may not be changed here
    Locked,
    Open,
};

// The picture of Kind (a null pixmap for None).
QPixmap LockPicture(TLockPicture Kind);
// The picture of a digitizer type: 0 a point, 1 a line, 2 a segment, 3 an
// area; Side pixels square. A null pixmap for any other index.
QPixmap DigitizerPicture(int Index, int Side);
// The lock column (field "ISLock") of Grid shows the picture Picture gives
// for a data row in place of its value.
void ShowLockPictures(TThunderGrid& Grid, std::function<TLockPicture(int DataRow)> Picture);

} // namespace kvld

// A parameter grid that paints over its cells after drawing them.
class TParamPictureGrid : public TThunderGrid {
public:
    using TThunderGrid::TThunderGrid;

    // A group row's title, written in its first column, runs on over the six
    // columns after it; each of those cells repaints only its own slice.
    void PaintGroupTitle(int ACol, int ARow, const QRect& Rect);
    // The cell filled with Colour, Inset pixels inside its edges, over its
    // text (a colour swatch).
    void PaintSwatch(const QRect& Rect, const QColor& Colour, int Inset);
    // The picture of a digitizer type in a square at the left of the cell
    // (side the smaller of its width and height), the cell's text to its
    // right when the cell is wider than high; nothing for a negative index.
    void PaintDigitizerCell(int ACol, int ARow, const QRect& Rect, int Index, const std::string& Text);

    // Every left press on a data cell, after the grid moved to it: a lock is
    // toggled by each press, also on the cell that is current already.
    std::function<void(int ACol, int ARow)> OnCellMouseDown;

protected:
    void GridMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y, bool Double) override;
};
