/*
 * Checks which calls a TCaShapeArea sends to a recording canvas for labels, slope lines, distance
 * hints, floor polygons and marks. The fixture puts one slab on the sheet; a test changes a
 * component, project or sheet setting and then calls a draw method with the same canvas and view.
 * The canvas keeps collecting calls, so Calls is cleared before a second drawing is judged.
 * Several tests first draw with a switch off and expect nothing, which ties the later output to
 * that switch.
 */
#include "BusiModel/LineArea/unCaShapeArea.h"

#include "BusiModel/LineArea/LabelWorld.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"

#include <gtest/gtest.h>

using namespace kvld::test;

namespace {

struct AreaLabelTest : LabelWorldTest {
    TCaDigitizerShape* Slab = AddLabelled<TCaShapeArea>("板", "现浇板", {{0, 0}, {1000, 0}, {1000, 600}, {0, 600}});

    // The graphic behind the shape must be a TCaShapeArea, as AddLabelled<TCaShapeArea> makes it;
    // the cast result is dereferenced at once.
    static TCaShapeArea& AreaOf(TCaDigitizerShape* Shape)
    {
        return *dynamic_cast<TCaShapeArea*>(Shape->GetShapeGraphic());
    }
};

TEST_F(AreaLabelTest, LabelsAreCentredOrHangOnALeaderFromTheCornerVertex)
{
    AreaOf(Slab).DrawLabels(Canvas, false, View);
    EXPECT_TRUE(Canvas.Calls.empty()) << "unselected, and the project shows no slab labels";
    ShowLabelsOf("板", true);
    AreaOf(Slab).DrawLabels(Canvas, false, View);
    // "L1": 16 x 14 pixels about the centre (500, 300).
    ASSERT_EQ(Canvas.Calls.size(), 1u);
    // Half the text size off the centre gives the start of the text: 500 - 8 = 492 and 300 - 7 =
    // 293.
    EXPECT_EQ(Canvas.Calls[0].rfind("TextIn L1 宋体 12 0 492 293", 0), 0u) << Canvas.Calls[0];

    Canvas.Calls.clear();
    // With Mode 1 the same label leaves the centre and hangs on a leader.
    Component(*Slab).Mode = 1;
    EXPECT_EQ(AreaOf(Slab).FindCornerVertex(), 1) << "nearest to (1000, 0)";
    AreaOf(Slab).DrawLabels(Canvas, false, View);
    const auto lines = Canvas.CallsStartingWith("Line 0xFF000000");
    ASSERT_EQ(lines.size(), 2u);
    // 20 pixels at the leader's angle, then 10 across.
    EXPECT_EQ(lines[0].rfind("Line 0xFF000000 0xFF000000 0 1000 0 1010.0000000001", 0), 0u) << lines[0];
    // The leader rises at 60 degrees: 20 x cos 60 = 10 to the right and 20 x sin 60 = 17.32 up,
    // which is negative y. Prefixes are compared because the last digits depend on rounding.
    EXPECT_NE(lines[0].find(" -17.320508075"), std::string::npos) << lines[0];
    const auto texts = Canvas.CallsStartingWith("TextIn");
    ASSERT_EQ(texts.size(), 1u);
    // The leader ends at x = 1000 + 10 + 10 = 1020 and the text starts one pixel on; half the text
    // height of 14 above y = -17.3 gives about -24.
    EXPECT_EQ(texts[0].rfind("TextIn L1 宋体 12 0 1021 -24", 0), 0u) << texts[0];

    Canvas.Calls.clear();
    Project->SetIsMovingAxisNetList(true);
    AreaOf(Slab).DrawLabels(Canvas, false, View);
    AreaOf(Slab).DrawOn(Canvas, false, View);
    EXPECT_TRUE(Canvas.CallsStartingWith("TextIn").empty()) << "not while the axis nets move";
}

TEST_F(AreaLabelTest, SlopedSlabsDrawThreeSlopeLinesOnlyWithBothFlags)
{
    TCaSlopeBoardData& slope = *Slab->GetSlopeBoardData();
    slope.H = {0, 0, 0};
    slope.T = {1000, 0, 0};
    slope.L = {1000, 600, 0};
    slope.R = {0, 600, 0};
    slope.IFE = true;
    AreaOf(Slab).DrawSlopeLines(Canvas, View);
    EXPECT_TRUE(Canvas.Calls.empty()) << "the slope is not applied";
    slope.DA = true;
    AreaOf(Slab).DrawSlopeLines(Canvas, View);
    // All three lines start at (0, 0) and run to the other three points in the order they were set
    // above.
    EXPECT_EQ(Canvas.Calls, (std::vector<std::string>{"Line 0xC8800080 0xC8800080 0 0 0 1000 0",
                                                      "Line 0xC8800080 0xC8800080 0 0 0 1000 600",
                                                      "Line 0xC8800080 0xC8800080 0 0 0 0 600"}));
    Canvas.Calls.clear();
    // Both flags stay set here, so the subclass alone stops the drawing.
    Component(*Slab).SubClass = "筏板";
    AreaOf(Slab).DrawSlopeLines(Canvas, View);
    EXPECT_TRUE(Canvas.Calls.empty()) << "only cast-in-place slabs slope";
}

TEST_F(AreaLabelTest, PillarHintShowsItsLeftAndLowerDistanceFromTheCrossing)
{
    TCaDigitizerShape* pillar =
        AddLabelled<TCaShapeArea>("柱", "框架柱", {{100, -200}, {700, -200}, {700, 300}, {100, 300}});
    TCaShapeArea& area = AreaOf(pillar);
    area.SetBShowPXHint(true);
    // The crossing (300, 0) lies 300 - 100 = 200 from the left side and 300 from the side at y =
    // 300, which is the lower one because y grows downwards. The distances to the other two sides,
    // 400 and 200, are not shown.
    area.SetPxPointX(300);
    area.SetPxPointY(0);
    area.DrawPXHint(Canvas, false, View);
    EXPECT_TRUE(Canvas.Calls.empty()) << "the hint switch is off";
    ShowHints(true);
    area.DrawPXHint(Canvas, false, View);
    std::vector<std::string> texts;
    // "TextAlong " is 10 characters long, so the search from 10 finds the blank behind the text
    // and cuts off font and position.
    for (const std::string& call : Canvas.CallsStartingWith("TextAlong"))
        texts.push_back(call.substr(0, call.find(' ', 10)));
    EXPECT_EQ(texts, (std::vector<std::string>{"TextAlong 200mm", "TextAlong 300mm"}));

    Canvas.Calls.clear();
    // Two refusals share one check: the pillar differs from the drawing above just in the second
    // argument, the slab just in its category.
    area.DrawPXHint(Canvas, true, View);
    AreaOf(Slab).SetBShowPXHint(true);
    AreaOf(Slab).DrawPXHint(Canvas, false, View);
    EXPECT_TRUE(Canvas.Calls.empty()) << "for another purpose, and a slab is no pillar";
}

TEST_F(AreaLabelTest, AnUncalculatedComponentShowsItsFloorPolygonsAndItsOutlineOnTop)
{
    TCaFloorMultiPolygonList* list = Slab->GetFloorMultiPolygonList();
    list->SetItemCount(1);
    list->GetFloorItem(0)->SetFloor("1");
    // The floor polygon covers the left half of the slab, so its corner (500, 600) tells its fill
    // from that of the outline, which reaches (1000, 600).
    auto& loop = list->GetFloorItem(0)->GetMPList()->AddNew().GetOuterLoop();
    for (const GPointF& p : {GPointF{0, 0}, GPointF{500, 0}, GPointF{500, 600}, GPointF{0, 600}})
        loop.AddPoint(p.X, p.Y);
    AreaOf(Slab).DrawOn(Canvas, true, View);
    const auto fills = Canvas.CallsStartingWith("Polygon 0xFF000000");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_NE(fills[0].find(" 500 600"), std::string::npos) << "the floor polygon first: " << fills[0];
    EXPECT_NE(fills[1].find(" 1000 600"), std::string::npos) << "then the digitized outline: " << fills[1];
}

TEST_F(AreaLabelTest, InstancesOfTheCurrentDefinitionAreMarkedBesideAnIdleCurrentShape)
{
    // Clears the canvas before drawing, so each answer speaks for the current settings alone.
    const auto marked = [&] {
        Canvas.Calls.clear();
        AreaOf(Slab).DrawOn(Canvas, false, View);
        return !Canvas.CallsStartingWith("Dashed 0xFFFF0000").empty();
    };
    Component(*Slab).OfCurrentDefinition = true;
    EXPECT_FALSE(marked()) << "no current shape apart from one being drawn";
    Sheet->IdleCurrentShape = true;
    EXPECT_TRUE(marked());
    // The sheet's flag stays on, which shows that the mark needs both flags.
    Component(*Slab).OfCurrentDefinition = false;
    EXPECT_FALSE(marked());
}

} // namespace
