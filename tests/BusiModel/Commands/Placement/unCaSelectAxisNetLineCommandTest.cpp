// Lines placed along the axes: on the segment a click hits, and in a dragged
// box one per axis from its farthest crossings inside; the grouping of
// segments by axis behind it.
#include "BusiModel/Commands/Placement/unCaSelectAxisNetLineCommand.h"

#include "BoxPickScene.h"
#include "BusiModel/Commands/Placement/unCaLineSegList.h"
#include "support/OrthoAxisNet.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(CaLineSegList, EachGroupGivesItsFirstLongestSegmentInTheOrderOfTheKeys)
{
    TCaCaLineSegList list;
    list.Add("B", 0, 0, 3, 4);
    list.Add("A", 0, 0, 1, 0);
    list.Add("B", 10, 10, 13, 14); // as long as the first of B
    list.Add("A", 0, 0, 0, 2);
    list.Add("Z", 5, 5, 5, 5);     // zero length only
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.FindGroup("Z").GetLongest(), nullptr);
    EXPECT_EQ(list.FindGroup("b").GetSegments().size(), 0u) << "keys are compared exactly";

    TCaLineSegs longest;
    longest.push_back(std::make_unique<TCaLineSeg>());
    list.CollectLongest(&longest);
    ASSERT_EQ(longest.size(), 2u);
    EXPECT_EQ(longest[0]->StartX, 0);
    EXPECT_EQ(longest[0]->EndY, 4) << "the first of equal lengths";
    EXPECT_EQ(longest[1]->EndY, 2);

    list.CollectLongest(nullptr);
    TCaCaLineSegList empty;
    empty.CollectLongest(&longest);
    EXPECT_TRUE(longest.empty());
}

class SelectAxisNetLine : public kvld::test::BoxPickScene {
protected:
    SelectAxisNetLine()
    {
        // Axes x = 0, 3000, 6000 and y = 0, -6000.
        kvld::test::AddOrthoAxisNet(*FProject, {"3000", "3000"}, {"6000"});
        FBeam = Define("梁", "框架梁", DtLineArea);
    }
    std::vector<std::pair<GPointF, GPointF>> Lines()
    {
        std::vector<std::pair<GPointF, GPointF>> lines;
        for (TCaDigitizerShape* shape : ShapesOf(FBeam)) {
            const std::vector<GPointF> points = Vertices(*shape);
            EXPECT_EQ(points.size(), 2u);
            if (points.size() == 2)
                lines.emplace_back(points[0], points[1]);
        }
        return lines;
    }
    // The box dragged from one corner to the other; a click is pressed and
    // released on one pixel.
    void Drag(TCaBaseCommand& Command, double X1, double Y1, double X2, double Y2)
    {
        Command.MouseDown(TCaMouseButton::Left, 0, 10, 10, ImageOf(X1, Y1));
        Command.MouseUp(TCaMouseButton::Left, 0, 30, 30, ImageOf(X2, Y2));
    }
    void PixelClick(TCaBaseCommand& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 0, 10, 10, ImageOf(X, Y));
        Command.MouseUp(TCaMouseButton::Left, 0, 10, 10, ImageOf(X, Y));
    }
    TCaComponentSet* FBeam = nullptr;
};

TEST_F(SelectAxisNetLine, ThreeCrossingsOnOneAxisGiveOneLineFromTheFirstToTheLast)
{
    auto& command = StartOnMediator<TCaSelectAxisNetLineCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "点击或框选轴段");
    Drag(command, 6100, 100, -100, -100);
    EXPECT_EQ(Lines(), (std::vector<std::pair<GPointF, GPointF>>{{{0, 0}, {6000, 0}}}));
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_EQ(FMediator.GetCurrentCommand(), &command) << "ready for the next box";
}

TEST_F(SelectAxisNetLine, EveryAxisWithTwoCrossingsInTheBoxGetsALineNormalisedInDirection)
{
    auto& command = StartOnMediator<TCaSelectAxisNetLineCommand>();
    Drag(command, -100, -6100, 6100, 100);
    std::vector<std::pair<GPointF, GPointF>> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    for (const auto& [start, end] : lines)
        EXPECT_TRUE(start.X < end.X || (start.X == end.X && start.Y > end.Y))
            << start.X << "," << start.Y << " -> " << end.X << "," << end.Y;
    const auto has = [&](GPointF A, GPointF B) {
        return std::ranges::any_of(lines, [&](const auto& L) {
            return (L.first == A && L.second == B) || (L.first == B && L.second == A);
        });
    };
    EXPECT_TRUE(has({0, 0}, {6000, 0}));
    EXPECT_TRUE(has({0, -6000}, {6000, -6000}));
    for (double x : {0.0, 3000.0, 6000.0})
        EXPECT_TRUE(has({x, 0}, {x, -6000})) << x;
}

TEST_F(SelectAxisNetLine, ABoxWithOneCrossingPerAxisPlacesNothing)
{
    auto& command = StartOnMediator<TCaSelectAxisNetLineCommand>();
    Drag(command, -100, -100, 100, 100);
    Drag(command, 1000, -1000, 2000, -2000);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(SelectAxisNetLine, StartedByTheManagerItBecomesTheDefinitionsPlacementMethod)
{
    TCaBaseCommand* command = StartThroughManager("TCaSelectAxisNetLineCommand");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(FBeam->GetCurCommandName(), "TCaSelectAxisNetLineCommand");
    Drag(*command, 6100, 100, -100, -100);
    EXPECT_EQ(Lines().size(), 1u);
}

// A click places on the segment between the neighbouring crossings of the
// axis it hits (within a few pixels); two clicks are two segments, not the
// corners of a box; a click beside every axis places nothing.
TEST_F(SelectAxisNetLine, EachClickPlacesOnTheAxisSegmentItHits)
{
    auto& command = StartOnMediator<TCaSelectAxisNetLineCommand>();
    command.SetProxy(&FProxy);
    PixelClick(command, 1500, 3);
    PixelClick(command, 3002, -4000);
    PixelClick(command, 4500, -3000);
    EXPECT_EQ(Lines(), (std::vector<std::pair<GPointF, GPointF>>{{{0, 0}, {3000, 0}}, {{3000, 0}, {3000, -6000}}}));
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_EQ(FMediator.GetCurrentCommand(), &command) << "ready for the next click";
}

} // namespace
