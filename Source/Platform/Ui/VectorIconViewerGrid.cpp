#include "Platform/Ui/VectorIconViewerGrid.h"

#include "Platform/Graphics/kvldBitmap32.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

class TVectorIconViewerGrid::TCells : public QWidget {
public:
    explicit TCells(TVectorIconViewerGrid& Grid) : QWidget(nullptr), FGrid(Grid) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        QPainter canvas(this);
        FGrid.PaintCells(canvas, Event->rect());
    }
    void mousePressEvent(QMouseEvent* Event) override
    {
        if (Event->button() == Qt::LeftButton)
            FGrid.PressAt(Event->position().toPoint());
        QWidget::mousePressEvent(Event);
    }
    void mouseDoubleClickEvent(QMouseEvent* Event) override
    {
        if (Event->button() == Qt::LeftButton)
            FGrid.DoubleClickAt(Event->position().toPoint());
        QWidget::mouseDoubleClickEvent(Event);
    }
    // The wheel turned over the pictures scrolls the grid, not the cells.
    void wheelEvent(QWheelEvent* Event) override { FGrid.wheelEvent(Event); }
    void mouseMoveEvent(QMouseEvent* Event) override
    {
        // Moving over the pictures gives the grid the keyboard, so the wheel
        // scrolls it without a click first.
        if (!FGrid.hasFocus())
            FGrid.setFocus(Qt::MouseFocusReason);
        QWidget::mouseMoveEvent(Event);
    }

private:
    TVectorIconViewerGrid& FGrid;
};

TVectorIconViewerGrid::TVectorIconViewerGrid(QWidget* Parent) : QScrollArea(Parent), FCells(new TCells(*this))
{
    setFocusPolicy(Qt::StrongFocus);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(FCells);
    LayoutCells();
}

TVectorIconViewerGrid::~TVectorIconViewerGrid() = default;

void TVectorIconViewerGrid::SetItems(const std::vector<kvld::TBitmap32*>* Items) { FItems = Items; }

int TVectorIconViewerGrid::GetItemCount() const { return FItems ? static_cast<int>(FItems->size()) : 0; }

void TVectorIconViewerGrid::Rebuild()
{
    if (FSpaced && width() < 10)
        return;
    FSelected = GetItemCount() > 0 ? 0 : -1;
    LayoutCells();
}

void TVectorIconViewerGrid::SelectItem(int Index)
{
    if (Index < 0 || Index >= GetItemCount())
        return;
    FSelected = Index;
    const QRect cell = CellRect(Index);
    ensureVisible(cell.center().x(), cell.center().y(), cell.width() / 2, cell.height() / 2);
    FCells->update();
}

QRect TVectorIconViewerGrid::CellRect(int Index) const
{
    if (FSpaced) {
        constexpr int gap = 5;
        const int cell = std::max(1, static_cast<int>((width() - 22 - 7.5) / 2));
        return {(Index % 2) * (cell + gap), (Index / 2) * (FItemHeight + gap), cell, FItemHeight};
    }
    const int width = std::max(1, viewport()->width() / FColCount);
    return {(Index % FColCount) * width, (Index / FColCount) * FItemHeight, width, FItemHeight};
}

int TVectorIconViewerGrid::ItemAt(QPoint ContentPoint) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (CellRect(i).contains(ContentPoint))
            return i;
    return -1;
}

void TVectorIconViewerGrid::SetColCount(int Value)
{
    FColCount = std::max(1, Value);
    LayoutCells();
}

void TVectorIconViewerGrid::SetItemHeight(int Value)
{
    FItemHeight = std::max(1, Value);
    LayoutCells();
}

void TVectorIconViewerGrid::SetStretch(bool Value)
{
    FStretch = Value;
    FCells->update();
}

void TVectorIconViewerGrid::SetSpacedColumns(bool Value)
{
    FSpaced = Value;
    LayoutCells();
}

void TVectorIconViewerGrid::resizeEvent(QResizeEvent* Event)
{
    QScrollArea::resizeEvent(Event);
    LayoutCells();
}

void TVectorIconViewerGrid::wheelEvent(QWheelEvent* Event)
{
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() - Event->angleDelta().y());
    Event->accept();
}

void TVectorIconViewerGrid::enterEvent(QEnterEvent* Event)
{
    setFocus(Qt::MouseFocusReason);
    QScrollArea::enterEvent(Event);
}

void TVectorIconViewerGrid::LayoutCells()
{
    if (FSpaced) {
        const QRect last = CellRect(std::max(GetItemCount() - 1, 0));
        FCells->resize(viewport()->width(), GetItemCount() > 0 ? last.bottom() + 1 : 1);
        FCells->update();
        return;
    }
    const int rows = (GetItemCount() + FColCount - 1) / FColCount;
    FCells->resize(viewport()->width(), std::max(rows * FItemHeight, 1));
    FCells->update();
}

void TVectorIconViewerGrid::PaintCells(QPainter& Canvas, const QRect& Dirty)
{
    Canvas.fillRect(Dirty, palette().base());
    for (int i = 0; i < GetItemCount(); ++i) {
        const QRect cell = CellRect(i);
        if (!cell.intersects(Dirty))
            continue;
        const QRect inner = cell.adjusted(2, 2, -2, -2);
        if (const kvld::TBitmap32* picture = (*FItems)[static_cast<std::size_t>(i)]) {
            const QImage& image = picture->Image();
            if (FStretch)
                Canvas.drawImage(inner, image);
            else
                Canvas.drawImage(inner.topLeft(), image);
        }
        if (OnDrawCaption)
            OnDrawCaption(Canvas, i, cell);
        Canvas.setPen(QPen(i == FSelected ? palette().highlight().color() : palette().mid().color(),
                           i == FSelected ? 3 : 1));
        Canvas.drawRect(cell.adjusted(1, 1, -2, -2));
    }
}

void TVectorIconViewerGrid::PressAt(QPoint ContentPoint)
{
    const int index = ItemAt(ContentPoint);
    if (index < 0)
        return;
    FSelected = index;
    FCells->update();
    if (OnItemClick)
        OnItemClick(index);
}

void TVectorIconViewerGrid::DoubleClickAt(QPoint ContentPoint)
{
    const int index = ItemAt(ContentPoint);
    if (index >= 0 && OnItemDblClick)
        OnItemDblClick(index);
}
