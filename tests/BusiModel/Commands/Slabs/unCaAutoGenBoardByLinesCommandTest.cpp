// Slabs generated in rooms of clicked walls or beams: which line of each host
// carries the slab's edge, the two rounds of outer and inner beams, the
// all-walls command, and what a right click without a ring leaves.
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByAllWallCenterLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByWallAxisLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByWallCenterLineCommand.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByWallOutLineCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/SlabCommandScene.h"
#include "support/OrthoAxisNet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

using kvld::test::SlabCommandScene;
using TCorners = std::vector<std::pair<double, double>>;

constexpr std::string_view kNoRing = "您所选中的构件无法构成环形区域故无法生成板。";

// Needs no scene: the geometry helpers are static and work on bare segments and points.
TEST(AutoGenBoardByLinesOutline, ASegmentMovesAwayFromTheInsideWhateverTheLoopsTurn)
{
    const TGCompLineSeg bottom{0, 0, 6000, 0, "a"};
    // Counter-clockwise the inside lies left of the bottom edge (above it).
    const TGCompLineSeg out = TCaAutoGenBoardByLinesCommand::OffsetSegment(bottom, true, 100);
    EXPECT_DOUBLE_EQ(out.StartY, -100);
    EXPECT_DOUBLE_EQ(out.EndY, -100);
    // Walked the other way round, the same edge runs from right to left.
    const TGCompLineSeg back = TCaAutoGenBoardByLinesCommand::OffsetSegment(bottom.Reversed(), false, 100);
    // Reversing the edge and the turning flag together cancels out, so the edge moves to Y -100 as
    // before. Changing only one of them would name the other side as the inside.
    EXPECT_DOUBLE_EQ(back.StartY, -100);
    // Right is meant with Y pointing up: seen along the direction (1, 0), a point at Y -1 lies on
    // the right and one at Y 1 on the left.
    EXPECT_TRUE(TCaAutoGenBoardByLinesCommand::IsRightOfSegment({0, 0}, {1, 0}, {0.5, -1}));
    EXPECT_FALSE(TCaAutoGenBoardByLinesCommand::IsRightOfSegment({0, 0}, {1, 0}, {0.5, 1}));
    GPointF p;
    // The lines at Y 0 and Y 10 are parallel and have no meeting point, so only the return value
    // is checked and not p.
    EXPECT_FALSE(TCaAutoGenBoardByLinesCommand::IntersectLines(bottom, {0, 10, 10, 10, "b"}, p));
    ASSERT_TRUE(TCaAutoGenBoardByLinesCommand::IntersectLines(bottom, {10, -5, 10, 5, "b"}, p));
    EXPECT_NEAR(p.X, 10, 1e-9);
    EXPECT_NEAR(p.Y, 0, 1e-9);
}

class AutoGenBoardByLines : public SlabCommandScene {
protected:
    // The four walls 200 thick round the room (0, 0) - (6000, 4000).
    std::vector<TCaDigitizerShape*> Room()
    {
        return {Beam({{0, 0}, {6000, 0}}, "砼墙", "墙"), Beam({{6000, 0}, {6000, 4000}}, "砼墙", "墙"),
                Beam({{6000, 4000}, {0, 4000}}, "砼墙", "墙"), Beam({{0, 4000}, {0, 0}}, "砼墙", "墙")};
    }
    // The press alone is sent, because these commands pick at the press. Generating, in contrast,
    // happens at the release of the right button.
    void Click(TCaBaseCommand& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(X, Y));
    }
    void RightClick(TCaBaseCommand& Command)
    {
        Command.MouseDown(TCaMouseButton::Right, 16, 0, 0, {});
        Command.MouseUp(TCaMouseButton::Right, 16, 0, 0, {});
    }
    // Clicks the middle of each side, away from the corners where two walls meet and a click could
    // hit either. Reversed, the order is left, top, right, bottom.
    void ClickRoom(TCaBaseCommand& Command, bool Clockwise = false)
    {
        std::vector<std::pair<double, double>> middles{{3000, 0}, {6000, 2000}, {3000, 4000}, {0, 2000}};
        if (Clockwise)
            std::reverse(middles.begin(), middles.end());
        for (auto [x, y] : middles)
            Click(Command, x, y);
    }
    // The one slab's corners, sorted.
    TCorners SlabCorners()
    {
        const std::vector<TCaDigitizerShape*> slabs = Slabs();
        EXPECT_EQ(slabs.size(), 1u);
        TCorners corners;
        if (slabs.size() != 1)
            return corners;
        for (int i = 0; i < slabs[0]->GetVertexCount(); ++i) {
            double x = 0, y = 0;
            slabs[0]->GetVertex(i, x, y);
            corners.emplace_back(x, y);
        }
        std::sort(corners.begin(), corners.end());
        return corners;
    }
    // Sorted the same way as SlabCorners, so the two lists can be compared directly. The
    // comparison is exact, without a tolerance.
    static TCorners Rectangle(double X1, double Y1, double X2, double Y2)
    {
        TCorners corners{{X1, Y1}, {X1, Y2}, {X2, Y1}, {X2, Y2}};
        std::sort(corners.begin(), corners.end());
        return corners;
    }
    // Renames the component set behind the wall and not the shape. The tests rely on each wall
    // having a set of its own; with a shared one, naming one wall would name the others too.
    void Name(TCaDigitizerShape* Wall, std::string_view Name)
    {
        FMediator.GetComponentSetOfShape(Wall)->SetName(std::string(Name));
    }
};

TEST_F(AutoGenBoardByLines, TheCentreAndOuterLineMembersLayTheSlabOnTheirLineInEitherPickingOrder)
{
    // The outer line lies half the wall's width of 200 outside the centre line: 0 becomes -100,
    // 6000 becomes 6100 and 4000 becomes 4100. The picking order must not change either result.
    const struct {
        std::string_view ClassName;
        bool Clockwise;
        TCorners Expected;
    } cases[] = {
        {"TCaAutoGenBoardByWallCenterLineCommand", false, Rectangle(0, 0, 6000, 4000)},
        {"TCaAutoGenBoardByWallCenterLineCommand", true, Rectangle(0, 0, 6000, 4000)},
        {"TCaAutoGenBoardByWallOutLineCommand", false, Rectangle(-100, -100, 6100, 4100)},
        {"TCaAutoGenBoardByWallOutLineCommand", true, Rectangle(-100, -100, 6100, 4100)},
    };
    Define("板", "现浇板", DtArea);
    const std::vector<TCaDigitizerShape*> walls = Room();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ClassName) + (c.Clockwise ? " clockwise" : ""));
        // Removes the slab of the round before, since SlabCorners accepts exactly one. The walls
        // stay and are picked again in the next round.
        for (TCaDigitizerShape* slab : Slabs())
            FSheet->GetShapeList()->Remove(slab);
        TCaBaseCommand* command = StartThroughManager(c.ClassName);
        ASSERT_NE(command, nullptr);
        std::string hint;
        command->GetHint(hint);
        EXPECT_EQ(hint, "请选择闭合的墙;按ESC键退出当前操作");
        ClickRoom(*command, c.Clockwise);
        command->GetHint(hint);
        EXPECT_EQ(hint, "请选择闭合的墙,右键自动生成板;按ESC键退出当前操作");
        // The release without a press is enough to generate.
        command->MouseUp(TCaMouseButton::Right, 16, 0, 0, {});
        EXPECT_EQ(SlabCorners(), c.Expected);
        EXPECT_EQ(command->GetState(), 3) << "the command ends after one generation";
        EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr);
        EXPECT_TRUE(std::none_of(walls.begin(), walls.end(), [](auto* Wall) { return Wall->GetSelected(); }));
    }
}

TEST_F(AutoGenBoardByLines, OuterWallsGiveTheirOuterFaceAndOtherWallsTheirCentreLine)
{
    Define("板", "现浇板", DtArea);
    const std::vector<TCaDigitizerShape*> walls = Room();
    // Three walls get names containing 外墙, in two materials, and both materials count as outer.
    // The left wall keeps the name it was drawn with.
    Name(walls[0], "砼外墙");
    Name(walls[1], "砖外墙");
    Name(walls[2], "砼外墙");
    auto& command = StartOnMediator<TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择闭合的内外墙;按ESC键退出当前操作");
    ClickRoom(command);
    ASSERT_EQ(command.GetPicks().size(), 4u);
    command.MouseUp(TCaMouseButton::Right, 16, 0, 0, {});
    // Bottom, right and top move out by 100 to Y -100, X 6100 and Y 4100, while the left edge
    // stays on its centre line at X 0.
    EXPECT_EQ(SlabCorners(), Rectangle(0, -100, 6100, 4100)) << "the left wall is no outer wall";
}

TEST_F(AutoGenBoardByLines, WallsPlacedAsOuterWallsGiveTheirOuterFaceToTheInnerAndOuterCentreMember)
{
    Define("板", "现浇板", DtArea);
    const std::vector<TCaDigitizerShape*> walls = Room();
    // Here a parameter of the component marks the outer walls, not the name. The top wall is
    // explicitly an inner one and the left wall gets no position at all; both are treated alike.
    const std::pair<std::size_t, std::string_view> positions[] = {{0, "外墙"}, {1, "外墙"}, {2, "内墙"}};
    for (auto [index, position] : positions) {
        kvld::TUndoSuspendScope suspended;
        kvld::ComponentOf(walls[index])
            ->GetParamList()
            ->AddParam("墙位置", "墙位置", etEditBox, pitInput, ptText, "", false, std::string(position));
    }
    auto& command = StartOnMediator<TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand>();
    // Picked in the reverse order, so the outer faces have to follow the walls themselves and not
    // the order of the clicks.
    ClickRoom(command, true);
    command.MouseUp(TCaMouseButton::Right, 16, 0, 0, {});
    // Only the bottom and the right edge move, to Y -100 and X 6100. The top stays at 4000 and the
    // left at 0.
    EXPECT_EQ(SlabCorners(), Rectangle(0, -100, 6100, 4000)) << "the top and the left wall are no outer walls";
}

TEST_F(AutoGenBoardByLines, TheAxisMemberLaysTheEdgesOnTheAxesBesideOrUnderTheWalls)
{
    // The nets already in the project are removed first, so the edges can only settle on the axes
    // of the net added here.
    FProject->GetAxisNetList()->Clear();
    kvld::test::AddOrthoAxisNet(*FProject, "6000", "4000");
    Define("板", "现浇板", DtArea);
    // The net's rows run down the sheet, to y = -4000. Each wall's centre
    // line lies 100 off its axis, outside the room or inside it: the axis
    // lies on one of the wall's faces.
    for (const double off : {100.0, -100.0}) {
        SCOPED_TRACE(off);
        // Empties the sheet completely, so neither the walls nor the slab of the first pass take
        // part in the second.
        FSheet->GetShapeList()->Clear();
        Beam({{-off, off}, {6000 + off, off}}, "砼墙", "墙");
        Beam({{6000 + off, off}, {6000 + off, -4000 - off}}, "砼墙", "墙");
        Beam({{6000 + off, -4000 - off}, {-off, -4000 - off}}, "砼墙", "墙");
        Beam({{-off, -4000 - off}, {-off, off}}, "砼墙", "墙");
        auto& command = StartOnMediator<TCaAutoGenBoardByWallAxisLineCommand>();
        // The clicked points move with the walls, so each click still lands on a centre line.
        for (auto [x, y] : {std::pair{3000.0, off}, {6000 + off, -2000}, {3000, -4000 - off}, {-off, -2000}})
            Click(command, x, y);
        ASSERT_EQ(command.GetPicks().size(), 4u);
        command.MouseUp(TCaMouseButton::Right, 16, 0, 0, {});
        EXPECT_EQ(SlabCorners(), Rectangle(0, -4000, 6000, 0));
    }
}

TEST_F(AutoGenBoardByLines, AnInnerWallAcrossTheAxisNetIsRefusedAndUnselected)
{
    FProject->GetAxisNetList()->Clear();
    kvld::test::AddOrthoAxisNet(*FProject, "6000", "4000");
    Define("板", "现浇板", DtArea);
    // Runs in the direction (3000, -2000), parallel to neither set of axes. The click at (1500,
    // -1000) hits its middle.
    TCaDigitizerShape* across = Beam({{0, 0}, {3000, -2000}}, "砼墙", "墙");
    Name(across, "砼内墙");
    // Lies at Y -3000, between the axes at 0 and -4000. Being parallel to an axis is enough for it
    // to be accepted; it need not lie on one.
    TCaDigitizerShape* along = Beam({{0, -3000}, {6000, -3000}}, "砼墙", "墙");
    Name(along, "砖内墙");
    auto& command = StartOnMediator<TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand>();
    Click(command, 1500, -1000);
    EXPECT_TRUE(command.GetPicks().empty());
    EXPECT_FALSE(across->GetSelected());
    // The whole list is compared, so the refusal has to be told once and nothing else may be said.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"请选择与轴网平行的墙构件！"});
    Click(command, 3000, -3000);
    EXPECT_EQ(command.GetPicks(), std::vector<TCaDigitizerShape*>{along});
}

TEST_F(AutoGenBoardByLines, AWallPickedTwiceIsRefusedAndAClickBesideTheWallsIsTold)
{
    Define("板", "现浇板", DtArea);
    Room();
    auto& command = StartOnMediator<TCaAutoGenBoardByWallCenterLineCommand>();
    Click(command, 3000, 0);
    // A second click on the same wall neither adds it again nor takes it out, unlike the picking
    // of beams by rectangles, where it toggles.
    Click(command, 3000, 0);
    EXPECT_EQ(command.GetPicks().size(), 1u);
    // The middle of the room, 2000 from the nearest wall's centre line.
    Click(command, 3000, 2000);
    EXPECT_EQ(command.GetPicks().size(), 1u);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"请不要重复选择构件！", "请选择 墙 构件"}));
}

TEST_F(AutoGenBoardByLines, NothingPickedOrNoRingMakesNoSlabAndEndsTheCommand)
{
    Define("板", "现浇板", DtArea);
    Room();
    // The walls of a complete room are on the sheet, yet these commands use only what was picked.
    // Without a pick there is no ring, whatever the line the command works with.
    for (std::string_view name :
         {"TCaAutoGenBoardByWallOutLineCommand", "TCaAutoGenBoardByWallCenterLineCommand",
          "TCaAutoGenBoardByWallAxisLineCommand", "TCaAutoGenBoardByGridAxisLineCommand",
          "TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand",
          "TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand"}) {
        SCOPED_TRACE(name);
        TCaBaseCommand* command = StartThroughManager(name);
        ASSERT_NE(command, nullptr);
        command->MouseUp(TCaMouseButton::Right, 16, 0, 0, {});
        EXPECT_TRUE(Slabs().empty());
        EXPECT_EQ(MessageTexts().back(), kNoRing);
        EXPECT_EQ(command->GetState(), 3);
    }
    auto& open = StartOnMediator<TCaAutoGenBoardByWallCenterLineCommand>();
    // The bottom and the right wall share a corner but leave two sides open, so having picks is
    // not enough to get a slab.
    Click(open, 3000, 0);
    Click(open, 6000, 2000);
    open.MouseUp(TCaMouseButton::Right, 16, 0, 0, {});
    EXPECT_TRUE(Slabs().empty()) << "two walls close no room";
    EXPECT_EQ(MessageTexts().back(), kNoRing);
}

TEST_F(AutoGenBoardByLines, OuterBeamsArePickedFirstAndOnlyTheSecondRightClickGenerates)
{
    Define("板", "现浇板", DtArea);
    Bay();
    auto& command = StartOnMediator<TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择外梁,右键后开始选择内梁;按ESC键退出当前操作");
    ClickRoom(command);
    EXPECT_EQ(command.GetOuterPicks().size(), 4u);
    // Ends the round of outer beams only. The command must not generate yet, because the inner
    // beams may still be picked.
    RightClick(command);
    EXPECT_TRUE(Slabs().empty()) << "the first right click only ends the outer round";
    EXPECT_FALSE(command.GetOuterPhase());
    // The outer beams remain among the picks after their round. That is why the second right click
    // finds a ring although no inner beam was added.
    EXPECT_EQ(command.GetPicks().size(), 4u);
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择内梁,右键自动生成板;按ESC键退出当前操作");
    RightClick(command);
    // All four beams were picked in the outer round, so each side is laid on its outer face, 100
    // beyond the centre line.
    EXPECT_EQ(SlabCorners(), Rectangle(-100, -100, 6100, 4100));
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(AutoGenBoardByLines, AllWallsOfTheSheetMakeTheirRoomsAfterAsking)
{
    Define("板", "现浇板", DtArea);
    Room();
    FMessages.FAnswer = false;
    auto& declined = StartOnMediator<TCaAutoGenBoardByAllWallCenterLineCommand>();
    // No wall is clicked first: the command collects the walls from the sheet itself once the
    // question is answered with yes.
    declined.MouseUp(TCaMouseButton::Right, 16, 0, 0, {});
    EXPECT_EQ(MessageTexts().back(), "是否按全部墙生成板？");
    EXPECT_TRUE(Slabs().empty());
    EXPECT_EQ(declined.GetState(), 3);

    FMessages.FAnswer = true;
    auto& command = StartOnMediator<TCaAutoGenBoardByAllWallCenterLineCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "右键自动按照所有墙的中心线生成板;按ESC键退出当前操作");
    command.MouseUp(TCaMouseButton::Right, 16, 0, 0, {});
    // Exactly one slab on the centre lines, which also shows that the declined command before it
    // left none behind.
    EXPECT_EQ(SlabCorners(), Rectangle(0, 0, 6000, 4000));
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr);

    // The net is taken away only after a slab exists, so the last command has to leave that slab
    // alone: the count stays at 1.
    dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink())->SetHasAxisNet(false);
    auto& bare = StartOnMediator<TCaAutoGenBoardByAllWallCenterLineCommand>();
    bare.MouseUp(TCaMouseButton::Right, 16, 0, 0, {});
    EXPECT_EQ(MessageTexts().back(), "您好,本图纸还未布置轴网;请先布置图纸轴网,才能添加构件！");
    EXPECT_EQ(Slabs().size(), 1u);
    EXPECT_EQ(bare.GetState(), 3);
}

} // namespace
