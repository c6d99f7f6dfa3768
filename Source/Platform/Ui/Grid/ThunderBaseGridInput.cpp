// How the base grid answers the keyboard, the mouse, the wheel and its selection
// timer: moving the current cell, extending the selection, sizing columns and
// rows in the fixed bands, moving columns and rows by dragging their titles, and
// starting and stopping the in-place editor.
#include "Platform/Ui/Grid/ThunderBaseGrid.h"

#include "Platform/Ui/Grid/ThunderInplaceEdit.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Milliseconds between ticks of the one timer behind selection and title drags.
// AutoScrollSelection moves one cell per tick, so a held pointer advances at most about 16 cells a
// second.
constexpr int kTimerPeriod = 60;
constexpr int kSizingZone = 7;

} // namespace

// ---------------------------------------------------------------------------
// Keyboard

void TThunderBaseGrid::keyPressEvent(QKeyEvent* Event)
{
    // One press can act twice: KeyDown treats it as a movement, then its text is handled as a
    // typed character. Tab and Backtab stop after the first half, as their text must not reach the
    // editor or KeyPress.
    const int key = Event->key();
    KeyDown(key, Event->modifiers());
    if (!Event->text().isEmpty() && key != Qt::Key_Tab && key != Qt::Key_Backtab) {
        QChar ch = Event->text().at(0);
        // A typed character reaching the grid itself starts the editor with it.
        if (FOptions.Contains(goEditing) && (ch == QLatin1Char('\b') || ch.unicode() >= 32))
            ShowEditorWithChar(ch);
        else
            KeyPress(ch);
    }
    Event->accept();
}

// The key changes copies of the current cell and the scroll origin, even out of range; the end of
// the method clamps both before ScrollTo and GoToCell apply them. A key that leads nowhere, such
// as Up in the first scrollable row, therefore ends without a call.
void TThunderBaseGrid::KeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    if (!GridAcceptsKey(Key, Shift))
        return;
    const bool ctrl = Shift.testFlag(Qt::ControlModifier);
    bool shift = Shift.testFlag(Qt::ShiftModifier);
    const bool rowSelect = FOptions.Contains(goRowSelect);
    const kvld::TGridAxis horz = HorzAxis();
    const kvld::TGridAxis vert = VertAxis();
    TGridCoord newCurrent = FCurrent;
    TGridCoord newOrigin = FScrollOrigin;
    // A page is the distance from the origin to the last visible cell, so one cell carries over:
    // with origin 5 and last visible row 14, Page Down moves the origin by 9 to row 14, if the
    // limit allows. The minimum of 1 keeps paging moving in a very small view.
    const int pageWidth = std::max(1, horz.LastVisible - FScrollOrigin.X);
    const int pageHeight = std::max(1, vert.LastVisible - FScrollOrigin.Y);
    const int s = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    const int colCount = ColCount();
    const int rowCount = RowCount();
    const int fixedCols = FixedCols();
    // Qt reports Shift+Tab as a key of its own; folding it into Tab lets one case serve both.
    if (Key == Qt::Key_Backtab) {
        Key = Qt::Key_Tab;
        shift = true;
    }
    if (ctrl) {
        switch (Key) {
        // Ctrl with Up or Down changes the origin only, so the view scrolls while newCurrent stays
        // on its cell.
        case Qt::Key_Up: --newOrigin.Y; break;
        case Qt::Key_Down: ++newOrigin.Y; break;
        case Qt::Key_Left:
            if (!rowSelect) {
                newCurrent.X -= s * pageWidth;
                newOrigin.X -= s * pageWidth;
            }
            break;
        case Qt::Key_Right:
            if (!rowSelect) {
                newCurrent.X += s * pageWidth;
                newOrigin.X += s * pageWidth;
            }
            break;
        case Qt::Key_PageUp: newCurrent.Y = FScrollOrigin.Y; break;
        case Qt::Key_PageDown: newCurrent.Y = vert.LastVisible; break;
        case Qt::Key_Home: newCurrent = {fixedCols, FFixedRows}; break;
        case Qt::Key_End: newCurrent = {colCount - 1, rowCount - 1}; break;
        default: break;
        }
    } else {
        switch (Key) {
        case Qt::Key_Up: --newCurrent.Y; break;
        case Qt::Key_Down: ++newCurrent.Y; break;
        case Qt::Key_Left:
            if (rowSelect)
                newCurrent.Y -= s;
            else
                newCurrent.X -= s;
            break;
        case Qt::Key_Right:
            if (rowSelect)
                newCurrent.Y += s;
            else
                newCurrent.X += s;
            break;
        case Qt::Key_PageUp:
            newCurrent.Y -= pageHeight;
            newOrigin.Y -= pageHeight;
            break;
        case Qt::Key_PageDown:
            newCurrent.Y += pageHeight;
            newOrigin.Y += pageHeight;
            break;
        case Qt::Key_Home:
            if (rowSelect)
                newCurrent.Y = FFixedRows;
            else
                newCurrent.X = fixedCols;
            break;
        case Qt::Key_End:
            if (rowSelect)
                newCurrent.Y = rowCount - 1;
            else
                newCurrent.X = colCount - 1;
            break;
        case Qt::Key_Tab:
            if (!Shift.testFlag(Qt::AltModifier)) {
                // The search stops at a column that TabStops accepts, or on coming back to start,
                // so a grid without tab stops does not loop for ever. Going forward with 4
                // columns, 1 of them fixed, Tab in column 3 leads to column 1 of the next row, and
                // from the last row to the first scrollable one.
                const int start = newCurrent.X;
                do {
                    if (shift) {
                        if (--newCurrent.X < fixedCols) {
                            newCurrent.X = colCount - 1;
                            if (--newCurrent.Y < FFixedRows)
                                newCurrent.Y = rowCount - 1;
                        }
                        // The anchor follows the current cell after the backward step.
                        shift = false;
                    } else if (++newCurrent.X >= colCount) {
                        newCurrent.X = fixedCols;
                        if (++newCurrent.Y >= rowCount)
                            newCurrent.Y = FFixedRows;
                    }
                } while (!TabStops(newCurrent.X) && newCurrent.X != start);
            }
            break;
        case Qt::Key_F2: SetEditorMode(true); break;
        default: break;
        }
    }
    // std::clamp needs a lower bound no greater than the upper one. In a grid with fixed cells
    // only, colCount - 1 lies below fixedCols, so the upper limits here and below are raised
    // first.
    const int maxCol = std::max(fixedCols, MaxScrollCol());
    const int maxRow = std::max(FFixedRows, MaxScrollRow());
    newOrigin.X = std::clamp(newOrigin.X, fixedCols, maxCol);
    newOrigin.Y = std::clamp(newOrigin.Y, FFixedRows, maxRow);
    if (!(newOrigin == FScrollOrigin))
        ScrollTo(newOrigin.X, newOrigin.Y);
    newCurrent.X = std::clamp(newCurrent.X, fixedCols, std::max(fixedCols, colCount - 1));
    newCurrent.Y = std::clamp(newCurrent.Y, FFixedRows, std::max(FFixedRows, rowCount - 1));
    if (!(newCurrent == FCurrent))
        GoToCell(newCurrent.X, newCurrent.Y, !shift);
}

void TThunderBaseGrid::KeyPress(QChar& Key)
{
    if (!FOptions.Contains(goAlwaysShowEditor) && Key == QLatin1Char('\r')) {
        if (FEditorMode)
            HideEditor();
        else
            ShowEditor();
        Key = QChar();
    }
}

// ---------------------------------------------------------------------------
// Mouse

void TThunderBaseGrid::HitTestSizing(int X, int Y, TGridMouseState& State, int& Index, int& SizingPos, int& SizingOfs)
{
    // A miss is reported as gsNormal with Index -1. SizingPos and SizingOfs are written on a hit
    // only, so a caller must test State before it uses them.
    State = gsNormal;
    Index = -1;
    if (!FOptions.Contains(goRowSizing) && !FOptions.Contains(goColSizing))
        return;
    const kvld::TGridAxis horz = HorzAxis();
    const kvld::TGridAxis vert = VertAxis();
    auto search = [&](const kvld::TGridAxis& Axis, int Pos, TGridMouseState Sizing) {
        const int back = Axis.LineWidth < kSizingZone ? (kSizingZone - Axis.LineWidth) / 2 : 0;
        const int zone = std::max(kSizingZone, Axis.LineWidth);
        int line = Axis.FixedEnd;
        for (int i = Axis.FirstScrollCell; i < Axis.CellCount && line <= Axis.CellsEnd; ++i) {
            line += Axis.GetExtent(i);
            const int from = line - back;
            if (Pos >= from && Pos < from + zone) {
                State = Sizing;
                Index = i;
                SizingPos = line;
                // Keeping the distance from pointer to line stops the line from jumping on the
                // first move: a press at 98 on a line at 100 gives 2, which GridMouseMove adds to
                // the new pointer position.
                SizingOfs = line - Pos;
                return;
            }
            line += Axis.LineWidth;
        }
        // Cells that end exactly at the client edge: the zone before the edge sizes the next cell.
        if (Axis.CellsEnd == Axis.ClientExtent && Pos >= Axis.ClientExtent - back && Pos <= Axis.ClientExtent &&
            Axis.LastVisible + 1 < Axis.CellCount) {
            State = Sizing;
            Index = Axis.LastVisible + 1;
            SizingPos = Axis.ClientExtent;
            SizingOfs = SizingPos - Pos;
        }
    };
    // Columns are sized from the fixed band at the top, rows from the one at the left. The corner
    // where the bands cross satisfies neither test.
    if (FOptions.Contains(goColSizing) && X >= horz.FixedEnd && Y < vert.FixedEnd)
        search(horz, X, gsColSizing);
    else if (FOptions.Contains(goRowSizing) && Y >= vert.FixedEnd && X < horz.FixedEnd)
        search(vert, Y, gsRowSizing);
}

// An id of 0 stands for no timer. Without the check, a second call would overwrite the id of a
// running timer, and StopTimer could no longer kill it.
void TThunderBaseGrid::StartTimer()
{
    if (!FTimerId)
        FTimerId = startTimer(kTimerPeriod);
}

void TThunderBaseGrid::StopTimer()
{
    if (FTimerId) {
        killTimer(FTimerId);
        FTimerId = 0;
    }
}

// Only raises a flag and asks for a repaint; paintEvent draws the line at FSizeLinePos, turned
// according to FMouseState. The flag stays up until GridMouseUp lowers it.
void TThunderBaseGrid::DrawSizingLine()
{
    FSizingLineShown = true;
    InvalidateAll();
}

void TThunderBaseGrid::DrawDropLine()
{
    FDropLineShown = true;
    InvalidateAll();
}

void TThunderBaseGrid::mousePressEvent(QMouseEvent* Event)
{
    const QPoint at = Event->position().toPoint();
    GridMouseDown(Event->button(), Event->modifiers(), at.x(), at.y(), false);
}

void TThunderBaseGrid::mouseDoubleClickEvent(QMouseEvent* Event)
{
    const QPoint at = Event->position().toPoint();
    GridMouseDown(Event->button(), Event->modifiers(), at.x(), at.y(), true);
}

void TThunderBaseGrid::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint at = Event->position().toPoint();
    FHitPoint = at;
    GridMouseMove(Event->modifiers(), at.x(), at.y());
}

void TThunderBaseGrid::mouseReleaseEvent(QMouseEvent* Event)
{
    const QPoint at = Event->position().toPoint();
    GridMouseUp(Event->button(), Event->modifiers(), at.x(), at.y());
}

void TThunderBaseGrid::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

// Sizing is tried first, then a cell in the scrollable part, then a title. What the press begins
// is left in FMouseState, from which GridMouseMove, timerEvent and GridMouseUp carry on.
void TThunderBaseGrid::GridMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y, bool Double)
{
    // This has to come before the current cell can change, while the editor still belongs to the
    // cell it was opened on.
    CommitAndHideEditor();
    if (focusPolicy() != Qt::NoFocus) {
        setFocus(Qt::MouseFocusReason);
        if (!IsActiveControl())
            return;
    }
    if (Button != Qt::LeftButton)
        return;
    if (FInplaceEdit)
        FInplaceEdit->SetClickTime(QDateTime::currentMSecsSinceEpoch());
    if (Double) {
        DblClick();
        return;
    }
    TGridMouseState state = gsNormal;
    HitTestSizing(X, Y, state, FSizeIndex, FSizeLinePos, FSizeOffset);
    if (state != gsNormal) {
        FMouseState = state;
        DrawSizingLine();
        return;
    }
    const TGridCoord cell = CellAtPoint(X, Y);
    if (cell.X < 0)
        return;
    const int fixedCols = FixedCols();
    if (cell.X >= fixedCols && cell.Y >= FFixedRows) {
        // With editing on, a press on the current cell may open the editor, a press elsewhere only
        // moves there, and Click fires at once. Without editing the press starts a selection, and
        // Click waits for GridMouseUp.
        if (FOptions.Contains(goEditing)) {
            if (cell == FCurrent) {
                if (CanEditCell(cell.X, cell.Y))
                    ShowEditor();
            } else {
                MoveCurrentCell(cell.X, cell.Y, true, true);
                RefreshEditor();
            }
            Click();
        } else {
            FMouseState = gsSelecting;
            StartTimer();
            if (Shift.testFlag(Qt::ShiftModifier))
                ExtendSelectionTo(cell.X, cell.Y);
            else
                MoveCurrentCell(cell.X, cell.Y, true, true);
        }
    } else if (cell.Y < FFixedRows && cell.X >= fixedCols)
        StartTitleDrag(false, cell.X);
    else if (cell.X < fixedCols && cell.Y >= FFixedRows)
        StartTitleDrag(true, cell.Y);
}

// The title handler runs even when moving is switched off, so a plain click on a title is still
// reported. A drag then needs both canMove and the consent of RowDragStarting or
// ColumnDragStarting.
void TThunderBaseGrid::StartTitleDrag(bool Rows, int Index)
{
    bool canMove = FOptions.Contains(Rows ? goRowMoving : goColMoving);
    if (Rows && OnRowTitleClick)
        OnRowTitleClick(this, Index, canMove);
    else if (!Rows && OnColTitleClick)
        OnColTitleClick(this, Index, canMove);
    if (!canMove)
        return;
    FDragIndex = FDragTarget = Index;
    if (Rows ? RowDragStarting(Index) : ColumnDragStarting(Index)) {
        FMouseState = Rows ? gsRowMoving : gsColMoving;
        DrawDropLine();
        StartTimer();
    }
}

// Pos is the pointer's pixel position along the dragged axis and Cell the index under it. The
// timer calls this as well as mouse moves, so a pointer held still past the last visible cell goes
// on scrolling, one cell per call.
void TThunderBaseGrid::TrackDropLine(int Pos, int Cell)
{
    const bool rows = FMouseState == gsRowMoving;
    const kvld::TGridAxis axis = rows ? VertAxis() : HorzAxis();
    if (Cell == FDragTarget || (FDragTarget == axis.FirstScrollCell && Pos < axis.FixedEnd) ||
        (FDragTarget == axis.CellCount - 1 && Pos > axis.CellsEnd))
        return;
    int target = Cell;
    if (Pos < axis.FixedEnd) {
        if (FDragTarget > axis.FixedCount) {
            if (rows)
                ScrollTo(FScrollOrigin.X, std::max(axis.FixedCount, FScrollOrigin.Y - 1));
            else
                ScrollTo(std::max(axis.FixedCount, FScrollOrigin.X - 1), FScrollOrigin.Y);
            target = rows ? FScrollOrigin.Y : FScrollOrigin.X;
        }
    } else if (Pos >= axis.LastVisibleEnd && FDragTarget == axis.LastVisible && FDragTarget < axis.CellCount - 1) {
        const int max = kvld::MaxScrollPosition(axis, axis.CellCount - 1);
        if (rows)
            ScrollTo(FScrollOrigin.X, std::min(max, FScrollOrigin.Y + 1));
        else
            ScrollTo(std::min(max, FScrollOrigin.X + 1), FScrollOrigin.Y);
        // axis is a copy taken before the scroll, so the last visible cell must be read from fresh
        // geometry.
        target = (rows ? VertAxis() : HorzAxis()).LastVisible;
    }
    if (target < 0)
        target = FDragTarget;
    // The hook is asked only when the target would change. If it refuses, the previous target
    // stays and is the one GridMouseUp will use.
    if (target != FDragTarget && (rows ? RowDragOver(target) : ColumnDragOver(target)))
        FDragTarget = target;
    DrawDropLine();
}

void TThunderBaseGrid::GridMouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    switch (FMouseState) {
    case gsColSizing:
    case gsRowSizing:
        FSizeLinePos = (FMouseState == gsColSizing ? X : Y) + FSizeOffset;
        DrawSizingLine();
        break;
    case gsSelecting: {
        const TGridCoord cell = CellAtPoint(X, Y);
        const kvld::TGridAxis horz = HorzAxis();
        const kvld::TGridAxis vert = VertAxis();
        // The cell just past LastVisible, which may be cut off by the view, can still be reached.
        // Comparing with FAnchor, the corner this drag moves, skips moves within one cell.
        if (cell.X >= FixedCols() && cell.Y >= FFixedRows && cell.X <= horz.LastVisible + 1 &&
            cell.Y <= vert.LastVisible + 1 && !(cell == FAnchor))
            ExtendSelectionTo(cell.X, cell.Y);
        break;
    }
    case gsColMoving: TrackDropLine(X, CellAtPoint(X, Y).X); break;
    case gsRowMoving: TrackDropLine(Y, CellAtPoint(X, Y).Y); break;
    default: {
        // Hovering works on local variables, so updating the cursor leaves FSizeIndex,
        // FSizeLinePos and FSizeOffset alone.
        TGridMouseState state = gsNormal;
        int index = 0, pos = 0, offset = 0;
        HitTestSizing(X, Y, state, index, pos, offset);
        viewport()->setCursor(state == gsRowSizing   ? Qt::SplitVCursor
                              : state == gsColSizing ? Qt::SplitHCursor
                                                     : Qt::ArrowCursor);
        break;
    }
    }
}

void TThunderBaseGrid::GridMouseUp(Qt::MouseButton, Qt::KeyboardModifiers Shift, int X, int Y)
{
    const TGridMouseState state = FMouseState;
    FMouseState = gsNormal;
    switch (state) {
    case gsSelecting:
        // The state is put back for one more GridMouseMove, so the selection takes in the release
        // point even if no move event came for it.
        FMouseState = gsSelecting;
        GridMouseMove(Shift, X, Y);
        FMouseState = gsNormal;
        StopTimer();
        RefreshEditor();
        Click();
        break;
    case gsColSizing:
    case gsRowSizing: {
        FSizingLineShown = false;
        InvalidateAll();
        const bool rows = state == gsRowSizing;
        const kvld::TGridAxis axis = rows ? VertAxis() : HorzAxis();
        int start = axis.FixedEnd;
        for (int i = axis.FirstScrollCell; i < FSizeIndex; ++i)
            start += axis.GetExtent(i) + axis.LineWidth;
        const int extent = FSizeLinePos - start;
        // A line dragged back to the near edge or beyond it leaves the old size in place.
        if (extent > 1) {
            if (rows)
                SetRowHeights(FSizeIndex, extent);
            else
                SetColWidths(FSizeIndex, extent);
        }
        break;
    }
    case gsRowMoving:
    case gsColMoving: {
        FDropLineShown = false;
        InvalidateAll();
        StopTimer();
        const bool rows = state == gsRowMoving;
        // The ending hook stands first in the condition, so it runs even when the title is dropped
        // where it started.
        if ((rows ? RowDragEnding(FDragTarget) : ColumnDragEnding(FDragTarget)) && FDragIndex != FDragTarget) {
            if (rows)
                MoveRow(FDragIndex, FDragTarget);
            else
                MoveColumn(FDragIndex, FDragTarget);
        }
        RefreshEditor();
        break;
    }
    default: RefreshEditor(); break;
    }
}

void TThunderBaseGrid::timerEvent(QTimerEvent* Event)
{
    if (Event->timerId() != FTimerId) {
        QAbstractScrollArea::timerEvent(Event);
        return;
    }
    // A tick carries no position, so the cursor is read from the screen and mapped to viewport
    // coordinates, the same ones the mouse handlers use.
    const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    if (FMouseState == gsSelecting) {
        const kvld::TGridAxis horz = HorzAxis();
        const kvld::TGridAxis vert = VertAxis();
        const bool left = at.x() < horz.FixedEnd;
        const bool right = at.x() > horz.LastVisibleEnd;
        const bool up = at.y() < vert.FixedEnd;
        const bool down = at.y() > vert.LastVisibleEnd;
        if (left || right || up || down)
            AutoScrollSelection(left, right, up, down);
    } else if (FMouseState == gsColMoving)
        TrackDropLine(at.x(), CellAtPoint(at.x(), at.y()).X);
    else if (FMouseState == gsRowMoving)
        TrackDropLine(at.y(), CellAtPoint(at.x(), at.y()).Y);
}

// Moves the dragged corner one cell for each side the pointer is beyond, so past the lower right
// it steps both ways at once. At the edge of the grid nothing changes and no call is made.
void TThunderBaseGrid::AutoScrollSelection(bool Left, bool Right, bool Up, bool Down)
{
    TGridCoord anchor = FAnchor;
    if (Left && anchor.X > FixedCols())
        --anchor.X;
    if (Right && anchor.X < ColCount() - 1)
        ++anchor.X;
    if (Up && anchor.Y > FFixedRows)
        --anchor.Y;
    if (Down && anchor.Y < RowCount() - 1)
        ++anchor.Y;
    if (!(anchor == FAnchor))
        ExtendSelectionTo(anchor.X, anchor.Y);
}

void TThunderBaseGrid::wheelEvent(QWheelEvent* Event)
{
    // Only the sign counts: an event moves the current row by one however large its delta, and a
    // purely horizontal wheel gives 0 and moves nothing.
    const int delta = Event->angleDelta().y();
    if (delta < 0 && FCurrent.Y < RowCount() - 1)
        SetRow(FCurrent.Y + 1);
    else if (delta > 0 && FCurrent.Y > FFixedRows)
        SetRow(FCurrent.Y - 1);
    Event->accept();
}

// ---------------------------------------------------------------------------
// Focus and size

void TThunderBaseGrid::focusInEvent(QFocusEvent* Event)
{
    QAbstractScrollArea::focusInEvent(Event);
    // The focus marks are painted only while the grid is active, so the selection is redrawn when
    // focus comes and when it goes.
    InvalidateGridRect(Selection());
    RefreshEditor();
}

void TThunderBaseGrid::focusOutEvent(QFocusEvent* Event)
{
    QAbstractScrollArea::focusOutEvent(Event);
    InvalidateGridRect(Selection());
    QWidget* focus = QApplication::focusWidget();
    // Focus passing to the in-place editor stays within the grid. With no focus widget at all, the
    // editor is left as it is.
    if (focus && focus != FInplaceEdit && focus != this) {
        // Leaving the control: the editor's text is written back.
        if (FOptions.Contains(goAlwaysShowEditor))
            CommitAndHideEditor();
        else
            HideEditor();
    }
}

void TThunderBaseGrid::resizeEvent(QResizeEvent* Event)
{
    QAbstractScrollArea::resizeEvent(Event);
    RecalcScrollBars();
}
