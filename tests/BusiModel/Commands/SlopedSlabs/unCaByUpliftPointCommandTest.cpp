// A slab sloped by a base edge and a lifted vertex.
#include "BusiModel/Commands/SlopedSlabs/unCaByUpliftPointCommand.h"

#include "SlopeBoardScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::SlopeBoardScene;

// Clicks slab, base edge and lifted vertex on a rectangle, lets a scripted dialog reply, and then
// reads the vertex heights, the stored slope data, the messages and the hints. Answer has to come
// before the third click, because that click opens the dialog; with no answer set the dialog
// counts as cancelled. Elevations are typed in metres, while the lift and the vertex heights are
// in millimetres.
class ByUpliftPointCommand : public SlopeBoardScene {
protected:
    // The lambda holds its own copy of the texts, so one answer serves later dialogs too until the
    // next Answer replaces it. The final flag picks the mode: true takes the lift height, false
    // the lifted top elevation.
    void Answer(const TUpliftPointTexts& Texts)
    {
        FSlopeView->OnUplift = [=](TUpliftPointTexts& T) {
            T = Texts;
            return true;
        };
    }
    // Slab, base edge along the first side, then vertex Lifted of the rectangle.
    void Pick(TCaByUpliftPointCommand& Command, double LiftedX, double LiftedY)
    {
        Click(Command, 3000, 2000);
        // This lies 20 mm from the side along Y = 0, within the 100 mm reach of the edge pick.
        Click(Command, 3000, 20);
        Click(Command, LiftedX, LiftedY);
    }
};

TEST_F(ByUpliftPointCommand, ThePlaneRunsThroughTheBaseEdgeAndTheLiftedVertex)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 6000, 4000);
    auto& command = Start<TCaByUpliftPointCommand>();
    Answer({"3", "300", "", true});
    Pick(command, 6000, 4000);
    ASSERT_EQ(FSlopeView->UpliftShown.size(), 1u);
    const TUpliftPointTexts& shown = FSlopeView->UpliftShown[0];
    EXPECT_EQ(shown.BaseTopElevation, "3");
    EXPECT_EQ(shown.LiftHeight, "0");
    EXPECT_EQ(shown.LiftedTopElevation, "3");
    EXPECT_DOUBLE_EQ(Z(slab, 0), 3000);
    EXPECT_DOUBLE_EQ(Z(slab, 1), 3000);
    // The plane climbs 300 mm over the 4000 mm from the base edge, so vertex 3 at the same
    // distance rises with the lifted vertex 2.
    EXPECT_DOUBLE_EQ(Z(slab, 2), 3300);
    EXPECT_DOUBLE_EQ(Z(slab, 3), 3300);
    EXPECT_TRUE(slab->GetSlopeBoardData()->DA);
    EXPECT_EQ(command.GetCurrentSlab(), nullptr);
    EXPECT_FALSE(command.HasBaseEdge());
    EXPECT_FALSE(slab->GetSelected());

    // The remembered values are shown again; the lifted top elevation mode
    // gives the lift from the two elevations.
    Answer({"3.0", "", "3.5", false});
    Pick(command, 0, 4000);
    ASSERT_EQ(FSlopeView->UpliftShown.size(), 2u);
    EXPECT_EQ(FSlopeView->UpliftShown[1].BaseTopElevation, "3");
    EXPECT_EQ(FSlopeView->UpliftShown[1].LiftHeight, "300");
    // Worked out from the stored values: 3 m plus 300 mm gives 3.3.
    EXPECT_EQ(FSlopeView->UpliftShown[1].LiftedTopElevation, "3.3");
    // 3.5 less 3.0 is 0.5 m, hence 500 mm.
    EXPECT_EQ(slab->GetSlopeBoardData()->LiftHeight, 500);
    EXPECT_DOUBLE_EQ(Z(slab, 3), 3500);
}

TEST_F(ByUpliftPointCommand, TopElevationModeRoundsTheLiftToWholeMillimetres)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 6000, 4000);
    auto& command = Start<TCaByUpliftPointCommand>();
    // In binary floating point 3.3 - 3.0 falls slightly below 0.3, so cutting off the decimals
    // would store 299.
    Answer({"3.0", "", "3.3", false});
    Pick(command, 6000, 4000);
    EXPECT_EQ(slab->GetSlopeBoardData()->LiftHeight, 300);
    EXPECT_DOUBLE_EQ(slab->GetSlopeBoardData()->BaseTopElevation, 3);
}

TEST_F(ByUpliftPointCommand, ALiftOf0LevelsTheSlabAtItsTopElevation)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 6000, 4000);
    auto& command = Start<TCaByUpliftPointCommand>();
    // A real slope comes first, so that the lift of 0 has something to level.
    Answer({"3", "400", "", true});
    Pick(command, 6000, 4000);
    Answer({"2", "0", "", true});
    Pick(command, 6000, 4000);
    // The base elevation of 2 typed with the lift of 0 is not used: the slab returns to its own 3
    // m.
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(Z(slab, i), 3000) << i;
    EXPECT_FALSE(slab->GetSlopeBoardData()->DA);
    EXPECT_DOUBLE_EQ(slab->GetSlopeBoardData()->AS, 1);
}

TEST_F(ByUpliftPointCommand, AnEndOfTheBaseEdgeIsRefusedAsLiftedPoint)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 6000, 4000);
    auto& command = Start<TCaByUpliftPointCommand>();
    // (6000, 0) is vertex 1, an end of base edge 0-1; a plane needs a point off that line.
    Pick(command, 6000, 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"抬起点不能为基准边的端点！"});
    EXPECT_EQ(command.GetLiftedPoint(), -1);
    // The slab and edge survive the refusal, so a single further click on a valid vertex opens the
    // dialog.
    EXPECT_TRUE(command.HasBaseEdge());
    EXPECT_TRUE(FSlopeView->UpliftShown.empty());
    // A cancelled dialog drops the slab and its base edge.
    Click(command, 6000, 4000);
    EXPECT_EQ(FSlopeView->UpliftShown.size(), 1u);
    EXPECT_EQ(command.GetCurrentSlab(), nullptr);
    EXPECT_FALSE(slab->GetSlopeBoardData()->DA);
}

TEST_F(ByUpliftPointCommand, RightClicksWalkBackToTheEndOfTheCommand)
{
    Rectangle(0, 0, 6000, 4000);
    auto& command = Start<TCaByUpliftPointCommand>();
    Click(command, 3000, 2000);
    Click(command, 3000, 20);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "鼠标左键选中抬起点,右键取消!");
    // Each right click takes back one stage: first the edge, then the slab, and only with nothing
    // picked the command itself.
    RightClick(command);
    command.GetHint(hint);
    EXPECT_EQ(hint, "鼠标左键选中基准边,右键取消！");
    RightClick(command);
    command.GetHint(hint);
    EXPECT_EQ(hint, "鼠标左键选中图元,右键或ESC退出操作！");
    EXPECT_NE(command.GetState(), 3);
    RightClick(command);
    EXPECT_EQ(command.GetState(), 3);
}

} // namespace
