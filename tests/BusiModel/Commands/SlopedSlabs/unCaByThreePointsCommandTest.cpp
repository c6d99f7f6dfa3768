// A slab sloped by the elevations typed at three of its vertices: labels
// clicked, elevations entered, the plane through the three, and the flat state
// for three equal ones.
#include "BusiModel/Commands/SlopedSlabs/unCaByThreePointsCommand.h"

#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "SlopeBoardScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kvld::test {
namespace {

class ByThreePoints : public SlopeBoardScene {
protected:
    // The slab 6000 x 4000 from (Left, 0), picked.
    TCaByThreePointsCommand& Begin(double Left = 0)
    {
        auto& command = Start<TCaByThreePointsCommand>();
        FSlab = Rectangle(Left, 0, Left + 6000, 4000);
        Click(command, Left + 3000, 2000);
        kvld::TBitmap32 bitmap(400, 300);
        command.Paint(bitmap, 0, 0, {});
        return command;
    }
    bool Told(const std::string& Text) const
    {
        const std::vector<std::string> texts = MessageTexts();
        return std::find(texts.begin(), texts.end(), Text) != texts.end();
    }
    TCaDigitizerShape* FSlab = nullptr;
};

TEST_F(ByThreePoints, TheLastVertexAndTheTwoAfterItCarryThePlane)
{
    auto& command = Begin();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "按鼠标左键选择板顶点，按Enter确定或ESC取消");
    ASSERT_TRUE(command.GetSlabInitialised());
    EXPECT_EQ(command.GetVertexHeights(), (std::vector<double>{3000, 3000, 3000, 3000}));
    // The label of vertex 3 starts at the vertex and reaches down to the right.
    Click(command, 0, 4000);
    EXPECT_EQ(command.GetCurrentIndex(), 3);
    EXPECT_TRUE(FSlopeView->BoxVisible);
    EXPECT_EQ(FSlopeView->BoxText, "3.000");
    command.AcceptElevation(3);
    EXPECT_EQ(command.GetCurrentIndex(), 0);
    command.AcceptElevation(4);
    command.AcceptElevation(5);
    EXPECT_NEAR(Z(FSlab, 3), 3000, 1e-6);
    EXPECT_NEAR(Z(FSlab, 0), 4000, 1e-6);
    EXPECT_NEAR(Z(FSlab, 1), 5000, 1e-6);
    EXPECT_NEAR(Z(FSlab, 2), 4000, 1e-6);
    EXPECT_TRUE(FSlab->GetSlopeBoardData()->DA);
    // Executed and reset: no slab, the command still on.
    EXPECT_FALSE(command.GetSlabInitialised());
    EXPECT_EQ(command.GetEnteredCount(), 0);
    EXPECT_NE(command.GetState(), 3);
}

// The elevations typed reach the vertices they were typed at, whichever label
// was clicked first and also when a label is clicked again.
TEST_F(ByThreePoints, EachTypedElevationStaysWithTheVertexItWasTypedAt)
{
    struct TStep {
        int Clicked; // the vertex whose label is clicked first, -1: none
        double Elevation;
    };
    struct TCase {
        const char* Name;
        std::vector<TStep> Steps;
        double Expected[4];
    };
    const GPointF vertex[4] = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    const TCase cases[] = {
        // 0, then 2 clicked and 3 after it: the plane through v0, v2, v3.
        {"clicked apart", {{0, 3}, {2, 5}, {-1, 7}}, {3000, 1000, 5000, 7000}},
        // v1 typed twice: the second value counts, v1 once.
        {"clicked again", {{1, 4}, {1, 2}, {-1, 6}, {-1, 8}}, {4000, 2000, 6000, 8000}},
    };
    double left = 0;
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        auto& command = Begin(left);
        for (const TStep& step : test.Steps) {
            if (step.Clicked >= 0)
                Click(command, left + vertex[step.Clicked].X, vertex[step.Clicked].Y);
            command.AcceptElevation(step.Elevation);
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(Z(FSlab, i), test.Expected[i], 1e-6) << "vertex " << i;
        EXPECT_EQ(command.GetEnteredCount(), 0);
        left += 10000;
    }
}

TEST_F(ByThreePoints, ThreeEqualElevationsLeaveANeverSlopedSlabFlatWithTheirMessage)
{
    auto& command = Begin();
    Click(command, 0, 0);
    EXPECT_EQ(command.GetCurrentIndex(), 0);
    for (int i = 0; i < 3; ++i)
        command.AcceptElevation(3);
    EXPECT_TRUE(Told("定义的三点标高相同，已恢复到原始标高下的平板状态！"));
    EXPECT_FALSE(FSlab->GetSlopeBoardData()->DA);
}

TEST_F(ByThreePoints, AnElevationOutOfRangeIsRefusedAndAClickBesideTheLabelsKeepsTheVertex)
{
    auto& command = Begin();
    Click(command, 6000, 0);
    EXPECT_EQ(command.GetCurrentIndex(), 1);
    Click(command, 3000, 2000);
    EXPECT_EQ(command.GetCurrentIndex(), 1);
    FSlopeView->BoxText = "600";
    command.KeyPress(13);
    EXPECT_TRUE(Told("请输入[-250,500]之间的值！"));
    EXPECT_EQ(command.GetEnteredCount(), 0);
    FSlopeView->BoxText.clear();
    command.KeyPress('2');
    command.KeyPress('x');
    EXPECT_EQ(FSlopeView->BoxText, "2");
    command.KeyPress(13);
    EXPECT_EQ(command.GetEnteredCount(), 1);
    EXPECT_EQ(command.GetVertexHeights()[1], 2000);
}

TEST_F(ByThreePoints, ARightClickDropsTheSlabAndASecondOneEndsTheCommand)
{
    auto& command = Begin();
    RightClick(command);
    EXPECT_EQ(command.GetCurrentSlab(), nullptr);
    EXPECT_NE(command.GetState(), 3);
    RightClick(command);
    EXPECT_EQ(command.GetState(), 3);
}

} // namespace
} // namespace kvld::test
