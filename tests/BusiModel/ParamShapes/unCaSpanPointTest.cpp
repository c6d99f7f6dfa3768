/*
 * Tests a span point that acts as the middle point of an arc. ArcOf() puts the point between a
 * given start and end and collects what GetArcInfo works out: centre, radius, angles and number of
 * steps. The other tests cover the defaults, what Assign and the XML carry over, and the numbers a
 * stored point must have.
 */
#include "BusiModel/ParamShapes/unCaSpanPoint.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kvld::test::TElementHolder;
using kvld::test::Written;

struct TArc {
    double CX = 0, CY = 0, R = 0, Start = 0, Middle = 0, Step = 0;
    // Starts at -1, which is no valid count, so a result that was never written can be told from a
    // real one.
    int Count = -1;
    bool Ok = false;
};

TArc ArcOf(const GPointF& S, const GPointF& M, const GPointF& E, double DPP)
{
    // M becomes the position of the tested point itself; S and E are passed in by the caller, as a
    // span point does not know its neighbours.
    auto point = kvld::MakeObject<TCaSpanPoint>();
    point->SetXY(M.X, M.Y);
    point->SetDPP(DPP);
    TArc arc;
    arc.Ok = point->GetArcInfo(S, E, arc.CX, arc.CY, arc.R, arc.Start, arc.Middle, arc.Step, arc.Count);
    return arc;
}

TEST(SpanPoint, ArcInfoOfAQuarterCircle)
{
    // About 707.1, which puts the middle point at 45 degrees on the circle of radius 1000 around
    // the origin. The arc from (1000, 0) to (0, 1000) then covers 90 degrees, and steps of 5
    // degrees give a count of 18.
    const double h = 1000 / std::sqrt(2.0);
    const TArc arc = ArcOf({1000, 0}, {h, h}, {0, 1000}, 5);
    ASSERT_TRUE(arc.Ok);
    EXPECT_NEAR(arc.CX, 0, 1e-9);
    EXPECT_NEAR(arc.CY, 0, 1e-9);
    EXPECT_NEAR(arc.R, 1000, 1e-9);
    EXPECT_EQ(arc.Count, 18);

    EXPECT_FALSE(ArcOf({0, 0}, {500, 0}, {1000, 0}, 5).Ok); // collinear
    // A step of zero or less cannot divide the arc, so the call fails, but the radius is already
    // set. Callers have to check the result and not judge by the outputs.
    for (const double dpp : {0.0, -5.0}) {
        const TArc flat = ArcOf({1000, 0}, {h, h}, {0, 1000}, dpp);
        EXPECT_FALSE(flat.Ok);
        EXPECT_NEAR(flat.R, 1000, 1e-9); // written before the step is judged
    }
}

TEST(SpanPoint, DefaultsAssignAndElement)
{
    auto point = kvld::MakeObject<TCaSpanPoint>();
    EXPECT_EQ(point->GetEdgeIndex(), -1);
    EXPECT_EQ(point->GetDPP(), 5.0);
    EXPECT_EQ(point->GetDirection(), 0);
    point->SetXY(1000, 2500);
    point->SetDPP(7.5);
    point->SetEdgeIndex(3);
    // Set to something other than the default 0, so the check on the copy can show that Assign
    // leaves the direction out.
    point->SetDirection(2);

    auto copy = kvld::MakeObject<TCaSpanPoint>();
    copy->Assign(point.get());
    EXPECT_EQ(copy->GetX(), 1000);
    EXPECT_EQ(copy->GetDPP(), 7.5);
    EXPECT_EQ(copy->GetEdgeIndex(), 3);
    EXPECT_EQ(copy->GetDirection(), 0); // the direction is not copied

    // Edge index and direction were set above but do not appear in the text. The point writes
    // itself as AP, while the read below works under the tag given to the holder, SP.
    EXPECT_EQ(Written(*point), R"(<AP PointType="TCaSpanPoint" X="1000" Y="2500" DPP="7.5"></AP>)");
    auto read = kvld::MakeObject<TCaSpanPoint>();
    TElementHolder holder(*read, "SP");
    ASSERT_TRUE(holder.Read(R"(<SP PointType="TCaSpanPoint" X="1" Y="2" DPP="3"/>)"));
    EXPECT_EQ(read->GetX(), 1);
    EXPECT_EQ(read->GetY(), 2);
    EXPECT_EQ(read->GetDPP(), 3);
    EXPECT_EQ(read->GetEdgeIndex(), -1); // neither is stored
    EXPECT_EQ(read->GetDirection(), 0);
}

TEST(SpanPoint, EveryNumberIsRequired)
{
    // In turn, DPP is missing, Y is not a number, and X is missing. Each has to fail the read,
    // although a new point has a default DPP of 5.
    for (const char* xml : {R"(<AP X="1" Y="2"/>)", R"(<AP X="1" Y="b" DPP="5"/>)", R"(<AP Y="2" DPP="5"/>)"}) {
        auto point = kvld::MakeObject<TCaSpanPoint>();
        TElementHolder holder(*point, "AP");
        EXPECT_FALSE(holder.Read(xml)) << xml;
    }
}

} // namespace
