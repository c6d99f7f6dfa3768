#include "Platform/Ui/Grid/ThunderBaseGrid.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The base grid with empty cells.
class TPlainGrid : public TThunderBaseGrid {
public:
    void DrawCell(int, int, const QRect&, TGridDrawState) override {}
    bool CanEditCell(int, int) override { return true; }
};

// A grid whose viewport shows exactly ten rows of 19 pixels below nothing else.
class BaseGrid : public testing::Test {
protected:
    BaseGrid()
    {
        FGrid.SetBorderStyle(bsNone);
        FGrid.SetScrollBars(ssVertical);
        FGrid.resize(400, 190);
        FGrid.show();
        FGrid.activateWindow();
        FGrid.setFocus();
    }
    TPlainGrid FGrid;
};

} // namespace

TEST_F(BaseGrid, ColumnCountZeroGivesOneColumnWithoutFixedColumns)
{
    FGrid.SetColCountValue(0);
    EXPECT_EQ(FGrid.ColCount(), 1);
    EXPECT_EQ(FGrid.FixedCols(), 0);
    EXPECT_EQ(FGrid.Col(), 0);
}

TEST_F(BaseGrid, FixedCountsMustStayBelowTheCounts)
{
    FGrid.SetRowCountValue(5);
    try {
        FGrid.SetFixedRows(5);
        FAIL() << "no error";
    } catch (const EInvalidGridOperation& error) {
        EXPECT_STREQ(error.what(), "Fixed row count must be less than row count");
    }
    EXPECT_EQ(FGrid.FixedRows(), 1);
    try {
        FGrid.SetFixedColsValue(5);
        FAIL() << "no error";
    } catch (const EInvalidGridOperation& error) {
        EXPECT_STREQ(error.what(), "Fixed column count must be less than column count");
    }
    EXPECT_THROW(FGrid.SetFixedRows(-1), EInvalidGridOperation);
    EXPECT_THROW(FGrid.SetColWidthsValue(5, 10), EInvalidGridOperation);
    FGrid.SetFixedRows(4);
    EXPECT_EQ(FGrid.Row(), 4);
    EXPECT_EQ(FGrid.ScrollRow(), 4);
}

TEST_F(BaseGrid, HiddenColumnTakesNoPixels)
{
    FGrid.SetColWidthsValue(2, -1);
    EXPECT_EQ(FGrid.CellRect(3, 1).left(), FGrid.CellRect(1, 1).right() + 2);
    EXPECT_TRUE(FGrid.CellRect(2, 1).isEmpty());
    // Without vertical lines each hidden column shifts the following ones one pixel left.
    FGrid.SetOptions(TGridOptions{goFixedHorzLine, goHorzLine});
    EXPECT_EQ(FGrid.CellRect(3, 1).left(), FGrid.CellRect(1, 1).right() + 1 - 1);
}

TEST_F(BaseGrid, ScrollBarRunsFrom0AtTheTopTo127AtTheBottom)
{
    for (int rows : {50, 5000}) {
        FGrid.SetRowCountValue(rows);
        EXPECT_EQ(FGrid.VisibleRowCount(), 9) << rows;
        QScrollBar* bar = FGrid.verticalScrollBar();
        EXPECT_EQ(bar->maximum(), 127) << rows;
        EXPECT_EQ(bar->value(), 0) << rows;
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(FGrid.ScrollRow(), rows - 9) << rows;
        EXPECT_EQ(bar->value(), 127) << rows;
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(FGrid.ScrollRow(), rows - 10) << rows;
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        EXPECT_EQ(FGrid.ScrollRow(), 1) << rows;
        EXPECT_EQ(bar->value(), 0) << rows;
    }
    // A grid that fits has nothing to scroll.
    FGrid.SetRowCountValue(5);
    EXPECT_EQ(FGrid.verticalScrollBar()->maximum(), 0);
}

TEST_F(BaseGrid, NewDefaultRowHeightReplacesEveryRowHeight)
{
    FGrid.SetRowHeights(2, 40);
    EXPECT_EQ(FGrid.RowHeights(2), 40);
    FGrid.SetDefaultRowHeight(24);
    EXPECT_EQ(FGrid.RowHeights(2), 24);
    EXPECT_EQ(FGrid.RowHeights(3), 24);
}

TEST_F(BaseGrid, StoredRowHeightsCoverTheCurrentRows)
{
    std::vector<int> heights;
    EXPECT_FALSE(FGrid.GetStoredRowHeights(heights));
    FGrid.ReadStoredRowHeights({30, 40, 50, 60, 70, 80, 90});
    ASSERT_TRUE(FGrid.GetStoredRowHeights(heights));
    EXPECT_EQ(heights, (std::vector<int>{30, 40, 50, 60, 70}));
    FGrid.ReadStoredRowHeights({20});
    EXPECT_EQ(FGrid.RowHeights(0), 20);
    EXPECT_EQ(FGrid.RowHeights(4), 18);
    FGrid.SetStoreRowHeights(false);
    EXPECT_FALSE(FGrid.GetStoredRowHeights(heights));
}

TEST_F(BaseGrid, ShiftArrowExtendsTheSelectionFromTheAnchor)
{
    QTest::keyClick(&FGrid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&FGrid, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(FGrid.Selection(), (TGridRect{1, 1, 2, 2}));
    QTest::keyClick(&FGrid, Qt::Key_Down);
    EXPECT_EQ(FGrid.Selection(), (TGridRect{2, 3, 2, 3}));
    // Keys stop at the fixed cells and the last cell.
    QTest::keyClick(&FGrid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(FGrid.Selection(), (TGridRect{1, 1, 1, 1}));
    QTest::keyClick(&FGrid, Qt::Key_Up);
    EXPECT_EQ(FGrid.Row(), 1);
}

TEST_F(BaseGrid, TabStepsOverColumnsThatAreNoTabStopAndWrapsToTheNextRow)
{
    FGrid.SetOptions(FGrid.Options() + TGridOptions{goTabs});
    FGrid.SetTabStops(2, false);
    QTest::keyClick(&FGrid, Qt::Key_Tab);
    EXPECT_EQ(FGrid.Col(), 3);
    QTest::keyClick(&FGrid, Qt::Key_Tab);
    QTest::keyClick(&FGrid, Qt::Key_Tab);
    EXPECT_EQ(FGrid.Col(), 1);
    EXPECT_EQ(FGrid.Row(), 2);
    // Row select turns Left and Right into row steps.
    FGrid.SetOptions(FGrid.Options() + TGridOptions{goRowSelect});
    QTest::keyClick(&FGrid, Qt::Key_Right);
    EXPECT_EQ(FGrid.Row(), 3);
    QTest::keyClick(&FGrid, Qt::Key_Left);
    EXPECT_EQ(FGrid.Row(), 2);
}

TEST_F(BaseGrid, SilverGridDrawsItsLinesInGrey)
{
    const QRect cell = FGrid.CellRect(1, 1);
    const QPoint line(cell.right() + 1, cell.center().y());
    for (auto [color, expected] : {std::pair{QColor(Qt::white), QColor(192, 192, 192)},
                                   std::pair{QColor(192, 192, 192), QColor(128, 128, 128)}}) {
        FGrid.SetColor(color);
        QImage image(FGrid.viewport()->size(), QImage::Format_ARGB32);
        FGrid.viewport()->render(&image);
        EXPECT_EQ(image.pixelColor(line), expected);
        EXPECT_EQ(image.pixelColor(cell.center()), color);
    }
}

TEST_F(BaseGrid, SizingATitleLineChangesTheWidthUnlessItEndsAtOnePixel)
{
    FGrid.SetOptions(FGrid.Options() + TGridOptions{goColSizing});
    QWidget* view = FGrid.viewport();
    const int line = FGrid.CellRect(1, 0).right() + 1;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(line, 5));
    QTest::mouseMove(view, QPoint(line + 20, 5));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(line + 20, 5));
    EXPECT_EQ(FGrid.ColWidths(1), 84);
    const int left = FGrid.CellRect(1, 0).left();
    const int wide = FGrid.CellRect(1, 0).right() + 1;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(wide, 5));
    QTest::mouseMove(view, QPoint(left + 1, 5));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(left + 1, 5));
    EXPECT_EQ(FGrid.ColWidths(1), 84);
    // The line of a fixed leading column offers no sizing.
    TGridMouseState state = gsNormal;
    int index = 0, pos = 0, offset = 0;
    FGrid.HitTestSizing(FGrid.CellRect(0, 0).right() + 1, 5, state, index, pos, offset);
    EXPECT_EQ(state, gsNormal);
    FGrid.HitTestSizing(FGrid.CellRect(2, 0).right() + 1, 5, state, index, pos, offset);
    EXPECT_EQ(state, gsColSizing);
    EXPECT_EQ(index, 2);
}

TEST_F(BaseGrid, DraggingATitleMovesTheColumnOnlyWhenAllowed)
{
    bool allow = false;
    FGrid.OnColTitleClick = [&allow](TThunderBaseGrid*, int, bool& CanColMoving) { CanColMoving = allow; };
    FGrid.SetColWidthsValue(1, 30);
    QWidget* view = FGrid.viewport();
    auto drag = [&] {
        const QPoint from = FGrid.CellRect(1, 0).center();
        const QPoint to = FGrid.CellRect(3, 0).center();
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    };
    drag();
    EXPECT_EQ(FGrid.ColWidths(1), 30);
    allow = true;
    drag();
    EXPECT_EQ(FGrid.ColWidths(1), 64);
    EXPECT_EQ(FGrid.ColWidths(3), 30);
}
