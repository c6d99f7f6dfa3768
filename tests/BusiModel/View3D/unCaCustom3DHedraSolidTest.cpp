/*
 * Polygon triangulation, prisms built on it and plane calculations are checked through quantities
 * that can be worked out by hand. Triangulations are judged by their triangle count and by area,
 * and closed prisms by volume, so that no particular choice of diagonals is required. The solid
 * object keeps the coefficients of the last plane it worked out, and several tests read them right
 * after the call that sets them. Rings that enclose no area or cross themselves must still let the
 * calls return.
 */
#include "BusiModel/View3D/unCaCustom3DHedraSolid.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"

#include <gtest/gtest.h>

#include <cmath>

using kvld::TPoint3D;

namespace {

// The area in plan, without regard to height. It is positive for either winding, so triangles
// turned the wrong way don't cancel out others in a sum.
double TriangleArea(const TPoint3D& A, const TPoint3D& B, const TPoint3D& C)
{
    return std::abs((B.X - A.X) * (C.Y - A.Y) - (C.X - A.X) * (B.Y - A.Y)) / 2;
}

TArrayGPointF Plan(const TArrayPoint3D& Ring)
{
    TArrayGPointF out;
    for (const TPoint3D& p : Ring)
        out.push_back({p.X, p.Y});
    return out;
}

} // namespace

TEST(Custom3DHedraSolid, TriangulatesSmallRings)
{
    TArrayTriangleIndex tris;
    TriangulatePolygon({{0, 0, 0}, {1, 0, 0}}, tris);
    EXPECT_TRUE(tris.empty());
    TriangulatePolygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, tris);
    ASSERT_EQ(tris.size(), 1U);
    EXPECT_EQ(tris[0], (TTriangleIndex{0, 1, 2}));
    // Emptied so that the count below is that of the square alone.
    tris.clear();
    TriangulatePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, tris);
    EXPECT_EQ(tris.size(), 2U);
}

TEST(Custom3DHedraSolid, ConcaveRingKeepsEveryDiagonalInside)
{
    // An L: 2000 x 2000 less its upper right quarter, started at the reflex corner.
    const TArrayPoint3D ring{{1000, 1000, 0}, {1000, 2000, 0}, {0, 2000, 0}, {0, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}};
    TArrayTriangleIndex tris;
    TriangulatePolygon(ring, tris);
    // A simple ring of n points gives n - 2 triangles, here 6 - 2 = 4.
    ASSERT_EQ(tris.size(), 4U);
    const TArrayGPointF plan = Plan(ring);
    double area = 0;
    for (const TTriangleIndex& t : tris) {
        const TPoint3D& a = ring[static_cast<std::size_t>(t.I0)];
        const TPoint3D& b = ring[static_cast<std::size_t>(t.I1)];
        const TPoint3D& c = ring[static_cast<std::size_t>(t.I2)];
        // The corners of a triangle lie on the ring even when the triangle covers the missing
        // quarter, so its centroid is tested instead.
        const GPointF centre{(a.X + b.X + c.X) / 3, (a.Y + b.Y + c.Y) / 3};
        EXPECT_NE(PointInPolygon(plan.data(), static_cast<int>(plan.size()), centre), 2);
        area += TriangleArea(a, b, c);
    }
    // 2000 x 2000 less 1000 x 1000. Together with the centroid test this rules out gaps and
    // overlaps.
    EXPECT_DOUBLE_EQ(area, 3e6);
}

TEST(Custom3DHedraSolid, RectangleWithHoleIsBridgedAndCovered)
{
    const TArrayPoint3D outer{{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}};
    // This hole is wound in the same direction as the outer ring; the hole in the sloped slab
    // further down is wound the other way.
    const TArrayPoint3D hole{{1000, 1000, 0}, {2000, 1000, 0}, {2000, 2000, 0}, {1000, 2000, 0}};
    TArrayTrianglePoints tris;
    TArrayPoint3D merged;
    TriangulateWithHoles(outer, {hole}, tris, &merged);
    // Outer 4 + hole 4 + two bridge points twice.
    ASSERT_EQ(merged.size(), 4U + 4U + 4U);
    // Counts equal pairs. Two pairs among 12 points leave 10 different ones: the 8 corners and 2
    // further points, each passed twice, once on the way to the hole and once on the way back.
    int repeated = 0;
    for (std::size_t i = 0; i < merged.size(); ++i)
        for (std::size_t j = i + 1; j < merged.size(); ++j)
            repeated += merged[i] == merged[j] ? 1 : 0;
    EXPECT_EQ(repeated, 2);
    double area = 0;
    for (const TCaTrianglePoints& t : tris)
        area += TriangleArea(t.A, t.B, t.C);
    EXPECT_NEAR(area, 12e6 - 1e6, 1e-6);
}

TEST(Custom3DHedraSolid, PrismsAreClosedWithTheirVolume)
{
    TCaCustom3DHedraSolid solid;
    kvld::TSceneMesh box;
    solid.BuildPrism({{0, 0, 100}, {300, 0, 100}, {300, 200, 100}, {0, 200, 100}}, box, 100);
    // Two triangles for the top, two for the bottom and two for each of the four sides.
    EXPECT_EQ(box.Triangles.size(), 2U + 2U + 8U);
    EXPECT_DOUBLE_EQ(kvld::GetMeshVolume(box), 300.0 * 200 * 100);

    // A slab sloped along x with a hole, thickness 120: volume is plan area times thickness.
    kvld::TSceneMesh slab;
    // Lengths are divided by 100, so the volume shrinks by a factor of a million: 11e6 x 120 / 1e6
    // = 1320. The thickness is measured vertically, which is why the slope, 400 over 4000, doesn't
    // enter into it.
    solid.LengthScale = [](double L) { return L / 100; };
    solid.BuildPrismWithHoles({{0, 0, 0}, {4000, 0, 400}, {4000, 3000, 400}, {0, 3000, 0}},
                              {{{1000, 1000, 0}, {1000, 2000, 0}, {2000, 2000, 0}, {2000, 1000, 0}}}, slab, 120);
    EXPECT_NEAR(kvld::GetMeshVolume(slab), 11e6 * 120 / 1e6, 1e-9);
    EXPECT_NEAR(solid.A, -0.1, 1e-12);
}

TEST(Custom3DHedraSolid, CollinearPointsBuildNothing)
{
    TCaCustom3DHedraSolid solid;
    kvld::TSceneMesh mesh;
    // Four points are enough for a ring, but on one line they span no plane, so the mesh must stay
    // as empty as it came.
    solid.BuildPrismWithHoles({{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {3000, 0, 0}}, {}, mesh, 100);
    EXPECT_TRUE(mesh.IsEmpty());
}

TEST(Custom3DHedraSolid, PlaneAndDistance)
{
    TCaCustom3DHedraSolid solid;
    // The edges (1, 0, 0) and (0, 1, 1) have the cross product (0, -1, 1), which is expected as it
    // is, without scaling to unit length.
    ASSERT_TRUE(solid.PlaneThroughPoints({0, 0, 0}, {1, 0, 0}, {0, 1, 1}));
    EXPECT_EQ(solid.A, 0);
    EXPECT_EQ(solid.B, -1);
    EXPECT_EQ(solid.C, 1);
    EXPECT_EQ(solid.D, 0);
    EXPECT_FALSE(solid.PlaneThroughPoints({0, 0, 0}, {1, 1, 1}, {2, 2, 2}));
    double distance = 0;
    // The point (5, 7, -3) lies below the plane z = 0, and its distance is given without a sign.
    ASSERT_TRUE(solid.PointPlaneDistance({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 5, 7, -3, distance));
    EXPECT_DOUBLE_EQ(distance, 3);
    std::uint8_t r = 0, g = 0, b = 0;
    ColourToRGB(0x00336699U, r, g, b);
    EXPECT_EQ(r, 0x99);
    EXPECT_EQ(g, 0x66);
    EXPECT_EQ(b, 0x33);
}

TEST(Custom3DHedraSolid, SlopesKeepTheLastOffsetAndFollowTheRise)
{
    TCaCustom3DHedraSolid solid;
    // A marker: the plane through these points passes through the origin, so finding 7 again shows
    // that the call left the value alone.
    solid.D = 7;
    // The slope of z = y through three points; the offset term stays.
    ASSERT_TRUE(solid.PlaneSlopes({0, 0, 0}, {1, 0, 0}, {0, 1, 1}));
    EXPECT_EQ(solid.A, 0);
    EXPECT_EQ(solid.B, -1);
    EXPECT_EQ(solid.C, 1);
    EXPECT_EQ(solid.D, 7);
    EXPECT_FALSE(solid.PlaneSlopes({0, 0, 0}, {1, 0, 0}, {3, 0, 0}));

    // An eave along x at height 100 rising 0.5 per unit towards the ridge.
    TPoint3D q{400, 2000, 0};
    // The point is 2000 away from the eave in plan, so it rises to 100 + 2000 x 0.5 = 1100. Its
    // height is an output, and the 0 passed in is overwritten.
    ASSERT_TRUE(solid.PlaneSlopesByOffset({0, 0, 100}, {1000, 0, 100}, q, 0.5));
    EXPECT_DOUBLE_EQ(q.Z, 1100);
    EXPECT_NEAR(solid.A, 0, 1e-12);
    EXPECT_DOUBLE_EQ(solid.B, -0.5);
    // A point on the eave's line gives no plane.
    TPoint3D onEdge{3000, 0, 0};
    EXPECT_FALSE(solid.PlaneSlopesByOffset({0, 0, 100}, {1000, 0, 100}, onEdge, 0.5));

    // The first point is left as constructed, at the origin, which makes these the same three
    // points as in the first plane test.
    TCaPoint p1, p2, p3;
    p2.SetX(1);
    p3.SetY(1);
    p3.SetZ(1);
    ASSERT_TRUE(solid.PlaneThroughCaPoints(p1, p2, p3));
    EXPECT_EQ(solid.B, -1);
    EXPECT_EQ(solid.D, 0);
}

TEST(Custom3DHedraSolid, SelfCrossingRingEndsWithoutHanging)
{
    // A bow tie has no ear whose diagonal stays inside.
    TArrayTriangleIndex tris;
    TriangulatePolygon({{0, 0, 0}, {1000, 1000, 0}, {1000, 0, 0}, {0, 1000, 0}, {500, 2000, 0}}, tris);
    // Only an upper bound, 5 - 2 = 3, because a crossing ring has no proper triangulation to
    // compare with.
    EXPECT_LE(tris.size(), 3U);
    TriangulatePolygon({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, tris);
    // Nothing is claimed about the result for four equal points; reaching this line shows that the
    // call came back.
    SUCCEED();
}
