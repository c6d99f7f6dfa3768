#include "BusiModel/Geometry/kvldStrictlySimple.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

Path Rect(ClipperLib::cInt X0, ClipperLib::cInt Y0, ClipperLib::cInt X1, ClipperLib::cInt Y1)
{
    return {{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}};
}

void Clip(ClipperLib::ClipType Type, const Paths& Subject, const Paths& Clip, ClipperLib::PolyTree& Tree)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(Subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(Clip, ClipperLib::ptClip, true);
    ASSERT_TRUE(clipper.Execute(Type, Tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero));
}

double Length(const unCa2DBoolData::TBoLoop& Loop)
{
    double length = 0;
    for (int i = 0; i < Loop.Count(); ++i) {
        const auto& a = Loop[i];
        const auto& b = Loop[(i + 1) % Loop.Count()];
        length += std::hypot(b.X - a.X, b.Y - a.Y);
    }
    return length;
}

} // namespace

TEST(StrictlySimplePass, LeavesAnOrdinaryResultAlone)
{
    ClipperLib::PolyTree tree;
    Clip(ClipperLib::ctDifference, {Rect(0, 0, 1000, 1000), Rect(2000, 0, 3000, 1000)}, {Rect(200, 200, 400, 400)},
         tree);
    kvld::TStrictlySimplePass pass;
    EXPECT_FALSE(pass.NeedsRebuild(tree));
}

// Small results are checked pair by pair (in 64 bits near the origin, wider far
// from it), larger ones through hash tables: the case moved 10^9 away, and a
// far-away plain polygon of 20 vertices added to the subject, take it to the
// other ways and must not change the answer.
TEST(StrictlySimplePass, SmallAndLargeResultsAreJudgedAlike)
{
    struct TCase {
        const char* Name;
        ClipperLib::ClipType Type;
        Paths Subject;
        Paths Clip;
        bool Faulty;
    };
    const TCase cases[] = {
        {"plain ring and square", ClipperLib::ctDifference, {Rect(0, 0, 1000, 1000), Rect(2000, 0, 3000, 1000)},
         {Rect(200, 200, 400, 400)}, false},
        {"bridge along an edge", ClipperLib::ctDifference, {Rect(0, 0, 500, 100)},
         {Rect(0, 0, 100, 200), Rect(200, 0, 300, 200), Rect(400, 0, 500, 200)}, true},
        {"vertex passed twice", ClipperLib::ctDifference, {Rect(300, 500, 500, 700), Rect(500, 400, 800, 800)},
         {Rect(500, 300, 800, 700)}, true},
        {"hole on the outer edge", ClipperLib::ctDifference, {Rect(300, 0, 400, 300), Rect(300, 100, 700, 400)},
         {Rect(500, 100, 600, 300)}, true},
        // As above with a jagged side: the contour is too long for the pairs.
        {"vertex passed twice on a long outline", ClipperLib::ctDifference,
         {{{300, 500}, {500, 500}, {500, 700}, {300, 700}, {320, 650}, {300, 600}, {320, 550}},
          Rect(500, 400, 800, 800)},
         {Rect(500, 300, 800, 700)}, true},
        {"edges on one line apart", ClipperLib::ctUnion, {Rect(0, 0, 100, 100)}, {Rect(200, 100, 300, 200)}, false},
    };
    Path plain;
    for (int i = 0; i < 20; ++i) {
        const double a = 2 * 3.141592653589793 * i / 20;
        plain.push_back({std::lround(100000 + 1000 * std::cos(a)), std::lround(100000 + 1000 * std::sin(a))});
    }
    kvld::TStrictlySimplePass pass;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ClipperLib::PolyTree small;
        Clip(c.Type, c.Subject, c.Clip, small);
        std::size_t edges = 0;
        for (const ClipperLib::PolyNode* node = small.GetFirst(); node; node = node->GetNext())
            edges += node->Contour.size();
        ASSERT_LE(edges, 16u);
        EXPECT_EQ(pass.NeedsRebuild(small), c.Faulty);
        const auto moved = [](Paths Loops) {
            for (Path& loop : Loops)
                for (IntPoint& p : loop)
                    p = {p.X + 1000000000, p.Y - 1000000000};
            return Loops;
        };
        ClipperLib::PolyTree far;
        Clip(c.Type, moved(c.Subject), moved(c.Clip), far);
        EXPECT_EQ(pass.NeedsRebuild(far), c.Faulty);
        Paths subject = c.Subject;
        subject.push_back(plain);
        ClipperLib::PolyTree large;
        Clip(c.Type, subject, c.Clip, large);
        EXPECT_EQ(pass.NeedsRebuild(large), c.Faulty);
    }
}

// Results of the library with parts of zero width, each rebuilt into the pieces a
// person sees: the outline length counts every stretch of edge once.
TEST(StrictlySimplePass, RebuildsZeroWidthPartsIntoTheirPieces)
{
    struct TCase {
        const char* FName;
        ClipperLib::ClipType FType;
        Paths FSubject;
        Paths FClip;
        int FPolygons;
        int FHoles;
        double FOutline;
        double FArea;
    };
    const TCase cases[] = {
        // The two pieces are joined by a bridge along the bar's bottom edge.
        {"bar minus three teeth", ClipperLib::ctDifference, {Rect(0, 0, 500, 100)},
         {Rect(0, 0, 100, 200), Rect(200, 0, 300, 200), Rect(400, 0, 500, 200)}, 2, 0, 800, 20000},
        // One contour passes (500, 700), where the pieces touch, twice.
        {"pieces touching at a corner", ClipperLib::ctDifference, {Rect(300, 500, 500, 700), Rect(500, 400, 800, 800)},
         {Rect(500, 300, 800, 700)}, 2, 0, 800 + 800, 40000 + 30000},
        // A hole lies on the outer contour's bottom edge: it is a notch.
        {"hole on the outer edge", ClipperLib::ctDifference, {Rect(300, 0, 400, 300), Rect(300, 100, 700, 400)},
         {Rect(500, 100, 600, 300)}, 1, 0, 2000, 110000},
        // Two result polygons share a stretch of edge: they are one.
        {"union in two polygons", ClipperLib::ctUnion, {Rect(500, 1000, 550, 1350), Rect(400, 50, 700, 450)},
         {Rect(350, 500, 600, 600), Rect(0, 0, 350, 350), Rect(900, 50, 1300, 450), Rect(100, 0, 500, 50)}, 4, 0,
         800 + 1600 + 700 + 2900, 17500 + 160000 + 25000 + 250000},
    };
    kvld::TStrictlySimplePass pass;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FName);
        ClipperLib::PolyTree tree;
        Clip(c.FType, c.FSubject, c.FClip, tree);
        ASSERT_TRUE(pass.NeedsRebuild(tree));
        unCa2DBoolData::TMultiPolygonList list;
        pass.Rebuild(tree, list);
        EXPECT_EQ(list.Count(), c.FPolygons);
        int holes = 0;
        double outline = 0;
        for (int i = 0; i < list.Count(); ++i) {
            const unCa2DBoolData::TMultiPolygon& polygon = *list.GetItem(i);
            holes += polygon.GetHoleCount();
            outline += Length(polygon.Outer());
            for (int h = 0; h < polygon.GetHoleCount(); ++h)
                outline += Length(polygon.Hole(h));
        }
        EXPECT_EQ(holes, c.FHoles);
        EXPECT_DOUBLE_EQ(outline, c.FOutline);
        EXPECT_DOUBLE_EQ(list.GetArea(), c.FArea);
    }
}
