#pragma once
// Presses on the "锁定" cell of a parameter grid, as a person makes them.
#include "BusiModel/Params/unCaCompParam.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QTest>
#include <vector>

namespace kvld::test {

// A row of a lock table: the parameter, whether it starts locked, its lock
// after each of two presses on the same cell.
struct TLockPresses {
    const char* Code;
    bool Locked;
    std::vector<bool> After;
};

// Param's lock after each of two left presses on its "锁定" cell, shown in
// GridRow of Grid; shorter when the cell is not on the screen.
inline std::vector<bool> LocksAfterTwoPresses(TThunderGrid& Grid, int GridRow, TCaCompParam& Param)
{
    int column = 0;
    while (column < Grid.Columns().Count() && Grid.Columns().GetColumn(column)->FieldName() != "ISLock")
        ++column;
    std::vector<bool> locks;
    for (int press = 0; press < 2; ++press) {
        // Where the cell is now: a short grid scrolls to show the cell made current.
        const QRect cell = Grid.CellRect(column, GridRow);
        if (cell.isEmpty())
            return locks;
        QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, cell.center());
        locks.push_back(Param.GetISLock());
    }
    return locks;
}

} // namespace kvld::test
