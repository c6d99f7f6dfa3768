#include "BusiModel/Shapes/unCaShapePoint.h"
#include "GraphicTestSupport.h"
#include "ShapeTestSupport.h"

#include "Platform/Graphics/kvldBitmap32.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <tuple>

using kvld::test::GraphicTest;
using kvld::test::TGraphicSheet;

namespace {

// A door or another point component, with the wall thickness of its host and
// its opening length.
class TPointComponent : public kvld::test::TTestComponent2 {
    KVLD_CLASS(TPointComponent, kvld::test::TTestComponent2)
public:
    double Wall = 0;
    double Opening = 0;
    double GetHostLineWidth() override { return Wall; }
    double GetOpeningLength() override { return Opening; }
    const kvld::TBitmap32* Picture = nullptr;
    const kvld::TBitmap32* GetPointPicture() override { return Picture; }
    // The label the component gives, whether the label toggles list its kind,
    // and whether it gives one at all.
    std::string Label;
    bool Listed = false;
    bool GivesLabel = true;
    bool GetPointLabel(TCaBaseFloor*, std::string& Text, bool& IsListed) override
    {
        Text = Label;
        IsListed = Listed;
        return GivesLabel;
    }
};

// A vertex turned by a fixed angle (radians).
class TTurnedPoint : public TCaDigitizerPoint {
    KVLD_CLASS(TTurnedPoint, TCaDigitizerPoint)
public:
    double Angle = 0;
    double GetAngle() override { return Angle; }
};

struct PointGraphicTest : GraphicTest {
    TPointComponent* Component = Root->AddNew<TPointComponent>();
    kvld::test::TTestSection* Section = Component->AddNew<kvld::test::TPlainList>()->AddNew<kvld::test::TTestSection>();

    TCaShapePoint& Point(double X, double Y)
    {
        TCaDigitizerShape* shape = AddShape<TCaShapePoint>({{X, Y}});
        shape->SetSectionShapeIdPath(Section->GetIDPath());
        return GraphicOf<TCaShapePoint>(shape);
    }
    void MakeDoor(double Wall, double Opening)
    {
        Component->Category = "门窗洞口";
        Component->SubClass = "门";
        Component->Wall = Wall;
        Component->Opening = Opening;
    }
};

} // namespace

KVLD_DEFINE_CLASS(TPointComponent, kvld::test::TTestComponent2, nullptr, {})
KVLD_DEFINE_CLASS(TTurnedPoint, TCaDigitizerPoint, kvld::NewModelObject<TTurnedPoint>, {})

TEST_F(PointGraphicTest, APointIsHitWithinTenPixelsAndScaleZeroCountsAsOne)
{
    TCaShapePoint& point = Point(0, 0);
    EXPECT_TRUE(point.IsOnPoint(10, 0, 1));
    EXPECT_FALSE(point.IsOnPoint(11, 0, 1));
    EXPECT_TRUE(point.IsOnPoint(10, 0, 0));
    EXPECT_TRUE(point.IsOnPoint(5, 0, 2));
    EXPECT_FALSE(point.IsOnPoint(6, 0, 2));
    EXPECT_EQ(point.HitTest(3, 0, 1), 2);
    point.SetSelected(true);
    EXPECT_EQ(point.HitTest(0, 0, 1), 1);
}

TEST_F(PointGraphicTest, ADoorIsItsOpeningAcrossTheWall)
{
    MakeDoor(200, 1000);
    TCaShapePoint& door = Point(0, 0);
    EXPECT_TRUE(door.IsOnPoint(499, 99, 1));
    EXPECT_FALSE(door.IsOnPoint(0, 150, 1));
    TArrayGPointF outline;
    ASSERT_TRUE(door.GetDoorWindowOutline(outline));
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_EQ(outline[0], (GPointF{-500, -100}));
    EXPECT_EQ(outline[2], (GPointF{500, 100}));
    kvld::TRecordingShapeCanvas canvas;
    door.DrawOn(canvas, false, {});
    EXPECT_EQ(canvas.Calls, std::vector<std::string>{"Polygon 0xFF000000 0x80FF0000 -500 -100 -500 100 500 100 500 -100"});
}

TEST_F(PointGraphicTest, ADoorWithoutWallThicknessIsAnOctagon)
{
    MakeDoor(0, 1000);
    TCaShapePoint& door = Point(0, 0);
    TArrayGPointF outline;
    EXPECT_FALSE(door.GetDoorWindowOutline(outline));
    EXPECT_TRUE(door.IsOnPoint(10, 0, 1));
    kvld::TRecordingShapeCanvas canvas;
    door.DrawOn(canvas, false, {});
    ASSERT_EQ(canvas.Calls.size(), 1u);
    EXPECT_TRUE(canvas.Calls[0].starts_with("Polygon 0xFF000000 0x80FF0000 4 1.33333333333333 1.33333333333333 4"))
        << canvas.Calls[0];
}

TEST_F(PointGraphicTest, IconZoomFollowsTheSettings)
{
    EXPECT_DOUBLE_EQ(TCaShapePoint::GetIconZoom(10), 100 / 24.0);
    EXPECT_DOUBLE_EQ(TCaShapePoint::GetIconZoom(2), 2);
    EXPECT_DOUBLE_EQ(TCaShapePoint::GetIconZoom(0.1), 8 / 24.0);
    kvld::ShapeDrawSettings().Zoom = false;
    EXPECT_DOUBLE_EQ(TCaShapePoint::GetIconZoom(10), 1);
}

TEST_F(PointGraphicTest, PositionIsTheRegionOfTheFirstVertex)
{
    TCaShapePoint& point = Point(3, 4);
    EXPECT_EQ(point.GetPositionText(), "其它位置");
    Sheet->Regions[{3, 4}] = "B区";
    EXPECT_EQ(point.GetPositionText(), "B区");
    EXPECT_FALSE(point.DeletedAfterEndDraw());
    EXPECT_TRUE(GraphicOf<TCaShapePoint>(AddShape<TCaShapePoint>({})).DeletedAfterEndDraw());
}

// A component with a picture shows it at every vertex in place of the mark:
// at its own size with the zoom setting off, at the icon zoom with it on; a
// plain drawing keeps the mark.
TEST_F(PointGraphicTest, APictureStandsInForThePointMark)
{
    kvld::TBitmap32 picture(24, 12);
    Component->Picture = &picture;
    TCaShapePoint& point = Point(100, 50);
    kvld::TViewTransform view;
    view.Scale = 10;
    const std::tuple<bool, bool, std::string> cases[] = {
        {true, false, "Picture 24x12 1000 500 4.16666666666667 0"},
        {false, false, "Picture 24x12 1000 500 1 0"},
        {true, true, "Polygon"},
    };
    for (const auto& [zoom, plain, expected] : cases) {
        kvld::ShapeDrawSettings().Zoom = zoom;
        kvld::TRecordingShapeCanvas canvas;
        point.DrawOn(canvas, plain, view);
        ASSERT_FALSE(canvas.Calls.empty());
        EXPECT_TRUE(canvas.Calls[0].starts_with(expected)) << canvas.Calls[0];
        EXPECT_EQ(canvas.Calls.size(), 1u);
    }
}

// The label stands at the end of a 30-pixel leader above the vertex; it shows
// for a selected point or a listed kind, and never in a plain drawing, without
// a label, or while the project keeps point labels off.
TEST_F(PointGraphicTest, ALabelHangsOnALeaderWhileTheProjectShowsPointLabels)
{
    Component->Label = "KZ1";
    TCaShapePoint& point = Point(100, 50);
    const auto labelCalls = [&](bool Plain) {
        kvld::TRecordingShapeCanvas canvas;
        point.DrawOn(canvas, Plain, {});
        std::vector<std::string> calls = canvas.CallsStartingWith("Line");
        for (std::string& text : canvas.CallsStartingWith("TextTurned"))
            calls.push_back(std::move(text));
        return calls;
    };
    EXPECT_TRUE(labelCalls(false).empty()) << "neither selected nor listed";
    Component->Listed = true;
    const std::vector<std::string> shown = labelCalls(false);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Line 0xFF000000 0xFF000000 0 100 50 100 20");
    EXPECT_TRUE(shown[1].starts_with("TextTurned KZ1 ")) << shown[1];
    EXPECT_TRUE(shown[1].ends_with(" 100 20 0")) << shown[1];
    Component->Listed = false;
    point.SetSelected(true);
    EXPECT_EQ(labelCalls(false).size(), 2u) << "a selected point shows its label";
    EXPECT_TRUE(labelCalls(true).empty()) << "a plain drawing has no labels";

    Project->SetSuppressPointLabels(true);
    EXPECT_TRUE(labelCalls(false).empty());
    Project->SetSuppressPointLabels(false);
    Component->GivesLabel = false;
    EXPECT_TRUE(labelCalls(false).empty());
    Component->GivesLabel = true;
    Component->Label.clear();
    EXPECT_TRUE(labelCalls(false).empty());
}

// Turned by 120 degrees the label would read upside down: it is moved back by
// its width along the leader and turned by 300 degrees.
TEST_F(PointGraphicTest, ALabelTurnedPastAQuarterStaysReadable)
{
    Component->Label = "KZ1";
    Component->Listed = true;
    TCaDigitizerShape* shape = AddShape<TCaShapePoint>({});
    shape->SetSectionShapeIdPath(Section->GetIDPath());
    shape->GetPointList()->AddXY(&TTurnedPoint::StaticClassInfo(), 0, 0);
    dynamic_cast<TTurnedPoint&>(*shape->GetPointList()->GetFirst()).Angle = 2 * std::numbers::pi / 3;
    kvld::TRecordingShapeCanvas canvas;
    GraphicOf<TCaShapePoint>(shape).DrawOn(canvas, false, {});
    const std::vector<std::string> texts = canvas.CallsStartingWith("TextTurned");
    ASSERT_EQ(texts.size(), 1u);
    // Leader end (-15√3, 15) pulled back 24 pixels (three characters) along
    // the leader's direction (-cos 30°, sin 30°).
    const double endX = -15 * std::sqrt(3.0) + 24 * std::sqrt(3.0) / 2;
    const double endY = 15 - 12.0;
    std::istringstream fields(texts[0]);
    std::string word, name, font;
    double size = 0, color = 0, x = 0, y = 0, angle = 0;
    fields >> word >> name >> font >> size >> color >> x >> y >> angle;
    EXPECT_NEAR(x, endX, 1e-9);
    EXPECT_NEAR(y, endY, 1e-9);
    EXPECT_NEAR(angle, 300, 1e-9);
}

// Drawn on another sheet through that sheet's conversion: a door fills red
// while selected and grey with a dark outline otherwise; another point is a
// grey octagon. No grips or labels there.
TEST_F(PointGraphicTest, OnAnotherSheetADoorIsGreyUnlessSelected)
{
    const std::unique_ptr<TGraphicSheet> other = kvld::MakeObject<TGraphicSheet>();
    other->Horz = other->Vert = 2;
    MakeDoor(200, 1000);
    Component->Label = "M1";
    Component->Listed = true;
    TCaShapePoint& door = Point(0, 0);
    const auto drawn = [&] {
        kvld::TRecordingShapeCanvas canvas;
        door.DrawOnSheet(other.get(), canvas, false, {});
        return canvas.Calls;
    };
    const std::string corners = " -250 -50 -250 50 250 50 250 -50";
    EXPECT_EQ(drawn(), std::vector<std::string>{"Polygon 0xFF4E4E4E 0x804E4E4E" + corners});
    door.SetSelected(true);
    EXPECT_EQ(drawn(), std::vector<std::string>{"Polygon 0xFF000000 0x80FF0000" + corners});
    Component->Wall = 0;
    const std::vector<std::string> octagon = drawn();
    ASSERT_EQ(octagon.size(), 1u);
    EXPECT_TRUE(octagon[0].starts_with("Polygon 0xFF000000 0x804E4E4E ")) << octagon[0];
}
