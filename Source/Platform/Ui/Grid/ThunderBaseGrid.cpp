/*
 * Keeps the counts, extents, current cell, selection, scroll origin and in-place editor of a cell
 * grid consistent with one another. Cells are numbered from 0 with the fixed ones first, and the
 * scroll origin is the first scrolling cell in view. Geometry is not cached: each query builds its
 * axes from the present counts, extents, origin and viewport size, so setters that change counts
 * or extents also repaint and recompute the scroll bars. The editor remembers its own cell, so its
 * text reaches that cell even after the current cell has moved on. FSettingScrollBars tells the
 * grid's own scroll bar changes from the user's.
 */
#include "Platform/Ui/Grid/ThunderBaseGrid.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderInplaceEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

using kvld::InvalidGridOp;

// Virtual calls made during construction resolve to this class, so a derived grid's own counts and
// widths play no part yet. With the defaults the size is 5 * 64 = 320 by 5 * 18 = 90.
TThunderBaseGrid::TThunderBaseGrid(QWidget* Parent) : QAbstractScrollArea(Parent)
{
    FFixedColor = palette().color(QPalette::Button);
    FColor = palette().color(QPalette::Base);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the viewport before a paint event, so painting has to cover every
    // exposed pixel, including the area beyond the last cell.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events arrive even with no button pressed.
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::StyledPanel);
    resize(FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
    ConnectScrollBars();
    SetScrollBars(FScrollBars);
    ResetPositions();
}

TThunderBaseGrid::~TThunderBaseGrid()
{
    StopTimer();
    delete FInplaceEdit;
    FInplaceEdit = nullptr;
}

// ---------------------------------------------------------------------------
// Counts, fixed counts and extents

int TThunderBaseGrid::GetColCount() { return FColCount; }
int TThunderBaseGrid::GetRowCount() { return FRowCount; }
int TThunderBaseGrid::GetFixedCols() { return FFixedCols; }

// Values below 1 become 1. SetFixedCols sends the current cell and the scroll origin back to the
// first scrolling cell, so shrinking into the fixed columns loses the position.
void TThunderBaseGrid::SetColCount(int Value)
{
    if (Value <= 0)
        Value = 1;
    if (Value == FColCount)
        return;
    // Done before ResizeGrid so that at least one scrolling column is left. With 3 fixed columns,
    // a reduction from 5 columns to 2 first sets the fixed count to 1.
    if (FixedCols() >= Value)
        SetFixedCols(Value - 1);
    ResizeGrid(Value, FRowCount);
    // In row selection the anchor marks the right end of the selected row, so it has to follow the
    // new last column.
    if (FOptions.Contains(goRowSelect)) {
        FAnchor.X = ColCount() - 1;
        InvalidateAll();
    }
}

void TThunderBaseGrid::SetRowCount(int Value)
{
    if (Value <= 0)
        Value = 1;
    if (Value == FRowCount)
        return;
    if (FFixedRows >= Value)
        SetFixedRows(Value - 1);
    ResizeGrid(FColCount, Value);
}

void TThunderBaseGrid::SetFixedCols(int Value)
{
    if (Value < 0)
        InvalidGridOp(kvld::kGridIndexOutOfRange);
    if (Value >= ColCount())
        InvalidGridOp(kvld::kFixedColTooBig);
    ApplyFixedCols(Value);
}

// Does no range check of its own. The positions are reset before the scroll bars are recomputed,
// because the axis geometry is built from both the fixed count and the scroll origin.
void TThunderBaseGrid::ApplyFixedCols(int Value)
{
    FFixedCols = Value;
    ResetPositions();
    InvalidateAll();
    RecalcScrollBars();
}

void TThunderBaseGrid::SetFixedRows(int Value)
{
    if (Value < 0)
        InvalidGridOp(kvld::kGridIndexOutOfRange);
    if (Value >= RowCount())
        InvalidGridOp(kvld::kFixedRowTooBig);
    FFixedRows = Value;
    ResetPositions();
    InvalidateAll();
    RecalcScrollBars();
}

int TThunderBaseGrid::GetColWidths(int Index) { return FColWidths.Get(Index, ColCount(), FDefaultColWidth); }
int TThunderBaseGrid::GetRowHeights(int Index) { return FRowHeights.Get(Index, RowCount(), FDefaultRowHeight); }

bool TThunderBaseGrid::StoreExtent(kvld::TGridExtents& Extents, int Index, int Value, int Count, int Default)
{
    if (Index < 0 || Index >= Count)
        InvalidGridOp(kvld::kGridIndexOutOfRange);
    // While no list of extents exists the comparison is skipped, so a first value equal to the
    // default is still passed to Set and reported as a change.
    if (Extents.Exists() && Extents.Get(Index, Count, Default) == Value)
        return false;
    Extents.Set(Index, Value, Count, Default);
    InvalidateAll();
    RecalcScrollBars();
    return true;
}

void TThunderBaseGrid::SetColWidths(int Index, int Value)
{
    if (StoreExtent(FColWidths, Index, Value, ColCount(), FDefaultColWidth))
        ColWidthsChanged();
}

void TThunderBaseGrid::SetRowHeights(int Index, int Value)
{
    if (StoreExtent(FRowHeights, Index, Value, RowCount(), FDefaultRowHeight))
        RowHeightsChanged();
}

bool TThunderBaseGrid::GetStoredRowHeights(std::vector<int>& Heights)
{
    Heights.clear();
    if (!FStoreRowHeights || !FRowHeights.Exists())
        return false;
    // Reads through the virtual count and height operations, so heights supplied by a derived grid
    // are the ones returned.
    const int rows = RowCount();
    for (int i = 0; i < rows; ++i)
        Heights.push_back(GetRowHeights(i));
    return true;
}

// With 4 rows, a default of 18 and the stored list 20, 30, the rows become 20, 30, 18, 18. Each
// row goes through SetRowHeights, so every actual change repaints and raises RowHeightsChanged.
void TThunderBaseGrid::ReadStoredRowHeights(const std::vector<int>& Heights)
{
    const int rows = RowCount();
    for (int i = 0; i < rows; ++i)
        SetRowHeights(i, i < static_cast<int>(Heights.size()) ? Heights[static_cast<std::size_t>(i)] : FDefaultRowHeight);
}

// Tab stops are kept in an extent list as 1 or 0 with default 1, so a column that was never set
// counts as a stop.
bool TThunderBaseGrid::TabStops(int Index) const { return FTabStops.Get(Index, FColCount, 1) != 0; }

void TThunderBaseGrid::SetTabStops(int Index, bool Value)
{
    const int count = ColCount();
    if (Index < 0 || Index >= count)
        InvalidGridOp(kvld::kGridIndexOutOfRange);
    FTabStops.Set(Index, Value ? 1 : 0, count, 1);
}

// Individually set widths are discarded, not kept as exceptions to the new default. Both steps
// come before ColWidthsChanged, which places the editor by the new widths.
void TThunderBaseGrid::SetDefaultColWidth(int Value)
{
    FColWidths.Clear();
    FDefaultColWidth = Value;
    ColWidthsChanged();
    InvalidateAll();
    RecalcScrollBars();
}

void TThunderBaseGrid::SetDefaultRowHeight(int Value)
{
    FRowHeights.Clear();
    FDefaultRowHeight = Value;
    RowHeightsChanged();
    InvalidateAll();
    RecalcScrollBars();
}

void TThunderBaseGrid::SetGridLineWidth(int Value)
{
    FGridLineWidth = Value;
    InvalidateAll();
    RecalcScrollBars();
}

void TThunderBaseGrid::SetFixedColor(const QColor& Value)
{
    FFixedColor = Value;
    InvalidateAll();
}

void TThunderBaseGrid::SetColor(const QColor& Value)
{
    FColor = Value;
    InvalidateAll();
}

void TThunderBaseGrid::SetBorderStyle(TGridBorderStyle Value)
{
    FBorderStyle = Value;
    setFrameShape(Value == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TThunderBaseGrid::SetScrollBars(TScrollStyle Value)
{
    FScrollBars = Value;
    const bool horz = Value == ssHorizontal || Value == ssBoth;
    const bool vert = Value == ssVertical || Value == ssBoth;
    // With ScrollBarAsNeeded Qt shows a bar only while its range is not empty, so it is
    // RecalcScrollBars that decides whether an allowed bar appears.
    setHorizontalScrollBarPolicy(horz ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    RecalcScrollBars();
}

// Stores the new counts first, because the steps that follow read them back through ColCount and
// RowCount. If one of those steps throws, the old counts, fixed counts and scroll origin return
// and the exception goes on to the caller.
void TThunderBaseGrid::ResizeGrid(int NewColCount, int NewRowCount)
{
    const int oldCols = FColCount;
    const int oldRows = FRowCount;
    const int oldFixedCols = FFixedCols;
    const int oldFixedRows = FFixedRows;
    const TGridCoord oldOrigin = FScrollOrigin;
    auto store = [this](int Cols, int Rows) {
        FColCount = Cols;
        FRowCount = Rows;
        if (FFixedCols > Cols)
            FFixedCols = Cols - 1;
        if (FFixedRows > Rows)
            FFixedRows = Rows - 1;
    };
    store(NewColCount, NewRowCount);
    try {
        const int cols = ColCount();
        const int rows = RowCount();
        FColWidths.Resize(cols, FDefaultColWidth);
        FTabStops.Resize(cols, 1);
        FRowHeights.Resize(rows, FDefaultRowHeight);
        // A current cell beyond the new edge is pulled to the last column or row: current row 7 in
        // a grid cut to 4 rows becomes row 3.
        if (FCurrent.X >= cols || FCurrent.Y >= rows)
            MoveCurrentCell(std::min(FCurrent.X, cols - 1), std::min(FCurrent.Y, rows - 1), true, true);
        // The anchor needs its own limit, since it can lie outside the new size while the current
        // cell is still inside and was not moved.
        FAnchor.X = std::min(FAnchor.X, cols - 1);
        FAnchor.Y = std::min(FAnchor.Y, rows - 1);
        InvalidateAll();
        RecalcScrollBars();
    } catch (...) {
        FFixedCols = oldFixedCols;
        FFixedRows = oldFixedRows;
        store(oldCols, oldRows);
        FScrollOrigin = oldOrigin;
        InvalidateAll();
        throw;
    }
    // Called outside the try block, so an exception from an override does not undo the new size.
    // The new counts are already in force; the old ones are passed for comparison.
    GridSizeChanged(oldCols, oldRows);
}

// A positive Amount adds cells and a negative one removes them. The counts are changed directly,
// without SetColCount or SetRowCount, so that the extents shift at Index instead of being cut or
// extended at the end.
void TThunderBaseGrid::ShiftExtents(int Index, int Amount, bool Rows)
{
    if (Amount == 0)
        return;
    const TGridCoord oldCurrent = FCurrent;
    if (Rows) {
        FRowHeights.Shift(Index, Amount, FDefaultRowHeight);
        FRowCount += Amount;
    } else {
        FColWidths.Shift(Index, Amount, FDefaultColWidth);
        FTabStops.Shift(Index, Amount, 1);
        FColCount += Amount;
    }
    // The counts have already changed, so the old one is derived backwards: 5 columns shifted by 2
    // are now 7, and 7 - 2 gives 5. The other axis did not change.
    const int oldCols = Rows ? FColCount : FColCount - Amount;
    const int oldRows = Rows ? FRowCount - Amount : FRowCount;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With 1 fixed column and 1 column in all, the bounds are 1 and 1 instead of 1 and
    // 0.
    FCurrent.X = std::clamp(FCurrent.X, FixedCols(), std::max(FixedCols(), ColCount() - 1));
    FCurrent.Y = std::clamp(FCurrent.Y, FFixedRows, std::max(FFixedRows, RowCount() - 1));
    InvalidateAll();
    RecalcScrollBars();
    GridSizeChanged(oldCols, oldRows);
    if (!(FCurrent == oldCurrent))
        MoveCurrentCell(FCurrent.X, FCurrent.Y, true, true);
}

// Moving the column to the end first carries its width and tab stop along and tells derived grids
// through ColumnMoved, so that only the last column has to be cut. Deleting column 1 of 5 moves it
// to 4 and sets the count to 4. A sole column stays, because SetColCount raises 0 to 1.
void TThunderBaseGrid::DeleteColumn(int ACol)
{
    MoveColumn(ACol, ColCount() - 1);
    SetColCount(ColCount() - 1);
}

void TThunderBaseGrid::DeleteRow(int ARow)
{
    MoveRow(ARow, RowCount() - 1);
    SetRowCount(RowCount() - 1);
}

// The current cell, the anchor and the editor follow their contents, so the same data stays
// selected at its new index. The indices are not checked here.
void TThunderBaseGrid::MoveColumn(int FromIndex, int ToIndex)
{
    if (FromIndex == ToIndex)
        return;
    FColWidths.Move(FromIndex, ToIndex);
    FTabStops.Move(FromIndex, ToIndex);
    FCurrent.X = kvld::MovedIndex(FCurrent.X, FromIndex, ToIndex);
    FAnchor.X = kvld::MovedIndex(FAnchor.X, FromIndex, ToIndex);
    // Without this the editor's cell would differ from the moved current cell, and RefreshEditor
    // would commit the text to the old index. -1 means that no cell is loaded and must stay as it
    // is.
    if (FEditorCol >= 0)
        FEditorCol = kvld::MovedIndex(FEditorCol, FromIndex, ToIndex);
    ColumnMoved(FromIndex, ToIndex);
    if (FColWidths.Exists())
        ColWidthsChanged();
    InvalidateAll();
    RefreshEditor();
}

void TThunderBaseGrid::MoveRow(int FromIndex, int ToIndex)
{
    if (FromIndex == ToIndex)
        return;
    FRowHeights.Move(FromIndex, ToIndex);
    FCurrent.Y = kvld::MovedIndex(FCurrent.Y, FromIndex, ToIndex);
    FAnchor.Y = kvld::MovedIndex(FAnchor.Y, FromIndex, ToIndex);
    if (FEditorRow >= 0)
        FEditorRow = kvld::MovedIndex(FEditorRow, FromIndex, ToIndex);
    // Raised once the grid's own indices are updated but before the editor is refreshed, so a
    // derived grid can reorder its data before cell text is read again.
    RowMoved(FromIndex, ToIndex);
    if (FRowHeights.Exists())
        RowHeightsChanged();
    InvalidateAll();
    RefreshEditor();
}

void TThunderBaseGrid::ColumnMoved(int, int) {}
void TThunderBaseGrid::RowMoved(int, int) {}
void TThunderBaseGrid::GridSizeChanged(int, int) {}
void TThunderBaseGrid::ColWidthsChanged() { RefreshEditor(); }
void TThunderBaseGrid::RowHeightsChanged() { RefreshEditor(); }

// ---------------------------------------------------------------------------
// Geometry

int TThunderBaseGrid::AxisLineWidth(bool Rows) const
{
    // One line width serves the whole axis: if either the fixed or the scrolling cells have lines,
    // the spacing applies to both areas. Horizontal lines separate rows, vertical lines separate
    // columns.
    const bool lines = Rows ? FOptions.Contains(goFixedHorzLine) || FOptions.Contains(goHorzLine)
                            : FOptions.Contains(goFixedVertLine) || FOptions.Contains(goVertLine);
    return lines ? FGridLineWidth : 0;
}

// The axis describes the origin and client size at the time of the call. After FScrollOrigin
// changes, a new axis has to be requested.
kvld::TGridAxis TThunderBaseGrid::HorzAxis()
{
    return kvld::CalcAxis(AxisLineWidth(false), FixedCols(), FScrollOrigin.X, ColCount(), viewport()->width(),
                          [this](int Index) { return GetColWidths(Index); });
}

kvld::TGridAxis TThunderBaseGrid::VertAxis()
{
    return kvld::CalcAxis(AxisLineWidth(true), FFixedRows, FScrollOrigin.Y, RowCount(), viewport()->height(),
                          [this](int Index) { return GetRowHeights(Index); });
}

QRect TThunderBaseGrid::BoxRect(const TGridRect& Rect, bool IncludeLines)
{
    const kvld::TGridAxis horz = HorzAxis();
    const kvld::TGridAxis vert = VertAxis();
    int left = 0, right = 0, top = 0, bottom = 0;
    if (!kvld::BlockSpan(horz, Rect.Left, Rect.Right, IncludeLines, left, right) ||
        !kvld::BlockSpan(vert, Rect.Top, Rect.Bottom, IncludeLines, top, bottom))
        return {};
    // The span ends are exclusive, while a QRect built from two points includes both corners. A
    // span from 65 to 129 thus gives a rectangle 64 pixels wide.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect TThunderBaseGrid::CellRect(int ACol, int ARow) { return BoxRect({ACol, ARow, ACol, ARow}, false); }

TGridCoord TThunderBaseGrid::CellAtPoint(int X, int Y)
{
    // A grid with one column scrolls by pixels, so the hidden part is added back: at offset 30, a
    // point at x = 10 is tested as 40.
    const int col = kvld::CellAtPos(HorzAxis(), X + (FColCount == 1 ? FPixelOffset : 0));
    const int row = kvld::CellAtPos(VertAxis(), Y);
    if (col < 0 || row < 0)
        return {-1, -1};
    return {col, row};
}

TGridRect TThunderBaseGrid::Selection() const
{
    // The anchor may lie on either side of the current cell. Anchor (4, 2) and current cell (1, 5)
    // give columns 1 to 4 and rows 2 to 5.
    return {std::min(FAnchor.X, FCurrent.X), std::min(FAnchor.Y, FCurrent.Y), std::max(FAnchor.X, FCurrent.X),
            std::max(FAnchor.Y, FCurrent.Y)};
}

// Counts scrolling columns only: origin 3 with last visible column 7 gives 5, however many fixed
// columns there are.
int TThunderBaseGrid::VisibleColCount() { return HorzAxis().LastVisible - FScrollOrigin.X + 1; }
int TThunderBaseGrid::VisibleRowCount() { return VertAxis().LastVisible - FScrollOrigin.Y + 1; }

void TThunderBaseGrid::InvalidateCell(int ACol, int ARow) { InvalidateGridRect({ACol, ARow, ACol, ARow}); }

void TThunderBaseGrid::InvalidateCol(int ACol) { InvalidateGridRect({ACol, 0, ACol, VisibleRowCount() + 1}); }

void TThunderBaseGrid::InvalidateRow(int ARow) { InvalidateGridRect({0, ARow, ColCount() - 1, ARow}); }

void TThunderBaseGrid::InvalidateGrid() { InvalidateAll(); }

void TThunderBaseGrid::InvalidateGridRect(const TGridRect& Rect)
{
    // A block that is out of view has an empty rectangle and needs no repaint. Otherwise update
    // only schedules the paint, and Qt merges several requests into one pass.
    if (const QRect box = BoxRect(Rect, true); !box.isEmpty())
        viewport()->update(box);
}

// ---------------------------------------------------------------------------
// Current cell and selection

void TThunderBaseGrid::ResetPositions()
{
    // With one fixed column and one fixed row this is cell (1, 1). The fields are written
    // directly, without asking SelectCell and without repainting, which is left to the caller.
    const TGridCoord origin{FixedCols(), FFixedRows};
    FScrollOrigin = origin;
    FCurrent = origin;
    FAnchor = origin;
    if (FOptions.Contains(goRowSelect))
        FAnchor.X = ColCount() - 1;
}

bool TThunderBaseGrid::SelectCell(int, int) { return true; }

// SelectCell can veto the move, in which case nothing changes. The new cell is stored before the
// editor is hidden, which is possible because the editor commits to the cell it loaded, not to the
// current one.
void TThunderBaseGrid::MoveCurrentCell(int ACol, int ARow, bool ResetAnchor, bool Show)
{
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        InvalidGridOp(kvld::kGridIndexOutOfRange);
    if (!SelectCell(ACol, ARow))
        return;
    const TGridRect oldSel = Selection();
    const TGridCoord oldCurrent = FCurrent;
    FCurrent = {ACol, ARow};
    if (!FOptions.Contains(goAlwaysShowEditor))
        HideEditor();
    if (ResetAnchor || !FOptions.Contains(goRangeSelect)) {
        FAnchor = FCurrent;
        if (FOptions.Contains(goRowSelect))
            FAnchor.X = ColCount() - 1;
    }
    // Runs after the anchor was set to the last column, so the selection spans all scrolling
    // columns: with 5 columns and 1 fixed, from 1 to 4. The requested column is dropped.
    if (FOptions.Contains(goRowSelect))
        FCurrent.X = FixedCols();
    if (Show)
        ScrollCellIntoView(FCurrent.X, FCurrent.Y);
    // Comes after scrolling, because the rectangles are computed from the present scroll origin.
    InvalidateSelectionChange(oldSel, Selection());
    // The old and new current cells are repainted as well, since the selection rectangle can stay
    // equal while the current cell changes inside it.
    InvalidateCell(oldCurrent.X, oldCurrent.Y);
    InvalidateCell(FCurrent.X, FCurrent.Y);
}

void TThunderBaseGrid::InvalidateSelectionChange(const TGridRect& OldSel, const TGridRect& NewSel)
{
    if (OldSel == NewSel)
        return;
    InvalidateGridRect(OldSel);
    InvalidateGridRect(NewSel);
}

// Extends by moving the anchor while the current cell stays, so SelectCell is not asked and the
// editor is left alone. Without range selection, or with editing enabled, this is an ordinary
// move.
void TThunderBaseGrid::ExtendSelectionTo(int ACol, int ARow)
{
    if (!(FOptions.Contains(goRangeSelect) && !FOptions.Contains(goEditing))) {
        MoveCurrentCell(ACol, ARow, true, true);
        return;
    }
    const TGridRect oldSel = Selection();
    FAnchor = {ACol, ARow};
    if (FOptions.Contains(goRowSelect))
        FAnchor.X = ColCount() - 1;
    ScrollCellIntoView(ACol, ARow);
    InvalidateSelectionChange(oldSel, Selection());
}

void TThunderBaseGrid::SetCol(int Value)
{
    // Choosing the column that is already current does nothing, so no click is reported either.
    if (Value != FCurrent.X)
        GoToCell(Value, FCurrent.Y, true);
}

void TThunderBaseGrid::SetRow(int Value)
{
    if (Value != FCurrent.Y)
        GoToCell(FCurrent.X, Value, true);
}

void TThunderBaseGrid::GoToCell(int ACol, int ARow, bool ResetAnchor)
{
    MoveCurrentCell(ACol, ARow, ResetAnchor, true);
    RefreshEditor();
    Click();
}

void TThunderBaseGrid::Click()
{
    if (OnClick)
        OnClick(this);
}

void TThunderBaseGrid::SetOptions(TGridOptions Value)
{
    if (Value == FOptions)
        return;
    // CanShowEditor refuses row selection, so the two options cannot work together and row
    // selection wins.
    if (Value.Contains(goRowSelect))
        Value.Exclude(goAlwaysShowEditor);
    FOptions = Value;
    if (!FEditorMode) {
        if (FOptions.Contains(goAlwaysShowEditor))
            ShowEditor();
        else
            HideEditor();
    }
    // Moving to the same cell realigns the anchor and the current column to span the row. Show is
    // false, so a change of options does not scroll the view.
    if (FOptions.Contains(goRowSelect))
        MoveCurrentCell(FCurrent.X, FCurrent.Y, true, false);
    InvalidateAll();
    RecalcScrollBars();
}

// ---------------------------------------------------------------------------
// Scrolling

int TThunderBaseGrid::MaxScrollCol() { return kvld::MaxScrollPosition(HorzAxis(), ColCount() - 1); }
int TThunderBaseGrid::MaxScrollRow() { return kvld::MaxScrollPosition(VertAxis(), RowCount() - 1); }

void TThunderBaseGrid::SetScrollCol(int Value) { ScrollTo(Value, FScrollOrigin.Y); }
void TThunderBaseGrid::SetScrollRow(int Value) { ScrollTo(FScrollOrigin.X, Value); }

// Takes the origin as given, without limiting it; ScrollCommand clamps before it calls. An
// unchanged origin returns early and raises no ScrollPositionChanged.
void TThunderBaseGrid::ScrollTo(int Left, int Top)
{
    if (Left == FScrollOrigin.X && Top == FScrollOrigin.Y)
        return;
    const TGridCoord old = FScrollOrigin;
    FScrollOrigin = {Left, Top};
    ApplyScrollMove(old);
}

// Expects FScrollOrigin to hold the new origin already and takes the old one for comparison.
void TThunderBaseGrid::ApplyScrollMove(TGridCoord OldOrigin)
{
    UpdateScrollBarPositions();
    if (!(OldOrigin == FScrollOrigin)) {
        InvalidateAll();
        // The editor is a widget laid over its cell and does not move with the painted contents,
        // so it has to be placed again.
        if (FInplaceEdit && FInplaceEdit->isVisible())
            FInplaceEdit->PlaceAt(CellRect(FCurrent.X, FCurrent.Y));
    }
    ScrollPositionChanged();
}

void TThunderBaseGrid::ScrollCellIntoView(int ACol, int ARow)
{
    const kvld::TGridAxis horz = HorzAxis();
    const kvld::TGridAxis vert = VertAxis();
    if (ACol >= FScrollOrigin.X && ACol <= horz.LastVisible && ARow >= FScrollOrigin.Y && ARow <= vert.LastVisible)
        return;
    // Each axis is adjusted on its own. With origin column 6 and 1 fixed column, column 3 makes
    // the origin 3, while fixed column 0 makes it 1.
    TGridCoord origin = FScrollOrigin;
    // A fixed cell is always in view: the origin never moves into the fixed cells.
    if (ACol < FScrollOrigin.X)
        origin.X = std::max(ACol, FixedCols());
    else if (ACol > horz.LastVisible)
        origin.X = kvld::MaxScrollPosition(horz, ACol);
    if (ARow < FScrollOrigin.Y)
        origin.Y = std::max(ARow, FFixedRows);
    else if (ARow > vert.LastVisible)
        origin.Y = kvld::MaxScrollPosition(vert, ARow);
    if (origin == FScrollOrigin)
        return;
    const TGridCoord old = FScrollOrigin;
    FScrollOrigin = origin;
    ApplyScrollMove(old);
}

void TThunderBaseGrid::ConnectScrollBars()
{
    for (bool horizontal : {true, false}) {
        QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
        bar->setSingleStep(1);
        bar->setPageStep(1);
        // Qt emits this signal after the slider position has changed but before the value follows,
        // so the handler can still put the slider elsewhere. Value changes made by code do not
        // emit it.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, horizontal](int Action) {
            if (!FSettingScrollBars)
                ScrollCommand(horizontal, Action);
        });
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, horizontal] {
            // -1 matches no slider action, so ScrollCommand takes its default branch and reads the
            // position at which the thumb was released.
            if (!FSettingScrollBars)
                ScrollCommand(horizontal, -1);
        });
    }
}

// Ends by clearing the flag whatever it was before, so a caller cannot hold the flag across this
// call. RecalcScrollBars therefore clears its own first.
void TThunderBaseGrid::UpdateScrollBarPositions()
{
    FSettingScrollBars = true;
    if (FColCount == 1 && ColCount() == 1)
        horizontalScrollBar()->setValue(FPixelOffset);
    else
        horizontalScrollBar()->setValue(kvld::ScrollBarPosition(FScrollOrigin.X, FixedCols(), MaxScrollCol()));
    verticalScrollBar()->setValue(kvld::ScrollBarPosition(FScrollOrigin.Y, FFixedRows, MaxScrollRow()));
    FSettingScrollBars = false;
}

void TThunderBaseGrid::RecalcScrollBars()
{
    // Changing a range can show or hide a bar and so resize the viewport, which may lead back
    // here. The flag stops that recursion.
    if (FSettingScrollBars)
        return;
    FSettingScrollBars = true;
    const int maxCol = MaxScrollCol();
    const int maxRow = MaxScrollRow();
    // A single column cannot scroll by whole cells, so the bar counts pixels: a width of 300 in a
    // viewport of 200 gives a range of 100, and an offset of 120 is cut to 100.
    if (ColCount() == 1) {
        const int range = std::max(0, GetColWidths(0) - viewport()->width());
        horizontalScrollBar()->setRange(0, range);
        horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
        FPixelOffset = std::clamp(FPixelOffset, 0, range);
    } else {
        // With several columns the bar uses a fixed scale onto which cell positions are mapped.
        // The range is 0 when there is nowhere to scroll.
        horizontalScrollBar()->setRange(0, maxCol > FixedCols() ? kvld::kScrollBarMax : 0);
        horizontalScrollBar()->setPageStep(1);
        FPixelOffset = 0;
    }
    verticalScrollBar()->setRange(0, maxRow > FFixedRows ? kvld::kScrollBarMax : 0);
    FSettingScrollBars = false;
    // When the view grows or cells disappear, the origin may lie beyond the last useful one and is
    // pulled back: 7 becomes 4 if the maximum is 4. It is never raised here.
    TGridCoord origin{std::min(FScrollOrigin.X, std::max(maxCol, FixedCols())),
                      std::min(FScrollOrigin.Y, std::max(maxRow, FFixedRows))};
    if (!(origin == FScrollOrigin)) {
        const TGridCoord old = FScrollOrigin;
        FScrollOrigin = origin;
        ApplyScrollMove(old);
    } else
        UpdateScrollBarPositions();
}

void TThunderBaseGrid::ScrollPixels(int Action)
{
    QScrollBar* bar = horizontalScrollBar();
    const int max = bar->maximum();
    int offset = FPixelOffset;
    const int line = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    switch (Action) {
    case QAbstractSlider::SliderSingleStepSub: offset -= line; break;
    case QAbstractSlider::SliderSingleStepAdd: offset += line; break;
    case QAbstractSlider::SliderPageStepSub: offset -= viewport()->width(); break;
    case QAbstractSlider::SliderPageStepAdd: offset += viewport()->width(); break;
    case QAbstractSlider::SliderToMinimum: offset = 0; break;
    case QAbstractSlider::SliderToMaximum: offset = max; break;
    // Dragging and releasing both take the thumb's position, so a single column follows the thumb
    // whether or not goThumbTracking is set.
    default: offset = bar->sliderPosition(); break;
    }
    offset = std::clamp(offset, 0, max);
    if (offset != FPixelOffset) {
        FPixelOffset = offset;
        InvalidateAll();
    }
    FSettingScrollBars = true;
    bar->setSliderPosition(offset);
    FSettingScrollBars = false;
}

void TThunderBaseGrid::ScrollCommand(bool Horizontal, int Action)
{
    if (isVisible() && focusPolicy() != Qt::NoFocus && !hasFocus())
        setFocus();
    if (Horizontal && ColCount() == 1) {
        ScrollPixels(Action);
        return;
    }
    QScrollBar* bar = Horizontal ? horizontalScrollBar() : verticalScrollBar();
    const kvld::TGridAxis axis = Horizontal ? HorzAxis() : VertAxis();
    const int fixed = axis.FixedCount;
    // If all cells fit, the maximum must still not fall below the first scrolling cell, or the
    // clamp further down would get reversed bounds.
    const int max = std::max(fixed, kvld::MaxScrollPosition(axis, axis.CellCount - 1));
    const int origin = axis.FirstScrollCell;
    int result = origin;
    switch (Action) {
    case QAbstractSlider::SliderSingleStepSub:
        result = origin - 1;
        // Cells without extent are stepped over, since stopping at one would show no movement.
        // From origin 4 with column 3 at width 0, one step back lands on 2.
        while (result > fixed && axis.GetExtent(result) <= 0)
            --result;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        result = origin + 1;
        while (result < max && axis.GetExtent(result) <= 0)
            ++result;
        break;
    // A page is the number of visible scrolling cells: origin 5 with last visible cell 9 moves by
    // 5. At least one cell is moved, even when the first scrolling cell does not fit the view.
    case QAbstractSlider::SliderPageStepSub: result = origin - std::max(1, axis.LastVisible - origin + 1); break;
    case QAbstractSlider::SliderPageStepAdd: result = origin + std::max(1, axis.LastVisible - origin + 1); break;
    case QAbstractSlider::SliderToMinimum: result = fixed; break;
    case QAbstractSlider::SliderToMaximum: result = max; break;
    case QAbstractSlider::SliderMove:
        // Without thumb tracking the grid stands still during the drag and scrolls once on
        // release.
        if (!FOptions.Contains(goThumbTracking)) {
            return;
        }
        result = kvld::OriginFromThumb(bar->sliderPosition(), fixed, max);
        break;
    default: // the thumb was released at its position
        result = kvld::OriginFromThumb(bar->sliderPosition(), fixed, max);
        break;
    }
    result = std::clamp(result, fixed, max);
    if (Horizontal)
        ScrollTo(result, FScrollOrigin.Y);
    else
        ScrollTo(FScrollOrigin.X, result);
    // Needed even when ScrollTo changed nothing: the bar has already moved its slider and must
    // return to the position that matches the origin.
    FSettingScrollBars = true;
    bar->setSliderPosition(kvld::ScrollBarPosition(result, fixed, max));
    FSettingScrollBars = false;
}

// ---------------------------------------------------------------------------
// Editor

TThunderInplaceEdit* TThunderBaseGrid::CreateEditor() { return new TThunderInplaceEdit(this); }

bool TThunderBaseGrid::IsActiveControl() const
{
    // The window's focus widget is remembered while another window is active, so the grid still
    // counts as active then and its editor can stay open.
    const QWidget* focus = window()->focusWidget();
    return focus == this || (FInplaceEdit && focus == FInplaceEdit);
}

bool TThunderBaseGrid::CanShowEditor()
{
    return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && FEditorMode &&
           (FOptions.Contains(goAlwaysShowEditor) || IsActiveControl());
}

// Binds the editor to the current cell and shows it there. If the editor already holds this cell
// its text is not reloaded, so typed input survives a mere change of layout.
void TThunderBaseGrid::RefreshEditor()
{
    if (!CanShowEditor())
        return;
    if (!FInplaceEdit)
        FInplaceEdit = CreateEditor();
    if (FEditorCol != FCurrent.X || FEditorRow != FCurrent.Y) {
        // The previous cell is committed before the fields are overwritten, because
        // CommitEditorText uses them as its destination.
        if (FEditorCol != -1)
            CommitAndHideEditor();
        FEditorCol = FCurrent.X;
        FEditorRow = FCurrent.Y;
        FInplaceEdit->LoadCellText();
        // A length of -1 marks the cell as not editable; EditorCanModify returns this flag unless
        // it is overridden.
        FEditAllowed = FInplaceEdit->MaxLength() != -1;
        FInplaceEdit->selectAll();
    }
    // Checked again, because committing and loading call overridable operations that may have
    // ended editing in the meantime.
    if (CanShowEditor())
        FInplaceEdit->ShowAt(CellRect(FCurrent.X, FCurrent.Y));
}

void TThunderBaseGrid::CommitEditorText()
{
    if (!FInplaceEdit || FEditorCol == -1 || FEditorRow == -1)
        return;
    // A half-typed masked value is never stored: the cell keeps what it had.
    if (!FInplaceEdit->InputComplete()) {
        FInplaceEdit->RestoreLoadedText();
        kvld::ShowError("输入的内容不完整，不符合该格的输入格式，已恢复原值。");
        return;
    }
    // Writes to the cell the editor was loaded from, which may no longer be the current one.
    SetEditText(FEditorCol, FEditorRow, FInplaceEdit->EditorText());
}

void TThunderBaseGrid::CommitAndHideEditor()
{
    if (!FInplaceEdit)
        return;
    try {
        CommitEditorText();
    } catch (...) {
        // The cell is released on failure too; otherwise the next hide or move would try to commit
        // the same text again.
        FEditorCol = FEditorRow = -1;
        FInplaceEdit->Hide();
        throw;
    }
    FEditorCol = FEditorRow = -1;
    FInplaceEdit->Hide();
}

void TThunderBaseGrid::ShowEditor()
{
    FEditorMode = true;
    RefreshEditor();
}

void TThunderBaseGrid::HideEditor()
{
    // Cleared before the commit, so that a RefreshEditor triggered by storing the text cannot open
    // the editor again.
    FEditorMode = false;
    CommitAndHideEditor();
}

void TThunderBaseGrid::SetEditorMode(bool Value)
{
    if (Value)
        ShowEditor();
    else
        HideEditor();
}

void TThunderBaseGrid::ShowEditorWithChar(QChar Ch)
{
    ShowEditor();
    // The character is posted, not sent, so the editor receives it from the event loop after it
    // has been shown. The queue takes ownership of the event. If the editor did not open, the
    // character is dropped.
    if (FInplaceEdit && FInplaceEdit->isVisible())
        QCoreApplication::postEvent(FInplaceEdit, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(Ch)));
}

// The defaults accept every key, supply empty text and mask, and discard what was typed. A derived
// grid has to override SetEditText for edits to be kept.
bool TThunderBaseGrid::EditorAcceptsKey(QChar) { return true; }
bool TThunderBaseGrid::GridAcceptsKey(int, Qt::KeyboardModifiers) { return true; }
std::string TThunderBaseGrid::GetEditText(int, int) { return {}; }
void TThunderBaseGrid::SetEditText(int, int, const std::string&) {}
std::string TThunderBaseGrid::GetEditMask(int, int) { return {}; }
