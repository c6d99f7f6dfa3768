/*
 * Exercises the line-area graphic from drawing to display on a small world of sheet, section and
 * component. Drawn points are mirrored into fill-up points, and from the base line type, the
 * offset and the component's width the graphic derives the two sides of a band. Hit tests,
 * snapping, areas, drawing and prompts build on that band, or on the polygons of the current floor
 * item when the sheet has a floor. Tests that change the point list directly call SyncFillUpPoints
 * to bring the mirrored points back in step.
 */
#include "BusiModel/LineArea/unCaShapeLineArea.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaSnapLine.h"
#include "BusiModel/LineArea/LineAreaWorld.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaLineAreaData.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldShapeCanvas.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using kvld::test::TElementHolder;
using kvld::test::Written;
using LineAreaTest = kvld::test::TLineAreaWorld<TCaShapeLineArea>;

// Compares order as well as position, so expected lists must start at the same corner and run the
// same way. The size assertion leaves this helper before any index could run past the shorter
// list, but the calling test carries on.
void ExpectPoints(const TArrayGPointF& Actual, const TArrayGPointF& Expected)
{
    ASSERT_EQ(Actual.size(), Expected.size());
    for (std::size_t i = 0; i < Actual.size(); ++i) {
        EXPECT_NEAR(Actual[i].X, Expected[i].X, 1e-9) << "point " << i;
        EXPECT_NEAR(Actual[i].Y, Expected[i].Y, 1e-9) << "point " << i;
    }
}

TEST_F(LineAreaTest, BandOfEachBaseLineType)
{
    // The outline is the first side walked forwards, then the second side walked backwards. For a
    // line running towards positive X the first side is the one with the larger Y.
    AddPoints({{0, 0}, {1000, 0}});
    Graphic().SetBaseLineType(1);
    ExpectPoints(Graphic().BuildOutlinePolygon(), {{0, 240}, {1000, 240}, {1000, 0}, {0, 0}});
    Graphic().SetBaseLineType(3);
    ExpectPoints(Graphic().BuildOutlinePolygon(), {{0, 0}, {1000, 0}, {1000, -240}, {0, -240}});
    Graphic().SetBaseLineType(2);
    // For type 2 the offset is the distance from the drawn line to the second side: 100 puts that
    // side at -100, the first at 240 - 100 = 140, and the centre line at (140 - 100) / 2 = 20.
    Graphic().SetExtendDataPX(100);
    ExpectPoints(Graphic().BuildOutlinePolygon(), {{0, 140}, {1000, 140}, {1000, -100}, {0, -100}});
    ExpectPoints(Graphic().BuildFirstSideLine(), {{0, 140}, {1000, 140}});
    ExpectPoints(Graphic().BuildSecondSideLine(), {{0, -100}, {1000, -100}});
    ExpectPoints(Graphic().BuildCentreLine(), {{0, 20}, {1000, 20}});
    // Any other type is the second; across the band at a point.
    Graphic().SetBaseLineType(7);
    ExpectPoints(Graphic().GetCrossSegment(0, {500, 0}, {0, 0}, {1000, 0}), {{500, 140}, {500, -100}});
    EXPECT_DOUBLE_EQ(Graphic().GetOutlineArea(), 240000);
    EXPECT_DOUBLE_EQ(Graphic().GetLength(), 1000);
    EXPECT_EQ(Graphic().GetSegmentCount(), 1);
}

TEST_F(LineAreaTest, OffsetNearTheHalfWidthGivesTheCentredBand)
{
    Graphic().SetExtendDataPX(120);
    TArrayGPointF corners;
    // BuildOutline replaces what the array held and goes round from the start of the first side
    // across to the second, a different order from BuildOutlinePolygon. An offset of 120.8 is
    // taken as the half width 120, while 121.5 is used as given: 240 - 121.5 = 118.5.
    Graphic().BuildOutline(2, corners, 0, 0, 1000, 0, 240, 120.8);
    ExpectPoints(corners, {{0, 120}, {0, -120}, {1000, -120}, {1000, 120}});
    Graphic().BuildOutline(2, corners, 0, 0, 1000, 0, 240, 121.5);
    ExpectPoints(corners, {{0, 118.5}, {0, -121.5}, {1000, -121.5}, {1000, 118.5}});
    // A girder whose spans change their sections is banded about its line.
    Component->ChangeChild = true;
    Graphic().SetExtendDataPX(20);
    Graphic().BuildOutline(2, corners, 0, 0, 1000, 0, 240, 120);
    ExpectPoints(corners, {{0, 120}, {0, -120}, {1000, -120}, {1000, 120}});
}

TEST_F(LineAreaTest, CornersAreMitredAndClosedLinesJoinTheirClosingCorner)
{
    Graphic().SetExtendDataPX(120);
    AddPoints({{0, 0}, {1000, 0}, {1000, 1000}});
    // Three points give three first-side corners, then three second-side corners in reverse, so
    // indices 1 and 4 are the two sides of the same bend. The line turns left there, which pulls
    // the first side in to 880 and pushes the second out to 1120.
    const TArrayGPointF l = Graphic().BuildOutlinePolygon();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_NEAR(l[1].X, 880, 1e-9);
    EXPECT_NEAR(l[1].Y, 120, 1e-9);
    EXPECT_NEAR(l[4].X, 1120, 1e-9);
    EXPECT_NEAR(l[4].Y, -120, 1e-9);

    Shape->GetPointList()->Clear();
    // Clearing the drawn list does not by itself empty the fill-up points, so they are
    // synchronised before new points are added.
    Graphic().SyncFillUpPoints();
    AddPoints({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}});
    // First and last drawn point coincide, so both ends get the mitre of that corner: indices 0
    // and 4 meet on the inner side at X = 120, while 5 and 9 belong to the outer side at -120.
    const TArrayGPointF square = Graphic().BuildOutlinePolygon();
    ASSERT_EQ(square.size(), 10u);
    EXPECT_NEAR(square[0].X, 120, 1e-9);
    EXPECT_NEAR(square[0].Y, 120, 1e-9);
    EXPECT_NEAR(square[4].X, 120, 1e-9);
    EXPECT_NEAR(square[9].X, -120, 1e-9);
    EXPECT_NEAR(square[5].Y, -120, 1e-9);

    // Three points that close are no closed line.
    Shape->GetPointList()->Clear();
    Graphic().SyncFillUpPoints();
    AddPoints({{0, 0}, {1000, 0}, {0, 0}});
    // Two segments that go out and back close on the first point, yet the start stays square at
    // (0, 120) without a closing mitre.
    const TArrayGPointF back = Graphic().BuildOutlinePolygon();
    ASSERT_EQ(back.size(), 6u);
    EXPECT_NEAR(back[0].X, 0, 1e-9);
    EXPECT_NEAR(back[0].Y, 120, 1e-9);
}

TEST_F(LineAreaTest, LintelBearsOnBothEnds)
{
    Component->SubClass = "过梁";
    Graphic().SetExtendDataPX(120);
    struct Case {
        double Bearing;
        double Length;
    };
    // A bearing of 240 is added at both ends, 1000 + 2 * 240 = 1480, and the fill-up line starts
    // at 500 - 740 = -240. A bearing of 0.005 lengthens nothing.
    for (const Case c : {Case{240, 1480}, Case{0.005, 1000}}) {
        Component->Params.SetNumber("单边搁置长度", c.Bearing);
        Shape->GetPointList()->Clear();
        Graphic().SyncFillUpPoints();
        AddPoints({{0, 0}, {1000, 0}});
        // The bearing is applied to the fill-up points, which the outline is built from, so they
        // are synchronised once more when both ends of the line exist.
        Graphic().SyncFillUpPoints();
        const TArrayGPointF outline = Graphic().BuildOutlinePolygon();
        ASSERT_EQ(outline.size(), 4u);
        EXPECT_NEAR(outline[1].X - outline[0].X, c.Length, 1e-9) << c.Bearing;
        // The fill-up points are the bearing ends, the drawn points stay.
        EXPECT_NEAR(Graphic().GetFillUpPointList()->GetPoint(0)->GetX(), 500 - c.Length / 2, 1e-9);
        EXPECT_EQ(Shape->GetPointList()->GetPoint(0)->GetX(), 0);
    }
}

TEST_F(LineAreaTest, ReversingKeepsTheBandInPlace)
{
    struct Case {
        int Kind;
        GPointF A, B;
        int NewKind;
        double NewPX;
        bool Swapped;
    };
    // Turning the line round exchanges its two sides. Types 1 and 3 therefore swap, type 2 stays,
    // and the offset becomes the rest of the width, 240 - 100 = 140. A line already running
    // towards positive X is left alone.
    const Case cases[] = {
        {1, {1000, 0}, {0, 0}, 3, 140, true},
        {3, {1000, 0}, {0, 0}, 1, 140, true},
        {2, {1000, 0}, {0, 0}, 2, 140, true},
        {1, {0, 0}, {1000, 0}, 1, 100, false},
    };
    for (const Case& c : cases) {
        Shape->GetPointList()->Clear();
        Graphic().SyncFillUpPoints();
        AddPoints({c.A, c.B});
        Graphic().SetBaseLineType(c.Kind);
        Graphic().SetExtendDataPX(100);
        const TArrayGPointF before = Graphic().BuildOutlinePolygon();
        EXPECT_EQ(Graphic().NormalizeDirection(), c.Swapped);
        EXPECT_EQ(Graphic().GetBaseLineType(), c.NewKind);
        EXPECT_DOUBLE_EQ(Graphic().GetExtendDataPX(), c.NewPX);
        EXPECT_EQ(Graphic().GetFillUpPointList()->GetPoint(0)->GetX(), Shape->GetPointList()->GetPoint(0)->GetX());
        // The same band, walked the other way round.
        const TArrayGPointF after = Graphic().BuildOutlinePolygon();
        ASSERT_EQ(after.size(), 4u);
        // The walking direction may flip the sign of the area, so magnitudes are compared. Corners
        // 0 and 3 are the two sides at the start of the line, and the smaller Y of the two is the
        // band's lower edge.
        EXPECT_DOUBLE_EQ(std::fabs(GetPolygonArea(after.data(), 4)), std::fabs(GetPolygonArea(before.data(), 4)));
        EXPECT_DOUBLE_EQ(std::min(after[0].Y, after[3].Y), std::min(before[0].Y, before[3].Y));
    }
}

TEST_F(LineAreaTest, StraightWithinATenthOfADegree)
{
    // Turns the second segment by the given angle against the first, starting from empty lists
    // each time so that no earlier bend is left over.
    const auto bent = [&](double Degrees) {
        Shape->GetPointList()->Clear();
        Graphic().SyncFillUpPoints();
        const double t = Degrees * std::numbers::pi / 180;
        AddPoints({{0, 0}, {1000, 0}, {1000 + 1000 * std::cos(t), -1000 * std::sin(t)}});
        return Graphic().IsStraight();
    };
    EXPECT_TRUE(bent(0.05));
    EXPECT_FALSE(bent(0.2));
    Shape->GetPointList()->Clear();
    EXPECT_FALSE(Graphic().IsStraight());
    EXPECT_EQ(Graphic().GetAngle(), 0);
    // A segment running towards negative Y reads as 90 degrees, not as -90 or 270. With no points
    // at all the angle is 0 and the line does not count as straight.
    AddPoints({{0, 0}, {0, -10}});
    EXPECT_TRUE(Graphic().IsStraight());
    EXPECT_DOUBLE_EQ(Graphic().GetAngle(), 90);
}

TEST_F(LineAreaTest, WidthAndDataDefaults)
{
    // A component without a width still gives a band of 1, whereas no component at all gives 0.
    // The caches are dropped in between because the shape could otherwise go on answering from the
    // component it had found.
    Component->Width = 0;
    EXPECT_EQ(Graphic().GetLineWidth(), 1);
    Section->Component = nullptr;
    Shape->DropComponentCaches();
    EXPECT_EQ(Graphic().GetLineWidth(), 0);

    auto* data = dynamic_cast<TCaDigitizerShapeData*>(Shape->GetShapeData());
    ASSERT_NE(data, nullptr);
    // Type and offset are kept in the shape's extend data. With data of this other class the two
    // setters have no effect and the getters fall back to type 2 and offset 0.
    data->SetExtendShapeData(kvld::MakeObject<TCaAreaRectangData>());
    Graphic().SetBaseLineType(1);
    Graphic().SetExtendDataPX(50);
    EXPECT_EQ(Graphic().GetBaseLineType(), 2);
    EXPECT_EQ(Graphic().GetExtendDataPX(), 0);
}

TEST_F(LineAreaTest, CentreLineMove)
{
    AddPoints({{0, 0}, {1000, 0}, {1000, 1000}});
    Graphic().SetBaseLineType(1);
    // With type 1 the drawn line is the second side, so the centre lies 120 towards the first
    // side. The end points shift by 120, and the bend moves to the mitred point (880, 120), not
    // simply sideways.
    Graphic().MoveToCentreLine();
    EXPECT_EQ(Graphic().GetBaseLineType(), 4);
    EXPECT_EQ(Graphic().GetExtendDataPX(), 120);
    TCaPointList& points = *Shape->GetPointList();
    EXPECT_NEAR(points.GetPoint(0)->GetY(), 120, 1e-9);
    EXPECT_NEAR(points.GetPoint(1)->GetX(), 880, 1e-9);
    EXPECT_NEAR(points.GetPoint(1)->GetY(), 120, 1e-9);
    EXPECT_NEAR(points.GetPoint(2)->GetX(), 880, 1e-9);
    // Already on the centre line: no point moves.
    Graphic().SetExtendDataPX(3);
    Graphic().MoveToCentreLine();
    EXPECT_EQ(Graphic().GetExtendDataPX(), 120);
    EXPECT_NEAR(points.GetPoint(1)->GetX(), 880, 1e-9);
}

TEST_F(LineAreaTest, AttributesAndTheirDefaults)
{
    Graphic().SetPXDistance(12.5);
    Graphic().SetBShowPXHint(true);
    EXPECT_NE(Written(Graphic()).find(R"( PXDistance="12.5" BShowPXHint="T">)"), std::string::npos);
    // The first element lacks both attributes and must overwrite the 12.5 and true set above. The
    // second has text that is no number and a flag that is not the letter T, and both also read as
    // the defaults.
    for (const char* xml : {R"(<ShapeGraphic/>)", R"(<ShapeGraphic PXDistance="x" BShowPXHint="1"/>)"}) {
        TElementHolder holder(Graphic(), "ShapeGraphic");
        ASSERT_TRUE(holder.Read(xml));
        EXPECT_EQ(Graphic().GetPXDistance(), 0) << xml;
        EXPECT_FALSE(Graphic().GetBShowPXHint()) << xml;
    }
}

TEST_F(LineAreaTest, PromptsAndPositions)
{
    EXPECT_EQ(Graphic().GetPromptText(), "单击开始画构件[QL1]");
    AddPoints({{0, 0}});
    EXPECT_EQ(Graphic().GetPromptText(), "左键继续/右键暂停[QL1],按 F3 进行基线切换");
    Component->SubClass = "止水素砼带";
    EXPECT_EQ(Graphic().GetPromptText(), "单击继续画布置区域");
    // A repeated point is not added.
    AddPoints({{0, 0}, {1000, 0}});
    EXPECT_EQ(Shape->GetPointList()->GetCount(), 2);

    EXPECT_EQ(Graphic().GetPositionText(), "");
    // Names are looked up by the exact coordinates of the line's ends. Equal names at both ends
    // are given once, different ones are joined, and without names the text is empty.
    Sheet->Positions[{0, 0}] = "A轴/1轴";
    Sheet->Positions[{1000, 0}] = "A轴/1轴";
    EXPECT_EQ(Graphic().GetPositionText(), "A轴/1轴");
    Sheet->Positions[{1000, 0}] = "A轴/2轴";
    EXPECT_EQ(Graphic().GetPositionText(), "A轴/1轴至A轴/2轴");
}

TEST_F(LineAreaTest, AreasAreScaledByTheSheet)
{
    Sheet->HS = 2;
    Sheet->VS = 3;
    const TArrayGPointF triangle = {{10, 10}, {20, 10}, {10, 30}};
    // The triangle has area 10 * 20 / 2 = 100, and the sheet scales multiply it by 2 * 3. Fewer
    // than three points enclose nothing and give 0.
    EXPECT_DOUBLE_EQ(std::fabs(Graphic().GetScaledPolygonArea(triangle, 3)), 100 * 6);
    EXPECT_EQ(Graphic().GetScaledPolygonArea(triangle, 2), 0);
    // Once built, the floor polygon answers the area.
    AddPoints({{0, 0}, {100, 0}});
    Graphic().BuildFloorPolygons();
    TCaMultiPolygonList* own = Shape->GetMultiPolygonList();
    ASSERT_EQ(own->GetCount(), 1);
    EXPECT_EQ(own->GetPolygon(0)->GetOuterLoop().Count(), 4);
    EXPECT_EQ(own->GetPolygon(0)->GetMidLoop().Count(), 2);
    EXPECT_NEAR(own->GetPolygon(0)->GetSideLoop1()[0].Y, 0, 1e-9); // PX 0: the drawn line is the second side
    EXPECT_NEAR(own->GetPolygon(0)->GetSideLoop2()[0].Y, 240, 1e-9);
    // The scales 2 and 3 are still set, but GetArea answers 100 * 240 = 24000 without them.
    EXPECT_DOUBLE_EQ(Graphic().GetArea(), 24000);
}

TEST_F(LineAreaTest, PointsOnTheBandAndClicks)
{
    AddPoints({{0, 0}, {1000, 0}});
    Graphic().SetExtendDataPX(120);
    // The band ends at 120. A point 0.05 outside still counts as on it, one that is 1 outside does
    // not.
    for (const auto& [y, on] : {std::pair{119.0, true}, std::pair{121.0, false}, std::pair{120.05, true}})
        EXPECT_EQ(Graphic().IsOnLine(500, y, 1), on) << y;
    // The result 1 stands for a hit on a drawn vertex and 2 for a hit on the body.
    EXPECT_EQ(Graphic().HitTestPoint(0, 0, 1), 1);
    EXPECT_EQ(Graphic().HitTestPoint(500, 100, 1), 2);
    // No floor polygons yet: a click near the drawn line is a body hit.
    EXPECT_EQ(Graphic().HitTestVertex(500, 15, 1), 2);
    EXPECT_EQ(Graphic().HitTestVertex(500, 17, 1), 0);
    EXPECT_EQ(Graphic().HitTestEdge(500, 0, 1), 0);
    EXPECT_TRUE(Graphic().ContainsPoint(500, 100));
    EXPECT_FALSE(Graphic().ContainsPoint(500, 130));
    // The distance is measured to the drawn line, not to the band's edge: Y = 30 is inside the
    // band and still gives 30.
    EXPECT_DOUBLE_EQ(Graphic().GetDistanceTo(500, 30), 30);

    // A point within 0.01 of the last one is not added.
    EXPECT_EQ(Graphic().AddPoint(nullptr, 1000.005, 0), 1);
    EXPECT_EQ(Shape->GetPointList()->GetCount(), 2);
    EXPECT_EQ(Graphic().GetFillUpPointList()->GetCount(), 2);
}

TEST_F(LineAreaTest, InsertionIndexAndSegmentUnderTheCursor)
{
    AddPoints({{0, 0}, {1000, 0}, {1000, 1000}});
    EXPECT_EQ(Graphic().FindInsertIndex(500, 100, 1), -1);
    // The result is the position a new vertex would take, one more than the index of the segment
    // under the cursor. 100 away from the line is too far and gives -1.
    EXPECT_EQ(Graphic().FindInsertIndex(500, 10, 1), 1);
    EXPECT_EQ(Graphic().FindInsertIndex(1010, 500, 1), 2);
    // The point is passed by reference and is moved onto the segment found, here from Y = 10 to Y
    // = 0, so it is set afresh before each further call.
    GPointF p{500, 10};
    EXPECT_EQ(Graphic().GetSegmentIndexAt(p, 1), 0);
    EXPECT_NEAR(p.Y, 0, 1e-9);
    p = {990, 600};
    EXPECT_EQ(Graphic().GetSegmentIndexAt(p, 1), 1);
    p = {500, 500};
    EXPECT_EQ(Graphic().GetSegmentIndexAt(p, 1), -1);
}

TEST_F(LineAreaTest, MovingKeepsFillUpPointsInStep)
{
    AddPoints({{0, 0}, {1000, 0}});
    ASSERT_TRUE(Graphic().MovePointBy(1, 0, 500));
    EXPECT_EQ(Graphic().GetFillUpPointList()->GetPoint(1)->GetY(), 500);
    // MoveBy shifts both lists by the same amount, on top of the earlier vertex move: 500 + 20 =
    // 520.
    Graphic().MoveBy(10, 20);
    EXPECT_EQ(Graphic().GetFillUpPointList()->GetPoint(0)->GetX(), 10);
    EXPECT_EQ(Shape->GetPointList()->GetPoint(1)->GetY(), 520);
    // Snapping to the band's edge, perpendicular from the previous point.
    double tolerance = 20;
    double x = 0;
    double y = 0;
    std::string kind;
    const GPointF previous{-300, 0};
    ASSERT_TRUE(Graphic().SnapToEdge(tolerance, x, y, &previous, kind, 5, 1));
    EXPECT_EQ(kind, "TCaSnapDrawingfiller");
}

} // namespace

namespace {

TEST_F(LineAreaTest, SegmentTextsGiveEachDrawnSegmentsLengthInSizeTen)
{
    AddPoints({{0, 0}, {1000, 0}, {1000, 500}});
    kvld::TRecordingShapeCanvas canvas;
    const kvld::TViewTransform view;
    Graphic().DrawAnnotations(canvas, true, view);
    EXPECT_TRUE(canvas.Calls.empty()) << "not for another purpose";
    Graphic().DrawAnnotations(canvas, false, view);
    const auto texts = canvas.CallsStartingWith("TextAlong");
    ASSERT_EQ(texts.size(), 2u);
    // Searching backwards from position 0 makes this a prefix test, so the coordinates that follow
    // in the recorded call do not matter.
    EXPECT_EQ(texts[0].rfind("TextAlong 1000mm tahoma 10", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind("TextAlong 500mm tahoma 10", 0), 0u) << texts[1];
}

TEST_F(LineAreaTest, UncalculatedShapesDrawTheirBandCalculatedOnesTheirPolygons)
{
    AddPoints({{0, 0}, {1000, 0}});
    kvld::TRecordingShapeCanvas canvas;
    const kvld::TViewTransform view;
    Graphic().DrawOn(canvas, false, view);
    ASSERT_EQ(canvas.CallsStartingWith("Polygon").size(), 1u);
    // One band edge lies on the drawn line and the other at Y = 240, so this number must turn up
    // in the recorded polygon.
    EXPECT_NE(canvas.Calls[0].find(" 240"), std::string::npos) << canvas.Calls[0];

    // Once the sheet's floor item holds polygons, they are drawn instead.
    auto floor = kvld::MakeObject<TCaBaseFloor>();
    floor->SetFloorNo("1");
    Sheet->Floor = floor.get();
    TCaFloorMultiPolygonList* list = Shape->GetFloorMultiPolygonList();
    list->SetItemCount(1);
    list->GetFloorItem(0)->SetFloor("1");
    for (double x : {0.0, 600.0}) {
        auto& loop = list->GetFloorItem(0)->GetMPList()->AddNew().GetOuterLoop();
        for (const GPointF p : {GPointF{x, 0}, GPointF{x + 400, 0}, GPointF{x + 400, 240}, GPointF{x, 240}})
            loop.AddPoint(p.X, p.Y);
    }
    canvas.Calls.clear();
    Graphic().DrawOn(canvas, false, view);
    EXPECT_EQ(canvas.CallsStartingWith("Polygon").size(), 2u);
    // Their edges get mid grips after the line's own.
    Graphic().RebuildMidPoints();
    EXPECT_EQ(Graphic().GetMidPoints()->GetCount(), 2 + 8) << "centre and segment grips, then 4 + 4 edges";
    Sheet->Floor = nullptr;
    // An outline edge lying on the segment.
    EXPECT_TRUE(Graphic().IntersectsSegment({{200, 240}, {800, 240}}));
    EXPECT_FALSE(Graphic().IntersectsSegment({{200, 500}, {800, 500}}));
}

} // namespace

namespace {

// Gives the sheet's floor item of the shape the rectangles (X0, Y0, X1, Y1).
void SetCurrentPolygons(LineAreaTest& World, TCaBaseFloor& Floor, std::initializer_list<std::array<double, 4>> Boxes)
{
    Floor.SetFloorNo("1");
    World.Sheet->Floor = &Floor;
    TCaFloorMultiPolygonList* list = World.Shape->GetFloorMultiPolygonList();
    list->SetItemCount(1);
    list->GetFloorItem(0)->SetFloor("1");
    for (const auto& b : Boxes) {
        auto& loop = list->GetFloorItem(0)->GetMPList()->AddNew().GetOuterLoop();
        // The corners run from (X0, Y0) along X first, which makes the closing edge go from (X0,
        // Y1) back to (X0, Y0). The snap line test relies on that order.
        for (const GPointF p : {GPointF{b[0], b[1]}, GPointF{b[2], b[1]}, GPointF{b[2], b[3]}, GPointF{b[0], b[3]}})
            loop.AddPoint(p.X, p.Y);
    }
}

TEST_F(LineAreaTest, SelectedGirdersMarkTheirSupportsOnAFloor)
{
    AddPoints({{0, 0}, {1000, 0}});
    auto floor = kvld::MakeObject<TCaBaseFloor>();
    SetCurrentPolygons(*this, *floor, {{0, 0, 1000, 240}});
    TCaUpHoldSeatList* supports = Shape->GetFloorMultiPolygonList()->GetFloorItem(0)->GetUpHoldList();
    struct Support {
        double X;
        std::uint8_t Kind;
        bool Selected;
    };
    // Kinds 0 and 1 are drawn and kind 3 is skipped, leaving two fills and two crosses of two
    // lines each. Selection of the seat itself changes the fill colour from white to red.
    for (const Support s : {Support{0, 0, false}, Support{500, 3, false}, Support{1000, 1, true}}) {
        auto* seat = kvld::NewObject<TCaUpHoldSeat>();
        seat->SetPoint(s.X, 0);
        seat->SetEndType(s.Kind);
        seat->SetSelected(s.Selected);
        seat->SetOwner(supports);
        supports->Add(seat);
    }
    kvld::TRecordingShapeCanvas canvas;
    const kvld::TViewTransform view;
    Graphic().DrawSupports(canvas, view);
    EXPECT_TRUE(canvas.Calls.empty()) << "only while selected";
    Shape->SetSelected(true);
    Graphic().DrawSupports(canvas, view);
    const auto fills = canvas.CallsStartingWith("Fill ");
    ASSERT_EQ(fills.size(), 2u) << "kind 3 is no support";
    EXPECT_EQ(fills[0].rfind("Fill 0xFFFFFFFF", 0), 0u) << fills[0];
    EXPECT_EQ(fills[1].rfind("Fill 0xFFFF0000", 0), 0u) << "selected: " << fills[1];
    const auto cross = canvas.CallsStartingWith("Line ");
    ASSERT_EQ(cross.size(), 4u) << "a cross at each";
    EXPECT_EQ(cross[0].rfind("Line 0xFFFFFC17", 0), 0u) << cross[0];
    Sheet->Floor = nullptr;
    canvas.Calls.clear();
    Graphic().DrawSupports(canvas, view);
    EXPECT_TRUE(canvas.Calls.empty()) << "off a floor";
}

TEST_F(LineAreaTest, ArcLinesPlaceTheCursorOnTheArcAndSplitAtTheMiddlePoint)
{
    // The three points lie on a circle of radius 1000 about the origin, and marking the middle one
    // as an arc point makes the line a half circle through it.
    AddPoints({{-1000, 0}, {0, 1000}, {1000, 0}});
    auto* middle = dynamic_cast<TCaDigitizerPoint*>(Shape->GetPointList()->GetPoint(1));
    ASSERT_NE(middle, nullptr);
    middle->SetArc(true);
    auto floor = kvld::MakeObject<TCaBaseFloor>();
    GPointF p{-500, 800};
    EXPECT_EQ(Graphic().GetSegmentIndexAt(p, 1), -1) << "no floor polygon to hold the cursor";
    SetCurrentPolygons(*this, *floor, {{-1200, -10, 1200, 1200}});
    struct Case {
        GPointF Cursor;
        int Segment;
    };
    // The middle point divides the arc, so the left half is segment 0 and the right half segment
    // 1. (0, 100) is inside the floor polygon but 900 away from the arc, and (0, 1500) is outside
    // the polygon, so neither finds a segment.
    for (const Case& c : {Case{{-500, 800}, 0}, Case{{500, 800}, 1}, Case{{0, 100}, -1}, Case{{0, 1500}, -1}}) {
        p = c.Cursor;
        EXPECT_EQ(Graphic().GetSegmentIndexAt(p, 1), c.Segment) << c.Cursor.X << "," << c.Cursor.Y;
        if (c.Segment >= 0) {
            // The cursor is moved along its own radius: (-500, 800) is about 943 from the centre
            // and ends at 1000 with its angle unchanged.
            EXPECT_NEAR(std::hypot(p.X, p.Y), 1000, 1e-6);
            EXPECT_NEAR(std::atan2(p.Y, p.X), std::atan2(c.Cursor.Y, c.Cursor.X), 1e-9);
        }
    }
    Sheet->Floor = nullptr;
}

TEST_F(LineAreaTest, SnapLinesHoldPolygonEdgesThenTheClosedDrawnLine)
{
    AddPoints({{0, 0}, {1000, 0}});
    auto floor = kvld::MakeObject<TCaBaseFloor>();
    SetCurrentPolygons(*this, *floor, {{0, 0, 400, 240}, {600, 0, 1000, 240}});
    TCaSnapLinesList* lines = Graphic().GetSnapLines();
    // Two rectangles give four edges each. The single drawn segment counts twice, once as the
    // closing line from last point to first and once as drawn.
    ASSERT_EQ(lines->Count(), 4 + 4 + 2);
    EXPECT_EQ(lines->GetLine(0)->P0.Y, 240) << "closing edge first";
    EXPECT_EQ(lines->GetLine(0)->P1.Y, 0);
    EXPECT_EQ(lines->GetLine(8)->P0.X, 1000) << "drawn line from its last point";
    EXPECT_EQ(lines->GetLine(9)->P1.X, 1000);
    EXPECT_EQ(Graphic().GetSnapLines(), lines) << "kept until built again";
    Sheet->Floor = nullptr;
    Graphic().BuildSnapLines();
    EXPECT_EQ(Graphic().GetSnapLines()->Count(), 2) << "no current polygons: the drawn line only";

    Sheet->Floor = floor.get();
    kvld::ReadCacheTable().Clear(); // as when the undo pages are written back
    // No explicit BuildSnapLines call comes before this: clearing the read cache alone must make
    // the getter collect the polygon edges again.
    EXPECT_EQ(Graphic().GetSnapLines()->Count(), 4 + 4 + 2) << "built again on the next use";
    Sheet->Floor = nullptr;
}

} // namespace

namespace {

TEST_F(LineAreaTest, SectionShapesPassLineEditsOnToTheirDrawnLine)
{
    AddPoints({{0, 0}, {1000, 0}});
    TCaSectionShape* drawn = Root->AddNew<TCaSectionShape>();
    Sheet->SetID("1");
    Shape->SetID("2");
    drawn->SetID("3");
    drawn->LinkRelative(Shape);
    ASSERT_EQ(drawn->GetDrawnShape(), Shape);
    Graphic().SetBaseLineType(1);
    drawn->MoveToCentreLine();
    EXPECT_EQ(Graphic().GetBaseLineType(), 4);
    // The drawn points reach the fill-up points only when they are passed on.
    Shape->GetPointList()->GetPoint(1)->SetX(700);
    drawn->SyncFillUpPoints();
    EXPECT_EQ(Graphic().GetFillUpPointList()->GetPoint(1)->GetX(), 700);
    EXPECT_EQ(drawn->FindSpanAt(0, 120, 700, 120), nullptr) << "no spans";
    EXPECT_EQ(drawn->GetGraphicItem(), Shape->GetFloorMultiPolygonList());
    double x = -1;
    double y = -1;
    drawn->GetBasePoint(x, y);
    double cx = 0;
    double cy = 0;
    drawn->GetImageCentre(cx, cy);
    EXPECT_EQ(x, cx) << "no parameterized section: the centre of the bounds";
    EXPECT_EQ(y, cy);
    // A base point set on the drawn line must not show through, so the section shape still answers
    // with the centre of its bounds.
    Shape->SetBasePoint(5, 6);
    drawn->GetBasePoint(x, y);
    EXPECT_EQ(x, cx);

    // Without a linked line the forwarding calls do nothing and the lookups return null.
    auto lone = kvld::MakeObject<TCaSectionShape>();
    lone->MoveToCentreLine();
    lone->SyncFillUpPoints();
    EXPECT_EQ(lone->FindSpanAt(0, 0, 1, 1), nullptr);
    EXPECT_EQ(lone->GetGraphicItem(), nullptr);
}

} // namespace

namespace {

TEST_F(LineAreaTest, VertexSnapsMeasureTheToleranceInSheetUnits)
{
    AddPoints({{0, 0}, {1000, 0}});
    auto floor = kvld::MakeObject<TCaBaseFloor>();
    SetCurrentPolygons(*this, *floor, {{0, 0, 400, 240}});
    struct TCase {
        double FScale;
        GPointF FCursor;
        bool FFound;
        GPointF FSnap;
        double FTolerance; // after the snap, in sheet units
    };
    // Distances are divided by the sheet scale before they are compared with the tolerance of 10.
    // At scale 2, 15 becomes 7.5 and snaps, while (415, 255) is about 21.2 from the corner, or
    // 10.6, and does not.
    const TCase cases[] = {
        {1, {15, 0}, false, {}, 10},           // 15 mm away, 10 allowed
        {2, {15, 0}, true, {0, 0}, 7.5},       // a drawn vertex
        {2, {400, 255}, true, {400, 240}, 7.5}, // a corner of the floor polygon
        {2, {415, 255}, false, {}, 10},
    };
    for (const TCase& c : cases) {
        Sheet->HS = c.FScale;
        double tolerance = 10;
        double x = -1;
        double y = -1;
        std::string kind;
        EXPECT_EQ(Graphic().SnapToVertex(tolerance, x, y, kind, c.FCursor.X, c.FCursor.Y), c.FFound) << c.FCursor.X;
        // A successful snap lowers the tolerance to the distance found, and a failed one leaves it
        // at 10.
        EXPECT_DOUBLE_EQ(tolerance, c.FTolerance) << c.FCursor.X;
        if (c.FFound) {
            EXPECT_EQ(x, c.FSnap.X);
            EXPECT_EQ(y, c.FSnap.Y);
            EXPECT_EQ(kind, "TCaSnapDrawingRect");
        }
    }
    Sheet->Floor = nullptr;
}

TEST_F(LineAreaTest, BothAddOperationsSkipARepeatedPointAndMirrorIntoTheFillUpPoints)
{
    using TAdd = int (TCaShapeLineArea::*)(const kvld::TClassInfo*, double, double);
    // The casts pick the overload that takes a vertex class and two coordinates. Both methods must
    // return the index of the point that is last afterwards, whether it was added or already
    // there.
    for (TAdd add : {static_cast<TAdd>(&TCaShapeLineArea::AddPoint), static_cast<TAdd>(&TCaShapeLineArea::AppendPoint)}) {
        Shape->GetPointList()->Clear();
        Graphic().GetFillUpPointList()->Clear();
        const kvld::TClassInfo* vertex = &TCaDigitizerPoint::StaticClassInfo();
        EXPECT_EQ((Graphic().*add)(vertex, 0, 0), 0);
        EXPECT_EQ((Graphic().*add)(vertex, 1000, 0), 1);
        // The offsets 0.005 and 0.01 are each within the limit although the straight distance is
        // about 0.0112, so the match does not go by straight distance.
        EXPECT_EQ((Graphic().*add)(vertex, 1000.005, 0.01), 1) << "within 0.01 of the last point";
        EXPECT_EQ((Graphic().*add)(vertex, 1000, 500), 2);
        TCaPointList* fills = Graphic().GetFillUpPointList();
        ASSERT_EQ(fills->GetCount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(fills->GetPoint(i)->GetGPointF(), Shape->GetPointList()->GetPoint(i)->GetGPointF()) << i;
            // The vertex class passed in applies to the drawn list only, as the mirrored points
            // are of the fill-up class.
            EXPECT_TRUE(fills->GetPoint(i)->Is<TCaFillUpPoint>());
        }
    }
}

TEST(LineAreaRegion, ARegionsLineAreaGraphicPromptsForTheRegion)
{
    kvld::test::TFloorListRegistration registration;
    auto region = kvld::MakeObject<TCaRegionShape>();
    // The class has to be set before GetShapeGraphic is called, since the graphic handed out there
    // is expected to be of that class.
    region->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLineArea>());
    auto* graphic = dynamic_cast<TCaShapeLineArea*>(region->GetShapeGraphic());
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->GetPromptText(), "单击开始画定义区域");
    graphic->AddPoint(nullptr, 0, 0);
    EXPECT_EQ(graphic->GetPromptText(), "单击继续画定义区域");
}

} // namespace
