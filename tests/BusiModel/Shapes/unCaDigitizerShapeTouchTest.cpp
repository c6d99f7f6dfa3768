/*
 * Checks when two plan shapes count as touching and how shapes are ordered by geometry kind. A
 * touch is decided in stages: openings without a host are refused, two circles compare centre
 * distance with radii, and other shapes compare grown boxes before their polygons or outline
 * points. Facts taken once per shape must give the same answers as asking the shapes directly. The
 * fixture supplies a sheet and builds circles as plain outlines, since a circle is recognised by
 * its vertices.
 */
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/kvldShapeTouchFacts.h"
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using kvld::test::named::TCaShapeArea;

struct TouchFixture : kvld::test::FloorWorldTest {
    kvld::test::TTestFloorSheet* Sheet = AddSheet("1");

    // A circle drawn as an area outline of Count vertices, without polygons.
    TCaDigitizerShape* AddCircle(double CX, double CY, double R, int Count = 145)
    {
        // A bare shape has no polygons, which sends it down the outline path of the touch test.
        TCaDigitizerShape* shape = AddBare(Sheet, "砼柱", kvld::GraphicClassOf<TCaShapeArea>());
        for (int i = 0; i < Count; ++i) {
            const double angle = 2 * std::numbers::pi * i / Count;
            // Subtracting the sine makes the vertices run clockwise where y points up.
            shape->AppendPoint(&TCaDigitizerPoint::StaticClassInfo(), CX + R * std::cos(angle),
                               CY - R * std::sin(angle));
        }
        return shape;
    }
};

TEST_F(TouchFixture, CirclesTouchWhenTheirCentresAreNoFurtherApartThanTheirRadii)
{
    TCaDigitizerShape* big = AddCircle(0, 0, 100);
    EXPECT_EQ(GetOutlineClass(big), 2);
    // The limit itself counts: 150 = 100 + 50 touches, 151 does not. A circle lying wholly inside
    // another also touches, as 10 is less than 120.
    EXPECT_TRUE(ShapesTouch(big, AddCircle(150, 0, 50)));  // touching
    EXPECT_TRUE(ShapesTouch(big, AddCircle(120, 0, 50)));  // crossing
    EXPECT_TRUE(ShapesTouch(big, AddCircle(10, 0, 20)));   // inside
    EXPECT_FALSE(ShapesTouch(big, AddCircle(151, 0, 50))); // apart
    // An outline of 143 vertices is no longer taken for a circle, while the default of 145 is;
    // keep Count at its default where a circle is wanted.
    EXPECT_EQ(GetOutlineClass(AddCircle(0, 0, 5, 143)), 3);
}

TEST_F(TouchFixture, OpeningsTouchOnlyTheirHostAndRectanglesArePolygonTested)
{
    TCaDigitizerShape* wall = AddShape(Sheet, "砖墙", 0, 0, 6000, 200);
    TCaDigitizerShape* window = AddShape(Sheet, "窗", 1000, 0, 2500, 200);
    TCaDigitizerShape* hole = AddShape(Sheet, "洞", 1000, 0, 2500, 200);
    TCaDigitizerShape* bay = AddShape(Sheet, "飘窗", 1000, 0, 2500, 200);
    // Without a host an opening touches nothing, whatever it overlaps.
    EXPECT_FALSE(ShapesTouch(window, wall));
    EXPECT_FALSE(ShapesTouch(wall, window));
    // Two openings over the same rectangle do not touch each other either.
    EXPECT_FALSE(ShapesTouch(hole, bay));
    EXPECT_FALSE(ShapesTouch(wall, Sheet)); // not a plan shape

    // Boxes 0.5 apart meet once grown by 1, and the polygons then decide.
    TCaDigitizerShape* near = AddShape(Sheet, "砖墙", 6000.5, 0, 7000, 200);
    EXPECT_FALSE(ShapesTouch(wall, near));
    // Sharing the edge at x = 6000 is enough; no overlap of areas is needed.
    TCaDigitizerShape* joined = AddShape(Sheet, "砖墙", 6000, 0, 7000, 200);
    EXPECT_TRUE(ShapesTouch(wall, joined));
    // A shape without polygons is tested by its outline points.
    TCaDigitizerShape* pillar = AddCircle(3000, 100, 150);
    EXPECT_TRUE(ShapesTouch(wall, pillar));
    // The answer must not depend on which of the two has the polygons.
    EXPECT_TRUE(ShapesTouch(pillar, wall));
}

// A floor's links ask each shape's facts once and use them for every pair:
// every ordered pair of a crowded floor answers as asking both shapes afresh.
TEST_F(TouchFixture, FactsKeptForAFloorAnswerEveryPairAsAskingAfresh)
{
    TCaDigitizerShape* wall = AddShape(Sheet, "砖墙", 0, 0, 6000, 200);
    // The mix is meant to reach each stage of the test. The circles at 3000 and 3250 touch
    // exactly, 250 = 150 + 100, and the last outline has too few vertices to pass as a circle.
    std::vector<TCaDigitizerShape*> shapes{wall,
                                           AddShape(Sheet, "窗", 1000, 0, 2500, 200),
                                           AddShape(Sheet, "洞", 1000, 0, 2500, 200),
                                           AddShape(Sheet, "飘窗", 1000, 0, 2500, 200),
                                           AddShape(Sheet, "砖墙", 6000.5, 0, 7000, 200),
                                           AddShape(Sheet, "砖墙", 6000, 0, 7000, 200),
                                           AddCircle(3000, 100, 150),
                                           AddCircle(3250, 100, 100),
                                           AddCircle(9000, 0, 50),
                                           AddCircle(0, 0, 5, 143)};
    // Runs parallel to shapes: facts[i] belongs to shapes[i], and the shapes stay unchanged while
    // the facts are in use.
    std::vector<kvld::TShapeTouchFacts> facts;
    for (TCaDigitizerShape* shape : shapes)
        facts.emplace_back(*shape);
    int touching = 0;
    // The second round asks facts that have already answered every pair, so anything they keep
    // from the first use must still hold.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < shapes.size(); ++i)
            for (std::size_t j = 0; j < shapes.size(); ++j) {
                if (i == j)
                    continue;
                const bool afresh = ShapesTouch(shapes[i], shapes[j]);
                EXPECT_EQ(kvld::ShapesTouch(facts[i], facts[j]), afresh) << i << " with " << j;
                touching += afresh ? 1 : 0;
            }
    // Guards against a comparison in which both ways agree just because they say no to everything.
    EXPECT_GT(touching, 0);
}

TEST_F(TouchFixture, GeometryKindsOrderPointLikeBeforeLinesBeforeTheRest)
{
    TCaDigitizerShape* pillar = AddShape(Sheet, "暗柱", 0, 0, 1, 1);
    TCaDigitizerShape* slab = AddShape(Sheet, "现浇板", 0, 0, 1, 1);
    EXPECT_EQ(pillar->GetGeometryKind(), 0);
    EXPECT_EQ(slab->GetGeometryKind(), 2);
    // The sign is positive when the first argument comes first: kind 0 before kind 2 gives 1. This
    // is the reverse of the usual compare function, so take care when passing it to a sort.
    EXPECT_EQ(CompareGeometryKinds(pillar, slab), 1);
    EXPECT_EQ(CompareGeometryKinds(slab, pillar), -1);
    EXPECT_EQ(CompareGeometryKinds(slab, slab), 0);
    // Something that is not a plan shape comes after the slab.
    EXPECT_EQ(CompareGeometryKinds(slab, Sheet), 1);
    EXPECT_EQ(CompareGeometryKindWith(slab, 1), -1);
}

} // namespace
