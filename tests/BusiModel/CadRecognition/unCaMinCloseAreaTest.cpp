#include "BusiModel/CadRecognition/unCaMinCloseArea.h"

#include "BusiModel/CadRecognition/unCaWallDistinguish.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The unit segments of a Columns x Rows grid of cells of side 10.
std::vector<GLineSeg> Grid(int Columns, int Rows, double X = 0, double Y = 0)
{
    std::vector<GLineSeg> segments;
    for (int r = 0; r <= Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            segments.push_back({{X + 10.0 * c, Y + 10.0 * r}, {X + 10.0 * (c + 1), Y + 10.0 * r}});
    for (int c = 0; c <= Columns; ++c)
        for (int r = 0; r < Rows; ++r)
            segments.push_back({{X + 10.0 * c, Y + 10.0 * r}, {X + 10.0 * c, Y + 10.0 * (r + 1)}});
    return segments;
}

std::vector<GLineSeg> Joined(std::vector<GLineSeg> A, const std::vector<GLineSeg>& B)
{
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

void ExpectWalkingOrder(const kvld::TCloseArea& Area)
{
    for (std::size_t k = 0; k < Area.size(); ++k)
        EXPECT_TRUE(kvld::SameCadPoint(Area[k].P1, Area[(k + 1) % Area.size()].P0)) << k;
}

struct TCase {
    std::string Name;
    std::vector<GLineSeg> Segments;
    std::vector<std::size_t> EdgeCounts;  // of the areas, sorted
};

TEST(MinCloseArea, FacesOfSegmentSets)
{
    std::vector<GLineSeg> dangling = Grid(1, 1);
    dangling.push_back({{10, 10}, {20, 20}});
    std::vector<GLineSeg> repeated = Grid(1, 1);
    repeated.push_back({{10, 0}, {0, 0}});
    repeated.push_back({{2, 10}, {8, 10}});
    const std::vector<GLineSeg> collinear = {{{0, 0}, {3, 0}}, {{3, 0}, {7, 0}}, {{7, 0}, {10, 0}},
                                             {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}};
    const std::vector<TCase> cases = {
        {"a rectangle", Grid(1, 1), {4}},
        {"a 2 x 1 grid", Grid(2, 1), {4, 4}},
        {"a 2 x 2 grid", Grid(2, 2), {4, 4, 4, 4}},
        {"a 3 x 2 grid", Grid(3, 2), {4, 4, 4, 4, 4, 4}},
        {"a dangling segment", dangling, {4}},
        {"repeated and contained segments", repeated, {4}},
        {"unit edges under a long one", Joined(Grid(2, 1), {{{0, 0}, {20, 0}}}), {5}},
        {"two separate rectangles", Joined(Grid(1, 1), Grid(1, 1, 50, 50)), {4, 4}},
        {"collinear pieces", collinear, {6}},
        {"an open chain", {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}}, {}},
        {"nothing", {}, {}},
    };
    for (const TCase& c : cases) {
        TCaMinCloseArea finder;
        const std::vector<kvld::TCloseArea>& areas = finder.FindMinCloseAreas(c.Segments);
        std::vector<std::size_t> counts;
        for (const kvld::TCloseArea& area : areas) {
            counts.push_back(area.size());
            ExpectWalkingOrder(area);
        }
        std::sort(counts.begin(), counts.end());
        EXPECT_EQ(counts, c.EdgeCounts) << c.Name;
    }
}

TEST(MinCloseArea, AFaceWalkThatNeverClosesIsDroppedAndLongFacesAreKept)
{
    // Three corner points within 0.01 of their neighbours, but not of each
    // other, around (10, 10): the walk from the top edge circles without
    // coming back to its start.
    const std::vector<GLineSeg> nearCoincident = {
        {{0, 0}, {10.0019, 0.0007}}, {{0, 10}, {10.0014, 10.0085}}, {{9.9978, 10.0035}, {20, 10}},
        {{10, 20}, {20, 20}},        {{0, 0}, {0, 10}},             {{10, 0}, {10, 10}},
        {{9.9913, 9.9998}, {10, 20}}, {{20, 10}, {20, 20}}};
    TCaMinCloseArea finder;
    const std::vector<kvld::TCloseArea>& areas = finder.FindMinCloseAreas(nearCoincident);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].size(), 4u);

    // A frame around a square tied to it by a bridge of two pieces: the face
    // between them passes the bridge both ways, 12 steps over 10 segments.
    const std::vector<GLineSeg> frame = {{{0, 0}, {30, 0}}, {{30, 0}, {30, 30}}, {{30, 30}, {0, 30}}, {{0, 30}, {0, 0}}};
    const std::vector<GLineSeg> bridge = {{{20, 20}, {25, 25}}, {{25, 25}, {30, 30}}};
    std::vector<std::size_t> counts;
    for (const kvld::TCloseArea& area : finder.FindMinCloseAreas(Joined(Joined(frame, Grid(1, 1, 10, 10)), bridge)))
        counts.push_back(area.size());
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<std::size_t>{4, 12}));
}

TEST(MinCloseArea, EachRunStartsAfresh)
{
    TCaMinCloseArea finder;
    EXPECT_EQ(finder.FindMinCloseAreas(Grid(2, 2)).size(), 4u);
    EXPECT_EQ(finder.FindMinCloseAreas(Grid(1, 1)).size(), 1u);
    EXPECT_EQ(finder.GetAreas().size(), 1u);
}

TEST(MinCloseArea, SplitSegmentsOfACrossedFrameGiveItsCells)
{
    // Two long lines crossing a rectangle's frame, cut first as callers do.
    const std::vector<GLineSeg> drawn = {{{0, 0}, {20, 0}}, {{20, 0}, {20, 20}}, {{20, 20}, {0, 20}},
                                         {{0, 20}, {0, 0}}, {{10, 0}, {10, 20}}, {{0, 10}, {20, 10}}};
    std::vector<GLineSeg> pieces;
    SplitSegmentsAtIntersections(drawn, pieces, 200);
    TCaMinCloseArea finder;
    EXPECT_EQ(finder.FindMinCloseAreas(pieces).size(), 4u);
}

} // namespace
