/*
 * Checks a list of row or column sizes that does not exist until a size is written. Reads and
 * writes get the current count and the default size from the caller, so an entry that was not
 * written still has an answer. The way positions shift when an entry moves is tested on the list
 * and on plain indexes.
 */
#include "Platform/Grid/kvldGridExtents.h"

#include "Platform/Grid/kvldGridErrors.h"

#include <gtest/gtest.h>

using kvld::TGridExtents;

TEST(GridExtents, DefaultsUntilTheFirstWrite)
{
    TGridExtents widths;
    EXPECT_FALSE(widths.Exists());
    EXPECT_EQ(widths.Get(3, 5, 64), 64);
    widths.Set(3, 10, 5, 64);
    EXPECT_TRUE(widths.Exists());
    EXPECT_EQ(widths.Count(), 5);
    EXPECT_EQ(widths.Get(2, 5, 64), 64);
    EXPECT_EQ(widths.Get(3, 5, 64), 10);
    // Beyond the count the entry reads as the default.
    EXPECT_EQ(widths.Get(3, 3, 64), 64);
    widths.Resize(7, 30);
    // The added entries hold 30, the default given at the resize; the 64 passed here is not used.
    EXPECT_EQ(widths.Get(6, 7, 64), 30);
    EXPECT_EQ(widths.Get(3, 7, 64), 10);
    // A count that grew without a resize grows the list on the next write.
    widths.Set(9, 5, 10, 30);
    EXPECT_EQ(widths.Count(), 10);
    EXPECT_EQ(widths.Get(8, 10, 64), 30);
    widths.Resize(0, 64);
    EXPECT_FALSE(widths.Exists());
}

TEST(GridExtents, RangeErrors)
{
    TGridExtents widths;
    // With a count of 5 the last valid index is 4.
    EXPECT_THROW(widths.Set(5, 1, 5, 64), EInvalidGridOperation);
    try {
        widths.Resize(-1, 64);
        FAIL();
    } catch (const EInvalidGridOperation& error) {
        EXPECT_STREQ(error.what(), "Too many rows or columns deleted");
    }
    try {
        widths.Resize(kvld::kMaxGridExtents + 1, 64);
        FAIL();
    } catch (const EInvalidGridOperation& error) {
        EXPECT_STREQ(error.what(), "Grid too large for operation");
    }
}

TEST(GridExtents, MovingAnEntryAndTheIndexRule)
{
    TGridExtents widths;
    for (int i = 0; i < 4; ++i)
        widths.Set(i, 10 * i, 4, 64);
    // The sizes 0, 10, 20, 30 become 10, 20, 0, 30.
    widths.Move(0, 2);
    EXPECT_EQ(widths.Get(0, 4, 0), 10);
    EXPECT_EQ(widths.Get(1, 4, 0), 20);
    EXPECT_EQ(widths.Get(2, 4, 0), 0);
    // Moving 1 to 3 steps 2 and 3 down by one, moving 3 to 1 steps 1 and 2 up, and indexes outside
    // the span stay.
    struct TCase {
        int Index, From, To, Result;
    } const cases[] = {{1, 1, 3, 3}, {2, 1, 3, 1}, {3, 1, 3, 2}, {0, 1, 3, 0},
                       {3, 3, 1, 1}, {1, 3, 1, 2}, {2, 3, 1, 3}, {4, 3, 1, 4}};
    for (const TCase& c : cases)
        EXPECT_EQ(kvld::MovedIndex(c.Index, c.From, c.To), c.Result) << c.Index << " " << c.From << "->" << c.To;
}
