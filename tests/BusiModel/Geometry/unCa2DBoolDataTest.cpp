/*
 * Checks loops, polygons with holes and polygon lists by filling them with hand-made coordinates
 * and comparing areas and identity. Two loops count as the same from whichever vertex they start,
 * but not when they run the other way.
 */
#include "BusiModel/Geometry/unCa2DBoolData.h"

#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

using namespace unCa2DBoolData;

namespace {

// Appends to what the loop already holds, so it expects an empty loop.
void Fill(TBoLoop& Loop, std::initializer_list<TPoint2D> Points)
{
    for (const TPoint2D& p : Points)
        Loop.AddPoint(p.X, p.Y);
}

} // namespace

TEST(BoolData, LoopIdentityIsCyclicAndDirected)
{
    TBoLoop a;
    Fill(a, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    TBoLoop rotated;
    Fill(rotated, {{10, 10}, {0, 10}, {0, 0}, {10, 0}});
    TBoLoop reversed;
    Fill(reversed, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    EXPECT_TRUE(a.IsSameLoop(&rotated, 0));
    EXPECT_FALSE(a.IsSameLoop(&reversed, 0));
    EXPECT_FALSE(a.IsSameLoop(nullptr, 0));
}

TEST(BoolData, PolygonAndListAreasAndIdentity)
{
    TMultiPolygonList list;
    TMultiPolygon& ring = list.Add();
    Fill(ring.Outer(), {{0, 0}, {0, 3}, {3, 3}, {3, 0}}); // orientation does not matter
    Fill(ring.AddHole(), {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    EXPECT_DOUBLE_EQ(ring.GetArea(), 8);
    EXPECT_EQ(ring.GetHoleCount(), 1);
    Fill(list.Add().Outer(), {{0, 0}, {1e-7, 0}, {1e-7, 1}, {0, 1}}); // moves ring
    EXPECT_DOUBLE_EQ(list.GetArea(), 8); // 8.0000001 to six decimals

    // The two polygons are copied in reverse order, so the match shows that a list's order does
    // not count, while one more empty polygon does.
    TMultiPolygonList other;
    other.Add() = *list.GetItem(1);
    other.Add() = *list.GetItem(0);
    EXPECT_TRUE(list.IsSameList(&other, 0));
    other.Add();
    EXPECT_FALSE(list.IsSameList(&other, 0));
    const TMultiPolygonList empty;
    EXPECT_TRUE(TMultiPolygonList().IsSameList(&empty, 0));

    // An index just past the end gives null, but a negative one throws.
    EXPECT_EQ(list.GetItem(2), nullptr);
    EXPECT_THROW(list.GetItem(-1), kvld::EListError);
    other.Clear();
    TMultiPolygon& copy = other.Add() = *list.GetItem(0);
    copy.Clear();
    EXPECT_EQ(copy.GetHoleCount(), 0);
    EXPECT_EQ(copy.GetArea(), 0);
}
