#pragma once
// How much of a grid cell is painted dark, read from a shot of the grid: the
// pixels inside the cell of the column showing Field in a data row, two pixels
// in from its edges, whose grey is under the middle. Text-free cells that draw
// a figure show ink; blank ones none.
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <string_view>

namespace kvld::test {

inline int DarkPixelsInCell(TThunderGrid& Grid, const QImage& Shot, std::string_view Field, int DataRow)
{
    int column = 0;
    while (column < Grid.Columns().Count() && Grid.Columns().GetColumn(column)->FieldName() != Field)
        ++column;
    if (column == Grid.Columns().Count())
        return -1;
    const QRect cell = Grid.CellRect(column, Grid.DataRowToGridRow(DataRow)).adjusted(2, 2, -2, -2);
    int count = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            count += qGray(Shot.pixel(x, y)) < 128;
    return count;
}

} // namespace kvld::test
