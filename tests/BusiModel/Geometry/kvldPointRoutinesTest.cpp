/*
 * Checks three point routines: ordering points, finding the middle line between parallel polygon
 * edges, and the tangent to a circle given by three points. Each is driven by tables of cases,
 * with small helpers turning plain coordinates into the point objects the routines take. The
 * refusals matter as much as the results: missing lists, unusable polygons and points that fix no
 * circle must answer false.
 */
#include "BusiModel/Geometry/kvldPointRoutines.h"

#include "PointTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using kvld::test::PointClassesTest;

// The caller owns the point. Used as *Pt(...) inside a call, the temporary lives until the full
// expression ends, so the reference stays valid for the routine.
std::unique_ptr<TCaPoint> Pt(double X, double Y)
{
    auto point = kvld::MakeObject<TCaPoint>();
    point->SetX(X);
    point->SetY(Y);
    return point;
}

// Copies the coordinates out so that results compare by value, in order, instead of by pointer.
std::vector<GPointF> Positions(const std::vector<std::unique_ptr<TCaPoint>>& Points)
{
    std::vector<GPointF> positions;
    for (const auto& p : Points)
        positions.push_back({p->GetX(), p->GetY()});
    return positions;
}

} // namespace

TEST(ComparePointsXY, XFirstThenYBothWithinAHundredth)
{
    struct Case {
        GPointF FP, FQ;
        int FExpected;
    };
    // In the last case X differs by 0.02, beyond the tolerance, so the first point comes before
    // the second although its Y is greater. In the third, 0.005 counts as equal and Y, 5 against
    // 0, gives 1.
    const Case cases[] = {
        {{0, 0}, {0.01, 0.01}, 0},  // the tolerance is inclusive
        {{0, 9}, {1, 0}, -1},       // X decides before Y
        {{0.005, 5}, {0, 0}, 1},    // X equal within it: Y decides
        {{0, 0}, {0.02, -3}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComparePointsXY(*Pt(c.FP.X, c.FP.Y), *Pt(c.FQ.X, c.FQ.Y)), c.FExpected)
            << c.FP.X << "," << c.FP.Y << " vs " << c.FQ.X << "," << c.FQ.Y;
}

class ParallelMidlines : public PointClassesTest {
protected:
    std::unique_ptr<TCaPointList> Polygon(const std::vector<GPointF>& Points)
    {
        auto list = kvld::MakeObject<TCaPointList>();
        for (const auto& p : Points)
            list->AddXY(nullptr, p.X, p.Y);
        return list;
    }
};

TEST_F(ParallelMidlines, PairsParallelEdgesThatLieWidthApart)
{
    const std::vector<GPointF> strip = {{0, 0}, {6000, 0}, {6000, 240}, {0, 240}};
    struct Case {
        const char* FName;
        std::vector<GPointF> FPoints;
        double FWidth;
        bool FFound;
        std::vector<GPointF> FExpected;
    };
    // In the strip the edges at y = 0 and y = 240 are 240 apart, so the middle line runs at y =
    // 120 from x = 0 to x = 6000. The short edges are 6000 apart and give nothing. In the square
    // both pairs of edges fit, which gives four points.
    const Case cases[] = {
        {"strip", strip, 240, true, {{0, 120}, {6000, 120}}},
        {"no edges that far apart", strip, 300, false, {}},
        {"square, sorted by X then Y", {{0, 0}, {240, 0}, {240, 240}, {0, 240}}, 240, true,
         {{0, 120}, {120, 0}, {120, 240}, {240, 120}}},
        // Walking the strip twice finds each mid-point three times; repeats go.
        {"repeats removed", {strip[0], strip[1], strip[2], strip[3], strip[0], strip[1], strip[2], strip[3]}, 240,
         true, {{0, 120}, {6000, 120}}},
        {"odd number of points", {{0, 0}, {6000, 0}, {6000, 240}}, 240, false, {}},
        {"width of zero", strip, 0.005, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FName);
        const auto polygon = Polygon(c.FPoints);
        std::vector<std::unique_ptr<TCaPoint>> result;
        EXPECT_EQ(FindParallelMidlines(polygon.get(), &result, c.FWidth), c.FFound);
        EXPECT_EQ(Positions(result), c.FExpected);
    }
}

TEST_F(ParallelMidlines, MissingListsAnswerFalse)
{
    const auto polygon = Polygon({{0, 0}, {6000, 0}, {6000, 240}, {0, 240}});
    std::vector<std::unique_ptr<TCaPoint>> result;
    EXPECT_FALSE(FindParallelMidlines(nullptr, &result, 240));
    EXPECT_FALSE(FindParallelMidlines(polygon.get(), nullptr, 240));
}

TEST(TangentOfArcAt, LineTouchingTheCircleThroughThreePoints)
{
    // The circle of radius 5 about the origin.
    const auto a = Pt(5, 0), b = Pt(0, 5), c = Pt(-5, 0);
    struct Case {
        GPointF FAt;
        GLineEquation FExpected;
    };
    // Lines are A * x + B * y + C = 0. The coefficients themselves are compared, so their scale
    // and sign count: a vertical tangent has A = 1, a horizontal one B = 1, a sloping one B = -1.
    // At (3, 4): -0.75 * 3 - 4 + 6.25 = 0.
    const Case cases[] = {
        {{5, 0}, {1, 0, -5}},          // radius horizontal: vertical tangent
        {{0, -5}, {0, 1, 5}},          // radius vertical: horizontal tangent
        {{3, 4}, {-0.75, -1, 6.25}},   // y = -0.75 (x - 3) + 4
    };
    for (const auto& k : cases) {
        GLineEquation line;
        ASSERT_TRUE(TangentOfArcAt(*a, *b, *c, 1e-6, line, *Pt(k.FAt.X, k.FAt.Y))) << k.FAt.X << "," << k.FAt.Y;
        EXPECT_DOUBLE_EQ(line.A, k.FExpected.A);
        EXPECT_DOUBLE_EQ(line.B, k.FExpected.B);
        EXPECT_DOUBLE_EQ(line.C, k.FExpected.C);
    }
}

TEST(TangentOfArcAt, NoCircleOrPointOffItAnswersFalse)
{
    // Arbitrary marker values: a refused call must leave the output line exactly as it was.
    const GLineEquation untouched{7, 8, 9};
    struct Case {
        const char* FName;
        GPointF FP1, FP2, FP3, FP4;
    };
    // In the first case the touch point (0, 5) is itself 5 from the origin, so the repeated point
    // is what causes the refusal. In the last the circle is good, but (1, 1) lies about 1.41 from
    // its centre, not 5.
    const Case cases[] = {
        {"two points the same", {5, 0}, {5, 0}, {-5, 0}, {0, 5}},
        {"on one line", {0, 0}, {1, 1}, {2, 2}, {3, 3}},
        {"touch point off the circle", {5, 0}, {0, 5}, {-5, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        GLineEquation line = untouched;
        EXPECT_FALSE(TangentOfArcAt(*Pt(c.FP1.X, c.FP1.Y), *Pt(c.FP2.X, c.FP2.Y), *Pt(c.FP3.X, c.FP3.Y), 1e-6, line,
                                    *Pt(c.FP4.X, c.FP4.Y)))
            << c.FName;
        EXPECT_EQ(line, untouched) << c.FName;
    }
}
