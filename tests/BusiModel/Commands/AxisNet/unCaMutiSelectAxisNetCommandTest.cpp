// The rubber band of the axis-net editor.
#include "BusiModel/Commands/AxisNet/unCaMutiSelectAxisNetCommand.h"

#include "AxisNetMoveScene.h"

#include <gtest/gtest.h>

namespace {

// The band is given by two opposite image corners: the press sets the first and the release the
// second. A band enclosing a net selects it whichever way it was drawn, and the command then
// reaches state 3. A band without height, or a move with the button up, must leave the net
// unselected.
constexpr int kLeftButton = 8;

class MutiSelectAxisNet : public kvld::test::AxisNetMoveScene {
protected:
    // Image corners around the net's outline.
    void Corners(GPointF& Low, GPointF& High)
    {
        TCaAxisNetRect outline;
        FNet->GetOutline(outline);
        // The margin of 100 is added in model units before the conversion, so the band encloses
        // the outline instead of touching it.
        Link().ModelToImage(Low.X, Low.Y, outline.Left - 100, outline.Top - 100);
        Link().ModelToImage(High.X, High.Y, outline.Right + 100, outline.Bottom + 100);
    }
};

TEST_F(MutiSelectAxisNet, ABandEitherWaySelectsTheEnclosedNetsAndEnds)
{
    GPointF low, high;
    Corners(low, high);
    for (bool rightToLeft : {false, true}) {
        // The first pass leaves the net selected, which would let the second pass succeed without
        // doing anything.
        FNet->SetSelected(false);
        auto& command = Start<TCaMutiSelectAxisNetCommand>();
        EXPECT_FALSE(command.HasHint());
        const GPointF first = rightToLeft ? high : low;
        const GPointF second = rightToLeft ? low : high;
        command.AddFirstPoint({first.X, first.Y});
        command.AddFirstPoint({second.X, second.Y});
        EXPECT_EQ(command.GetPoints().GetCount(), 1) << "the first corner is taken once";
        command.MouseMove(kLeftButton, 0, 0, {second.X, second.Y});
        command.MouseUp(TCaMouseButton::Left, 0, 0, 0, {second.X, second.Y});
        EXPECT_TRUE(FNet->GetSelected()) << rightToLeft;
        EXPECT_EQ(command.GetState(), 3);
    }
}

TEST_F(MutiSelectAxisNet, AFlatBandAddsNoSecondCornerAndMovingWithTheButtonUpDropsIt)
{
    GPointF low, high;
    Corners(low, high);
    auto& command = Start<TCaMutiSelectAxisNetCommand>();
    command.MouseDown(TCaMouseButton::Left, kLeftButton, 0, 0, {low.X, low.Y});
    command.MouseUp(TCaMouseButton::Left, 0, 0, 0, {high.X, low.Y});
    EXPECT_EQ(command.GetPoints().GetCount(), 1) << "zero height";
    // Shift state 0 means the button is no longer held, so the pending corner is dropped and the
    // command ends.
    command.MouseMove(0, 0, 0, {high.X, high.Y});
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_FALSE(FNet->GetSelected());
}

} // namespace
