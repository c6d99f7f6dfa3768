/*
 * Checks the points, segments and loops that the polygon cutter works on, without doing a cut. A
 * point can belong to one owner list and, as a crossing, also be linked to a second loop, so it
 * has separate neighbours in both, wrapping round at the ends. The remaining tests cover slopes,
 * copying a loop and its bounds.
 */
#include "BusiModel/Geometry/unCaLineCutPolygonClass.h"

#include <gtest/gtest.h>

namespace {

// A loop whose points know it as their owner list, the way the cutter inserts them.
void FillOwned(TBoLoopLC& Loop, std::initializer_list<std::pair<double, double>> Points)
{
    // AddPoint leaves the owner list null, so it is set by hand; without it a point finds no
    // neighbours.
    for (const auto& [x, y] : Points)
        Loop.AddPoint(x, y)->SetOwnerList(&Loop);
}

} // namespace

TEST(LineCutSegment, SlopeTestsHorizontalBeforeVertical)
{
    struct Case {
        double FX0, FY0, FX1, FY1, FTol, FSlope;
    };
    // The value 1.7e308 stands for a vertical slope. A segment of zero length is both horizontal
    // and vertical and gives 0, since horizontal is tested first. A run of 1e-7 is vertical within
    // a tolerance of 1e-6, but with 0 it is divided: 1 / 1e-7 = 1e7.
    for (const Case& c : {Case{0, 5, 9, 5, 0, 0}, Case{3, 0, 3, 7, 0, 1.7e308}, Case{0, 0, 2, 1, 0, 0.5},
                          Case{1, 1, 1, 1, 0, 0}, Case{0, 0, 1e-7, 1, 1e-6, 1.7e308},
                          Case{0, 0, 1e-7, 1, 0, 1e7}}) {
        TPointLC start(c.FX0, c.FY0);
        TPointLC end(c.FX1, c.FY1);
        TLCLineSeg segment(&start, &end);
        EXPECT_DOUBLE_EQ(segment.GetSlope(c.FTol), c.FSlope)
            << c.FX0 << "," << c.FY0 << " -> " << c.FX1 << "," << c.FY1;
    }
}

TEST(LineCutSegment, NeighboursWrapInTheOwnerList)
{
    TBoLoopLC loop;
    FillOwned(loop, {{0, 0}, {1, 0}, {1, 1}});
    TLCLineSegList segments;
    TLCLineSeg* a = AddLCSegment(segments, loop.Get(0), loop.Get(1));
    TLCLineSeg* b = AddLCSegment(segments, loop.Get(1), loop.Get(2));
    TLCLineSeg* c = AddLCSegment(segments, loop.Get(2), loop.Get(0));
    EXPECT_EQ(a->GetOwnerList(), &segments);
    EXPECT_EQ(a->Next(), b);
    EXPECT_EQ(c->Next(), a);
    EXPECT_EQ(a->Prev(), c);
    // Built directly rather than through AddLCSegment, the segment has no owner list and so no
    // neighbour.
    TLCLineSeg loose(loop.Get(0), loop.Get(1));
    EXPECT_EQ(loose.Next(), nullptr);
}

TEST(LineCutPoint, NeighboursWrapInOwnerAndLinkedLoops)
{
    TBoLoopLC outline;
    FillOwned(outline, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(outline.Get(3)->NextInOwnerList(), outline.Get(0));
    EXPECT_EQ(outline.Get(0)->PrevInOwnerList(), outline.Get(3));

    // A crossing shared with the cut line's loop, which does not own it.
    TBoLoopLC cut(false);
    TPointLC* crossing = outline.Get(1);
    // The flag has to be set before the link, because linking a point that is not a crossing has
    // no effect.
    crossing->IsCrossing = true;
    crossing->SetLinkedLoop(&cut);
    TPointLC before(5, -5);
    TPointLC after(5, 5);
    cut.Add(&before);
    cut.Add(crossing);
    cut.Add(&after);
    EXPECT_EQ(crossing->GetLinkedLoop(), &cut);
    // The same point has (5, 5) next along the cut line but (10, 10) next along the outline.
    EXPECT_EQ(crossing->NextInLinkedLoop(), &after);
    EXPECT_EQ(crossing->PrevInLinkedLoop(), &before);
    EXPECT_EQ(crossing->NextInOwnerList(), outline.Get(2));
}

TEST(LineCutPoint, OnlyACrossingKeepsALinkedLoop)
{
    TBoLoopLC cut;
    TPointLC point(1, 2);
    point.SetLinkedLoop(&cut);
    EXPECT_EQ(point.GetLinkedLoop(), nullptr);
    // The earlier link was dropped, not kept for later: becoming a crossing does not bring it
    // back.
    point.IsCrossing = true;
    EXPECT_EQ(point.GetLinkedLoop(), nullptr);
    point.SetLinkedLoop(&cut);
    EXPECT_EQ(point.GetLinkedLoop(), &cut);
    point.IsCrossing = false;
    EXPECT_EQ(point.GetLinkedLoop(), nullptr);
    EXPECT_EQ(point.NextInOwnerList(), nullptr);
}

TEST(LineCutLoop, AssignCopiesCoordinatesOnlyAsPointsOfTheNewLoop)
{
    TBoLoopLC source;
    TBoLoopLC other;
    FillOwned(source, {{1, 2}, {3, 4}});
    TPointLC* crossing = source.Get(1);
    // All flags are set so that finding them false in the copy proves they were not carried over.
    crossing->IsCrossing = crossing->AtVertex = crossing->Visited = true;
    crossing->SetLinkedLoop(&other);

    TBoLoopLC copy;
    // Assign must replace this point, not append to it, hence the count of 2 below.
    copy.AddPoint(9, 9);
    copy.Assign(&source);
    ASSERT_EQ(copy.Count(), 2);
    const TPointLC* point = copy.Get(1);
    EXPECT_EQ(point->X, 3);
    EXPECT_EQ(point->Y, 4);
    EXPECT_FALSE(point->IsCrossing || point->AtVertex || point->Visited);
    EXPECT_EQ(point->GetOwnerList(), &copy);
    EXPECT_NE(point, crossing);

    // An argument of another class leaves the loop as it was.
    copy.Assign(crossing); // not a loop
    EXPECT_EQ(copy.Count(), 2);
}

TEST(LineCutLoop, BoundsStartFromTheExtremes)
{
    TBoLoopLC loop;
    // The order is maximum X, minimum X, minimum Y, maximum Y. All four are doubles, so a mix-up
    // would compile.
    double maxX, minX, minY, maxY;
    loop.GetBounds(maxX, minX, minY, maxY);
    // An empty loop returns its starting values, with the maximum below the minimum, so callers
    // can recognise it.
    EXPECT_EQ(maxX, -1.7e308);
    EXPECT_EQ(minY, 1.7e308);
    loop.AddPoint(-3, 4);
    loop.AddPoint(5, -6);
    EXPECT_EQ(loop.Get(0)->GetOwnerList(), nullptr);
    loop.GetBounds(maxX, minX, minY, maxY);
    EXPECT_EQ(maxX, 5);
    EXPECT_EQ(minX, -3);
    EXPECT_EQ(minY, -6);
    EXPECT_EQ(maxY, 4);
}
