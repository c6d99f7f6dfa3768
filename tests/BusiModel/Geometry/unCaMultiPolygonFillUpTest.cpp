/*
 * Joins pairs of walls and checks which corners of their outlines move. MakeWall builds a wall
 * around a centre line, FillUpLJoint extends or trims two walls that meet at their ends, and
 * FillUpTJoint fits the end of one wall to the side of another. The tests compare the outlines
 * corner by corner and also look at the return value and the fill-up marks on the centre line's
 * ends.
 */
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "support/WallPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using kvld::test::MakeWall;

std::vector<GPointF> Outline(const TCaMultiPolygon& Polygon) { return Polygon.GetOuterLoop().GetPointArray(); }

// Corners are compared in order, so a rotated or reversed outline fails even if its shape is the
// same. A differing count ends the helper before anything is indexed.
void ExpectOutline(const TCaMultiPolygon& Polygon, const std::vector<GPointF>& Expected)
{
    const auto points = Outline(Polygon);
    ASSERT_EQ(points.size(), Expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].X, Expected[i].X, 1e-6) << "corner " << i;
        EXPECT_NEAR(points[i].Y, Expected[i].Y, 1e-6) << "corner " << i;
    }
}

} // namespace

TEST(FillUpLJoint, ARightAngledCornerMeetsOnBothSideLinesOnce)
{
    TCaMultiPolygon a;
    TCaMultiPolygon b;
    MakeWall(a, 0, 0, 1000, 0, 200);
    // The second wall starts 10 away from the end of the first, within the distance of 20 passed
    // below.
    MakeWall(b, 1000, 10, 1000, 1000, 200);

    bool moved = false;
    EXPECT_TRUE(a.FillUpLJoint(&b, moved, 20));
    EXPECT_TRUE(moved);
    // Inner side lines meet at (900, 100), outer ones at (1100, -100).
    ExpectOutline(a, {{0, 100}, {900, 100}, {1100, -100}, {0, -100}});
    ExpectOutline(b, {{900, 100}, {900, 1000}, {1100, 1000}, {1100, -100}});
    // Only the ends at the joint are marked: the last one of the first wall and the first one of
    // the second.
    EXPECT_TRUE(a.GetMidLoop()[1].IsFillUp);
    EXPECT_TRUE(b.GetMidLoop()[0].IsFillUp);
    EXPECT_FALSE(a.GetMidLoop()[0].IsFillUp);

    // Repeating the call changes nothing, and it sets the moved flag back to false.
    EXPECT_FALSE(a.FillUpLJoint(&b, moved, 20));
    EXPECT_FALSE(moved);
    ExpectOutline(a, {{0, 100}, {900, 100}, {1100, -100}, {0, -100}});
}

TEST(FillUpLJoint, EndsFartherThanTheDistanceOrCollinearStayAsTheyAre)
{
    struct Case {
        double FX0, FY0, FX1, FY1;
    };
    // The first wall starts 30 away, more than the 20 allowed. The second is only 10 away but runs
    // in the same direction, so the side lines are parallel and have no corner to meet in.
    for (const Case& c : {Case{1000, 30, 1000, 1000}, Case{1010, 0, 2000, 0}}) {
        TCaMultiPolygon a;
        TCaMultiPolygon b;
        MakeWall(a, 0, 0, 1000, 0, 200);
        MakeWall(b, c.FX0, c.FY0, c.FX1, c.FY1, 200);
        const auto before = Outline(b);
        // Starting from true shows that the call itself clears the flag.
        bool moved = true;
        EXPECT_FALSE(a.FillUpLJoint(&b, moved, 20));
        EXPECT_FALSE(moved);
        ExpectOutline(a, {{0, 100}, {1000, 100}, {1000, -100}, {0, -100}});
        ExpectOutline(b, before);
        EXPECT_FALSE(a.GetMidLoop()[1].IsFillUp);
    }
}

TEST(FillUpLJoint, TheOtherCornerMayLieInALaterPieceOfItsList)
{
    TCaMultiPolygonList pieces;
    TCaMultiPolygon& first = pieces.AddNew();
    TCaMultiPolygon& later = pieces.AddNew();
    MakeWall(first, 1000, 10, 1000, 1000, 200);
    // The corners at the joint belong to the later piece only.
    first.GetOuterLoop().Clear();
    first.GetOuterLoop().AddPoint(0, 0);
    MakeWall(later, 1000, 10, 1000, 1000, 200);
    TCaMultiPolygon a;
    MakeWall(a, 0, 0, 1000, 0, 200);

    bool moved = false;
    // Only the first piece is passed in. Its outline is reduced to one point, so the corners have
    // to be found through the list that holds both pieces.
    EXPECT_TRUE(a.FillUpLJoint(&first, moved, 20));
    EXPECT_TRUE(moved);
    ExpectOutline(later, {{900, 100}, {900, 1000}, {1100, 1000}, {1100, -100}});
}

TEST(FillUpTJoint, AnObliqueEndIsCutBackToTheNearerSideLine)
{
    TCaMultiPolygon wall;
    TCaMultiPolygon host;
    // Runs down at 45 degrees and ends 5 above the host's centre line.
    MakeWall(wall, 1000, 1005, 0, 5, 200);
    MakeWall(host, -1000, 0, 3000, 0, 200);
    const auto hostBefore = Outline(host);

    EXPECT_TRUE(wall.FillUpTJoint(&host, 20));
    // A side line lies 100 from the centre line, which at 45 degrees is about 70.7 in both X and
    // Y. The cut corners therefore land at X 95 + 141.4 = 236.4 and 95 - 141.4 = -46.4.
    const double d = 100 / std::sqrt(2.0);
    // The side lines y = x + 5 -/+ 2d reach the host's upper side y = 100.
    ExpectOutline(wall, {{1000 + d, 1005 - d}, {95 + 2 * d, 100}, {95 - 2 * d, 100}, {1000 - d, 1005 + d}});
    // Only the joining wall is changed; the wall it runs into keeps its outline.
    ExpectOutline(host, hostBefore);
    EXPECT_TRUE(wall.GetMidLoop()[1].IsFillUp);
    EXPECT_FALSE(wall.FillUpTJoint(&host, 20));
}

TEST(FillUpTJoint, APerpendicularJointIsNotFilledUp)
{
    TCaMultiPolygon wall;
    TCaMultiPolygon host;
    MakeWall(wall, 0, 0, 1000, 0, 200);
    MakeWall(host, 1000, -1000, 1000, 1000, 200);
    // The end lies exactly on the host's centre line, so distance is not the reason for the
    // refusal. At a right angle the wall keeps its square end there.
    EXPECT_FALSE(wall.FillUpTJoint(&host, 20));
    ExpectOutline(wall, {{0, 100}, {1000, 100}, {1000, -100}, {0, -100}});
    EXPECT_FALSE(wall.GetMidLoop()[1].IsFillUp);
}
