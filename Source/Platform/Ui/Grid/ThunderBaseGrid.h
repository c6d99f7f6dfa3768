#pragma once
// The custom-drawn grid on which every data grid of the program is built. It knows
// nothing of data: a rectangle of cells with fixed leading columns and rows,
// column widths and row heights, a current cell and a selection, scrolling by
// whole cells, sizing and moving of columns and rows with the mouse, and one
// in-place editor. Counts, extents and the fixed column count are reached through
// virtual operations, so that a derived grid can supply them from elsewhere.
#include "Platform/Grid/kvldGridAxis.h"
#include "Platform/Grid/kvldGridErrors.h"
#include "Platform/Grid/kvldGridExtents.h"

#include <QAbstractScrollArea>
#include <QColor>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

class QPainter;
class TThunderInplaceEdit;

enum TGridOption {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking
};

// A small set of enumeration values, bit 0 first.
template <class E> class TEnumSet {
public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<E> Values)
    {
        for (E value : Values)
            FBits |= Bit(value);
    }
    constexpr bool Contains(E Value) const { return (FBits & Bit(Value)) != 0; }
    constexpr TEnumSet& Include(E Value) { FBits |= Bit(Value); return *this; }
    constexpr TEnumSet& Exclude(E Value) { FBits &= ~Bit(Value); return *this; }
    constexpr TEnumSet operator+(TEnumSet Other) const { return FromBits(FBits | Other.FBits); }
    constexpr bool operator==(const TEnumSet&) const = default;
    constexpr std::uint32_t Bits() const { return FBits; }
    static constexpr TEnumSet FromBits(std::uint32_t Bits)
    {
        TEnumSet set;
        set.FBits = Bits;
        return set;
    }

private:
    static constexpr std::uint32_t Bit(E Value) { return std::uint32_t(1) << static_cast<int>(Value); }
    std::uint32_t FBits = 0;
};

using TGridOptions = TEnumSet<TGridOption>;

enum TGridDrawStateItem { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TEnumSet<TGridDrawStateItem>;

enum TGridBorderStyle { bsNone, bsSingle };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TGridMouseState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

struct TGridCoord {
    int X = 0;
    int Y = 0;
    bool operator==(const TGridCoord&) const = default;
};

struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

class TThunderBaseGrid : public QAbstractScrollArea {
public:
    using TSelectCellEvent = std::function<void(TThunderBaseGrid* Sender, int ACol, int ARow, bool& CanSelect)>;
    using TColTitleClickEvent = std::function<void(TThunderBaseGrid* Sender, int ACol, bool& CanColMoving)>;
    using TRowTitleClickEvent = std::function<void(TThunderBaseGrid* Sender, int ARow, bool& CanRowMoving)>;
    using TNotifyEvent = std::function<void(TThunderBaseGrid* Sender)>;

    explicit TThunderBaseGrid(QWidget* Parent = nullptr);
    ~TThunderBaseGrid() override;
    TThunderBaseGrid(const TThunderBaseGrid&) = delete;
    TThunderBaseGrid& operator=(const TThunderBaseGrid&) = delete;

    // Counts and fixed counts.
    int ColCount() { return GetColCount(); }
    void SetColCountValue(int Value) { SetColCount(Value); }
    int RowCount() { return GetRowCount(); }
    void SetRowCountValue(int Value) { SetRowCount(Value); }
    int FixedCols() { return GetFixedCols(); }
    void SetFixedColsValue(int Value) { SetFixedCols(Value); }
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int Value);

    // Extents.
    int ColWidths(int Index) { return GetColWidths(Index); }
    void SetColWidthsValue(int Index, int Value) { SetColWidths(Index, Value); }
    int RowHeights(int Index) { return GetRowHeights(Index); }
    void SetRowHeights(int Index, int Value);
    bool TabStops(int Index) const;
    void SetTabStops(int Index, bool Value);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidthValue(int Value) { SetDefaultColWidth(Value); }
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int Value);
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int Value);
    QColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(const QColor& Value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& Value);

    // Current cell, selection and scrolling.
    int Col() const { return FCurrent.X; }
    void SetCol(int Value);
    int Row() const { return FCurrent.Y; }
    void SetRow(int Value);
    int ScrollCol() const { return FScrollOrigin.X; }
    void SetScrollCol(int Value);
    int ScrollRow() const { return FScrollOrigin.Y; }
    void SetScrollRow(int Value);
    TGridCoord Anchor() const { return FAnchor; }
    TGridRect Selection() const;
    int VisibleColCount();
    int VisibleRowCount();
    int PixelOffset() const { return FPixelOffset; }

    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions Value);
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool Value) { FDefaultDrawing = Value; }
    TGridBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TGridBorderStyle Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    bool StoreRowHeights() const { return FStoreRowHeights; }
    // The grid's stored "RowHeights": one height per row, and only when StoreRowHeights
    // is set and the heights were ever set; false when nothing is stored.
    bool GetStoredRowHeights(std::vector<int>& Heights);
    // Applies stored heights to the current rows: rows beyond the list get the
    // default height, surplus entries are skipped.
    void ReadStoredRowHeights(const std::vector<int>& Heights);
    void SetStoreRowHeights(bool Value) { FStoreRowHeights = Value; }

    bool EditorMode() const { return FEditorMode; }
    virtual void SetEditorMode(bool Value);
    TThunderInplaceEdit* InplaceEditor() const { return FInplaceEdit; }
    int EditorCol() const { return FEditorCol; }
    int EditorRow() const { return FEditorRow; }
    TGridMouseState MouseState() const { return FMouseState; }

    // The cell's rectangle on the screen without its grid line; empty when scrolled out.
    QRect CellRect(int ACol, int ARow);
    // The cell under a client point; both -1 when either coordinate misses the cells.
    TGridCoord CellAtPoint(int X, int Y);
    void InvalidateCell(int ACol, int ARow);
    void InvalidateCol(int ACol);
    void InvalidateRow(int ARow);
    void InvalidateGrid();
    void InvalidateGridRect(const TGridRect& Rect);
    void MoveColumn(int FromIndex, int ToIndex);
    void MoveRow(int FromIndex, int ToIndex);
    void ScrollTo(int Left, int Top);
    // Brings a cell into view, scrolling as little as needed.
    void ScrollCellIntoView(int ACol, int ARow);
    // The largest ScrollCol (ScrollRow) that still shows the last column (row).
    int MaxScrollCol();
    int MaxScrollRow();
    // The range and positions of the scroll bars, recomputed from the client size.
    void RecalcScrollBars();

    void GoToCell(int ACol, int ARow, bool ResetAnchor);
    void ShowEditor();
    void HideEditor();
    void ShowEditorWithChar(QChar Ch);

    TColTitleClickEvent OnColTitleClick;
    TRowTitleClickEvent OnRowTitleClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnClick;

    // The axis geometry of the current client size, per axis.
    kvld::TGridAxis HorzAxis();
    kvld::TGridAxis VertAxis();

    // Virtual operations a derived grid may supply.
    virtual void MoveCurrentCell(int ACol, int ARow, bool ResetAnchor, bool Show);
    virtual void RefreshEditor();
    virtual int GetRowHeights(int Index);
    virtual int GetColCount();
    virtual void SetColCount(int Value);
    virtual int GetFixedCols();
    virtual void SetFixedCols(int Value);
    virtual int GetRowCount();
    virtual void SetRowCount(int Value);
    virtual int GetColWidths(int Index);
    virtual void SetColWidths(int Index, int Value);
    virtual void SetDefaultColWidth(int Value);
    virtual void HitTestSizing(int X, int Y, TGridMouseState& State, int& Index, int& SizingPos, int& SizingOfs);
    virtual TThunderInplaceEdit* CreateEditor();
    virtual bool CanShowEditor();
    virtual void CommitEditorText();
    virtual void CommitAndHideEditor();
    virtual void DrawCell(int ACol, int ARow, const QRect& ARect, TGridDrawState AState) = 0;
    virtual bool SelectCell(int ACol, int ARow);
    virtual void DeleteColumn(int ACol);
    virtual void DeleteRow(int ARow);
    virtual bool CanEditCell(int ACol, int ARow) = 0;

    // Hooks.
    virtual bool EditorAcceptsKey(QChar Key);
    virtual bool GridAcceptsKey(int Key, Qt::KeyboardModifiers Shift);
    virtual bool EditorCanModify() { return FEditAllowed; }
    virtual std::string GetEditText(int ACol, int ARow);
    virtual void SetEditText(int ACol, int ARow, const std::string& Value);
    virtual int GetEditLimit() { return 0; }
    virtual std::string GetEditMask(int ACol, int ARow);

protected:
    virtual void ShiftExtents(int Index, int Amount, bool Rows);
    virtual void ColumnMoved(int FromIndex, int ToIndex);
    virtual void RowMoved(int FromIndex, int ToIndex);
    virtual void GridSizeChanged(int OldColCount, int OldRowCount);
    virtual void ScrollPositionChanged() {}
    virtual void AutoScrollSelection(bool Left, bool Right, bool Up, bool Down);
    virtual void ColWidthsChanged();
    virtual void RowHeightsChanged();
    virtual bool ColumnDragStarting(int) { return true; }
    virtual bool RowDragStarting(int) { return true; }
    virtual bool ColumnDragOver(int) { return true; }
    virtual bool RowDragOver(int) { return true; }
    virtual bool ColumnDragEnding(int) { return true; }
    virtual bool RowDragEnding(int) { return true; }

    // Key handling split as the platform raises it: the key, then the character.
    virtual void KeyDown(int Key, Qt::KeyboardModifiers Shift);
    virtual void KeyPress(QChar& Key);
    virtual void GridMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y, bool Double);
    virtual void GridMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void GridMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void DblClick();
    // The click notification after the current cell moved by the user.
    virtual void Click();

    // The grid (or its editor) holds the focus of its window.
    bool IsActiveControl() const;
    // The painter of the paint pass under way, for DrawCell.
    QPainter& Canvas() { return *FCanvas; }
    // Pen and brush the pass set for the cell DrawCell receives.
    QFont FCanvasFont;
    QColor FCanvasFontColor;
    QColor FCanvasBrush;

    // Stores a checked fixed column count, resets the positions and repaints.
    void ApplyFixedCols(int Value);
    void ResizeGrid(int NewColCount, int NewRowCount);
    void ExtendSelectionTo(int ACol, int ARow);
    // Repaints everything when the window exists.
    void InvalidateAll() { viewport()->update(); }

    // Painting parts. PaintContent draws the cells, their lines, the focus
    // rectangle and the unused area; a grid that paints its own way replaces it.
    virtual void PaintContent(QPainter& Painter, const kvld::TGridAxis& Horz, const kvld::TGridAxis& Vert,
                              const QRect& Clip);
    // The grid lines of all four areas, or of the scrolling cells alone.
    void PaintGridLines(QPainter& Painter, const kvld::TGridAxis& Horz, const kvld::TGridAxis& Vert,
                        bool ScrollingOnly = false);
    void PaintCells(int ACol, int ARow, int StartX, int StartY, int StopX, int StopY, const QColor& AreaColor,
                    TGridDrawState AreaState, const QRect& Clip);
    void PaintRowFocus(QPainter& Painter);
    void PaintUnusedArea(QPainter& Painter, const kvld::TGridAxis& Horz, const kvld::TGridAxis& Vert);
    TGridCoord ScrollOrigin() const { return FScrollOrigin; }

    // Qt events.
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void timerEvent(QTimerEvent* Event) override;
    void scrollContentsBy(int, int) override {}
    // Tab stays with the grid when it steps between cells (goTabs).
    bool focusNextPrevChild(bool Next) override
    {
        return FOptions.Contains(goTabs) ? false : QAbstractScrollArea::focusNextPrevChild(Next);
    }

    bool FEditAllowed = true;
    int FEditorCol = -1;
    int FEditorRow = -1;
    bool FEditorMode = false;
    TThunderInplaceEdit* FInplaceEdit = nullptr;
    // Moves the current cell alone: the anchor stays, nothing is repainted.
    void SetCurrentOnly(TGridCoord Cell) { FCurrent = Cell; }

private:
    friend class TThunderInplaceEdit;
    int AxisLineWidth(bool Rows) const;
    // Writes one width or height; false when it already had that value.
    bool StoreExtent(kvld::TGridExtents& Extents, int Index, int Value, int Count, int Default);
    // A title or leading-column click that may start moving that column or row.
    void StartTitleDrag(bool Rows, int Index);
    void ResetPositions();
    void ApplyScrollMove(TGridCoord OldOrigin);
    void UpdateScrollBarPositions();
    void ScrollCommand(bool Horizontal, int Action);
    void ScrollPixels(int Action);
    void InvalidateSelectionChange(const TGridRect& OldSel, const TGridRect& NewSel);
    void ClampCurrent();
    QRect BoxRect(const TGridRect& Rect, bool IncludeLines);
    void DrawSizingLine();
    void DrawDropLine();
    void TrackDropLine(int Pos, int Cell);
    void StartTimer();
    void StopTimer();
    void ConnectScrollBars();


    TGridBorderStyle FBorderStyle = bsSingle;
    int FColCount = 5;
    kvld::TGridExtents FColWidths;
    kvld::TGridExtents FTabStops;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 18;
    int FGridLineWidth = 1;
    TGridOptions FOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    int FRowCount = 5;
    TScrollStyle FScrollBars = ssBoth;
    TGridCoord FScrollOrigin;
    int FSizeIndex = 0;
    int FSizeLinePos = 0;
    int FSizeOffset = 0;
    int FDragIndex = 0;
    int FDragTarget = 0;
    bool FDropLineShown = false;
    bool FSizingLineShown = false;
    QPoint FHitPoint;
    bool FDefaultDrawing = true;
    TGridCoord FAnchor;
    kvld::TGridExtents FRowHeights;
    int FFixedCols = 1;
    int FFixedRows = 1;
    QColor FFixedColor;
    QColor FColor;
    TGridCoord FCurrent;
    int FPixelOffset = 0;
    TGridMouseState FMouseState = gsNormal;
    bool FStoreRowHeights = true;
    int FTimerId = 0;
    QPainter* FCanvas = nullptr;
    bool FSettingScrollBars = false;
};
