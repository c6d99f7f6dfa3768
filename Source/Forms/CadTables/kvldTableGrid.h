#pragma once
// What the CAD table windows share in their grids: the grid, its data
// provider and the data view bound to each other and let go again, columns
// with their provider fields, the row numbers of the "Index" column, and the
// "确定" / "取消" buttons under the table.
#include "Forms/Common/kvldGridColumns.h"
#include "Library/Grid/unThunderDataProvider.h"

class QBoxLayout;
class QPushButton;
class QWidget;
class TBaseDataView;
class TThunderColumn;
class TThunderGrid;

namespace kvld {

struct TTableColumn {
    TGridColumn Column;
    // The type of the provider's field; tdpNone (and the "Index" column,
    // whose text is the row number) has none.
    TThunderProvDataType Type = tdpString;
};

void BindTableGrid(TThunderGrid& Grid, TThunderDataProvider& Provider, TBaseDataView& View);
// Before the window's members go: nothing still points at them.
void UnbindTableGrid(TThunderGrid& Grid, TThunderDataProvider& Provider, TBaseDataView& View);

TThunderColumn* AddTableColumn(TThunderGrid& Grid, TThunderDataProvider& Provider, const TTableColumn& Column);

// The provider answers the "Index" field with the 1-based row number.
void NumberIndexColumn(TThunderDataProvider& Provider);

// "确定" (no default button, so Enter stays in the grid) and "取消" at the
// right under the table.
void AddOkCancelRow(QWidget& Dialog, QBoxLayout& Layout, QPushButton*& Ok, QPushButton*& Cancel);

} // namespace kvld
