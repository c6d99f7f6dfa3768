#pragma once
// The editor of a grid's expression cell as a mouse opens it, when it shows a
// "..." button: the cell of the data row under the column "ParamExpr" clicked,
// the editor shown. Null (a failure added) when the cell shows no "...".
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string_view>

namespace kvld::test {

inline TThunderGridInplaceEdit* OpenEllipsisEditor(TThunderGrid& Grid, int Row, std::string_view Code)
{
    EXPECT_GE(Row, 0) << Code;
    int column = 0;
    while (column < Grid.Columns().Count() && Grid.Columns().GetColumn(column)->FieldName() != "ParamExpr")
        ++column;
    QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Grid.CellRect(column, Grid.DataRowToGridRow(Row)).center());
    Grid.ShowEditor();
    TThunderGridInplaceEdit* editor = Grid.GetInplaceEditor();
    if (!editor || !editor->isVisible() || editor->EditStyle() != TThunderGridInplaceEdit::esEllipsis) {
        ADD_FAILURE() << "no \"...\" on " << Code;
        return nullptr;
    }
    return editor;
}

} // namespace kvld::test
