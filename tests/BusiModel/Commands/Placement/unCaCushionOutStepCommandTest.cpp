// Cushion out-steps by picking: a click on a cushion grows it as a whole or
// on its selected side by the command's distance; other clicks do nothing.
#include "BusiModel/Commands/Placement/unCaCushionOutStepCommand.h"

#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {
namespace {

using TCorners = std::vector<std::pair<double, double>>;

// Each test starts a command through Start, which sets the distance before the first click, then
// picks through Click and reads the cushion's outline back with Corners.
class CushionOutStep : public SlabCommandScene {
protected:
    // Corners run from (0, 0) towards (1000, 0), so edge 0 is the side on y = 0, which the side
    // out-step test relies on.
    TCaDigitizerShape* Square(std::string_view SubClass = "垫层")
    {
        return DrawArea("基础工程", SubClass, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    }
    template <class T> T& Start(double Distance)
    {
        T& command = StartOnMediator<T>();
        command.SetDistance(Distance);
        return command;
    }
    // Press and release carry the same image point, so the pair is a click and not a drag. X and Y
    // are sheet coordinates, turned into image ones by ImageOf.
    void Click(TCaBaseCommand& Command, double X, double Y, TCaMouseButton Button = TCaMouseButton::Left)
    {
        Command.MouseDown(Button, 0, 0, 0, ImageOf(X, Y));
        Command.MouseUp(Button, 0, 0, 0, ImageOf(X, Y));
    }
};

TEST_F(CushionOutStep, AClickOnACushionGrowsItWholeAndTheCommandWaitsForTheNext)
{
    TCaDigitizerShape* cushion = Square();
    auto& command = Start<TCaCushionEntireOutStepCommand>(100);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择垫层图元");
    Click(command, 500, 500);
    const TCorners grown = Corners(*cushion);
    ASSERT_EQ(grown.size(), 4u);
    // Each coordinate is checked by value, so the outline may start at any corner: 0 - 100 = -100
    // and 1000 + 100 = 1100.
    for (const auto& [x, y] : grown) {
        EXPECT_TRUE(x == -100 || x == 1100) << x;
        EXPECT_TRUE(y == -100 || y == 1100) << y;
    }
    EXPECT_EQ(FMediator.GetCurrentShape(), nullptr);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    // State 3 is what a command reports once the mediator has ended it, so any other value here
    // means it still accepts clicks.
    EXPECT_NE(command.GetState(), 3);
}

TEST_F(CushionOutStep, DistanceZeroAClickBesideOrAnotherKindLeavesEverythingAsItWas)
{
    const TCorners square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    TCaDigitizerShape* cushion = Square();
    Click(Start<TCaCushionEntireOutStepCommand>(0), 500, 500);
    EXPECT_EQ(Corners(*cushion), square);
    auto& command = Start<TCaCushionEntireOutStepCommand>(100);
    Click(command, 5000, 5000);
    EXPECT_EQ(Corners(*cushion), square);
    // The right button picks nothing.
    Click(command, 500, 500, TCaMouseButton::Right);
    EXPECT_EQ(Corners(*cushion), square);
    // Drawn clear of the cushion, so the click at (3500, 500) can hit nothing but the footing.
    TCaDigitizerShape* footing = DrawArea("基础工程", "独立基础", {{3000, 0}, {4000, 0}, {4000, 1000}, {3000, 1000}});
    Click(command, 3500, 500);
    EXPECT_EQ(Corners(*footing), (TCorners{{3000, 0}, {4000, 0}, {4000, 1000}, {3000, 1000}}));
    EXPECT_FALSE(TCaCushionEntireOutStepCommand::IsCushion(footing));
    EXPECT_TRUE(TCaCushionSideOutStepCommand::IsCushion(cushion));
}

TEST_F(CushionOutStep, ASideOutStepPushesTheSelectedEdgeOnly)
{
    TCaDigitizerShape* cushion = Square();
    cushion->SetSelected(true);
    // The edge to push is taken from this selection. The later click lands in the middle of the
    // square and only says which cushion is meant.
    cushion->GetShapeGraphic()->SetCurrentEdge(0);
    auto& command = Start<TCaCushionSideOutStepCommand>(100);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择要生成垫层的基础构件图元");
    Click(command, 500, 500);
    // Sorted by x and then y, so the start and direction of the new outline do not matter. Only
    // the two corners on y = 0 move, to y = -100.
    TCorners corners = Corners(*cushion);
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(corners, (TCorners{{0, -100}, {0, 1000}, {1000, -100}, {1000, 1000}}));
}

} // namespace
} // namespace kvld::test
