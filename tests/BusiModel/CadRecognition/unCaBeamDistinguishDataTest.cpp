#include "BusiModel/CadRecognition/unCaBeamDistinguishData.h"

#include "BusiModel/CadRecognition/unCaCoordTranslationIntf.h"

#include "RecognitionDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;
using kvld::cad::TCadRecord;
using namespace kvld::girder;

namespace {

TCadEntity LineEntity(double X1, double Y1, double X2, double Y2)
{
    TCadEntity e;
    e.Kind = TCadEntityKind::Line;
    e.Points = {{X1, Y1}, {X2, Y2}};
    return e;
}

class BeamData : public ::testing::Test {
protected:
    TCaGirderSpanLine& Edge(double X1, double Y1, double X2, double Y2)
    {
        FLines.push_back(std::make_unique<TCaGirderSpanLine>(&FCommand));
        FLines.back()->SetFromEntity(LineEntity(X1, Y1, X2, Y2));
        return *FLines.back();
    }

    kvld::cad::test::TRecognitionCommand FCommand;
    std::vector<std::unique_ptr<TCaGirderSpanLine>> FLines;
};

TEST_F(BeamData, EdgeLinesRunFromTheirLowerEndWithAFoldedAngle)
{
    constexpr double pi = std::numbers::pi;
    struct TCase {
        double X1, Y1, X2, Y2;
        double StartX, StartY, Angle;
    };
    for (const TCase c : {TCase{6000, 100, 0, 100, 0, 100, 0}, TCase{0, 100, 6000, 100, 0, 100, 0},
                          // Ends 0.05 apart in X: a vertical line from its lower end.
                          TCase{100, 500, 100.05, 0, 100.05, 0, pi / 2},
                          TCase{0, 1000, 1000, 0, 0, 1000, -pi / 4}, TCase{1000, 1000, 0, 0, 0, 0, pi / 4}}) {
        const TCaGirderSpanLine& line = Edge(c.X1, c.Y1, c.X2, c.Y2);
        EXPECT_DOUBLE_EQ(line.GetSegment().Start.X, c.StartX) << c.X1 << " " << c.Y1;
        EXPECT_DOUBLE_EQ(line.GetSegment().Start.Y, c.StartY) << c.X1 << " " << c.Y1;
        EXPECT_DOUBLE_EQ(line.GetSegment().Start.ModelY, c.StartY);
        EXPECT_NEAR(line.GetAngle(), c.Angle, 1e-12) << c.X1 << " " << c.Y1;
    }
}

TEST_F(BeamData, EndPointsComeFromLinesAndPolylinesOfTwoVerticesOnly)
{
    GPointF p{-7, -7};
    TCadEntity polyline;
    polyline.Kind = TCadEntityKind::Polyline;
    polyline.Record = TCadRecord::LwPolyline;
    polyline.Points = {{5, 5}};
    EXPECT_FALSE(GetLowerEndPoint(polyline, p));
    TCadEntity text;
    text.Kind = TCadEntityKind::Text;
    text.Points = {{1, 2}, {3, 4}};
    EXPECT_FALSE(GetUpperEndPoint(text, p));
    EXPECT_EQ(p, (GPointF{-7, -7}));
    polyline.Points = {{900, 50}, {400, 70}, {100, 60}};
    ASSERT_TRUE(GetLowerEndPoint(polyline, p));
    EXPECT_EQ(p, (GPointF{100, 60}));
    ASSERT_TRUE(GetUpperEndPoint(polyline, p));
    EXPECT_EQ(p, (GPointF{900, 50}));
}

TEST_F(BeamData, AnEntitysTextIsAPlainTextsOrAParagraphTextsFirstLine)
{
    struct TCase {
        TCadEntityKind Kind;
        TCadRecord Record;
        std::string_view Text;
        std::string_view Expected;
    };
    const kvld::cad::TCadDocument document;
    for (const TCase c : {TCase{TCadEntityKind::Text, TCadRecord::Plain, "KL1\\PKL2", "KL1\\PKL2"},
                          TCase{TCadEntityKind::Text, TCadRecord::MText, "\nKL1 300x600\nA8@100", "KL1 300x600"},
                          TCase{TCadEntityKind::Text, TCadRecord::MText, "\n", "kept"},
                          TCase{TCadEntityKind::Line, TCadRecord::Plain, "KL1", "kept"}}) {
        TCadEntity e;
        e.Kind = c.Kind;
        e.Record = c.Record;
        e.Points = {{0, 0}};
        e.Height = 3;
        e.Text = c.Text;
        std::string text = "kept";
        GetEntityText(document, e, text);
        EXPECT_EQ(text, c.Expected) << c.Text;
    }
}

TEST_F(BeamData, ASpanBetweenTwoEdgesHasItsAxisWidthAndEndKind)
{
    struct TCase {
        double BX1, BX2;
        int EndKind;
        double P1X, P2X;
    };
    // Aligned ends; B starting and ending beyond the tie range; B ending first.
    for (const TCase c : {TCase{0, 6000, 2, 0, 6000}, TCase{1000, 7000, 0, 1000, 6000},
                          TCase{0, 5000, 1, 0, 5000}}) {
        TCaGirderSpanObject span;
        span.MaxWidth = 500;
        int endKind = -1;
        span.Build(&Edge(0, 0, 6000, 0), &Edge(c.BX1, 300, c.BX2, 300), endKind);
        EXPECT_EQ(endKind, c.EndKind) << c.BX1;
        EXPECT_DOUBLE_EQ(span.HalfWidth, 150);
        EXPECT_DOUBLE_EQ(span.Width, 300);
        EXPECT_NEAR(span.P1.X, c.P1X, 1e-9) << c.BX1;
        EXPECT_NEAR(span.P2.X, c.P2X, 1e-9) << c.BX1;
        EXPECT_NEAR(span.P1.Y, 150, 1e-9);
    }
    TCaGirderSpanObject lonely;
    int endKind = -1;
    lonely.Build(&Edge(0, 0, 10, 0), nullptr, endKind);
    EXPECT_EQ(endKind, 3);
    GPointF outline[4];
    EXPECT_FALSE(lonely.GetOutline(outline));
}

TEST_F(BeamData, TheUpperSideOfAVerticalBeamIsItsLeftEdge)
{
    for (const bool leftFirst : {true, false}) {
        TCaGirderSpanObject span;
        span.MaxWidth = 500;
        int endKind = 0;
        TCaGirderSpanLine& left = Edge(1000, 0, 1000, 5000);
        TCaGirderSpanLine& right = Edge(1300, 0, 1300, 5000);
        span.Build(leftFirst ? &left : &right, leftFirst ? &right : &left, endKind);
        TCaGirderObject beam;
        beam.RefSpan = &span;
        beam.CadStart = {1150, 0};
        beam.CadEnd = {1150, 5000};
        TGirderSuccess success;
        success.BuildOutline(beam);
        EXPECT_DOUBLE_EQ(success.UpperStart.X, 1000) << leftFirst;
        EXPECT_DOUBLE_EQ(success.UpperEnd.Y, 5000);
        EXPECT_DOUBLE_EQ(success.LowerStart.X, 1300) << leftFirst;
    }
    // A horizontal beam: the upper side is the edge of larger Y.
    TCaGirderSpanObject span;
    int endKind = 0;
    span.Build(&Edge(0, 0, 4000, 0), &Edge(0, 300, 4000, 300), endKind);
    TCaGirderObject beam;
    beam.RefSpan = &span;
    beam.CadEnd = {4000, 150};
    TGirderSuccess success;
    success.BuildOutline(beam);
    EXPECT_DOUBLE_EQ(success.UpperEnd.Y, 300);
    EXPECT_DOUBLE_EQ(success.LowerEnd.Y, 0);
}

TEST_F(BeamData, PolygonDistancesAreZeroOnContactOnly)
{
    const GPointF square[4] = {{0, 100}, {100, 100}, {100, 0}, {0, 0}};
    EXPECT_EQ(GetPointPolygonDistance(square, {50, 50}), 0);
    EXPECT_EQ(GetPointPolygonDistance(square, {100, 50}), 0);
    EXPECT_DOUBLE_EQ(GetPointPolygonDistance(square, {130, 50}), 30);
    // A segment wholly inside measures from the nearest vertex.
    EXPECT_DOUBLE_EQ(GetSegmentPolygonDistance({{20, 50}, {80, 50}}, square), std::hypot(20.0, 50.0));
    EXPECT_EQ(GetSegmentPolygonDistance({{50, 50}, {150, 50}}, square), 0);
    EXPECT_DOUBLE_EQ(GetSegmentPolygonDistance({{130, -50}, {130, 150}}, square), 30);
    GPointF few[3];
    EXPECT_FALSE(BoxToPolygon({0, 0, 10, 10}, few, 3, nullptr));
}

TEST_F(BeamData, SideFeetCompareByHeightThenToTheRight)
{
    EXPECT_EQ(CompareSideFeet({0, 0}, {0, 300}), 1);
    EXPECT_EQ(CompareSideFeet({0, 300}, {0, 0}), -1);
    EXPECT_EQ(CompareSideFeet({300, 0.05}, {0, 0}), 1);
    EXPECT_EQ(CompareSideFeet({0, 0}, {300, 0}), -1);
    EXPECT_EQ(CompareSideFeet({5, 5}, {5, 5}), 0);
    EXPECT_EQ(CompareValueTol(1.05, 1, 0.1), 0);
    EXPECT_EQ(CompareValueTol(1.2, 1, 0.1), 1);
}

TEST_F(BeamData, AConversionWithoutTranslationKeepsTheModelPoint)
{
    TSegmentPoint point;
    point.SetPoint(10, 20);
    EXPECT_EQ(point.ModelX, 0);
    EXPECT_EQ(point.ModelY, 0);
    FCommand.Scale = 2;
    point.SetTranslation(&FCommand);
    point.SetPoint(10, 20);
    EXPECT_EQ(point.ModelX, 20);
    EXPECT_EQ(point.ModelY, 40);
}

} // namespace
