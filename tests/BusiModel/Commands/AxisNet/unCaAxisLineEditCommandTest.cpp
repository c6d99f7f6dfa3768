// The axis-line edit commands of the axis-net editor: extending an axis to
// meet another, trimming one at a crossing, and deleting and renumbering
// assistant axes.
#include "BusiModel/Commands/AxisNet/unCaAxisLineEditCommand.h"

#include "AxisNetEditorScene.h"
#include "BusiModel/AxisNet/unCaAssistantAxis.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Commands/AxisNet/unCaAssistantAxisEditCommands.h"
#include "BusiModel/Commands/AxisNet/unCaAxisLineExtendCommand.h"
#include "BusiModel/Commands/AxisNet/unCaPruneAxisLineCommand.h"

#include <gtest/gtest.h>

namespace {

// Synthetic clicks drive the extend, trim, delete and renumber commands, and the tests read back
// axis ends, hints, messages and command states. The fixture turns on the sheet's net flag, builds
// free axes in one assistant net on demand, and starts a command from the shared command list with
// the scene's mediator and proxy. Positions travel in the image point of each mouse event and, at
// scale 1, match the model coordinates of the axes. The derived trim fixture adds an orthogonal
// net and remembers one of its lines before a command touches it. State 3 is what the tests expect
// once a command has ended.
class AxisLineEdit : public kvld::test::AxisNetEditorScene {
protected:
    // The base scene leaves the flag off, so it is turned on here for every test, before the first
    // axis exists.
    AxisLineEdit() { Link().SetHasAxisNet(true); }
    template <class T> T& Start()
    {
        // The lookup must give a command of exactly this kind: its result is dereferenced at once,
        // and a cast of a reference to the wrong type throws std::bad_cast.
        auto& command = dynamic_cast<T&>(*GetCommandList().GetCommand(T::StaticClassInfo().FName));
        command.SetMediator(&FMediator);
        command.SetImageProxy(&FProxy);
        // Reset comes before the command is made current and started, so that a test begins from
        // the command's initial state.
        command.Reset();
        FMediator.SetCurrentCommand(&command);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one; a failed start is reported and the test goes on.
        EXPECT_TRUE(FMediator.StartCurrentCommand());
        return command;
    }
    // The net is made on the first call, so a test that adds no axis has no assistant net in the
    // list. The pointer is not reset when a command removes the net, so neither this method nor
    // Axis may be called after that.
    TCaAssistantAxisNet& AssistantNet()
    {
        if (!FAssistant) {
            FAssistant = kvld::NewObject<TCaAssistantAxisNet>();
            FAssistant->SetOwner(&List());
            FAssistant->SetName("辅轴");
            List().Add(FAssistant);
        }
        return *FAssistant;
    }
    // A free axis between the two model points (scale 1: image points too).
    TCaAssistantAxis& Axis(GPointF Begin, GPointF End, std::string_view No = "F")
    {
        // Free axes go into the up list whatever their direction, so the delete test can count
        // them in one place.
        TCaAxisList& side = AssistantNet().GetUpAxisList();
        auto* axis = kvld::NewObject<TCaAssistantAxis>();
        axis->SetOwner(&side);
        axis->SetAxisNo(No);
        axis->GetBeginPoint()->SetXY(Begin.X, Begin.Y);
        axis->GetEndPoint()->SetXY(End.X, End.Y);
        // Both ends get the changed flag, the same flag the tests expect on an end that a command
        // has moved.
        axis->GetBeginPoint()->SetChanged(true);
        axis->GetEndPoint()->SetChanged(true);
        side.Add(axis);
        return *axis;
    }
    // Press and release carry the same image point, and the screen coordinates stay 0, so a
    // command under test has to work from the image point. Sending both events serves commands
    // that act on either one.
    static void Click(TCaBaseCommand& Command, GPointF At, TCaMouseButton Button = TCaMouseButton::Left)
    {
        Command.MouseDown(Button, 0, 0, 0, {At.X, At.Y});
        Command.MouseUp(Button, 0, 0, 0, {At.X, At.Y});
    }
    // Begin and end are compared separately, so an axis whose ends were swapped fails even though
    // it covers the same line.
    static void ExpectEnds(TCaBaseAxis& Axis, GPointF Begin, GPointF End)
    {
        EXPECT_NEAR(Axis.GetBeginPoint()->GetX(), Begin.X, 1e-6);
        EXPECT_NEAR(Axis.GetBeginPoint()->GetY(), Begin.Y, 1e-6);
        EXPECT_NEAR(Axis.GetEndPoint()->GetX(), End.X, 1e-6);
        EXPECT_NEAR(Axis.GetEndPoint()->GetY(), End.Y, 1e-6);
    }
    // Texts come in the order they were reported. Comparing the whole list also proves that the
    // accepted clicks in between reported nothing.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FMessages.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
    TCaAssistantAxisNet* FAssistant = nullptr;
};

TEST_F(AxisLineEdit, EveryLineEditCommandIsRegistered)
{
    // These are the lookups Start depends on; the names are written out here so that a missing
    // registration shows up by name.
    for (const char* name : {"TCaAxisLineExtendCommand", "TCaPruneAxisLineCommand", "TCaDelAssistantAxisNetCommand",
                             "TCaEditAssistantAxisNetCommand"})
        EXPECT_NE(GetCommandList().GetCommand(name), nullptr) << name;
}

TEST_F(AxisLineEdit, ExtendingMeetsTheOtherAxisAndLengthensBothAsFarAsNeeded)
{
    // The lines of the first two axes meet at (1000, 3000), beyond the end of the vertical one (y
    // 2000) and before the beginning of the horizontal one (x 1500). The third already crosses the
    // vertical one at (1000, 1500), and the fourth has no meeting point with it.
    TCaAssistantAxis& vertical = Axis({1000, 1000}, {1000, 2000});
    TCaAssistantAxis& horizontal = Axis({1500, 3000}, {2500, 3000});
    TCaAssistantAxis& crossing = Axis({500, 1500}, {1500, 1500});
    TCaAssistantAxis& parallel = Axis({2000, 1000}, {2000, 2000});
    auto& command = Start<TCaAxisLineExtendCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "左键选择轴线/右键结束");
    // The point lies on the vertical axis and 300 away from the crossing one, so the pick is
    // unambiguous.
    Click(command, {1000, 1200});
    ASSERT_EQ(command.GetChosenAxis(), &vertical);
    EXPECT_TRUE(vertical.GetHighlighted());
    command.GetHint(hint);
    EXPECT_EQ(hint, "左键选择与选中轴线延长相交的轴线/右键清除选中轴线");

    // The vertical end moves from y 2000 to 3000 and the horizontal beginning from x 1500 to 1000;
    // the far end of each axis stays put.
    Click(command, {2000, 3000});
    ExpectEnds(vertical, {1000, 1000}, {1000, 3000});
    ExpectEnds(horizontal, {1000, 3000}, {2500, 3000});
    EXPECT_TRUE(vertical.GetEndPoint()->GetChanged());
    // The chosen axis stays chosen; crossing and parallel axes change nothing.
    EXPECT_EQ(command.GetChosenAxis(), &vertical);
    // The click is on the crossing axis but 200 to the left of the chosen one, so it picks the
    // second axis and not the first again.
    Click(command, {800, 1500});
    ExpectEnds(vertical, {1000, 1000}, {1000, 3000});
    ExpectEnds(crossing, {500, 1500}, {1500, 1500});
    Click(command, {2000, 1200});
    ExpectEnds(parallel, {2000, 1000}, {2000, 2000});

    // The ends stay where they went when the nets are laid out again.
    List().RelayoutAll();
    ExpectEnds(vertical, {1000, 1000}, {1000, 3000});

    // A right click steps back one stage: the first drops the chosen axis and its highlight, and
    // the second, with nothing chosen, ends the command.
    Click(command, {0, 0}, TCaMouseButton::Right);
    EXPECT_EQ(command.GetChosenAxis(), nullptr);
    EXPECT_FALSE(vertical.GetHighlighted());
    EXPECT_NE(command.GetState(), 3);
    Click(command, {0, 0}, TCaMouseButton::Right);
    EXPECT_EQ(command.GetState(), 3);
}

class AxisLineTrim : public AxisLineEdit {
protected:
    // The ends are copied as values before any trim, so later checks compare against the untouched
    // line. The tests take every point on the line at FBegin.Y and treat smaller x as the begin
    // side, so the line chosen here has to run horizontally from left to right.
    AxisLineTrim()
    {
        FNet = kvld::test::AddOrthoAxisNet(*FProject, {"3000", "3000"}, {"6000"});
        FLine = FNet->GetLeftAxisList().AxisAt(1);
        FBegin = FLine->GetBeginPoint()->GetGPointF();
        FEnd = FLine->GetEndPoint()->GetGPointF();
    }
    TCaOrthoAxisNet* FNet = nullptr;
    TCaBaseAxis* FLine = nullptr;
    GPointF FBegin;
    GPointF FEnd;
};

TEST_F(AxisLineTrim, TheSideOfTheTrimPointTheSecondClickIsNearerToGoes)
{
    auto& command = Start<TCaPruneAxisLineCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "左键选择需要修剪的轴线/右键结束");
    // Shifted 700 from the middle so that the choosing click stays clear of the crossing at x
    // 3000; with ends at 0 and 6000 it would land at 3700.
    const GPointF middle{(FBegin.X + FEnd.X) / 2 + 700, FBegin.Y};
    Click(command, middle);
    ASSERT_EQ(command.GetChosenAxis(), FLine);
    command.GetHint(hint);
    EXPECT_EQ(hint, "左键选择第一个修剪点/右键清除选中轴线");

    // No snap point, an end of the axis, then the crossing in the middle.
    Click(command, {middle.X, middle.Y + 100});
    Click(command, {0, FBegin.Y});
    // The two bays of 3000 put the middle crossing at x 3000; the midpoint is the fallback if the
    // line does not span that value.
    const double crossingX = FBegin.X < 3000 && FEnd.X > 3000 ? 3000 : (FBegin.X + FEnd.X) / 2;
    // The click is 5 off in both directions, about 7 from the crossing, yet the stored trim point
    // must be the crossing itself.
    Click(command, {crossingX + 5, FBegin.Y + 5});
    // Exactly two texts: the two refused points are reported, while choosing the axis and the
    // accepted point add nothing.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"第一个修剪点必须为可捕捉吸附的点！",
                                                    "第一个修剪点必须在所选轴线上，且不能是轴线端点！"}));
    ASSERT_EQ(command.GetPoints().GetCount(), 1);
    EXPECT_NEAR(command.GetTrimPoint().X, crossingX, 1e-3);
    command.GetHint(hint);
    EXPECT_EQ(hint, "左键选择要删除的轴线段/右键清除选中轴线");

    // A click on the trim point itself is refused; one on the begin side
    // removes the begin side.
    Click(command, {crossingX, FBegin.Y});
    EXPECT_EQ(Messages().back(), "您选中的位置与第一个修剪点同点，请重新选择！");
    // The click need not lie on the axis: 50 beside it and 1000 towards the beginning still
    // selects the begin side, so the beginning moves to the trim point.
    Click(command, {crossingX - 1000, FBegin.Y + 50});
    ExpectEnds(*FLine, {crossingX, FBegin.Y}, FEnd);
    EXPECT_TRUE(FLine->GetBeginPoint()->GetChanged());
    // The command returns to picking a trim point with the same axis, so another piece can be cut
    // without choosing it again.
    EXPECT_EQ(command.GetState(), 2);
    EXPECT_EQ(command.GetChosenAxis(), FLine);

    // A new layout must not stretch the trimmed line back to its full length.
    List().RelayoutAll();
    ExpectEnds(*FLine, {crossingX, FBegin.Y}, FEnd);

    Click(command, {0, 0}, TCaMouseButton::Right);
    EXPECT_EQ(command.GetChosenAxis(), nullptr);
    EXPECT_EQ(command.GetState(), 1);
    Click(command, {0, 0}, TCaMouseButton::Right);
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(AxisLineTrim, AClickAtEqualDistanceRemovesTheBeginSide)
{
    auto& command = Start<TCaPruneAxisLineCommand>();
    Click(command, {(FBegin.X + FEnd.X) / 2 + 700, FBegin.Y});
    Click(command, {3000, FBegin.Y});
    ASSERT_EQ(command.GetPoints().GetCount(), 1);
    // Straight across the line from the trim point, the click favours neither side; the tie goes
    // to the begin side, so the line starts at x 3000 afterwards.
    Click(command, {3000, FBegin.Y + 500});
    ExpectEnds(*FLine, {3000, FBegin.Y}, FEnd);
}

TEST_F(AxisLineEdit, DeletingAssistantAxesMovesTheNetAndTheLastOneTakesTheNet)
{
    kvld::test::AddOrthoAxisNet(*FProject, "3000", "6000");
    Axis({1000, 1000}, {1000, 2000});
    Axis({4000, 5000}, {5000, 5000});
    auto& command = Start<TCaDelAssistantAxisNetCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择要删除的辅助轴线/右键结束");
    // A press alone deletes the axis, without waiting for the release.
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {1000, 1500});
    ASSERT_EQ(FAssistant->GetUpAxisList().GetCount(), 1);
    // The net's offset becomes (4000, 5000), the begin point of the axis that is left.
    EXPECT_EQ(FAssistant->GetDX(), 4000);
    EXPECT_EQ(FAssistant->GetDY(), 5000);
    // An axis of the orthogonal net is refused.
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {1500, 0});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"请选择辅助轴线！"}));
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {4500, 5000});
    // Deleting the last free axis removes its net too, which leaves the orthogonal net as the
    // single entry; the assertion on the count guards the access to entry 0.
    ASSERT_EQ(List().GetCount(), 1);
    EXPECT_EQ(dynamic_cast<TCaAssistantAxisNet*>(List().EntryAt(0)), nullptr);
    // This command ends on the right button's release, whereas the renumbering command below ends
    // on its press.
    command.MouseUp(TCaMouseButton::Right, 0, 0, 0, {});
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(AxisLineEdit, EditingAnAssistantAxisAsksItsNumberWithThePresentOne)
{
    kvld::test::AddOrthoAxisNet(*FProject, "3000", "6000");
    TCaAssistantAxis& axis = Axis({1000, 1000}, {1000, 2000}, "F1");
    auto& command = Start<TCaEditAssistantAxisNetCommand>();
    std::string asked;
    bool accept = true;
    // The prompt gets the present number and overwrites it even when it refuses. It captures
    // accept by reference, so changing the variable later changes the next answer without
    // installing a new prompt.
    command.SetAxisNoPrompt([&](std::string& AxisNo) {
        asked = AxisNo;
        AxisNo = "1";
        return accept;
    });
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {1000, 1500});
    EXPECT_EQ(asked, "F1");
    // Any number is taken, also one another axis has.
    EXPECT_EQ(axis.GetAxisNo(), "1");
    accept = false;
    // A fresh number tells the cases apart: had the refused answer been taken, the axis would read
    // "1" and not "F2".
    axis.SetAxisNo("F2");
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {1000, 1500});
    EXPECT_EQ(axis.GetAxisNo(), "F2");
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {1500, 0});
    EXPECT_EQ(Messages(), (std::vector<std::string>{"请选择辅助轴线！"}));
    command.MouseDown(TCaMouseButton::Right, 0, 0, 0, {});
    EXPECT_EQ(command.GetState(), 3);
}

} // namespace
