#include "BusiModel/Steel/kvldSectionDelta.h"

#include <gtest/gtest.h>

namespace {

std::vector<GPointF> Rectangle(double X0, double Y0, double X1, double Y1)
{
    return {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}};
}

} // namespace

TEST(SectionDelta, CornerAndSideAgainstASmallerSection)
{
    const std::vector<GPointF> own = Rectangle(0, 0, 600, 600);
    const std::vector<GPointF> above = Rectangle(50, 100, 600, 600);
    // A corner bar at the first corner: 100 from the lower edge, 50 from the left.
    EXPECT_EQ(kvld::CornerSectionDelta(own, above, {10, 10}, 25), 100);
    EXPECT_EQ(kvld::FindCornerIndex(own, {10, 10}, 25), 0);
    EXPECT_EQ(kvld::CornerSectionDelta(own, above, {300, 10}, 25), 0) << "no corner near";
    // A side bar on the lower edge: its start vertex to the line of the same edge.
    EXPECT_EQ(kvld::FindSideEdgeIndex(own, {300, 10}, 25), 0);
    EXPECT_EQ(kvld::SideSectionDelta(own, above, {300, 10}, 25), 100);
    EXPECT_EQ(kvld::SideSectionDelta(own, above, {300, 300}, 25), 0) << "inside, no edge near";
    EXPECT_EQ(kvld::SideSectionDelta(own, {{0, 0}, {1, 0}, {1, 1}}, {300, 10}, 25), 0) << "three vertices";
    EXPECT_EQ(kvld::SideSectionDelta(own, Rectangle(0, 12.125, 600, 600), {300, 10}, 25), 12.12) << "ties to even";
}

TEST(SectionDelta, FartherEdgeAtTheCorner)
{
    const std::vector<GPointF> own = Rectangle(0, 0, 600, 600);
    int first = -1;
    int second = -1;
    // At corner 0 the other's lower edge (0-1) lies 100 away, its left edge (3-0) 50.
    ASSERT_TRUE(kvld::FartherCornerEdge(own, Rectangle(50, 100, 600, 600), {10, 10}, 25, first, second));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ASSERT_TRUE(kvld::FartherCornerEdge(own, Rectangle(100, 50, 600, 600), {10, 10}, 25, first, second));
    EXPECT_EQ(first, 3) << "wraps to the last vertex";
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(kvld::FartherCornerEdge(own, Rectangle(100, 50, 600, 600), {300, 300}, 25, first, second));
}
