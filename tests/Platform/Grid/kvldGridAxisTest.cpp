#include "Platform/Grid/kvldGridAxis.h"

#include <gtest/gtest.h>

#include <vector>

using kvld::CalcAxis;
using kvld::TGridAxis;

namespace {

// An axis over the given extents, lines of width 1.
TGridAxis Axis(const std::vector<int>& Extents, int Fixed, int First, int Client, int Line = 1)
{
    return CalcAxis(Line, Fixed, First, static_cast<int>(Extents.size()), Client,
                    [Extents](int Index) { return Index < static_cast<int>(Extents.size()) ? Extents[Index] : 64; });
}

} // namespace

TEST(GridAxis, FixedEndAndLastVisibleCell)
{
    // 18 + 1 per row: the fixed row ends at 19, rows 1..9 fit into 190 pixels.
    const TGridAxis axis = Axis(std::vector<int>(50, 18), 1, 1, 190);
    EXPECT_EQ(axis.FixedEnd, 19);
    EXPECT_EQ(axis.LastVisible, 9);
    EXPECT_EQ(axis.LastVisibleEnd, 190);
    EXPECT_EQ(axis.CellsEnd, 190);
    // A cell whose trailing line is cut off still counts as visible.
    EXPECT_EQ(Axis(std::vector<int>(50, 18), 1, 1, 189).LastVisible, 9);
    // The first scrolling cell is the last visible one even when it does not fit.
    EXPECT_EQ(Axis({10, 500}, 1, 1, 100).LastVisible, 1);
}

TEST(GridAxis, HiddenCellsTakeNoSpace)
{
    // Width -1 with a line of 1 occupies exactly 0 pixels.
    const TGridAxis axis = Axis({64, -1, 64}, 0, 0, 400);
    int from = 0, to = 0;
    ASSERT_TRUE(kvld::BlockSpan(axis, 2, 2, false, from, to));
    EXPECT_EQ(from, 65);
    EXPECT_EQ(kvld::CellAtPos(axis, 65), 2);
    // Without lines each hidden cell shifts the following cells one pixel left.
    const TGridAxis noLines = Axis({64, -1, 64}, 0, 0, 400, 0);
    ASSERT_TRUE(kvld::BlockSpan(noLines, 2, 2, false, from, to));
    EXPECT_EQ(from, 63);
}

TEST(GridAxis, CellAtPositionAndBlockSpans)
{
    const TGridAxis axis = Axis(std::vector<int>(10, 20), 1, 4, 100);
    EXPECT_EQ(kvld::CellAtPos(axis, 0), 0);
    EXPECT_EQ(kvld::CellAtPos(axis, 20), 0); // the line belongs to the cell before it
    EXPECT_EQ(kvld::CellAtPos(axis, 21), 4);
    EXPECT_EQ(kvld::CellAtPos(axis, 42), 5);
    int from = 0, to = 0;
    EXPECT_FALSE(kvld::BlockSpan(axis, 2, 3, false, from, to)); // scrolled away
    ASSERT_TRUE(kvld::BlockSpan(axis, 2, 4, true, from, to));
    EXPECT_EQ(from, 21);
    EXPECT_EQ(to, 42);
    EXPECT_FALSE(kvld::BlockSpan(axis, 9, 9, false, from, to)); // beyond the last visible cell + 1
}

TEST(GridAxis, MaxScrollPosition)
{
    // Ten rows of 19 pixels fit a 190-pixel view below a fixed row: 50 rows end at 41.
    EXPECT_EQ(kvld::MaxScrollPosition(Axis(std::vector<int>(50, 18), 1, 1, 190), 49), 41);
    // A last column wider than the scrollable area is its own maximum.
    EXPECT_EQ(kvld::MaxScrollPosition(Axis({64, 64, 500}, 1, 1, 200), 2), 2);
    // Hidden cells never become the answer.
    EXPECT_EQ(kvld::MaxScrollPosition(Axis({64, 64, 64, -1}, 1, 1, 200), 3), 1);
    EXPECT_EQ(kvld::MaxScrollPosition(Axis({64, 64, 64}, 1, 1, 200), 0), 0);
}

TEST(GridAxis, ScrollBarPositionsRunFrom0To127)
{
    for (int rows : {50, 5000}) {
        const TGridAxis axis = Axis(std::vector<int>(static_cast<std::size_t>(rows), 18), 1, 1, 190);
        const int max = kvld::MaxScrollPosition(axis, rows - 1);
        EXPECT_EQ(kvld::ScrollBarPosition(1, 1, max), 0) << rows;
        EXPECT_EQ(kvld::ScrollBarPosition(max, 1, max), 127) << rows;
        EXPECT_EQ(kvld::OriginFromThumb(0, 1, max), 1) << rows;
        EXPECT_EQ(kvld::OriginFromThumb(127, 1, max), max) << rows;
    }
    EXPECT_EQ(kvld::ScrollBarPosition(1, 1, 1), 0);
}
