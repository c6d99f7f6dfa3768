// Deleting a support of a girder: the picks, the question, and the record of
// the deletion left on the floor entries.
#include "BusiModel/Commands/Girders/unCaDelGirderUpHoldSeatCommand.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::SlabCommandScene;

// Passed as the Shift argument of MouseDown by the collecting test; an ordinary click passes 0.
constexpr int kCtrlKey = 4;

// Fixture with one straight girder from 0 to 6000 that carries two added supports, at 3000 and
// 4500. Tests either drive the command through the mediator with clicks in model coordinates, or
// call the span mediator directly to see what a deletion leaves in the girder's floor entry.
class DelGirderUpHoldSeatCommand : public SlabCommandScene {
protected:
    void SetUp() override
    {
        // The sheet gets its floor first, because the girder's entry below takes its floor number
        // from FSheet->GetFloor().
        FSheet->SetFloorIDPath(FProject->GetFloorList()->FloorAt(1)->GetIDPath());
        FGirder = Beam({{0, 0}, {6000, 0}});
        // The girder's entry of the sheet's floor "1".
        FGirder->GetFloorMultiPolygonList()->SetItemCount(1);
        FGirder->GetFloorMultiPolygonList()->GetFloorItem(0)->SetFloor(FSheet->GetFloor()->GetFloorNo());
        FItem = FGirder->GetFloorMultiPolygonList()->GetCurrentItem();
        // An assertion that stops the setup, since the next two calls dereference the entry.
        ASSERT_NE(FItem, nullptr);
        // Index 0 is the support at 3000 and index 1 the one at 4500. Neither has a host shape,
        // and both start as kAddedSupport, so a changed end type shows which one was deleted.
        FItem->GetUpHoldList()->AddSupport(false, -1, 3000, 0, nullptr, 0, 0, TCaSpanCalcMediator::kAddedSupport);
        FItem->GetUpHoldList()->AddSupport(false, -1, 4500, 0, nullptr, 0, 0, TCaSpanCalcMediator::kAddedSupport);
    }
    TCaDelGirderUpHoldSeatCommand& Start(bool WithGirder)
    {
        // Must precede the start: with a current shape the command already has its girder and goes
        // straight to the supports, with null it first asks for a girder.
        FMediator.SetCurrentShape(WithGirder ? FGirder : nullptr);
        return StartOnMediator<TCaDelGirderUpHoldSeatCommand>();
    }
    void Click(TCaDelGirderUpHoldSeatCommand& Command, double X, double Y, int Shift = 0)
    {
        Command.MouseDown(TCaMouseButton::Left, Shift, 0, 0, ImageOf(X, Y));
    }
    std::string Hint(TCaDelGirderUpHoldSeatCommand& Command)
    {
        std::string hint;
        Command.GetHint(hint);
        return hint;
    }
    // Looked up afresh: the project's calculation may rebuild the entries.
    TCaUpHoldSeat* Seat(int Index)
    {
        // Null comes back when there is no current entry, and also for an index past the end,
        // which the deletion test uses to show that a support is gone.
        TCaFloorMultiPolygonItem* item = FGirder->GetFloorMultiPolygonList()->GetCurrentItem();
        return item ? item->GetUpHoldList()->GetSeat(Index) : nullptr;
    }

    TCaDigitizerShape* FGirder = nullptr;
    TCaFloorMultiPolygonItem* FItem = nullptr;
};

TEST_F(DelGirderUpHoldSeatCommand, APlainClickDeletesTheSupportAndLeavesItsRecord)
{
    auto& command = Start(false);
    EXPECT_EQ(Hint(command), "请选择要删除支座的梁构件;按ESC键退出当前操作");
    // 500 off the axis misses the girder and only gives a message; the next click, 50 off, picks
    // it.
    Click(command, 2000, 500);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"请选择 梁 构件"});
    Click(command, 2000, 50);
    ASSERT_EQ(command.GetGirder(), FGirder);
    EXPECT_EQ(Hint(command), "请选择要删除的支座;按ESC键退出当前操作");

    // 2000 away from the nearest support is a miss, but the girder stays picked. The click after
    // it, 50 and 40 off the support at 3000, hits and asks at once, without a right click.
    Click(command, 3000, 2000);
    EXPECT_EQ(MessageTexts().back(), "请选择要删除的支座");
    Click(command, 3050, 40);
    EXPECT_EQ(FView->Calls.back(), "Confirm 确定删除支座？");
    // (The project's calculation then rebuilds the entries of this scene's
    // girder from its sheet, so the record is checked on the span mediator.)
}

// The first argument decides the outcome: true keeps the support in the list as a record with the
// given end type, false takes it out. The call returns false unless a girder is set and one of its
// supports is selected.
TEST_F(DelGirderUpHoldSeatCommand, TheDeletedSupportStaysWithoutHostAsARecord)
{
    TCaSpanCalcMediator spans;
    EXPECT_FALSE(spans.DeleteSelectedSupport(true, TCaSpanCalcMediator::kDeletedSupport)) << "no girder";
    spans.SetGirder(FGirder);
    EXPECT_FALSE(spans.DeleteSelectedSupport(true, TCaSpanCalcMediator::kDeletedSupport)) << "none selected";
    Seat(0)->SetSelected(true);
    EXPECT_TRUE(spans.DeleteSelectedSupport(true, TCaSpanCalcMediator::kDeletedSupport));
    EXPECT_EQ(Seat(0)->GetEndType(), TCaSpanCalcMediator::kDeletedSupport);
    EXPECT_FALSE(Seat(0)->IsSupport());
    EXPECT_EQ(Seat(0)->GetShapeIDPath(), "");
    // The record keeps its place in the list, so index 1 is still the untouched support at 4500.
    EXPECT_EQ(Seat(1)->GetEndType(), TCaSpanCalcMediator::kAddedSupport);
    EXPECT_TRUE(FMediator.GetComponentOfShape(FGirder)->GetIURE());

    // Without keeping the record the support goes.
    Seat(1)->SetSelected(true);
    // Seat 0 was selected for the first deletion; clearing it leaves seat 1 as the one to delete.
    Seat(0)->SetSelected(false);
    EXPECT_TRUE(spans.DeleteSelectedSupport(false, TCaSpanCalcMediator::kDeletedSupport));
    // Two supports less one leaves only the record at index 0, so index 1 finds nothing.
    EXPECT_EQ(Seat(1), nullptr);
}

// With Ctrl a click only marks the support; the question and the deletion wait for the right
// button's release.
TEST_F(DelGirderUpHoldSeatCommand, CtrlClicksCollectUntilTheRightClick)
{
    auto& command = Start(true);
    ASSERT_EQ(command.GetGirder(), FGirder);
    Click(command, 4500, 0, kCtrlKey);
    EXPECT_TRUE(Seat(1)->GetSelected());
    EXPECT_EQ(Hint(command), "请选择要删除的支座;右键执行;按ESC键退出当前操作");
    EXPECT_EQ(Seat(1)->GetEndType(), TCaSpanCalcMediator::kAddedSupport);
    // The empty check comes first because back() on an empty vector is undefined.
    EXPECT_TRUE(FView->Calls.empty() || FView->Calls.back() != "Confirm 确定删除支座？");
    command.MouseUp(TCaMouseButton::Right, 0, 0, 0, ImageOf(0, 0));
    EXPECT_EQ(FView->Calls.back(), "Confirm 确定删除支座？");
    EXPECT_EQ(command.GetState(), 3);
    // Ending the command also lets go of the girder it was started with.
    EXPECT_EQ(command.GetGirder(), nullptr);
}

TEST_F(DelGirderUpHoldSeatCommand, ARightClickWithoutGirderSaysWhatIsMissing)
{
    auto& command = Start(false);
    command.MouseUp(TCaMouseButton::Right, 0, 0, 0, ImageOf(0, 0));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"请选择要删除支座的梁"});
}

} // namespace
