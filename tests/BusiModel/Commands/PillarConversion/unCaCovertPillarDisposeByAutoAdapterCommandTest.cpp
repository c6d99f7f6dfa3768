// Adaptive pillars at wall nodes: the nodes of concrete walls in a box, their
// merging, the arms each node's walls give, and a pillar per node.
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeByAutoAdapterCommand.h"

#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PillarConversion/unCaWallSegLineList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Commands/SlabCommandScene.h"
#include "BusiModel/Commands/SystemLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using kvld::test::SlabCommandScene;

class AutoAdapter : public SlabCommandScene {
protected:
    AutoAdapter()
    {
        // Drags only; a snapped press takes the box round it at once.
        FMediator.Snaps = false;
        kvld::test::LoadShippedSystemLibrary();
        // Plays the dialog: counts the call, lets FEdit change the ticks in place through the
        // reference, and answers with FOk, where false is a cancel.
        kvld::SetAutoAdapDialog([this](kvld::TAutoAdapKinds& Kinds) {
            ++FAsked;
            if (FEdit)
                FEdit(Kinds);
            return FOk;
        });
    }
    ~AutoAdapter() override
    {
        // The mediator belongs to the base class and is still alive here, so the command can be
        // taken off it before the fixture goes.
        FMediator.SetCurrentCommand(nullptr);
        kvld::SetAutoAdapDialog(nullptr);
    }
    TCaDigitizerShape* Wall(std::vector<GPointF> Points, std::string_view SubClass = "砼墙")
    {
        return Beam(std::move(Points), SubClass, "墙");
    }
    // Tests draw their walls before calling this, so that 暗柱 is the definition set last when the
    // command starts.
    TCaCovertPillarDisposeByAutoAdapterCommand& Start()
    {
        Define("墙", "暗柱", DtArea);
        auto& command = StartOnMediator<TCaCovertPillarDisposeByAutoAdapterCommand>();
        command.SetProxy(&FProxy);
        return command;
    }
    // A drag from one model corner to the other.
    void Drag(TCaCovertPillarDisposeByAutoAdapterCommand& Command, GPointF From, GPointF To)
    {
        // Relies on Snaps being off: with snapping on, the press alone would already convert the
        // box round it.
        Command.MouseDown(TCaMouseButton::Left, 0, 1, 1, ImageOf(From.X, From.Y));
        Command.MouseMove(0, 50, 50, ImageOf(To.X, To.Y));
        Command.MouseUp(TCaMouseButton::Left, 0, 50, 50, ImageOf(To.X, To.Y));
    }
    std::vector<TCaDigitizerShape*> Pillars() const
    {
        std::vector<TCaDigitizerShape*> pillars;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FSheet))
            if (shape->GetCompSubClass() == "暗柱")
                pillars.push_back(shape);
        return pillars;
    }

    int FAsked = 0;
    bool FOk = true;
    // Left empty, the ticks go back to the command just as it offered them.
    std::function<void(kvld::TAutoAdapKinds&)> FEdit;
};

TEST(AutoAdapterNodes, ANearNodeMergesAndTheLowerKindWins)
{
    TCaWallIntersectPointList nodes;
    // Invented addresses, good only for comparing: AddWallNode must not look inside a wall, or
    // this test would read invalid memory.
    auto* a = reinterpret_cast<TCaDigitizerShape*>(0x10);
    auto* b = reinterpret_cast<TCaDigitizerShape*>(0x20);
    // The third value is the kind: 1 a wall crossing, 2 a wall end, 3 an axis crossing. True means
    // that a node was added, false that one was already near.
    EXPECT_TRUE(TCaCovertPillarDisposeByAutoAdapterCommand::AddWallNode(nodes, {0, 0, 2, 0, 0, 0, {a}}));
    // A crossing at the same corner turns the end into a crossing of both.
    EXPECT_FALSE(TCaCovertPillarDisposeByAutoAdapterCommand::AddWallNode(nodes, {10, -10, 1, 0, 0, 0, {a, b}}));
    ASSERT_EQ(nodes.GetCount(), 1);
    EXPECT_EQ(nodes.GetPoints()[0].Kind, 1);
    // The wall a is in both lists but is held once, so {a} and {a, b} give two. The position stays
    // that of the first node.
    EXPECT_EQ(nodes.GetPoints()[0].Walls.size(), 2u);
    EXPECT_EQ(nodes.GetPoints()[0].X, 0);
    // An axis crossing near a wall end leaves the end as it is.
    EXPECT_TRUE(TCaCovertPillarDisposeByAutoAdapterCommand::AddWallNode(nodes, {1000, 0, 2, 0, 0, 0, {a}}));
    // 49 off on both axes still counts as near although the straight distance is about 69, so each
    // axis is compared on its own.
    EXPECT_FALSE(TCaCovertPillarDisposeByAutoAdapterCommand::AddWallNode(nodes, {1049, 49, 3, 0, 0, 0, {b}}));
    EXPECT_EQ(nodes.GetPoints()[1].Kind, 2);
    EXPECT_EQ(nodes.GetPoints()[1].Walls, std::vector<TCaDigitizerShape*>{a});
    // 50 off is another node.
    EXPECT_TRUE(TCaCovertPillarDisposeByAutoAdapterCommand::AddWallNode(nodes, {1050, 0, 3, 0, 0, 0, {b}}));
    EXPECT_EQ(nodes.GetCount(), 3);
}

TEST_F(AutoAdapter, AnLOfConcreteWallsGivesOneCrossingWhileBrickWallsAreIgnored)
{
    TCaDigitizerShape* first = Wall({{0, 0}, {5000, 0}});
    TCaDigitizerShape* second = Wall({{0, 0}, {0, 4000}});
    // Meets the second wall at (0, 2000) inside the box, which would be a further crossing if
    // brick walls counted. The concrete walls' free ends at (5000, 0) and (0, 4000) lie outside
    // the box.
    Wall({{0, 2000}, {3000, 2000}}, "砖墙");
    auto& command = Start();
    command.CollectWallNodes(-500, -500, 3000, 3000);
    EXPECT_EQ(command.GetConcreteWalls().size(), 2u);
    ASSERT_EQ(command.GetNodes().GetCount(), 1);
    const TCaWallIntersectPoint& node = command.GetNodes().GetPoints()[0];
    EXPECT_EQ(node.Kind, 1);
    EXPECT_EQ(node.Walls, (std::vector<TCaDigitizerShape*>{first, second}));
}

TEST_F(AutoAdapter, AThroughWallGivesTwoShortArmsAndTheStemOneLong)
{
    TCaDigitizerShape* through = Wall({{0, 0}, {6000, 0}});
    TCaDigitizerShape* stem = Wall({{3000, 0}, {3000, 4000}});
    // Built by hand, without collecting. The first wall runs on past (3000, 0) and gives 500 to
    // either side, ending at 2500 and 3500; the second ends there and gives one arm of 1000.
    TCaWallIntersectPoint node{3000, 0, 1, 0, 0, 0, {through, stem}};
    TCaWallSegLineList arms;
    node.BuildWallSegLines(arms);
    ASSERT_EQ(arms.GetCount(), 3);
    EXPECT_EQ(arms.GetLine(0).Length, 500);
    EXPECT_EQ(arms.GetLine(0).End.X, 2500);
    EXPECT_EQ(arms.GetLine(1).Length, 500);
    EXPECT_EQ(arms.GetLine(1).End.X, 3500);
    EXPECT_EQ(arms.GetLine(2).Length, 1000);
    EXPECT_EQ(arms.GetLine(2).End.Y, 1000);
    EXPECT_EQ(arms.GetLine(2).Thickness, 200);
    // Three arms merged into one T leave eight corners.
    EXPECT_EQ(arms.GetOutline().size(), 8u);
}

TEST_F(AutoAdapter, OneNodeInTheBoxIsConvertedWithoutTheDialog)
{
    Wall({{0, 0}, {5000, 0}});
    Wall({{0, 0}, {0, 4000}});
    auto& command = Start();
    // The box stops at 500, short of the free ends at 5000 and 4000, so the corner is its only
    // node and there is nothing to choose.
    Drag(command, {-500, -500}, {500, 500});
    EXPECT_EQ(FAsked, 0);
    ASSERT_EQ(Pillars().size(), 1u);
    EXPECT_TRUE(command.GetConverted());
    EXPECT_FALSE(command.GetDragging());
}

TEST_F(AutoAdapter, ASnappedClickConvertsTheNodesRoundThePress)
{
    Wall({{0, 0}, {5000, 0}});
    Wall({{0, 0}, {0, 4000}});
    auto& command = Start();
    FMediator.Snaps = true;
    // 160 off the corner in x: the box of 150 round the press misses it.
    command.MouseDown(TCaMouseButton::Left, 0, 1, 1, ImageOf(160, 0));
    EXPECT_TRUE(Pillars().empty());
    // No release follows: the point is within 150 of the corner on both axes, and the press itself
    // converts it.
    command.MouseDown(TCaMouseButton::Left, 0, 1, 1, ImageOf(100, 100));
    EXPECT_EQ(FAsked, 0);
    EXPECT_EQ(Pillars().size(), 1u);
}

TEST_F(AutoAdapter, TheDialogsUntickedKindsAreDroppedAndCancelPlacesNothing)
{
    Wall({{0, 0}, {5000, 0}});
    Wall({{0, 0}, {0, 4000}});
    auto& command = Start();
    FOk = false;
    // This box holds the corner and both free ends, three nodes, so the dialog opens. A cancel
    // leaves the same command ready for the next drag.
    Drag(command, {-500, -500}, {6000, 6000});
    EXPECT_EQ(FAsked, 1);
    EXPECT_TRUE(Pillars().empty());
    // Crossings unticked: only the two free ends get pillars.
    FOk = true;
    FEdit = [](kvld::TAutoAdapKinds& Kinds) { Kinds.WallCrossings = false; };
    Drag(command, {-500, -500}, {6000, 6000});
    EXPECT_EQ(FAsked, 2);
    EXPECT_EQ(Pillars().size(), 2u);
}

} // namespace
