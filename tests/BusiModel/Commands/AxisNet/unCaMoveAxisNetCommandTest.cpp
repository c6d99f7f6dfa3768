// "精确移动" of the axis system by a base point and a target point.
#include "BusiModel/Commands/AxisNet/unCaMoveAxisNetCommand.h"

#include "AxisNetMoveScene.h"
#include "BusiModel/Render/unCaDrawSetting.h"

#include <gtest/gtest.h>

namespace {

// The move takes two presses, a base point and then a target, and shifts the origin by the
// difference between the points they snap to. A press that snaps nowhere is refused with a
// message, except that a target may instead be supplied by the OnVerifyEndPoint callback when
// VerifyMiddlePoint is on. While the target is sought, the command paints the nets at their
// shifted place. The fixture saves that setting and puts it back, since one test switches it.
class MoveAxisNet : public kvld::test::AxisNetMoveScene {
protected:
    // The destructor also runs when an ASSERT leaves the test early, so the changed setting is put
    // back in that case too.
    ~MoveAxisNet() override { FMediator.GetDrawSetting().VerifyMiddlePoint = FVerify; }
    void Press(TCaBaseCommand& Command, GPointF At) { Command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {At.X, At.Y}); }
    bool FVerify = FMediator.GetDrawSetting().VerifyMiddlePoint;
};

TEST_F(MoveAxisNet, BaseAndTargetOnCrossingsMoveTheOriginByTheirDifference)
{
    auto& command = Start<TCaMoveAxisNetCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择基点");
    const GPointF base = CrossingInImage(0, 0);
    const GPointF target = CrossingInImage(3000, 0);
    // Both presses miss their crossing on purpose. Taken raw, (3, -2) and (-4, 1) would put the
    // result 7 short in X and 3 over in Y, so the exact difference below proves that both ends
    // snapped.
    Press(command, {base.X + 3, base.Y - 2});
    ASSERT_EQ(command.GetPoints().GetCount(), 1);
    EXPECT_EQ(command.GetPoints().GetPoint(0)->ImageX, base.X) << "snapped onto the crossing";
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择移动到的位置");
    Press(command, {target.X - 4, target.Y + 1});
    EXPECT_NEAR(Link().GetRefX(), target.X - base.X, 1e-9);
    EXPECT_NEAR(Link().GetRefY(), target.Y - base.Y, 1e-9);
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_TRUE(Messages().empty());
}

// Between base and target the nets are painted where the move would put
// them: shifted by the pointer's travel from the base, nothing where they lie.
TEST_F(MoveAxisNet, WhileTheTargetIsSoughtTheNetsArePaintedShifted)
{
    auto& command = Start<TCaMoveAxisNetCommand>();
    const GPointF base = CrossingInImage(0, 0);
    const GPointF near = CrossingInImage(3000, 0);
    const GPointF far = CrossingInImage(3000, -6000);
    const GPointF travel{200, 6500};
    const TCaImagePoint pointer{base.X + travel.X, base.Y + travel.Y};
    // This first painting, without a base point, shows that the spot is empty beforehand, so a
    // line found there later can come only from the shifted nets.
    EXPECT_FALSE(DrawnAt(Painted(command, pointer), {near.X + travel.X, near.Y + travel.Y})) << "no base yet";
    Press(command, base);
    ASSERT_EQ(command.GetPoints().GetCount(), 1);
    command.MouseMove(0, 0, 0, pointer);
    const kvld::TBitmap32 view = Painted(command, pointer);
    for (const GPointF& crossing : {near, far})
        EXPECT_TRUE(DrawnAt(view, {crossing.X + travel.X, crossing.Y + travel.Y})) << crossing.X << " " << crossing.Y;
    EXPECT_FALSE(DrawnAt(view, near)) << "the nets where they lie are the frame's to paint";
}

TEST_F(MoveAxisNet, ABaseThatSnapsNowhereIsRefusedAndTheMoveStartsAgain)
{
    auto& command = Start<TCaMoveAxisNetCommand>();
    Press(command, {1500, -3000});
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"基点必须为可捕捉吸附的点！"}));
}

TEST_F(MoveAxisNet, AnUnsnappedTargetIsTypedWhenVerifyMiddlePointIsOnElseRefused)
{
    struct Case {
        bool Verify;
        bool Accept;
        int Messages;
        double RefX;
    };
    for (const Case& c : {Case{false, false, 1, 0}, Case{true, false, 0, 0}, Case{true, true, 0, 250}}) {
        // The scene serves all three cases, so messages and origin left by one case would spoil
        // the counts and RefX of the next.
        FMessages.FMessages.clear();
        Link().SetRefPoint(0, 0);
        FMediator.GetDrawSetting().VerifyMiddlePoint = c.Verify;
        auto& command = Start<TCaMoveAxisNetCommand>();
        int asked = 0;
        command.OnVerifyEndPoint = [&](const GPointF& Base, const GPointF&, int, int, GPointF& Point) {
            ++asked;
            // The typed point lies 250 to the right of the base, hence the expected RefX of 250
            // when the callback accepts it.
            Point = {Base.X + 250, Base.Y};
            return c.Accept;
        };
        Press(command, CrossingInImage(0, 0));
        Press(command, {1500, -3000});
        EXPECT_EQ(asked, c.Verify ? 1 : 0);
        EXPECT_EQ(static_cast<int>(Messages().size()), c.Messages);
        if (c.Messages) {
            EXPECT_EQ(Messages().front(), "移动点必须为可捕捉吸附的点或请开启精确定位终点功能！");
        }
        EXPECT_NEAR(Link().GetRefX(), c.RefX, 1e-9);
        EXPECT_EQ(command.GetPoints().GetCount(), c.Accept ? 0 : 1) << "the base point stays";
        // The callback holds references to asked and c, which end with this pass of the loop, so
        // it is taken off the command first.
        command.OnVerifyEndPoint = nullptr;
        command.Finish();
    }
}

} // namespace
