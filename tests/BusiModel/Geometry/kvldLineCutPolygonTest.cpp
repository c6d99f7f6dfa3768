/*
 * Checks cutting a polygon along the endless line through a segment. The first test runs a holed
 * slab through a table of cuts and compares the answer, the number of parts and their areas in
 * order, the left side coming first. The second uses a diagonal, where rounding shows, and then a
 * line that misses, to see how parts already in the list are treated.
 */
#include "BusiModel/Geometry/kvldLineCutPolygon.h"

#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "MultiPolygonTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using kvld::test::AddRect;
using kvld::test::FillRect;

namespace {

struct CutCase {
    const char* Name;
    GLineSeg Cut;
    bool Divided;
    std::vector<double> Areas; // left parts first
};

// A 1000 x 400 slab with a 200 x 200 hole at x 400..600, y 100..300.
TEST(LineCutPolygon, CutsAcrossTheLineThroughTheSegment)
{
    // The slab has 1000 * 400 - 200 * 200 = 360000. Cutting upwards at x = 300 leaves 300 * 400 =
    // 120000 on the left and 240000 on the right; at x = 500 each side loses half the hole, 200000
    // - 20000 = 180000. An undivided slab still comes back as one part.
    const CutCase cases[] = {
        {"short segment inside, upwards", {{300, 100}, {300, 200}}, true, {120000, 240000}},
        {"downwards swaps the sides", {{300, 200}, {300, 100}}, true, {240000, 120000}},
        {"segment far outside still cuts by its line", {{700, -5000}, {700, -4000}}, true, {240000, 120000}},
        {"through the hole", {{500, 0}, {500, 400}}, true, {180000, 180000}},
        {"line missing the slab", {{2000, 0}, {2000, 10}}, false, {360000}},
        {"along an edge", {{0, 0}, {10, 0}}, false, {360000}},
        {"no direction", {{300, 100}, {300, 100}}, false, {360000}},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCaMultiPolygonList slab;
        TCaMultiPolygon& polygon = AddRect(slab, 0, 0, 1000, 400);
        FillRect(polygon.AddInnerLoop(), 400, 100, 600, 300);
        TCaMultiPolygonList parts;
        EXPECT_EQ(kvld::CutPolygonAlongLine(polygon, c.Cut, parts), c.Divided);
        // Asserted before the loop, which uses the part index to read Areas.
        ASSERT_EQ(parts.GetCount(), static_cast<int>(c.Areas.size()));
        for (int i = 0; i < parts.GetCount(); ++i)
            EXPECT_NEAR(parts.GetPolygon(i)->GetArea(), c.Areas[static_cast<std::size_t>(i)], 1e-6) << i;
    }
}

TEST(LineCutPolygon, SlantedCutKeepsTheWholeArea)
{
    TCaMultiPolygonList slab;
    TCaMultiPolygon& polygon = AddRect(slab, 0, 0, 1000, 1000);
    TCaMultiPolygonList parts;
    ASSERT_TRUE(kvld::CutPolygonAlongLine(polygon, {{0, 0}, {1, 1}}, parts));
    ASSERT_EQ(parts.GetCount(), 2);
    // The boolean works in whole millimetres, so a slanted line moves a little;
    // both sides share it, so nothing is lost.
    EXPECT_NEAR(parts.GetPolygon(0)->GetArea(), 500000, 1000);
    EXPECT_NEAR(parts.GetPolygon(0)->GetArea() + parts.GetPolygon(1)->GetArea(), 1000000, 1e-6);
    // Parts already held stay in front.
    ASSERT_FALSE(kvld::CutPolygonAlongLine(polygon, {{0, 2000}, {1, 2000}}, parts));
    // The false answer still appends the undivided polygon, taking the count from 2 to 3.
    EXPECT_EQ(parts.GetCount(), 3);
}

} // namespace
