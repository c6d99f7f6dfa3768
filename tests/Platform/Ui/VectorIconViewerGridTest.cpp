/*
 * Exercises a scrolling picture grid against a list of bitmaps that the fixture owns. The grid
 * keeps the address of the list, so a test changes the list or the settings and then calls Rebuild
 * before it reads cells, counts or the selection. Wheel turns go to the inner widget as real
 * events, and the scroll bar shows their effect.
 */
#include "Platform/Ui/VectorIconViewerGrid.h"

#include "Platform/Graphics/kvldBitmap32.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Five green pictures in a grid that shows about two of them.
struct IconGrid : ::testing::Test {
    IconGrid()
    {
        for (auto& picture : FPictures) {
            picture.SetSize(40, 30);
            picture.Clear(0xFF00FF00);
            FItems.push_back(&picture);
        }
        FGrid.resize(200, 400);
        FGrid.SetItems(&FItems);
        FGrid.Rebuild();
        FGrid.show();
    }
    // Turned over the pictures, as the mouse does it.
    void Wheel(int Delta)
    {
        QWidget* cells = FGrid.widget();
        const QPointF at(10, 10);
        QWheelEvent event(at, cells->mapToGlobal(at), {}, {0, Delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(cells, &event);
    }

    kvld::TBitmap32 FPictures[5];
    std::vector<kvld::TBitmap32*> FItems;
    // Declared last so that it is destroyed first: the grid points at FItems, and FItems at
    // FPictures.
    TVectorIconViewerGrid FGrid;
};

TEST_F(IconGrid, CellsFollowTheListAndASelectedCellIsScrolledIntoView)
{
    EXPECT_EQ(FGrid.GetItemCount(), 5);
    EXPECT_EQ(FGrid.GetSelectedIndex(), 0) << "a rebuilt grid stands on its first picture";
    // Rows are 180 pixels high here, so y = 730 falls in the fifth row (720 to 899) and y = 910
    // lies past the last one.
    EXPECT_EQ(FGrid.ItemAt({10, 4 * 180 + 10}), 4);
    EXPECT_EQ(FGrid.ItemAt({10, 5 * 180 + 10}), -1);
    FGrid.SelectItem(4);
    EXPECT_EQ(FGrid.GetSelectedIndex(), 4);
    const int top = FGrid.verticalScrollBar()->value();
    EXPECT_GE(FGrid.CellRect(4).top(), top);
    EXPECT_LE(FGrid.CellRect(4).bottom(), top + FGrid.viewport()->height());
    FGrid.SelectItem(-1);
    FGrid.SelectItem(5);
    EXPECT_EQ(FGrid.GetSelectedIndex(), 4) << "positions outside the list are ignored";

    // Pictures are stretched over their cells; the caption is drawn over them.
    FGrid.OnDrawCaption = [](QPainter& Canvas, int, const QRect& Cell) { Canvas.fillRect(Cell.left() + 5, Cell.top() + 5, 2, 2, Qt::blue); };
    FGrid.verticalScrollBar()->setValue(0);
    const QImage shot = FGrid.widget()->grab().toImage();
    EXPECT_EQ(shot.pixel(FGrid.CellRect(0).center()), 0xFF00FF00u);
    EXPECT_EQ(shot.pixel(5, 5), 0xFF0000FFu);

    FItems.pop_back();
    FGrid.Rebuild();
    EXPECT_EQ(FGrid.GetItemCount(), 4);
    EXPECT_EQ(FGrid.GetSelectedIndex(), 0);

    // The grid holds only a pointer to this local list, so FItems is set again below before the
    // list goes out of scope.
    const std::vector<kvld::TBitmap32*> none;
    FGrid.SetItems(&none);
    FGrid.Rebuild();
    EXPECT_EQ(FGrid.GetSelectedIndex(), -1);
    FGrid.SetItems(&FItems);
}

// Two columns 5 pixels apart, the scroll bar's room kept: 300 pixels give
// cells 135 wide at x 0 and 140, rows 105 apart.
TEST_F(IconGrid, SpacedColumnsLeaveFivePixelGaps)
{
    FGrid.SetSpacedColumns(true);
    FGrid.SetItemHeight(100);
    FGrid.resize(300, 400);
    FGrid.Rebuild();
    EXPECT_EQ(FGrid.CellRect(0), QRect(0, 0, 135, 100));
    EXPECT_EQ(FGrid.CellRect(1), QRect(140, 0, 135, 100));
    EXPECT_EQ(FGrid.CellRect(2).topLeft(), QPoint(0, 105));
    EXPECT_EQ(FGrid.CellRect(4).topLeft(), QPoint(0, 210));
    EXPECT_EQ(FGrid.ItemAt({137, 50}), -1) << "a gap is no cell";
    // x = 150 is in the second column (from 140) and y = 110 in the second row (from 105): 1 * 2 +
    // 1 = 3.
    EXPECT_EQ(FGrid.ItemAt({150, 110}), 3);

    FGrid.SelectItem(3);
    FGrid.resize(8, 400);
    FGrid.Rebuild();
    EXPECT_EQ(FGrid.GetSelectedIndex(), 3) << "too narrow a grid is left as it was";
}

TEST_F(IconGrid, TheWheelMovesTheScrollBarByItsDelta)
{
    QScrollBar& bar = *FGrid.verticalScrollBar();
    // The turns below reach 240, so the range must be wide enough that the bar's own limit cannot
    // cap them.
    ASSERT_GT(bar.maximum(), 300);
    Wheel(-120);
    EXPECT_EQ(bar.value(), 120);
    Wheel(-120);
    EXPECT_EQ(bar.value(), 240);
    Wheel(60);
    EXPECT_EQ(bar.value(), 180);
}

} // namespace
