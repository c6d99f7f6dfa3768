// The three engines on one floor drawing: axes 1-4 and A-D at 6000 with
// circled labels, a pillar with its name at every crossing and walls between
// the pillars along the outer grid lines.
#include "BusiModel/CadRecognition/unCaAxisNetDistinguish.h"
#include "BusiModel/CadRecognition/unCaPillarDistinguish.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"

#include "FloorDrawing.h"

#include <gtest/gtest.h>

using namespace kvld::cad::test;

namespace {

class FloorRecognition : public ::testing::Test {
protected:
    void SetUp() override { FloorDrawing({}).LoadInto(FImage); }

    TRecognitionCommand FCommand;
    TCaCadImage FImage;
};

TEST_F(FloorRecognition, PillarsWallsAndAxesOfOneFloor)
{
    TCaPillarDistinguish pillars(&FCommand);
    pillars.SetCadImage(&FImage);
    pillars.SetMaxPillarLength(1500);
    pillars.SetTextToCenterDistance(1000);
    ASSERT_TRUE(pillars.PickSample(6400, 6050));
    ASSERT_TRUE(pillars.PickSample(6000 - 250, 6000));
    ASSERT_TRUE(pillars.MatchPolylinePillars());
    EXPECT_EQ(pillars.GetPolylinePillars().size(), 16u);
    EXPECT_EQ(pillars.GetPolylineTexts().size(), 16u);

    TCaWallDistinguish walls(&FCommand);
    walls.SetCadImage(&FImage);
    walls.CreateWorkingSet();
    walls.SetMergeDistance(100);
    walls.SetExtendDistance(200);
    walls.SetTextDistance(1000);
    ASSERT_TRUE(walls.PickSample(3000, -120));
    EXPECT_EQ(walls.GetPickedEdgeCount(), 24);
    walls.Recognise(0);
    ASSERT_EQ(walls.GetWallCount(), 12);
    for (const auto& wall : walls.GetWalls()) {
        EXPECT_NEAR(wall->Thickness(), 240, 1e-9);
        EXPECT_EQ(wall->Outer, 1);
    }

    TCaAxisNetDistinguish axes(&FCommand);
    axes.SetCadImage(&FImage);
    TCaAxisNetLineList lines(&axes);
    const auto axis = axes.PickAxisLine(0, -1000);
    const auto label = axes.PickLabel(0, -1900);
    ASSERT_TRUE(axis && label);
    axes.CollectLikeEntities(*axis, kvld::kCadModelSpace, &lines.GetAxisEntities());
    axes.CollectLikeEntities(*label, kvld::kCadModelSpace, &lines.GetLabelEntities());
    lines.SetLabelledOnly(true);
    lines.Recognise();
    ASSERT_EQ(lines.GetLines().size(), 8u);
    for (const auto& line : lines.GetLines())
        EXPECT_TRUE(line->GetLabelEntity()) << line->GetSegment().Start.X << "," << line->GetSegment().Start.Y;
    const kvld::axis::TAngleGroupList& groups = lines.GetAngleGroups();
    ASSERT_EQ(groups.Count(), 2u);
    const kvld::axis::TAngleGroup* across = groups.FindPerpendicular(groups[0].Angle);
    ASSERT_TRUE(across);
    TSegmentIntersectPointList crossings;
    crossings.SetOwner(&FCommand);
    for (const TCaAxisNetLine* line : groups[0].Lines)
        line->CollectIntersections(*across, crossings);
    crossings.SortPoints();
    ASSERT_EQ(crossings.Count(), 16u);
    EXPECT_EQ(crossings[0].GetPoint(), (GPointF{0, 0}));
    EXPECT_EQ(crossings[15].GetPoint(), (GPointF{18000, 18000}));
    EXPECT_DOUBLE_EQ(crossings[0].ModelDistanceTo(crossings[1]), 6000);
    std::vector<std::string> labels;
    for (const TCaAxisNetLine* line : groups[0].Lines)
        labels.push_back(line->GetLabelText());
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4"}));
}

} // namespace
