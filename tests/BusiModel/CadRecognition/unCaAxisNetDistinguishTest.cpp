#include "BusiModel/CadRecognition/unCaAxisNetDistinguish.h"

#include "RecognitionDrawing.h"

#include <gtest/gtest.h>

using kvld::cad::test::TRecognitionCommand;
using kvld::cad::test::TRecognitionDrawing;

namespace {

class AxisNetRecognition : public ::testing::Test {
protected:
    // Collects the axes like the line at (AxisX, AxisY) and the labels like the
    // text at (LabelX, LabelY), and recognises.
    void Recognise(const TRecognitionDrawing& Drawing, kvld::cad::TCadPoint Axis, kvld::cad::TCadPoint Label,
                   bool LabelledOnly = false)
    {
        Drawing.LoadInto(FImage);
        FEngine.SetCadImage(&FImage);
        FList.Clear();
        const auto axis = FEngine.PickAxisLine(Axis.X, Axis.Y);
        const auto label = FEngine.PickLabel(Label.X, Label.Y);
        ASSERT_TRUE(axis && label);
        FEngine.CollectLikeEntities(*axis, kvld::kCadModelSpace, &FList.GetAxisEntities());
        FEngine.CollectLikeEntities(*label, kvld::kCadModelSpace, &FList.GetLabelEntities());
        FList.SetLabelledOnly(LabelledOnly);
        FList.Recognise();
    }
    const TCaAxisNetLine* LineLabelled(std::string_view Text) const
    {
        for (const auto& line : FList.GetLines())
            if (line->GetLabelText() == Text)
                return line.get();
        return nullptr;
    }

    TRecognitionCommand FCommand;
    TCaCadImage FImage;
    TCaAxisNetDistinguish FEngine{&FCommand};
    TCaAxisNetLineList FList{&FEngine};
};

TEST_F(AxisNetRecognition, LabelsAtTheEndsComeFirstThenOnTheProlongation)
{
    TRecognitionDrawing d;
    // Line 3 ends inside its label's circle; line 1 stops short of two labels on its prolongation.
    d.Line("AX", 1000, 0, 1000, 6000).Circle("LB", 1000, 6050, 200).Text("LB", 925, 5900, "3", 300);
    d.Line("AX", 0, 0, 0, 6000).Text("LB", -75, 6300, "1", 300).Text("LB", -75, 7300, "2", 300);
    Recognise(d, {1000, 3000}, {1000, 6050});
    ASSERT_EQ(FList.GetLines().size(), 2u);
    const TCaAxisNetLine* three = LineLabelled("3");
    ASSERT_TRUE(three);
    EXPECT_DOUBLE_EQ(three->GetLabelDistance(), 0);
    const TCaAxisNetLine* one = LineLabelled("1");
    ASSERT_TRUE(one);
    EXPECT_DOUBLE_EQ(one->GetLabelDistance(), 450);
    EXPECT_FALSE(LineLabelled("2"));
    EXPECT_DOUBLE_EQ(one->GetAngle(), -90);
}

TEST_F(AxisNetRecognition, CollinearPiecesOfOneLabelMerge)
{
    TRecognitionDrawing d;
    d.Line("AX", 0, 0, 2000, 0).Line("AX", 3000, 0, 6000, 0).Line("AX", 0, 1000, 6000, 1000);
    d.Text("LB", -75, -150, "A", 300).Text("LB", 5925, -150, "A", 300).Text("LB", -75, 850, "B", 300);
    Recognise(d, {1000, 0}, {0, 0});
    ASSERT_EQ(FList.GetAngleGroups().Count(), 1u);
    const auto& lines = FList.GetAngleGroups()[0].Lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->GetLabelText(), "A");
    EXPECT_DOUBLE_EQ(lines[0]->GetSegment().Start.X, 0);
    EXPECT_DOUBLE_EQ(lines[0]->GetSegment().End.X, 6000);
    EXPECT_EQ(lines[1]->GetLabelText(), "B");
}

TEST_F(AxisNetRecognition, PerpendicularGroupsAndTheirCrossings)
{
    TRecognitionDrawing d;
    d.Line("AX", 0, 6000, 6000, 6000).Line("AX", 0, 0, 6000, 0).Line("AX", 6000, 0, 6000, 6000).Line("AX", 0, 0, 0, 6000);
    d.Line("AX", 0, 9000, 3000, 8000).Text("LB", -575, -150, "A", 300).Text("LB", -575, 5850, "B", 300);
    Recognise(d, {3000, 0}, {-500, 0}, true);
    // Only the lines with labels are grouped.
    EXPECT_EQ(FList.GetUnlabelledGroup().Lines.size(), 3u);
    const kvld::axis::TAngleGroupList& groups = FList.GetAngleGroups();
    ASSERT_EQ(groups.Count(), 1u);
    FList.SetLabelledOnly(false);
    FList.Recognise();
    ASSERT_EQ(groups.Count(), 3u);
    EXPECT_DOUBLE_EQ(groups[0].Angle, -90);
    EXPECT_DOUBLE_EQ(groups[1].Angle, 0);
    EXPECT_EQ(groups.FindPerpendicular(-90), &groups[1]);
    EXPECT_EQ(groups.FindPerpendicular(0), nullptr);

    TSegmentIntersectPointList points;
    points.SetOwner(&FCommand);
    FCommand.Scale = 2;
    for (auto it = groups[1].Lines.rbegin(); it != groups[1].Lines.rend(); ++it)
        (*it)->CollectIntersections(groups[0], points);
    points.SortPoints();
    ASSERT_EQ(points.Count(), 4u);
    const std::vector<GPointF> expected{{0, 0}, {6000, 0}, {0, 6000}, {6000, 6000}};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(points[k].GetPoint(), expected[k]) << k;
    EXPECT_EQ(points[2].LowerOf(points[1]), (GPointF{6000, 0}));
    EXPECT_DOUBLE_EQ(points[0].ModelDistanceTo(points[1]), 12000);
}

} // namespace
