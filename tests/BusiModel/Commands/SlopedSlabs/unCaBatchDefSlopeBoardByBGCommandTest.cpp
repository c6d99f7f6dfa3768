// Slabs sloped by typing the elevations of their first three vertices.
#include "BusiModel/Commands/SlopedSlabs/unCaBatchDefSlopeBoardByBGCommand.h"

#include "SlopeBoardScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::SlopeBoardScene;

class BatchDefSlopeBoardByBGCommand : public SlopeBoardScene {
protected:
    // The box's text replaced by typing, then Enter.
    void Type(TCaBatchDefSlopeBoardByBGCommand& Command, std::string_view Text)
    {
        FSlopeView->BoxText.clear();
        for (char c : Text)
            Command.KeyPress(static_cast<unsigned char>(c));
        Command.KeyPress(13);
    }
};

TEST_F(BatchDefSlopeBoardByBGCommand, EachSlabTakesThePlaneThroughItsFirstThreeTypedVertices)
{
    TCaDigitizerShape* left = Rectangle(0, 0, 6000, 4000);
    TCaDigitizerShape* right = Rectangle(7000, 0, 13000, 4000);
    auto& command = Start<TCaBatchDefSlopeBoardByBGCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "鼠标左键点选/框选图元,右键或ESC退出!");
    Click(command, 3000, 2000);
    Click(command, 10000, 2000);
    EXPECT_EQ(command.GetSelection(), (std::vector<TCaDigitizerShape*>{left, right}));
    command.GetHint(hint);
    EXPECT_EQ(hint, "鼠标左键点选/框选图元,右键确认或ESC退出!");

    RightClick(command);
    ASSERT_TRUE(command.IsEditing());
    command.GetHint(hint);
    EXPECT_EQ(hint, "修改板各点标高,Enter确认,右键结束!");
    // An unsloped slab starts at its top elevation.
    EXPECT_TRUE(FSlopeView->BoxVisible);
    EXPECT_EQ(FSlopeView->BoxText, "3.000");
    Type(command, "3");
    Type(command, "3");
    Type(command, "5");
    EXPECT_EQ(command.GetCurrentSlabIndex(), 1);
    Type(command, "1");
    Type(command, "1.5");
    Type(command, "1.5");
    // After the last slab's third vertex the first slab's first comes again.
    EXPECT_EQ(command.GetCurrentSlabIndex(), 0);
    EXPECT_EQ(command.GetCurrentVertex(), 0);
    EXPECT_EQ(FSlopeView->BoxText, "3.000");
    RightClick(command);

    EXPECT_FALSE(command.IsEditing());
    EXPECT_FALSE(FSlopeView->BoxVisible);
    EXPECT_TRUE(command.GetSelection().empty());
    EXPECT_FALSE(left->GetSelected());
    // The fourth vertex follows the plane.
    EXPECT_DOUBLE_EQ(Z(left, 2), 5000);
    EXPECT_DOUBLE_EQ(Z(left, 3), 5000);
    EXPECT_DOUBLE_EQ(Z(right, 1), 1500);
    EXPECT_DOUBLE_EQ(Z(right, 3), 1000);
    EXPECT_TRUE(left->GetSlopeBoardData()->DA);
    EXPECT_TRUE(right->GetSlopeBoardData()->IFE);

    // A sloped slab starts with its vertex heights.
    Click(command, 3000, 2000);
    RightClick(command);
    EXPECT_EQ(FSlopeView->BoxText, "3.000");
    EXPECT_EQ(command.GetElevations(0), (std::vector<double>{3000, 3000, 5000, 5000}));
}

TEST_F(BatchDefSlopeBoardByBGCommand, ThreeEqualElevationsLevelTheSlabsWithOneWarning)
{
    TCaDigitizerShape* left = Rectangle(0, 0, 6000, 4000);
    TCaDigitizerShape* right = Rectangle(7000, 0, 13000, 4000);
    auto& command = Start<TCaBatchDefSlopeBoardByBGCommand>();
    // Slope the left slab first.
    Click(command, 3000, 2000);
    RightClick(command);
    Type(command, "3");
    Type(command, "3");
    Type(command, "4");
    RightClick(command);
    ASSERT_TRUE(left->GetSlopeBoardData()->DA);

    // Both by a window: equal elevations everywhere.
    Click(command, -100, -100);
    EXPECT_TRUE(command.GetSelection().empty());
    command.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(-100, -100));
    command.MouseUp(TCaMouseButton::Left, 8, 0, 0, ImageOf(14000, 5000));
    EXPECT_EQ(command.GetSelection(), (std::vector<TCaDigitizerShape*>{left, right}));
    RightClick(command);
    for (int i = 0; i < 6; ++i)
        Type(command, "2");
    RightClick(command);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"三点标高相同,将恢复为原标高的平板！"});
    // The sloped slab is levelled at its top elevation, its area unscaled.
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(Z(left, i), 3000) << i;
    EXPECT_FALSE(left->GetSlopeBoardData()->DA);
    EXPECT_DOUBLE_EQ(left->GetSlopeBoardData()->AS, 1);
    EXPECT_FALSE(right->GetSlopeBoardData()->DA);
}

TEST_F(BatchDefSlopeBoardByBGCommand, AnElevationOutOfRangeIsRefusedAndTheBoxStays)
{
    Rectangle(0, 0, 6000, 4000);
    auto& command = Start<TCaBatchDefSlopeBoardByBGCommand>();
    Click(command, 3000, 2000);
    RightClick(command);
    Type(command, "600");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"标高请输入[-250,500]的有效值！"});
    EXPECT_EQ(command.GetCurrentVertex(), 0);
    EXPECT_TRUE(FSlopeView->BoxVisible);
    // Letters are not typed into the box.
    FSlopeView->BoxText.clear();
    command.KeyPress('a');
    command.KeyPress('7');
    EXPECT_EQ(FSlopeView->BoxText, "7");
    RightClick(command);
    EXPECT_FALSE(command.IsEditing());
    // Esc ends the command.
    command.KeyPress(27);
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(BatchDefSlopeBoardByBGCommand, ClickingASelectedSlabUnselectsIt)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 6000, 4000);
    auto& command = Start<TCaBatchDefSlopeBoardByBGCommand>();
    Click(command, 3000, 2000);
    Click(command, 3000, 2000);
    EXPECT_TRUE(command.GetSelection().empty());
    EXPECT_FALSE(slab->GetSelected());
    // A right click with nothing selected ends the command.
    RightClick(command);
    EXPECT_EQ(command.GetState(), 3);
}

} // namespace
