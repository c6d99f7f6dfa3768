// The data grid's navigation: Enter through the editable cells, the provider's
// row selection by Ctrl and Shift clicks and Ctrl keys, check-box and expand-box
// clicks, and the events that tell forms about cell moves.
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

// The base class decides first and the handler is given that verdict. The input method is applied
// only if the cell can be selected and the grid itself holds the focus.
bool TThunderGrid::SelectCell(int ACol, int ARow)
{
    bool canSelect = TThunderBaseGrid::SelectCell(ACol, ARow);
    if (OnSelectCell)
        OnSelectCell(this, ACol, ARow, canSelect);
    if (canSelect && hasFocus())
        ApplyCellIme(ACol, ARow);
    return canSelect;
}

// Show is passed on only for cells outside the fixed columns and rows.
void TThunderGrid::MoveCurrentCell(int ACol, int ARow, bool ResetAnchor, bool Show)
{
    // Taken before the base call, which may change both. Comparing them afterwards keeps the event
    // silent when the cell did not move.
    const int oldCol = Col();
    const int oldRow = Row();
    TThunderBaseGrid::MoveCurrentCell(ACol, ARow, ResetAnchor, Show && ACol >= FixedCols() && ARow >= FixedRows());
    if (OnAfterSelectCell && (Col() != oldCol || Row() != oldRow))
        OnAfterSelectCell(this, oldCol, oldRow, Col(), Row());
}

// Searches to the right and then down, starting after the given cell. With four columns, one of
// them fixed, the search from (3, 2) goes on at (1, 3).
TGridCoord TThunderGrid::FindNextCell(int ACol, int ARow)
{
    int col = ACol;
    int row = ARow;
    const int colCount = ColCount();
    const int rowCount = RowCount();
    while (true) {
        if (++col >= colCount) {
            col = FixedCols();
            // There is no wrap to the top: past the last row the starting cell comes back, which
            // MoveToNextCell takes as "nowhere to go".
            if (++row >= rowCount)
                return {ACol, ARow};
        }
        // Without a column object there is no visibility to test, and CanEditCell alone decides.
        const TThunderColumn* column = FColumns->GetColumn(col);
        if ((!column || column->Visible()) && CanEditCell(col, row))
            return {col, row};
    }
}

void TThunderGrid::MoveToNextCell()
{
    TGridCoord next = FindNextCell(Col(), Row());
    if (OnSelectNextCell)
        OnSelectNextCell(this, Col(), Row(), next.X, next.Y);
    if ((next.X == Col() && next.Y == Row()) || !SelectCell(next.X, next.Y))
        return;
    // Must be copied before SetCurrentOnly, since the repaint and the event still need the cell
    // that was left.
    const TGridCoord old{Col(), Row()};
    SetCurrentOnly(next);
    ScrollCellIntoView(next.X, next.Y);
    InvalidateCell(old.X, old.Y);
    InvalidateCell(next.X, next.Y);
    if (OnAfterSelectCell)
        OnAfterSelectCell(this, old.X, old.Y, next.X, next.Y);
}

// Uses the provider without a null test; KeyDown makes sure there is one.
void TThunderGrid::SelectAllRows(bool Selected)
{
    for (int i = 0, n = FDataProvider->GetRowCount(); i < n; ++i)
        FDataProvider->SetRowSelected(i, Selected);
    if (EditorMode())
        HideEditor();
    InvalidateAll();
}

void TThunderGrid::KeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    if (FDataProvider && Shift.testFlag(Qt::ControlModifier)) {
        if (Key == Qt::Key_A) {
            SelectAllRows(true);
        } else if (Key == Qt::Key_Z) {
            SelectAllRows(false);
        } else if (Key == Qt::Key_I) {
            const int dataRow = GridRowToDataRow(Row());
            // A result of 0 counts as success; otherwise the editor stays open and nothing is
            // repainted.
            if (FDataProvider->SetRowSelected(dataRow, !FDataProvider->GetRowSelected(dataRow)) == 0) {
                if (EditorMode())
                    HideEditor();
                InvalidateAll();
            }
        }
    }
    // The base class gets the key even after a selection shortcut was handled.
    TThunderBaseGrid::KeyDown(Key, Shift);
}

void TThunderGrid::KeyPress(QChar& Key)
{
    if (Key == QLatin1Char('\r')) {
        if (!CanEditCell(Col(), Row())) {
            Key = QChar();
            // Enter on a cell that cannot be edited becomes a Tab. It is posted, so it arrives
            // after this key press has been dealt with, and the cleared Key marks the Enter as
            // used up.
            QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            return;
        }
        // The base class still receives the Enter after the move.
        if (EditorMode())
            MoveToNextCell();
    }
    TThunderBaseGrid::KeyPress(Key);
}

// Returns true when the click is used up here, false when it is left to the caller, as for a plain
// click on a data row.
bool TThunderGrid::ProviderMouseDown(Qt::KeyboardModifiers Shift, int X, int Y)
{
    const TGridCoord cell = CellAtPoint(X, Y);
    if (cell.X < 0 || cell.Y < 0)
        return false;
    const int dataRow = GridRowToDataRow(cell.Y);
    // A check box toggles in place: the current cell stays.
    if (GetCellButtonStyle(cell.X, cell.Y) == tgbsCheckBox && CanEditCell(cell.X, cell.Y)) {
        std::string text;
        const TThunderColumn* column = FColumns->GetColumn(cell.X);
        if (column && FDataProvider->GetText(dataRow, column->FieldName(), text) == 0) {
            if (EditorMode())
                HideEditor();
            // Any text other than "是", an empty one included, becomes "是".
            SetEditText(cell.X, cell.Y, text == "是" ? "否" : "是");
            RecalcScrollBars();
        }
        InvalidateAll();
        return true;
    }
    QRect box;
    if (dataRow >= 0 && dataRow < FDataProvider->GetRowCount() &&
        GetExpandBoxRect(cell.X, cell.Y, CellRect(cell.X, cell.Y), box)) {
        if (box.contains(X, Y)) {
            if (EditorMode())
                HideEditor();
            FDataProvider->SetRowExpanded(dataRow, 0);
            RecalcScrollBars();
            // The row count may have shrunk, so a current row beyond the end is pulled back to the
            // last one.
            if (Row() >= RowCount())
                SetRow(RowCount() - 1);
            InvalidateAll();
            return true;
        }
        // A click left of the box, within its height, is swallowed without changing anything.
        if (X < box.left() && Y >= box.top() && Y <= box.bottom())
            return true;
    }
    if (dataRow < 0)
        return false;
    if (Shift.testFlag(Qt::ControlModifier)) {
        FDataProvider->SetRowSelected(dataRow, !FDataProvider->GetRowSelected(dataRow));
    } else if (Shift.testFlag(Qt::ShiftModifier)) {
        const int from = std::min(GridRowToDataRow(Row()), dataRow);
        const int to = std::max(GridRowToDataRow(Row()), dataRow);
        // Becomes true as soon as one row of the range is unselected. From row 2 to 5 with row 3
        // unselected, rows 2 to 5 are selected and all others cleared; if all four were selected,
        // every row is cleared.
        bool target = false;
        for (int i = from; i <= to && !target; ++i)
            target = !FDataProvider->GetRowSelected(i);
        for (int i = 0, n = FDataProvider->GetRowCount(); i < n; ++i)
            FDataProvider->SetRowSelected(i, i >= from && i <= to && target);
        // Keeps the clicked row selected even when the range was just cleared.
        FDataProvider->SetRowSelected(dataRow, true);
    } else {
        return false;
    }
    if (EditorMode())
        HideEditor();
    InvalidateAll();
    return true;
}
