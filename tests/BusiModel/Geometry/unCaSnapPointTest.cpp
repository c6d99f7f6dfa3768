/*
 * Checks the lists that hold snap points and snap lines, and the filling of a point list with the
 * intersections of two line lists. A point list keeps its points as view data of the current
 * application context, looked up by the list's address, so the same list object shows other
 * contents under another context. Positions copies the coordinates out, which lets the tests
 * compare order and duplicates as well as values.
 */
#include "BusiModel/Geometry/unCaSnapPoint.h"

#include "BusiModel/Foundation/kvldViewData.h"
#include "BusiModel/Geometry/unCaSnapLine.h"
#include "GeometerTestSupport.h"
#include "Platform/Core/kvldErrors.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<GPointF> Positions(const TCaSnapPointList& List)
{
    std::vector<GPointF> points;
    for (int i = 0; i < List.Count(); ++i)
        points.push_back({List.GetPoint(i)->X, List.GetPoint(i)->Y});
    return points;
}

} // namespace

TEST(SnapLists, HoldWhatIsAddedUntilCleared)
{
    TCaSnapPointList points;
    points.AddSnapPoint("TCaCrossSnap", 1, 2);
    points.GetPoint(0)->SetText("TCaEndSnap");
    EXPECT_EQ(points.GetPoint(0)->Text, "TCaEndSnap");
    // An index outside the list throws instead of returning null; with one point held, 1 is the
    // first such index.
    EXPECT_THROW(points.GetPoint(1), kvld::EListError);
    points.Clear();
    EXPECT_EQ(points.Count(), 0);

    TCaSnapLinesList lines;
    lines.AddLine({0, 0}, {3, 4});
    EXPECT_EQ(lines.GetLine(0)->P1, (GPointF{3, 4}));
    EXPECT_THROW(lines.GetLine(-1), kvld::EListError);
    EXPECT_EQ(TCaSnapLine().P1, (GPointF{0, 0}));
}

// The points are view data of the application context, not of the process:
// they go with their context.
TEST(SnapLists, KeepTheirPointsInTheApplicationContext)
{
    TCaSnapPointList points;
    points.AddSnapPoint("TCaCrossSnap", 1, 2);
    EXPECT_NE(kvld::detail::FindViewData(&points), nullptr);
    {
        // While this object lives, its context is the current one, and the list starts empty in
        // it.
        const kvld::test::TFreshAppContext other;
        EXPECT_EQ(kvld::detail::FindViewData(&points), nullptr);
        EXPECT_EQ(points.Count(), 0);
        points.AddSnapPoint("TCaCrossSnap", 3, 4);
        EXPECT_EQ(Positions(points), (std::vector<GPointF>{{3, 4}}));
    }
    // Neither point is left: not (3, 4) from the inner context, nor (1, 2) from the one before it.
    EXPECT_EQ(points.Count(), 0) << "gone with the context that held them";
}

TEST(SnapLists, IntersectionsOfTwoLineListsOncePerPair)
{
    // A square outline against an axis line through it and a line touching a corner.
    TCaSnapLinesList outline;
    outline.AddLine({0, 0}, {10, 0});
    outline.AddLine({10, 0}, {10, 10});
    outline.AddLine({10, 10}, {0, 10});
    outline.AddLine({0, 10}, {0, 0});
    TCaSnapLinesList axes;
    axes.AddLine({5, -5}, {5, 15});
    axes.AddLine({10, 10}, {20, 20});

    TCaSnapPointList snaps;
    snaps.AddSnapPoint("kept", -1, -1);
    snaps.AddIntersections(&outline, &axes, "X");
    // Points are appended after the one already held, outline line by outline line, each against
    // both axes. The corner (10, 10) appears twice because the right and the top edge both meet
    // the second axis there; equal points are not merged.
    EXPECT_EQ(Positions(snaps), (std::vector<GPointF>{{-1, -1}, {5, 0}, {10, 10}, {5, 10}, {10, 10}}));
    EXPECT_EQ(snaps.GetPoint(1)->Text, "X");

    // A null list on either side adds nothing and leaves the five points alone.
    snaps.AddIntersections(nullptr, &axes, "X");
    snaps.AddIntersections(&outline, nullptr, "X");
    EXPECT_EQ(snaps.Count(), 5);
}

TEST(SnapLists, CollinearOverlapWithoutSharedEndGivesNoSnap)
{
    TCaSnapLinesList a;
    a.AddLine({0, 0}, {10, 0});
    TCaSnapLinesList b;
    b.AddLine({5, 0}, {15, 0});
    TCaSnapPointList snaps;
    snaps.AddIntersections(&a, &b, "X");
    // The lines share the whole stretch from x = 5 to 10, so there is no single point to offer.
    EXPECT_EQ(snaps.Count(), 0);

    b.AddLine({10, 0}, {20, 0}); // shares the end (10, 0)
    snaps.AddIntersections(&a, &b, "X");
    EXPECT_EQ(Positions(snaps), (std::vector<GPointF>{{10, 0}}));
}
