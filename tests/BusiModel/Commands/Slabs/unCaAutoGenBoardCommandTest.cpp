// Slabs generated in rings of clicked beams: the loop outline, the picks and
// what a right click leaves.
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardCommand.h"

#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::SlabCommandScene;

// Expected as the last message when the picked beams enclose no area.
constexpr std::string_view kNoRing = "您所选中的构件无法构成环形区域故无法生成板。";

// Corner i joins edge i - 1 to edge i, with the last edge before the first. Edge a stops at x =
// 5000 and b starts at y = 500, yet corner 1 is (6000, 0), where the lines y = 0 and x = 6000
// cross. Edges c and d are parallel and have no crossing, so corner 3 is the end of c, (3000,
// 4000).
TEST(LoopToPolygon, CornersAreWhereTheLinesCrossOrTheEndsOfParallelNeighbours)
{
    // The first edge ends short of the second's line; the last two run on
    // in one line, so the end of the first of them is kept.
    const TGCompLineSegList loop{{0, 0, 5000, 0, "a"},
                                 {6000, 500, 6000, 4000, "b"},
                                 {6000, 4000, 3000, 4000, "c"},
                                 {3000, 4000, 0, 4000, "d"},
                                 {0, 4000, 0, 0, "e"}};
    const TArrayGPointF corners = kvld::LoopToPolygon(loop);
    // Must stop the test on a wrong count, because the loop below indexes expected by the size of
    // corners.
    ASSERT_EQ(corners.size(), 5u);
    const std::vector<std::pair<double, double>> expected{{0, 0}, {6000, 0}, {6000, 4000}, {3000, 4000}, {0, 4000}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(corners[i].X, expected[i].first, 1e-6) << i;
        EXPECT_NEAR(corners[i].Y, expected[i].second, 1e-6) << i;
    }
}

class AutoGenBoardCommand : public SlabCommandScene {
protected:
    // Takes model coordinates and sends a press without a release, which is enough for a pick.
    void Click(TCaAutoGenBoardCommand& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(X, Y));
    }
};

TEST_F(AutoGenBoardCommand, FourClickedBeamsOfABayMakeOneSlabOnTheCrossingsOfTheirCentreLines)
{
    Define("板", "现浇板", DtArea);
    Bay();
    auto& command = StartOnMediator<TCaAutoGenBoardCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择闭合的梁;按ESC键退出当前操作");
    // The first pair is spelled out because the list takes its element type from it; the bare
    // braces after it cannot supply one. Each point is the middle of one side of the 6000 by 4000
    // bay.
    for (auto [x, y] : {std::pair{3000.0, 0.0}, {6000, 2000}, {3000, 4000}, {0, 2000}})
        Click(command, x, y);
    ASSERT_EQ(command.GetPicks().size(), 4u);
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择闭合的梁,右键自动生成板;按ESC键退出当前操作");

    // The release of the right button, not its press, generates the slab.
    command.MouseUp(TCaMouseButton::Right, 16, 0, 0, {});
    const std::vector<TCaDigitizerShape*> slabs = Slabs();
    ASSERT_EQ(slabs.size(), 1u);
    ASSERT_EQ(slabs[0]->GetVertexCount(), 4);
    std::vector<std::pair<double, double>> corners;
    for (int i = 0; i < 4; ++i) {
        double x = 0, y = 0;
        slabs[0]->GetVertex(i, x, y);
        corners.emplace_back(x, y);
    }
    // Looks each corner up in any position, so the test fixes neither the starting vertex nor the
    // direction of the outline. The comparison is exact, without a tolerance.
    for (auto corner : {std::pair{0.0, 0.0}, {6000, 0}, {6000, 4000}, {0, 4000}})
        EXPECT_NE(std::find(corners.begin(), corners.end(), corner), corners.end()) << corner.first;
    EXPECT_EQ(command.GetState(), 3) << "the command ends after one generation";
    EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr);
    EXPECT_TRUE(command.GetPicks().empty());
    EXPECT_EQ(FMediator.GetDrawMode(), 0);
}

// The second click on the same beam adds a message and no pick, so three clicks leave two picks.
// Two sides of the bay enclose nothing, and the right click then reports that and still ends the
// command.
TEST_F(AutoGenBoardCommand, ABeamClickedTwiceIsRefusedAndAnOpenRingMakesNoSlab)
{
    Define("板", "现浇板", DtArea);
    Bay();
    auto& command = StartOnMediator<TCaAutoGenBoardCommand>();
    Click(command, 3000, 0);
    Click(command, 3000, 0);
    Click(command, 6000, 2000);
    EXPECT_EQ(command.GetPicks().size(), 2u);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"请不要重复选择构件！"});
    Click(command, 2000, 2000); // no beam there
    EXPECT_EQ(command.GetPicks().size(), 2u);

    command.MouseUp(TCaMouseButton::Right, 16, 0, 0, {});
    EXPECT_TRUE(Slabs().empty());
    // Reads the last message because the one about the repeated beam is still in the list.
    EXPECT_EQ(MessageTexts().back(), kNoRing);
    EXPECT_EQ(command.GetState(), 3) << "refused or not, the command ends";
}

// Both beams end up picked: the plain one brings the count to 1 and the foundation beam brings it
// to 2. Each pick also stores a point, hence the two points at the end.
TEST_F(AutoGenBoardCommand, WithAFoundationDefinitionOnlyFoundationBeamsArePicked)
{
    Define("基础工程", "筏板", DtArea);
    Beam({{0, 0}, {6000, 0}});
    Beam({{0, 4000}, {6000, 4000}}, "基础梁", "基础工程");
    auto& command = StartOnMediator<TCaAutoGenBoardCommand>();
    Click(command, 3000, 0);
    EXPECT_EQ(command.GetPicks().size(), 1u) << "a beam is of the command's category";
    Click(command, 3000, 4000);
    EXPECT_EQ(command.GetPicks().size(), 2u);
    EXPECT_EQ(command.GetPoints().GetCount(), 2);
}

TEST_F(AutoGenBoardCommand, StartsByNameThroughTheBoardsManagerAndOutlivesADrawModeChange)
{
    Define("板", "现浇板", DtArea);
    Bay();
    auto* command = dynamic_cast<TCaAutoGenBoardCommand*>(StartThroughManager("TCaAutoGenBoardCommand"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetMediator(), &FMediator);
    // A change of draw mode must leave the running command in place; the four clicks and the right
    // click after it prove that it still works.
    FMediator.SetDrawMode(13);
    EXPECT_EQ(FMediator.GetCurrentCommand(), command);
    for (auto [x, y] : {std::pair{3000.0, 0.0}, {6000, 2000}, {3000, 4000}, {0, 2000}})
        Click(*command, x, y);
    command->MouseUp(TCaMouseButton::Right, 16, 0, 0, {});
    EXPECT_EQ(Slabs().size(), 1u);
}

} // namespace
