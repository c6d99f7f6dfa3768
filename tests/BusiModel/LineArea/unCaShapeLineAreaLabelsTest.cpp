/*
 * Checks what a TCaShapeLineArea draws: name and span labels, floor polygons, cut parts, selection
 * marks, axis hints and piece lengths. The fixture holds one beam of width 240 along y = 0, so its
 * long sides lie at y = -120 and 120. Tests set up the component and the floor item, draw into the
 * recording canvas and compare the recorded calls, whose order is the drawing order. The canvas is
 * cleared between drawings because it keeps collecting. DrawLeaderLabel, a free function, is
 * tested by itself.
 */
#include "BusiModel/LineArea/unCaShapeLineArea.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/LineArea/LabelWorld.h"
#include "BusiModel/LineArea/kvldPlanDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <tuple>

using namespace kvld::test;

namespace {

struct LineLabelTest : LabelWorldTest {
    TCaDigitizerShape* Beam = AddLabelled<TCaShapeLineArea>("梁", "框架梁", {{0, 0}, {1000, 0}});

    // Beam is created by its member initializer, so it already exists when the body sets the
    // width.
    LineLabelTest() { Component(*Beam).LineWidth = 240; }
    TCaShapeLineArea& Line() { return *dynamic_cast<TCaShapeLineArea*>(Beam->GetShapeGraphic()); }
    // Creates the item for floor "1" on the first call and returns the same one afterwards, so
    // tests can add polygons and spans to it step by step.
    TCaFloorMultiPolygonItem& Item()
    {
        TCaFloorMultiPolygonList* list = Beam->GetFloorMultiPolygonList();
        if (list->GetCount() == 0) {
            list->SetItemCount(1);
            list->GetFloorItem(0)->SetFloor("1");
        }
        return *list->GetFloorItem(0);
    }
    // The span lies on the beam's axis, y = 0. Its part ID is the key under which the component's
    // SpanLabels are looked up.
    void AddSpan(const char* Part, double X1, double X2)
    {
        auto* span = kvld::NewObject<TCaPrjCompSpan>();
        span->SetStartPoint(X1, 0);
        span->SetEndPoint(X2, 0);
        span->SetCompID(Part);
        span->SetOwner(Item().GetSpanList());
        Item().GetSpanList()->Add(span);
    }
    // Returns what has been recorded since Calls was last cleared, not just the last drawing.
    std::vector<std::string> Texts() const { return Canvas.CallsStartingWith("TextTurned"); }
};

TEST_F(LineLabelTest, NameLabelHangsAboveHalfTheLineForSelectedShapesAndShownKinds)
{
    Line().DrawLabels(Canvas, false, View);
    EXPECT_TRUE(Texts().empty()) << "unselected, and the project shows no beam labels";

    ShowLabelsOf("梁", true);
    Line().DrawLabels(Canvas, false, View);
    // "L1" is 16 pixels wide: the leader runs 2 x 16 + 10 up from the middle.
    EXPECT_EQ(Canvas.CallsStartingWith("Line"), std::vector<std::string>{"Line 0xFF000000 0xFF000000 0 500 0 500 -42"});
    EXPECT_EQ(Texts(), std::vector<std::string>{"TextTurned L1 宋体 12 32768 500 -42 0"});

    // Each turn blocks the label in one way only: first the axis nets move in a normal drawing,
    // then they rest and the drawing is for another purpose. The second turn leaves moving off,
    // which the check after the loop needs.
    for (const bool moving : {true, false}) {
        Canvas.Calls.clear();
        Project->SetIsMovingAxisNetList(moving);
        Line().DrawLabels(Canvas, moving ? false : true, View);
        EXPECT_TRUE(Canvas.Calls.empty()) << (moving ? "axis nets moving" : "drawn for another purpose");
    }
    ShowLabelsOf("梁", false);
    Beam->SetSelected(true);
    Line().DrawOn(Canvas, false, View);
    EXPECT_EQ(Texts().size(), 1u) << "a selected shape shows its label anyway";
}

TEST(LeaderLabel, TextThatWouldReadUpsideDownStartsItsWidthBackAndIsTurned)
{
    kvld::TRecordingShapeCanvas canvas;
    const kvld::TTextFont font{"宋体", 12, 0};
    kvld::DrawLeaderLabel(canvas, {100, 100}, 0, 30, font, "AB");
    // At angle 0 the leader goes straight up, so a length of 30 puts the text at y = 100 - 30 =
    // 70, unturned.
    EXPECT_EQ(canvas.CallsStartingWith("TextTurned").back(), "TextTurned AB 宋体 12 0 100 70 0");
    // At 135 degrees the leader points to -225 degrees; the 16-pixel text
    // starts 16 pixels back towards the anchor, 14 out, and is turned by 315.
    kvld::DrawLeaderLabel(canvas, {100, 100}, 135, 30, font, "AB");
    const std::string turned = canvas.CallsStartingWith("TextTurned").back();
    const double toward = -225 * std::numbers::pi / 180;
    // The coordinates carry rounding in their last digits, so they are read back as numbers
    // instead of being compared as text.
    std::istringstream numbers(turned.substr(std::string("TextTurned AB 宋体 12 0 ").size()));
    double x = 0, y = 0, angle = 0;
    numbers >> x >> y >> angle;
    // 14 is the leader length of 30 less the text width of 16. The text starts near (90.1, 109.9).
    EXPECT_NEAR(x, 100 + 14 * std::cos(toward), 1e-9);
    EXPECT_NEAR(y, 100 + 14 * std::sin(toward), 1e-9);
    EXPECT_EQ(angle, 315);
}

TEST_F(LineLabelTest, AnUnselectedGirderShowsItsFirstPlainSpanLabelInsteadOfItsName)
{
    ShowLabelsOf("梁", true);
    AddSpan("11", 0, 400);
    AddSpan("12", 400, 1000);
    // Colours are spelled blue, green, red here, so 0x0000FF is red. That label is passed over
    // although its span comes first.
    Component(*Beam).SpanLabels = {{"11", {"KL1 changed", 0x0000FF}}, {"12", {"KL1(2)", 0x008000}}};
    EXPECT_TRUE(Line().DrawSpanLabels(Canvas, false, View));
    ASSERT_EQ(Texts().size(), 1u) << "the red one is left out, one label stands for the girder";
    EXPECT_EQ(Texts()[0].rfind("TextTurned KL1(2) ", 0), 0u) << Texts()[0];

    Canvas.Calls.clear();
    // A span label takes the place of the name, which this test's last part shows to hold for an
    // unselected girder alone.
    Line().DrawLabels(Canvas, false, View);
    EXPECT_EQ(Texts().size(), 1u) << "no name label beside the span label";
    Canvas.Calls.clear();
    Beam->SetSelected(true);
    Line().DrawLabels(Canvas, false, View);
    ASSERT_EQ(Texts().size(), 2u);
    // A selected girder gets both, the span label first and the name after it.
    EXPECT_EQ(Texts()[1].rfind("TextTurned L1 ", 0), 0u) << Texts()[1];

    Component(*Beam).SpanLabels.clear();
    // False reports that no span label was drawn.
    EXPECT_FALSE(Line().DrawSpanLabels(Canvas, false, View));
}

TEST_F(LineLabelTest, AGirderWhoseSpansDisagreeWithItsSpanCountIsFilledRed)
{
    Component(*Beam).Color = 0x00FF00; // green as the platform spells it
    TCaMultiPolygon& box = Item().GetMPList()->AddNew();
    for (const GPointF& p : {GPointF{0, -120}, GPointF{1000, -120}, GPointF{1000, 120}, GPointF{0, 120}})
        box.GetOuterLoop().AddPoint(p.X, p.Y);
    // Draws afresh on each call, so the second check sees the component's changed setting. The
    // prefix picks black outlines with a half transparent fill.
    const auto fills = [&] {
        Canvas.Calls.clear();
        Line().DrawOn(Canvas, true, View);
        return Canvas.CallsStartingWith("Polygon 0xFF000000 0x80");
    };
    ASSERT_EQ(fills().size(), 1u);
    EXPECT_EQ(fills()[0].rfind("Polygon 0xFF000000 0x8000FF00", 0), 0u) << fills()[0];
    // The component's own green gives way to red: the canvas writes alpha, red, green, blue, so
    // 0x80FF0000 is half transparent red.
    Component(*Beam).SpansMatch = false;
    EXPECT_EQ(fills()[0].rfind("Polygon 0xFF000000 0x80FF0000", 0), 0u) << fills()[0];
}

TEST_F(LineLabelTest, PartsCutAwayThatStillCountAreOutlinedInBlackUnderTheFill)
{
    TCaMultiPolygon& box = Item().GetMPList()->AddNew();
    for (const GPointF& p : {GPointF{0, -120}, GPointF{600, -120}, GPointF{600, 120}, GPointF{0, 120}})
        box.GetOuterLoop().AddPoint(p.X, p.Y);
    // The cut part is a triangle: its three edges, the closing one included, are calls 0 to 2,
    // which leaves call 3 for the first fill.
    TCaMultiPolygon& cut = Item().GetCutList()->AddNew();
    for (const GPointF& p : {GPointF{600, -120}, GPointF{1000, -120}, GPointF{1000, 120}})
        cut.GetOuterLoop().AddPoint(p.X, p.Y);
    Line().DrawOn(Canvas, true, View);
    ASSERT_GE(Canvas.Calls.size(), 4u);
    EXPECT_EQ(Canvas.Calls[0], "Line 0xFF000000 0xFF000000 0 600 -120 1000 -120");
    EXPECT_EQ(Canvas.Calls[2], "Line 0xFF000000 0xFF000000 0 1000 120 600 -120") << "closed";
    EXPECT_EQ(Canvas.Calls[3].rfind("Polygon 0xFF000000", 0), 0u) << "the fill follows";
}

TEST_F(LineLabelTest, ASelectedShapeMarksItsMarkedPolygonsEdgesAndItsGripSegment)
{
    TCaMultiPolygon& box = Item().GetMPList()->AddNew();
    for (const GPointF& p : {GPointF{0, -120}, GPointF{1000, -120}, GPointF{1000, 120}, GPointF{0, 120}})
        box.GetOuterLoop().AddPoint(p.X, p.Y);
    box.SetMarked(true);
    // Edge 1 runs from (1000, -120) to (1000, 120). It is drawn in blue, the other three edges of
    // the marked polygon in red, all with width 4.
    box.SetHitEdge(1);
    Beam->SetSelected(true);
    // This edge belongs to the line itself, not to the polygon; its blue stroke of width 3 runs
    // along the axis from (0, 0) to (1000, 0).
    Line().SetCurrentEdge(0);
    Line().DrawOn(Canvas, false, View);
    EXPECT_EQ(Canvas.CallsStartingWith("Line 0xFF0000FF 0xFF0000FF 4"),
              std::vector<std::string>{"Line 0xFF0000FF 0xFF0000FF 4 1000 -120 1000 120"});
    EXPECT_EQ(Canvas.CallsStartingWith("Line 0xFFFF0000 0xFFFF0000 4").size(), 3u);
    EXPECT_EQ(Canvas.CallsStartingWith("Line 0xFF0000FF 0xFF0000FF 3"),
              std::vector<std::string>{"Line 0xFF0000FF 0xFF0000FF 3 0 0 1000 0"});
    // The axis is also drawn as a thin red line for the selection, apart from the blue stroke on
    // the same stretch.
    EXPECT_EQ(Canvas.CallsStartingWith("Line 0xFFFF0000 0xFFFF0000 0 0 0 1000 0").size(), 1u);

    Canvas.Calls.clear();
    Line().DrawOn(Canvas, true, View);
    EXPECT_TRUE(Canvas.CallsStartingWith("Line 0xFF0000FF").empty()) << "not for another purpose";
}

TEST_F(LineLabelTest, MovingThePolygonsShiftsTheCurrentFloorsLoopsButNotTheVertices)
{
    TCaMultiPolygon& box = Item().GetMPList()->AddNew();
    for (const GPointF& p : {GPointF{0, -120}, GPointF{1000, -120}, GPointF{1000, 120}, GPointF{0, 120}})
        box.GetOuterLoop().AddPoint(p.X, p.Y);
    // The count is set first because it creates the inner loop that is filled next.
    box.SetInnerLoopCount(1);
    box.GetInnerLoop(0)->AddPoint(10, 10);
    // Outer and inner loops move alike: (1000, -120) goes to (1005, -125) and (10, 10) to (15, 5).
    // The vertices of the beam stay, so outline and polygons no longer match afterwards.
    Line().MovePolygons(5, -5);
    EXPECT_EQ(box.GetOuterLoop()[1].ToGPointF(), (GPointF{1005, -125}));
    EXPECT_EQ(box.GetInnerLoop(0)->GetPoint(0)->ToGPointF(), (GPointF{15, 5}));
    EXPECT_EQ(Beam->GetPointList()->GetPoint(1)->GetGPointF(), (GPointF{1000, 0}));
}

TEST_F(LineLabelTest, AxisOffsetHintSplitsTheStartEdgeUnlessTheAxisRunsThroughTheMiddle)
{
    Line().SetBShowPXHint(true);
    Line().SetPXDistance(60);
    Line().DrawPXHint(Canvas, false, View);
    EXPECT_TRUE(Canvas.Calls.empty()) << "the hint switch is off";

    ShowHints(true);
    Line().DrawPXHint(Canvas, false, View);
    const auto texts = Canvas.CallsStartingWith("TextAlong");
    // The axis splits the width of 240 into 60 and 240 - 60 = 180, one text for each part.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("TextAlong 60mm tahoma 10", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind("TextAlong 180mm tahoma 10", 0), 0u) << texts[1];

    Canvas.Calls.clear();
    Line().SetPXDistance(120.5); // 240 / 120.5 is within 0.01 of 2
    Line().DrawPXHint(Canvas, false, View);
    EXPECT_TRUE(Canvas.Calls.empty());
    // Back to a distance that draws the hint, so that the category alone stops it in the next
    // check.
    Line().SetPXDistance(60);
    Component(*Beam).Category = "板";
    Line().DrawPXHint(Canvas, false, View);
    EXPECT_TRUE(Canvas.Calls.empty()) << "neither beam nor wall";
}

TEST_F(LineLabelTest, FoundationBeamPiecesCarryTheirLengthInMetresBetweenGreenLeaders)
{
    Component(*Beam).Category = "基础工程";
    Component(*Beam).SubClass = "基础梁";
    Component(*Beam).PieceLabel = "JCL1";
    Line().SetExtendDataPX(120);
    // The floor item holds two sets here: the undivided outline, and below it the pieces it was
    // cut into.
    auto& whole = Item().GetInMPList()->AddNew().GetOuterLoop();
    for (const GPointF& p : Line().BuildOutlinePolygon())
        whole.AddPoint(p.X, p.Y);
    // The pieces are 280 and 260 long with a gap of 40 between them. Their IDs fall while their
    // positions rise, and the texts below come in the order in which the pieces were added.
    for (const auto& [id, x1, x2] : {std::tuple{9, 0.0, 280.0}, std::tuple{7, 320.0, 580.0}}) {
        TCaMultiPolygon& box = Item().GetMPList()->AddNew();
        box.SetID(id);
        for (const GPointF& p : {GPointF{x1, -120}, GPointF{x2, -120}, GPointF{x2, 120}, GPointF{x1, 120}})
            box.GetOuterLoop().AddPoint(p.X, p.Y);
    }

    Line().DrawPieceLengths(Canvas, false, View);
    EXPECT_TRUE(Canvas.Calls.empty()) << "unselected while the project shows no lengths";
    // The beam stays unselected, so this project setting alone brings up the lengths.
    Project->SetShowPieceLengths(true);
    Line().DrawPieceLengths(Canvas, false, View);
    std::vector<std::string> texts;
    for (const std::string& call : Texts())
        texts.push_back(call.substr(0, call.find(" tohama")));
    // The label "JCL1" is followed directly by the length: 280 gives "0.28m" and 260 gives
    // "0.26m".
    EXPECT_EQ(texts, (std::vector<std::string>{"TextTurned JCL10.28m", "TextTurned JCL10.26m"}));
    // Per piece two leaders and the dimension line between them, in green.
    EXPECT_EQ(Canvas.CallsStartingWith("Line 0xFF007F00").size(), 6u);

    Component(*Beam).PieceLabel.clear();
    Canvas.Calls.clear();
    Line().DrawPieceLengths(Canvas, false, View);
    EXPECT_TRUE(Texts().empty()) << "pieces without a label";
}

} // namespace
