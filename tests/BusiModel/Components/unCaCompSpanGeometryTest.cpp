#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"

#include "BusiModel/Geometry/PointTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(CompSpan, AHalfCircleRunsThroughTheArcPointSideWithEveryVertexOnTheCircle)
{
    auto span = kvld::MakeObject<TCaPrjCompSpan>();
    span->SetIsArc(1);
    span->SetArcPoint(1000, 1000);
    span->SetStartPoint(0, 0);
    span->SetEndPoint(2000, 0);
    TArrayGPointF points;
    span->GetArcPolyline(points);
    ASSERT_GT(points.size(), 30u);
    EXPECT_EQ(points.front(), (GPointF{0, 0}));
    EXPECT_EQ(points.back(), (GPointF{2000, 0}));
    for (const GPointF& p : points) {
        EXPECT_NEAR(std::hypot(p.X - 1000, p.Y), 1000, 1e-6);
        EXPECT_GE(p.Y, -1e-6); // on the arc point's side
    }
    EXPECT_LT(span->GetSpanLength(), 1000 * std::numbers::pi);
    EXPECT_GT(span->GetSpanLength(), 1000 * std::numbers::pi - 5);

    // A step too fine to draw (a hostile file) or no step makes no arc either.
    for (double step : {1e-9, 0.0, std::nan("")}) {
        span->GetArcPoint()->SetDPP(step);
        span->UpdateLength();
        span->GetArcPolyline(points);
        EXPECT_TRUE(points.empty()) << step;
        EXPECT_DOUBLE_EQ(span->GetSpanLength(), 2000) << step;
    }
    span->GetArcPoint()->SetDPP(5);

    // Three points in a line make no arc: the straight distance.
    span->SetArcPoint(1000, 0);
    span->UpdateLength();
    span->GetArcPolyline(points);
    EXPECT_TRUE(points.empty());
    EXPECT_DOUBLE_EQ(span->GetSpanLength(), 2000);
    // MoveBy leaves the arc point and the length.
    span->MoveBy(10, 10);
    EXPECT_EQ(span->GetArcPoint()->GetX(), 1000);
    EXPECT_DOUBLE_EQ(span->GetSpanLength(), 2000);
}

TEST(CompSpan, DirectionAnglesAreClockwiseFromPlusX)
{
    struct Case {
        GPointF FTo;
        double FAngle;
    };
    const double pi = std::numbers::pi;
    for (const Case& c : {Case{{1, 0}, 0}, Case{{0, -1}, pi / 2}, Case{{-1, 0}, pi}, Case{{0, 1}, 3 * pi / 2},
                          Case{{1, 1}, 7 * pi / 4}, Case{{0, 0}, pi / 2}})
        EXPECT_NEAR(TCaCompSpan::GetDirectionAngle({0, 0}, c.FTo), c.FAngle, 1e-12) << c.FTo.X << "," << c.FTo.Y;
}

TEST(CompSpan, ACentreTestOfAPolygonWithoutVerticesAnswersFalse)
{
    auto span = kvld::MakeObject<TCaPrjCompSpan>();
    span->SetIsArc(1);
    span->SetStartPoint(0, 0);
    span->SetArcPoint(1000, 1000);
    span->SetEndPoint(2000, 0);
    TCaMultiPolygonList list;
    TCaMultiPolygon& empty = list.AddNew();
    EXPECT_FALSE(span->ContainsPolygonCentre(&empty));
    TCaMultiPolygon& inside = list.AddNew();
    for (const GPointF& p : {GPointF{900, 400}, GPointF{1100, 400}, GPointF{1100, 600}, GPointF{900, 600}})
        inside.GetOuterLoop().AddPoint(p.X, p.Y);
    EXPECT_TRUE(span->ContainsPolygonCentre(&inside));
    // A straight span outside any line-area graphic holds nothing.
    span->SetIsArc(0);
    EXPECT_FALSE(span->ContainsPolygonCentre(&inside));
}

TEST(CompSpan, TheNameAnchorsOnTheRightOfTheOrderedEnds)
{
    auto span = kvld::MakeObject<TCaPrjCompSpan>();
    span->SetStartPoint(6000, 0);
    span->SetEndPoint(0, 0);
    span->SetLineWidth(300);
    double angle = -1;
    double x = 0;
    double y = 0;
    EXPECT_FALSE(span->GetLabelAnchor(angle, x, y)); // on no sheet
    EXPECT_EQ(angle, -1);

    kvld::test::TTestSheet sheet;
    span->SetOwner(&sheet);
    ASSERT_TRUE(span->GetLabelAnchor(angle, x, y));
    EXPECT_EQ(angle, 0);
    EXPECT_DOUBLE_EQ(x, 3000);
    EXPECT_DOUBLE_EQ(y, -150);
    // An arc span's anchor keeps its offset from the arc point.
    span->SetArcPoint(3000, 1000);
    span->SetIsArc(1);
    ASSERT_TRUE(span->GetLabelAnchor(angle, x, y));
    EXPECT_DOUBLE_EQ(y, 850);
    span->SetOwner(nullptr);
}
