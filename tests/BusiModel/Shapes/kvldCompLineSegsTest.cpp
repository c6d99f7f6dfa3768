/*
 * Checks how lists of line segments are merged, cut at junctions and tidied into loops. Seg builds
 * the input and Describe turns a resulting list into text, so one string comparison covers the
 * order, ID paths and coordinates of the pieces.
 */
#include "BusiModel/Shapes/kvldCompLineSegs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TGCompLineSeg Seg(double X1, double Y1, double X2, double Y2, std::string Path = "A")
{
    return {X1, Y1, X2, Y2, std::move(Path)};
}

// The casts cut off fractions, so 1000.5 prints as 1000. Each piece ends with a space, which the
// expected texts must include.
std::string Describe(const TGCompLineSegList& List)
{
    std::string text;
    for (const TGCompLineSeg& s : List)
        text += s.IDPath + ":" + std::to_string(static_cast<int>(s.StartX)) + "," + std::to_string(static_cast<int>(s.StartY))
                + "-" + std::to_string(static_cast<int>(s.EndX)) + "," + std::to_string(static_cast<int>(s.EndY)) + " ";
    return text;
}

TEST(CompLineSegs, TheMergeRuleKeepsEveryOverlapOnce)
{
    struct TCase {
        TGCompLineSeg FAdded;
        bool FResult;
        std::string FList;
    };
    // Each row is added to a list holding A from 0 to 1000. B from 500 to 1500 cuts at 500 and
    // 1000: the shared part stays A's and only 1000 to 1500 becomes B. B from 200 to 700 adds no
    // piece of its own but still splits A in three, so the result is true.
    const TCase cases[] = {
        {Seg(0, 500, 1000, 500, "B"), true, "A:0,0-1000,0 B:0,500-1000,500 "},   // apart
        {Seg(0, 0, 1000, 0, ""), false, "A:0,0-1000,0 "},                    // no ID path
        {Seg(2000, 0, 2000.5, 0, "B"), false, "A:0,0-1000,0 "},              // within 1
        {Seg(1000, 0, 0, 0, "B"), false, "A:0,0-1000,0 "},                   // the same, reversed
        {Seg(1000.5, 0, 0.5, 0, "B"), false, "A:0,0-1000,0 "},               // ends within 1 of it
        {Seg(500, 0, 1500, 0, "B"), true, "A:0,0-500,0 A:500,0-1000,0 B:1000,0-1500,0 "},
        {Seg(200, 0, 700, 0, "B"), true, "A:0,0-200,0 A:200,0-700,0 A:700,0-1000,0 "},
        {Seg(1000, 0, 2000, 0, "B"), true, "A:0,0-1000,0 B:1000,0-2000,0 "}, // end to end
    };
    for (const TCase& c : cases) {
        // AddMerged changes the list in place, so each row needs a fresh one.
        TGCompLineSegList list{Seg(0, 0, 1000, 0)};
        EXPECT_EQ(kvld::AddMerged(list, c.FAdded), c.FResult) << Describe({c.FAdded});
        EXPECT_EQ(Describe(list), c.FList) << Describe({c.FAdded});
    }
}

TEST(CompLineSegs, ASegmentIsCutAtItsJunctionsAndReachesThem)
{
    struct TCase {
        TArrayGPointF FJunctions;
        std::string FPieces;
    };
    // Junctions may come in any order: 2000, 1000, 1000.5 give cuts at 1000 and 2000, as 1000.5
    // lies within 1 of 1000 and makes no piece.
    const TCase cases[] = {
        {{}, "A:0,0-3000,0 "},
        {{{1000, 0}, {2000, 0}}, "A:0,0-1000,0 A:1000,0-2000,0 A:2000,0-3000,0 "},
        {{{2000, 0}, {1000, 0}, {1000.5, 0}}, "A:0,0-1000,0 A:1000,0-2000,0 A:2000,0-3000,0 "},
        {{{3000.8, 0}}, "A:0,0-3000,0 "},          // a junction within 1 wins over the end
        {{{-200, 0}, {3000, 0}}, "A:-200,0-0,0 A:0,0-3000,0 "}, // a junction beyond the start extends it
    };
    for (const TCase& c : cases) {
        TGCompLineSegList list;
        kvld::SplitSegment(list, Seg(0, 0, 3000, 0), c.FJunctions);
        EXPECT_EQ(Describe(list), c.FPieces) << c.FJunctions.size();
    }
    // Drawn from 3000 down to 0, yet the pieces run upwards from 0, so the drawing direction is
    // not kept.
    TGCompLineSegList upright;
    kvld::SplitSegment(upright, Seg(0, 3000, 0, 0), {{0, 1000}});
    EXPECT_EQ(Describe(upright), "A:0,0-0,1000 A:0,1000-0,3000 ") << "sorted by Y when X does not change";
}

TEST(CompLineSegs, LoopsLoseTinyPiecesAndJoinCollinearNeighbours)
{
    TGCompLineSegList loop{Seg(500, 0, 1000, 0),    Seg(1000, 0, 1000, 1000), Seg(1000, 1000, 1000.5, 1000),
                           Seg(1000.5, 1000, 0, 1000.04), Seg(0, 1000.04, 0, 0),       Seg(0, 0, 500, 0)};
    // Only the third piece, 0.5 long, goes, which leaves five of six.
    kvld::DropTinySegments(loop);
    ASSERT_EQ(loop.size(), 5u);
    // The pieces 0 to 500 and 500 to 1000 meet across the end of the list and become one piece at
    // its front, leaving four.
    kvld::MergeCollinear(loop);
    EXPECT_EQ(Describe(loop), "A:0,0-1000,0 A:1000,0-1000,1000 A:1000,1000-0,1000 A:0,1000-0,0 ")
        << "the last piece joins the first one";

    // Slope is the change in Y over the change in X, 500 / 1000 = 0.5; an upright segment gets a
    // huge finite value instead of a division by zero.
    EXPECT_EQ(kvld::SegmentSlope(Seg(0, 0, 1000, 0)), 0);
    EXPECT_EQ(kvld::SegmentSlope(Seg(0, 0, 0, 1000)), 1.7e308);
    EXPECT_EQ(kvld::SegmentSlope(Seg(0, 0, 1000, 500)), 0.5);
}

} // namespace
