/*
 * Builds hipped roofs over small outlines and compares faces and ridge lines with values worked
 * out by hand. A test gives Build an outline and one slope per edge, then reads the planes and
 * ridge lines back from the solver. ExpectConsistentRoof holds the geometric rules a finished roof
 * must meet whatever its shape, so the tests add the points peculiar to their outline. Further
 * tests cover refused input, a search that finds no roof, and a single plane used without the
 * solver.
 */
#include "BusiModel/Geometry/unCaPitchedRoofRidgeLine.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using kvld::TPoint3D;

namespace kvld {
// Lets failure messages print coordinates. It sits in kvld because googletest finds the operator
// through the namespace of the argument's type; an overload in the unnamed namespace below would
// not be found that way.
inline std::ostream& operator<<(std::ostream& Os, const TPoint3D& P)
{
    return Os << '(' << P.X << ", " << P.Y << ", " << P.Z << ')';
}
} // namespace kvld

namespace {
// Outlines run counter-clockwise and edge i goes from vertex i to the next one. On the rectangle
// edge 0 is the lower long side, 1 the right end, 2 the upper side and 3 the left end; plane
// indices follow that numbering.
const std::vector<TPoint3D> kRectangle{{0, 0, 0}, {10000, 0, 0}, {10000, 6000, 0}, {0, 6000, 0}};
const std::vector<TPoint3D> kSquare{{0, 0, 0}, {6000, 0, 0}, {6000, 6000, 0}, {0, 6000, 0}};
// An L of two 4000 mm wings, the inner corner at (4000, 4000).
const std::vector<TPoint3D> kLShape{{0, 0, 0},       {10000, 0, 0},    {10000, 4000, 0},
                                    {4000, 4000, 0}, {4000, 10000, 0}, {0, 10000, 0}};

std::vector<double> Slopes(std::size_t Count, double Slope) { return std::vector<double>(Count, Slope); }

struct Ridge {
    int FFirst, FSecond;
    TPoint3D FStart, FEnd;
};

// Compares direction as well as position: a line with its ends or its plane indices swapped does
// not match. A mismatch puts the actual line into the failure text.
testing::AssertionResult SameRidge(const TCaRidgeLineData& Actual, const Ridge& Expected)
{
    auto near = [](const TPoint3D& A, const TPoint3D& B) {
        return std::fabs(A.X - B.X) < 1e-6 && std::fabs(A.Y - B.Y) < 1e-6 && std::fabs(A.Z - B.Z) < 1e-6;
    };
    if (Actual.FFirstPlaneIndex == Expected.FFirst && Actual.FSecondPlaneIndex == Expected.FSecond &&
        near(Actual.FStartPoint, Expected.FStart) && near(Actual.FEndPoint, Expected.FEnd))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << Actual.FFirstPlaneIndex << "," << Actual.FSecondPlaneIndex << ") "
                                       << Actual.FStartPoint << "-" << Actual.FEndPoint;
}

// Drops Z, so a sloping face counts with its projection. That lets the faces add up to the
// outline's area whatever their slopes.
double PlanArea(const std::vector<TPoint3D>& Points)
{
    TArrayGPointF plan;
    for (const TPoint3D& p : Points)
        plan.push_back({p.X, p.Y});
    return GetPolygonArea(plan.data(), static_cast<int>(plan.size()));
}

// What every complete roof must satisfy: each face is a plane through its eave
// that rises at the eave's slope, every face point and both ends of every
// ridge line lie on the planes concerned, and the faces cover the outline in
// plan without overlap.
void ExpectConsistentRoof(TCaPitchedroofRidgeLine& Solver, const std::vector<TPoint3D>& Outline,
                          const std::vector<double>& SlopeList)
{
    // The loop below takes one slope per plane, so a wrong count ends the helper here. A fatal
    // assertion returns from this helper but not from the calling test, which carries on.
    ASSERT_EQ(Solver.GetPlaneCount(), static_cast<int>(Outline.size()));
    double faceArea = 0;
    for (int i = 0; i < Solver.GetPlaneCount(); ++i) {
        TCaPitchedroofPlaneData& plane = Solver.GetPlane(i);
        SCOPED_TRACE(testing::Message() << "plane " << i);
        EXPECT_EQ(plane.FEdgeIndex, i);
        // Computes the equation again from the face polygon, so the checks below judge the polygon
        // itself. A true return means failure. The call writes FPlane, which is why the solver is
        // passed by non-const reference.
        ASSERT_FALSE(plane.ComputePlane());
        const double slope = SlopeList[static_cast<std::size_t>(i)];
        // With C scaled to 1, the length of (A, B) is the steepness whichever way the plane faces.
        // The tolerance is relative: 5e-10 for a slope of 0.5, 1e-5 for 1e4.
        EXPECT_NEAR(std::hypot(plane.FPlane.A, plane.FPlane.B), slope, slope * 1e-9);
        for (const TPoint3D& p : plane.FFacePolygon) {
            EXPECT_NEAR(plane.GetZAt(p.X, p.Y), p.Z, 1e-6) << p;
        }
        faceArea += PlanArea(plane.FFacePolygon);
    }
    EXPECT_NEAR(faceArea, PlanArea(Outline), 1e-3);
    for (int k = 0; k < Solver.GetRidgeLineCount(); ++k) {
        const TCaRidgeLineData& line = Solver.GetRidgeLine(k);
        for (const int index : {line.FFirstPlaneIndex, line.FSecondPlaneIndex}) {
            const TCaPitchedroofPlaneData& plane = Solver.GetPlane(index);
            EXPECT_NEAR(plane.GetZAt(line.FStartPoint.X, line.FStartPoint.Y), line.FStartPoint.Z, 1e-6) << k;
            EXPECT_NEAR(plane.GetZAt(line.FEndPoint.X, line.FEndPoint.Y), line.FEndPoint.Z, 1e-6) << k;
        }
    }
}
} // namespace

TEST(TCaPitchedroofRidgeLine, HippedRectangleHasFourHipsAndOneRidge)
{
    TCaPitchedroofRidgeLine solver;
    // Equal slopes put the hips at 45 degrees in plan. The long sides meet at y = 3000 with height
    // 3000 * 0.5 = 1500, and the end planes reach that height 3000 in from their eaves, so the
    // ridge runs between x = 3000 and x = 7000.
    solver.Build(kRectangle, Slopes(4, 0.5));
    // Closing the lower long edge first as a triangle fails deeper; the right
    // end closes first, then the lower side, then the upper side; the left end
    // is joined last.
    const std::vector<Ridge> expected{{0, 1, {10000, 0, 0}, {7000, 3000, 1500}},
                                      {1, 2, {10000, 6000, 0}, {7000, 3000, 1500}},
                                      {0, 2, {7000, 3000, 1500}, {3000, 3000, 1500}},
                                      {2, 3, {0, 6000, 0}, {3000, 3000, 1500}},
                                      {0, 3, {0, 0, 0}, {3000, 3000, 1500}}};
    ASSERT_EQ(solver.GetRidgeLineCount(), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(SameRidge(solver.GetRidgeLine(k), expected[static_cast<std::size_t>(k)])) << k;
    EXPECT_EQ(solver.GetPlane(0).FFacePolygon,
              (std::vector<TPoint3D>{{0, 0, 0}, {10000, 0, 0}, {7000, 3000, 1500}, {3000, 3000, 1500}}));
    EXPECT_EQ(solver.GetPlane(1).FFacePolygon.size(), 3u);
    EXPECT_EQ(solver.GetPlane(2).FFacePolygon.size(), 4u);
    EXPECT_EQ(solver.GetPlane(3).FFacePolygon,
              (std::vector<TPoint3D>{{0, 6000, 0}, {0, 0, 0}, {3000, 3000, 1500}}));
    ExpectConsistentRoof(solver, kRectangle, Slopes(4, 0.5));
}

TEST(TCaPitchedroofRidgeLine, SquareMeetsAtTheCentreWithAZeroLengthLastSegment)
{
    TCaPitchedroofRidgeLine solver;
    solver.Build(kSquare, Slopes(4, 1.0));
    ASSERT_GE(solver.GetRidgeLineCount(), 1);
    const TCaRidgeLineData& last = solver.GetRidgeLine(solver.GetRidgeLineCount() - 1);
    EXPECT_TRUE(SameRidge(last, {1, 3, {3000, 3000, 3000}, {3000, 3000, 3000}}));
    // Only the final step records a segment without length.
    for (int k = 0; k + 1 < solver.GetRidgeLineCount(); ++k) {
        const TCaRidgeLineData& line = solver.GetRidgeLine(k);
        EXPECT_FALSE(IsSamePlanPoint(line.FStartPoint, line.FEndPoint)) << k;
    }
    // Planes 1 and 3 share the zero-length segment, and their faces repeat the first vertex: eave
    // start, eave end, centre, eave start. The repeat adds no area, so the four faces still sum to
    // 4 * 9,000,000 = 36,000,000 in plan.
    for (const int i : {1, 3}) {
        const auto& face = solver.GetPlane(i).FFacePolygon;
        ASSERT_EQ(face.size(), 4u) << i;
        EXPECT_EQ(face.back(), face.front()) << i;
        EXPECT_EQ(face[2], (TPoint3D{3000, 3000, 3000})) << i;
    }
    for (const int i : {0, 2})
        EXPECT_EQ(solver.GetPlane(i).FFacePolygon.size(), 3u) << i;
    ExpectConsistentRoof(solver, kSquare, Slopes(4, 1.0));
}

TEST(TCaPitchedroofRidgeLine, SteepGableEndsPushTheRidgeToTheEnds)
{
    // Near-vertical planes on the short ends stand for gables.
    const std::vector<double> slopes{0.5, 1e4, 0.5, 1e4};
    TCaPitchedroofRidgeLine solver;
    solver.Build(kRectangle, slopes);
    ASSERT_EQ(solver.GetRidgeLineCount(), 5);
    const TCaRidgeLineData& ridge = solver.GetRidgeLine(2);
    EXPECT_NEAR(ridge.FStartPoint.Z, 1500, 1e-6);
    EXPECT_NEAR(ridge.FEndPoint.Z, 1500, 1e-6);
    // An end plane of slope 1e4 reaches the ridge height after 1500 / 10000 = 0.15, so the ridge
    // loses 0.15 at both ends and is 9999.7 long. fabs leaves its direction open.
    EXPECT_NEAR(std::fabs(ridge.FStartPoint.X - ridge.FEndPoint.X), 10000 - 2 * 0.15, 1e-6);
    ExpectConsistentRoof(solver, kRectangle, slopes);
}

TEST(TCaPitchedroofRidgeLine, UnequalSlopesMoveTheRidgeTowardsTheSteeperSide)
{
    const std::vector<double> slopes{1.0, 0.5, 0.5, 0.5};
    TCaPitchedroofRidgeLine solver;
    solver.Build(kRectangle, slopes);
    ExpectConsistentRoof(solver, kRectangle, slopes);
    // The level ridge between the lower (steep) and upper plane: 1.0 * y = 0.5 * (6000 - y).
    bool found = false;
    // Searches by plane pair, so the test does not depend on the order in which lines were
    // recorded. The flag keeps it from passing when no such line exists.
    for (int k = 0; k < solver.GetRidgeLineCount(); ++k) {
        const TCaRidgeLineData& line = solver.GetRidgeLine(k);
        if (line.FFirstPlaneIndex == 0 && line.FSecondPlaneIndex == 2) {
            found = true;
            EXPECT_NEAR(line.FStartPoint.Y, 2000, 1e-6);
            EXPECT_NEAR(line.FEndPoint.Y, 2000, 1e-6);
            EXPECT_NEAR(line.FStartPoint.Z, 2000, 1e-6);
        }
    }
    EXPECT_TRUE(found);
}

TEST(TCaPitchedroofRidgeLine, LShapedOutlineClosesEveryPlane)
{
    TCaPitchedroofRidgeLine solver;
    solver.Build(kLShape, Slopes(6, 0.5));
    ExpectConsistentRoof(solver, kLShape, Slopes(6, 0.5));
    // The valley from the inner corner rises to where the wings' ridges meet.
    bool valley = false;
    for (int k = 0; k < solver.GetRidgeLineCount(); ++k) {
        const TCaRidgeLineData& line = solver.GetRidgeLine(k);
        for (const TPoint3D* end : {&line.FStartPoint, &line.FEndPoint})
            if (end->X == 4000 && end->Y == 4000) {
                valley = true;
                EXPECT_EQ(end->Z, 0);
            }
        // No ridge line leaves the outline.
        TArrayGPointF plan;
        for (const TPoint3D& p : kLShape)
            plan.push_back({p.X, p.Y});
        // The middle is tested because the ends may lie on the outline itself, as hips start at
        // eave corners.
        const GPointF mid{(line.FStartPoint.X + line.FEndPoint.X) / 2, (line.FStartPoint.Y + line.FEndPoint.Y) / 2};
        EXPECT_NE(PointInPolygon(plan.data(), 6, mid), 2) << k;
    }
    EXPECT_TRUE(valley);
}

TEST(TCaPitchedroofRidgeLine, EaveHeightsCarryIntoFacesAndRidges)
{
    std::vector<TPoint3D> raised = kRectangle;
    for (TPoint3D& p : raised)
        p.Z = 3000;
    TCaPitchedroofRidgeLine solver;
    solver.Build(raised, Slopes(4, 0.5));
    ASSERT_EQ(solver.GetRidgeLineCount(), 5);
    EXPECT_NEAR(solver.GetRidgeLine(2).FStartPoint.Z, 4500, 1e-6);
    EXPECT_EQ(solver.GetPlane(0).FFacePolygon[0].Z, 3000);
    ExpectConsistentRoof(solver, raised, Slopes(4, 0.5));
}

TEST(TCaPitchedroofRidgeLine, NonPositiveSlopeKeepsThePreviousResult)
{
    TCaPitchedroofRidgeLine solver;
    solver.Build(kRectangle, Slopes(4, 0.5));
    ASSERT_EQ(solver.GetRidgeLineCount(), 5);
    // 1e-9 is refused like zero, so the lower limit lies above it. One bad slope among six is
    // enough, and the refusal leaves the old lists alone: the counts stay the rectangle's 4 and 5
    // instead of turning to the L's six planes.
    for (const double bad : {0.0, 1e-9, -0.5}) {
        std::vector<double> slopes = Slopes(6, 0.5);
        slopes[3] = bad;
        solver.Build(kLShape, slopes);
        EXPECT_EQ(solver.GetPlaneCount(), 4) << bad;
        EXPECT_EQ(solver.GetRidgeLineCount(), 5) << bad;
    }
    solver.Build(kLShape, Slopes(4, 0.5)); // a slope list that does not match the outline
    EXPECT_EQ(solver.GetPlaneCount(), 4);
    TCaPitchedroofRidgeLine fresh;
    fresh.Build(kSquare, Slopes(4, 0.0));
    EXPECT_EQ(fresh.GetPlaneCount(), 0);
    EXPECT_EQ(fresh.GetRidgeLineCount(), 0);
}

TEST(TCaPitchedroofRidgeLine, RebuildReplacesTheLists)
{
    TCaPitchedroofRidgeLine solver;
    solver.Build(kLShape, Slopes(6, 0.5));
    solver.Build(kRectangle, Slopes(4, 0.5));
    EXPECT_EQ(solver.GetPlaneCount(), 4);
    EXPECT_EQ(solver.GetRidgeLineCount(), 5);
    // Plane 0 borders two hips and the ridge. A larger count would mean that segments of the first
    // outline were left behind.
    EXPECT_EQ(solver.GetPlane(0).GetOwnRidgeLineCount(), 3);
    ExpectConsistentRoof(solver, kRectangle, Slopes(4, 0.5));
}

TEST(TCaPitchedroofPlaneData, PlaneFromTheFirstThreeFacePoints)
{
    TCaPitchedroofPlaneData plane;
    EXPECT_EQ(plane.GetZAt(100, 100), 0); // no equation yet
    plane.FFacePolygon = {{0, 0, 0}, {0, 1000, 0}, {1000, 0, 500}, {1000, 1000, -1}};
    // Points 0 and 1 share X, so a comes from points 0 and 2: z = 0.5 x.
    ASSERT_FALSE(plane.ComputePlane());
    EXPECT_EQ(plane.FPlane.C, 1);
    EXPECT_NEAR(plane.GetZAt(2000, 7), 1000, 1e-9);
    plane.UpdateFaceHeights();
    EXPECT_NEAR(plane.FFacePolygon[3].Z, 500, 1e-9);
    EXPECT_EQ(plane.FFacePolygon[1].Z, 0); // the eave points are kept

    // Three points on one line in plan fix no plane, so ComputePlane returns true and leaves the
    // earlier equation in place.
    const kvld::TPlaneEquation kept = plane.FPlane;
    plane.FFacePolygon = {{0, 0, 0}, {1000, 1000, 1000}, {2000, 2000, 2000}};
    EXPECT_TRUE(plane.ComputePlane());
    EXPECT_EQ(plane.FPlane, kept);
    plane.FFacePolygon = {{0, 0, 0}, {1000, 0, 0}};
    EXPECT_TRUE(plane.ComputePlane());
    // The kept equation z = 0.5 x would give 500 at x = 1000, but points 0 and 1 form the eave and
    // are skipped.
    plane.UpdateFaceHeights();
    EXPECT_EQ(plane.FFacePolygon[1].Z, 0);
}

TEST(TCaPitchedroofRidgeLine, FailedSearchLeavesIncompleteFaces)
{
    // A crossed outline: every ridge would have to cross an eave.
    const std::vector<TPoint3D> crossed{{0, 0, 0}, {10000, 6000, 0}, {10000, 0, 0}, {0, 6000, 0}};
    TCaPitchedroofRidgeLine solver;
    solver.Build(crossed, Slopes(4, 0.5));
    ASSERT_EQ(solver.GetPlaneCount(), 4);
    EXPECT_EQ(solver.GetRidgeLineCount(), 0);
    for (int i = 0; i < 4; ++i) {
        // No own segment: the face holds its first eave vertex only.
        EXPECT_TRUE(solver.GetPlane(i).FOpen) << i;
        EXPECT_EQ(solver.GetPlane(i).FFacePolygon, (std::vector<TPoint3D>{crossed[static_cast<std::size_t>(i)]})) << i;
    }
}

TEST(TCaPitchedroofRidgeLine, CollinearEdgesOfOneSlopeShareTheirRoofPlane)
{
    // The ray between two collinear eaves climbs straight up their common plane.
    const std::vector<TPoint3D> outline{{0, 0, 0}, {5000, 0, 0}, {10000, 0, 0}, {10000, 6000, 0}, {0, 6000, 0}};
    TCaPitchedroofRidgeLine solver;
    solver.Build(outline, Slopes(5, 0.5));
    ExpectConsistentRoof(solver, outline, Slopes(5, 0.5));
    EXPECT_EQ(solver.GetPlane(0).FPlane, solver.GetPlane(1).FPlane);
}
