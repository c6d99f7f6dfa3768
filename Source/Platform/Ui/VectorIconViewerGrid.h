#pragma once
// A scroll box that shows pictures in a grid of cells, one of them selected:
// the picture chooser of the section-shape lists. It keeps a reference to the
// caller's list of pictures and lays its cells out again on Rebuild.
#include <QScrollArea>

#include <functional>
#include <vector>

class QPainter;

namespace kvld {
class TBitmap32;
}

class TVectorIconViewerGrid : public QScrollArea {
    Q_OBJECT

public:
    explicit TVectorIconViewerGrid(QWidget* Parent = nullptr);
    ~TVectorIconViewerGrid() override;

    // The pictures to show (not owned; the list must outlive the grid's use
    // of it, or be replaced before it goes).
    void SetItems(const std::vector<kvld::TBitmap32*>* Items);
    // Recreates the cells from the list and selects the first (none when the
    // list is empty). A grid of two spaced columns narrower than 10 pixels
    // keeps its cells as they were.
    void Rebuild();
    // 0-based; negative positions are ignored. Scrolls the cell into view.
    void SelectItem(int Index);
    int GetSelectedIndex() const { return FSelected; }
    int GetItemCount() const;
    // The cell under a point of the grid's own content; -1 outside any.
    int ItemAt(QPoint ContentPoint) const;
    QRect CellRect(int Index) const;

    void SetColCount(int Value);
    int GetColCount() const { return FColCount; }
    void SetItemHeight(int Value);
    int GetItemHeight() const { return FItemHeight; }
    void SetStretch(bool Value);
    bool GetStretch() const { return FStretch; }
    // Two columns of cells 5 pixels apart, each (width - 29.5) / 2 wide, rows
    // ItemHeight + 5 apart; the room left over is the scroll bar's. Without
    // it the cells share the width equally and touch.
    void SetSpacedColumns(bool Value);
    bool GetSpacedColumns() const { return FSpaced; }

    // Drawn over each cell after its picture (cell rectangle in content
    // coordinates).
    std::function<void(QPainter& Canvas, int Index, const QRect& Cell)> OnDrawCaption;
    // A press on a cell (after it became the selected one).
    std::function<void(int Index)> OnItemClick;
    // A double-click on a cell; a double-click outside every cell is not
    // reported.
    std::function<void(int Index)> OnItemDblClick;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;

private:
    class TCells;
    friend class TCells;
    void LayoutCells();
    void PaintCells(QPainter& Canvas, const QRect& Dirty);
    void PressAt(QPoint ContentPoint);
    void DoubleClickAt(QPoint ContentPoint);

    TCells* FCells;
    const std::vector<kvld::TBitmap32*>* FItems = nullptr;
    int FSelected = -1;
    int FColCount = 1;
    int FItemHeight = 180;
    bool FStretch = true;
    bool FSpaced = false;
};
