// Hidden pillars drawn along concrete walls: where a segment may start, the
// wall both points must share, the typed length and its limits, the merged
// polygon of segments from one corner and the pillar a right click makes.
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeByWallCommand.h"

#include "BusiModel/Commands/PillarConversion/unCaWallSegLineList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/SlabCommandScene.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "support/OrthoAxisNet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::test::SlabCommandScene;
using Texts = std::vector<std::string>;

class WallPillars : public SlabCommandScene {
protected:
    WallPillars()
    {
        kvld::test::LoadShippedSystemLibrary();
        // Records the text offered and then answers with FTyped; an empty FTyped plays a cancelled
        // box and leaves the text untouched.
        kvld::SetPillarDistanceDialog([this](std::string& Text) {
            FOffered.push_back(Text);
            if (FTyped.empty())
                return false;
            Text = FTyped;
            return true;
        });
    }
    ~WallPillars() override
    {
        // This body runs before the base class's members are destroyed, so the command leaves the
        // mediator while that still exists.
        FMediator.SetCurrentCommand(nullptr);
        kvld::SetPillarDistanceDialog(nullptr);
    }
    TCaDigitizerShape* Wall(std::vector<GPointF> Points, std::string_view SubClass = "砼墙")
    {
        return Beam(std::move(Points), SubClass, "墙");
    }
    TCaCovertPillarDisposeByWallCommand& Start()
    {
        Define("墙", "暗柱", DtArea);
        auto& command = StartOnMediator<TCaCovertPillarDisposeByWallCommand>();
        command.SetProxy(&FProxy);
        return command;
    }
    // Press and release at one spot make a click. Sending both keeps the tests independent of
    // which of the two the command acts on.
    static void Press(TCaCovertPillarDisposeByWallCommand& Command, TCaMouseButton Button, TCaImagePoint At)
    {
        Command.MouseDown(Button, 0, 10, 10, At);
        Command.MouseUp(Button, 0, 10, 10, At);
    }
    // One segment: a start pick, a direction pick and the length typed.
    void Segment(TCaCovertPillarDisposeByWallCommand& Command, GPointF From, GPointF Towards,
                 std::string Length = "1000")
    {
        // Set before the second press, because that press opens the length box.
        FTyped = std::move(Length);
        Press(Command, TCaMouseButton::Left, ImageOf(From.X, From.Y));
        Press(Command, TCaMouseButton::Left, ImageOf(Towards.X, Towards.Y));
    }
    std::vector<TCaDigitizerShape*> Pillars() const
    {
        std::vector<TCaDigitizerShape*> pillars;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FSheet))
            if (shape->GetCompSubClass() == "暗柱")
                pillars.push_back(shape);
        return pillars;
    }
    // Empties the list as it reads, so each check sees only the messages since the one before.
    Texts TakeMessages()
    {
        Texts texts = MessageTexts();
        FMessages.FMessages.clear();
        return texts;
    }
    static std::pair<GPointF, GPointF> Box(const TArrayGPointF& Outline)
    {
        // Starts from the first point, so the outline must not be empty.
        GPointF low = Outline.front(), high = Outline.front();
        for (const GPointF& p : Outline) {
            low = {std::min(low.X, p.X), std::min(low.Y, p.Y)};
            high = {std::max(high.X, p.X), std::max(high.Y, p.Y)};
        }
        return {low, high};
    }

    std::string FTyped;
    // One entry for each time the length box opened; an empty list means that the command never
    // got as far as asking.
    Texts FOffered;
};

TEST_F(WallPillars, TheDefaultLengthFromAWallEndRunsAlongTheWallTowardsTheDirectionPoint)
{
    Wall({{0, 0}, {5000, 0}});
    auto& command = Start();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "按鼠标左键选择柱段起点，或开启顶点定位进行偏移输入，按右键生成柱，或ESC取消");
    // A pick 15 off the vertex and a direction point 60 off the axis.
    FTyped = "1000";
    // The snap brings this pick to the wall's end, so the held start has 0 and not 15 as its model
    // x.
    Press(command, TCaMouseButton::Left, ImageOf(15, -12));
    ASSERT_EQ(command.GetPoints().GetCount(), 1);
    EXPECT_EQ(command.GetPoints().GetPoint(0)->ModelX, 0);
    command.GetHint(hint);
    EXPECT_EQ(hint, "按鼠标左键选择柱段方向，按右键生成构件，或ESC取消");
    // Gives the direction only. Its distance of 300 is not the length, which is typed, and its 60
    // off the axis is dropped, so the segment ends at (1000, 0).
    Press(command, TCaMouseButton::Left, ImageOf(300, 60));
    EXPECT_EQ(FOffered, Texts{"1000"});
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    ASSERT_EQ(command.GetWallSegLines().GetCount(), 1);
    const TCaWallSegLine& segment = command.GetWallSegLines().GetLine(0);
    EXPECT_EQ(segment.Start.X, 0);
    EXPECT_EQ(segment.Start.Y, 0);
    EXPECT_EQ(segment.End.X, 1000);
    EXPECT_EQ(segment.End.Y, 0);
    EXPECT_EQ(segment.Thickness, 200);
    const auto [low, high] = Box(command.GetWallSegLines().GetOutline());
    EXPECT_DOUBLE_EQ(low.X, 0);
    EXPECT_DOUBLE_EQ(high.X, 1000);
    // The strip takes half of the wall's 200 thickness to either side of the axis.
    EXPECT_DOUBLE_EQ(low.Y, -100);
    EXPECT_DOUBLE_EQ(high.Y, 100);
}

TEST_F(WallPillars, LengthsMustLieStrictlyBetween25And50000)
{
    // Longer than the upper limit, so a refusal of 50000 cannot come from the wall being too
    // short. The limits themselves are refused, while 25.5 and 49999 pass.
    Wall({{0, 0}, {60000, 0}});
    const struct {
        const char* Typed;
        bool Taken;
    } cases[] = {{"25", false}, {"50000", false}, {"25.5", true}, {"49999", true}};
    for (const auto& c : cases) {
        auto& command = Start();
        Segment(command, {0, 0}, {3000, 0}, c.Typed);
        EXPECT_EQ(command.GetWallSegLines().GetCount(), c.Taken ? 1 : 0) << c.Typed;
        EXPECT_EQ(TakeMessages(), c.Taken ? Texts{} : Texts{"请输入1/10墙厚和50000之间的整数!"}) << c.Typed;
        if (c.Taken) {
            EXPECT_DOUBLE_EQ(command.GetWallSegLines().GetLine(0).End.X, std::stod(c.Typed)) << c.Typed;
        }
        // The start stays held after a refused length; a cancelled box too.
        EXPECT_EQ(command.GetPoints().GetCount(), c.Taken ? 0 : 1) << c.Typed;
        // Ends the run, so that neither a held start nor a finished segment carries over to the
        // next length.
        command.Finish();
    }
}

TEST_F(WallPillars, TwoSegmentsFromOneCornerMergeIntoAnLAndARightClickMakesThePillar)
{
    Wall({{0, 0}, {5000, 0}});
    Wall({{0, 0}, {0, 4000}});
    auto& command = Start();
    Segment(command, {0, 0}, {2000, 0});
    // The typed 600 counts and not the pick at 3000, which is why the polygon's far side lies at
    // 600.
    Segment(command, {0, 0}, {0, 3000}, "600");
    EXPECT_TRUE(TakeMessages().empty());
    ASSERT_EQ(command.GetWallSegLines().GetCount(), 2);
    // Six corners show one merged L; two strips kept apart would have eight.
    EXPECT_EQ(command.GetWallSegLines().GetOutline().size(), 6u);
    const auto [low, high] = Box(command.GetWallSegLines().GetOutline());
    // Each strip reaches half its thickness, 100, past the other's axis at the shared corner,
    // hence -100 on both axes.
    EXPECT_DOUBLE_EQ(low.X, -100);
    EXPECT_DOUBLE_EQ(high.X, 1000);
    EXPECT_DOUBLE_EQ(low.Y, -100);
    EXPECT_DOUBLE_EQ(high.Y, 600);

    // A right click with a start held drops only that point.
    Press(command, TCaMouseButton::Left, ImageOf(0, 0));
    ASSERT_EQ(command.GetPoints().GetCount(), 1);
    Press(command, TCaMouseButton::Right, ImageOf(0, 0));
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_EQ(command.GetWallSegLines().GetCount(), 2);
    EXPECT_TRUE(Pillars().empty());

    Press(command, TCaMouseButton::Right, ImageOf(0, 0));
    // Made by the second right click, as the first was spent on the held start.
    ASSERT_EQ(Pillars().size(), 1u);
    EXPECT_TRUE(command.GetPlaced());
    // The segments are used up by the pillar, so the next polygon begins empty.
    EXPECT_EQ(command.GetWallSegLines().GetCount(), 0);
    EXPECT_NE(command.GetState(), 3) << "further pillars may follow";
    // With nothing held a right click ends the command.
    Press(command, TCaMouseButton::Right, ImageOf(0, 0));
    // 3 is the state of an ended command, which the click that made the pillar must not have
    // reached.
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(WallPillars, StartsAndEndsOffTheRightWallAreRefused)
{
    Wall({{0, 0}, {5000, 0}});
    Wall({{3000, 2000}, {5000, 2000}});
    Wall({{0, 3000}, {2000, 3000}}, "砖墙");
    auto& command = Start();
    // Mid-wall without an axis crossing, and a brick wall's end.
    for (GPointF at : {GPointF{2500, 0}, GPointF{0, 3000}}) {
        Press(command, TCaMouseButton::Left, ImageOf(at.X, at.Y));
        EXPECT_EQ(TakeMessages(), Texts{"请拾取砼墙构件端点或墙身上的轴网交点！"});
        EXPECT_EQ(command.GetPoints().GetCount(), 0);
    }
    // The end on another wall, and beside every wall.
    Press(command, TCaMouseButton::Left, ImageOf(0, 0));
    // The first point does lie on a concrete wall, but not on the one that holds the start, so
    // being on concrete is not enough.
    for (GPointF at : {GPointF{4000, 2000}, GPointF{2000, 500}}) {
        Press(command, TCaMouseButton::Left, ImageOf(at.X, at.Y));
        EXPECT_EQ(TakeMessages(), Texts{"起点和终点需要在同一根砼墙上面!"});
    }
    // The wall check comes before the length box, so a refused end asks for nothing and keeps the
    // start for another try.
    EXPECT_TRUE(FOffered.empty());
    EXPECT_EQ(command.GetPoints().GetCount(), 1);
    // A start that snaps to nothing.
    command.Finish();
    FMediator.Snaps = false;
    auto& again = Start();
    // The same point was taken as a start earlier in this test, so only the missing snap can
    // refuse it now.
    Press(again, TCaMouseButton::Left, ImageOf(0, 0));
    EXPECT_EQ(TakeMessages(), Texts{"基点必须为可捕捉吸附的点！"});
    EXPECT_EQ(again.GetPoints().GetCount(), 0);
}

TEST_F(WallPillars, ASegmentApartFromThePolygonIsDroppedAgain)
{
    Wall({{0, 0}, {5000, 0}});
    Wall({{3000, 2000}, {5000, 2000}});
    auto& command = Start();
    Segment(command, {0, 0}, {2000, 0});
    // Valid on its own wall, but its strip round y = 2000 does not touch the first one round y =
    // 0, so the two cannot form one polygon.
    Segment(command, {5000, 2000}, {4000, 2000});
    EXPECT_EQ(TakeMessages(), Texts{"绘制的柱合并到柱多边形失败，请重新选择！"});
    ASSERT_EQ(command.GetWallSegLines().GetCount(), 1);
    // Four corners again: the outline is that of the first strip alone, with no trace of the
    // failed merge.
    EXPECT_EQ(command.GetWallSegLines().GetOutline().size(), 4u);
    // In contrast to a refused length, a failed merge lets go of the start as well.
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    // Leaving the command drops the segment not made into a pillar.
    command.Finish();
    EXPECT_EQ(command.GetWallSegLines().GetCount(), 0);
    EXPECT_TRUE(Pillars().empty());
}

TEST_F(WallPillars, AnAxisCrossingOnAConcreteWallIsAStart)
{
    kvld::test::AddOrthoAxisNet(*FProject, {"3000"}, {"4000"});
    // Begins at -1000, so the axis crossing at (3000, 0) lies inside the wall and is not one of
    // its ends.
    Wall({{-1000, 0}, {5000, 0}});
    auto& command = Start();
    // The pick, 20 and 15 off, is drawn to the crossing at 3000; the default length of 1000 then
    // puts the end at 4000.
    Segment(command, {3020, 15}, {4000, 0});
    ASSERT_EQ(command.GetWallSegLines().GetCount(), 1);
    EXPECT_DOUBLE_EQ(command.GetWallSegLines().GetLine(0).Start.X, 3000);
    EXPECT_DOUBLE_EQ(command.GetWallSegLines().GetLine(0).End.X, 4000);
}

} // namespace
