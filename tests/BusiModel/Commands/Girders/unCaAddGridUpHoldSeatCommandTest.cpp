// Adding supports to a girder by hand: the picks, the areas on both sides of
// the crossing, and the supports and spans the span mediator leaves.
#include "BusiModel/Commands/Girders/unCaAddGridUpHoldSeatCommand.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/unCaDeduction.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::SlabCommandScene;

// Exercises adding supports to a girder on three levels: the overlap areas on both sides of a
// crossing, the span mediator that stores a support and divides the girder, and the mouse command
// that collects supporting shapes. SetUp gives a straight girder a floor entry, because picking
// works on the entry's outline and the support list hangs on the entry. The command tests send
// clicks in plan coordinates through ImageOf, then read the command's state, the message texts and
// the selection flags. The area and mediator tests call their functions directly, without a
// command.
class AddGridUpHoldSeatCommand : public SlabCommandScene {
protected:
    void SetUp() override
    {
        // The floor path comes first, because the entry below takes its floor number from the
        // sheet's floor.
        FSheet->SetFloorIDPath(FProject->GetFloorList()->FloorAt(1)->GetIDPath());
        FGirder = Beam({{0, 0}, {6000, 0}});
        // The girder's entry of the sheet's floor "1".
        FGirder->GetFloorMultiPolygonList()->SetItemCount(1);
        TCaFloorMultiPolygonItem* item = FGirder->GetFloorMultiPolygonList()->GetFloorItem(0);
        item->SetFloor(FSheet->GetFloor()->GetFloorNo());
        // The entry's outline, by which the plan picks the girder.
        item->GetMPList()->Assign(FGirder->GetMultiPolygonList());
        item->GetInMPList()->Assign(FGirder->GetMultiPolygonList());
    }
    // A 400 x 400 pillar centred on (X, Y).
    TCaDigitizerShape* Pillar(double X, double Y)
    {
        return DrawArea("柱", "矩形柱", {{X - 200, Y - 200}, {X + 200, Y - 200}, {X + 200, Y + 200}, {X - 200, Y + 200}});
    }
    TCaAddGridUpHoldSeatCommand& Start(bool WithGirder)
    {
        // The current shape is set before the command starts, since the command takes its girder
        // from it at the start; with null, the girder has to be clicked first.
        FMediator.SetCurrentShape(WithGirder ? FGirder : nullptr);
        return StartOnMediator<TCaAddGridUpHoldSeatCommand>();
    }
    void Click(TCaAddGridUpHoldSeatCommand& Command, double X, double Y)
    {
        // Only the press is sent: left picks act on the press, while the right button finishes
        // through MouseUp in the tests below.
        Command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(X, Y));
    }
    std::string Hint(TCaAddGridUpHoldSeatCommand& Command)
    {
        std::string hint;
        Command.GetHint(hint);
        return hint;
    }
    TCaUpHoldSeatList* Supports()
    {
        // Null when the girder has no current floor entry. The tests dereference the result
        // unchecked, so they depend on the entry made in SetUp.
        TCaFloorMultiPolygonItem* item = FGirder->GetFloorMultiPolygonList()->GetCurrentItem();
        return item ? item->GetUpHoldList() : nullptr;
    }

    TCaDigitizerShape* FGirder = nullptr;
};

TEST_F(AddGridUpHoldSeatCommand, APillarOnTheGirderSharesItsOverlapEquallyBetweenTheSides)
{
    // The girder reaches from y = -100 to 100, so the overlap is 400 x 200 = 80000, and a cut at x
    // = 3000 leaves 40000 on each side.
    TCaDigitizerShape* pillar = Pillar(3000, 0);
    // An area cannot be negative, so a call that left its outputs unwritten would fail the checks.
    double left = -1;
    double right = -1;
    kvld::SupportSideAreas(*FGirder, *pillar, {3000, 0}, left, right);
    EXPECT_NEAR(left, 40000, 1);
    EXPECT_NEAR(right, 40000, 1);

    // Off centre, the start side takes less; a point outside the overlap gives none.
    TCaDigitizerShape* offCentre = Pillar(1000, 0);
    // This pillar covers x = 800 to 1200. The cut at 900 leaves 100 of its length towards the
    // start and 300 towards the end, each 200 wide.
    kvld::SupportSideAreas(*FGirder, *offCentre, {900, 0}, left, right);
    EXPECT_NEAR(left, 100 * 200, 1);
    EXPECT_NEAR(right, 300 * 200, 1);
    // Both outputs still hold the areas of the previous call, so the zeros show that they are
    // reset.
    kvld::SupportSideAreas(*FGirder, *offCentre, {3000, 0}, left, right);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
}

TEST_F(AddGridUpHoldSeatCommand, SideAreasFollowTheGirderDirectionAlsoAlongTheDiagonal)
{
    // A 200 x 200 square around the origin cut square to girders of each direction.
    TCaMultiPolygonList square;
    TCaMultiPolygon& polygon = square.AddNew();
    for (const GPointF& corner : std::vector<GPointF>{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}})
        polygon.GetOuterLoop().AddPoint(corner.X, corner.Y);
    struct Case {
        GPointF Start, End, P;
        GLineSeg Cut;
        double Left, Right;
    };
    // In the first row the cut at x = 50 leaves 150 x 200 = 30000 towards the start and 50 x 200 =
    // 10000 towards the end. The second row only reverses the girder, which swaps the two areas.
    const Case cases[] = {
        {{-1000, 0}, {1000, 0}, {50, 0}, {{50, -500}, {50, 500}}, 30000, 10000},
        {{1000, 0}, {-1000, 0}, {50, 0}, {{50, -500}, {50, 500}}, 10000, 30000},
        // The chord along (1, 1): the cut square to it through the centre halves the square.
        {{-1000, -1000}, {1000, 1000}, {0, 0}, {{-500, 500}, {500, -500}}, 20000, 20000},
    };
    for (const Case& c : cases) {
        double left = -1;
        double right = -1;
        // The end point is passed before the start point; exchanging them would swap left and
        // right in the first two rows.
        TCaBreakComponent::GetSideAreas(c.Cut, square, c.P, left, right, c.End, c.Start);
        EXPECT_NEAR(left, c.Left, 1) << c.Start.X << "," << c.Start.Y;
        EXPECT_NEAR(right, c.Right, 1) << c.Start.X << "," << c.Start.Y;
    }
}

TEST_F(AddGridUpHoldSeatCommand, AddSupportPutsAKindOneSupportAtTheCrossingAndGrowsTheSpans)
{
    TCaDigitizerShape* pillar = Pillar(3000, 0);
    // Its lower edge is at y = 2800, far from the girder, so there is no crossing to put a support
    // at.
    TCaDigitizerShape* away = Pillar(3000, 3000);
    TCaSpanCalcMediator spans;
    spans.SetGirder(FGirder);
    EXPECT_FALSE(spans.AddSupport(away, TCaSpanCalcMediator::kAddedSupport, 1, 2));
    EXPECT_EQ(Supports()->GetCount(), 0);

    ASSERT_TRUE(spans.AddSupport(pillar, TCaSpanCalcMediator::kAddedSupport, 40000, 40000));
    ASSERT_EQ(Supports()->GetCount(), 1);
    TCaUpHoldSeat* seat = Supports()->GetSeat(0);
    EXPECT_NEAR(seat->GetPoint()->GetX(), 3000, 1e-6);
    EXPECT_NEAR(seat->GetPoint()->GetY(), 0, 1e-6);
    EXPECT_EQ(seat->GetEndType(), TCaSpanCalcMediator::kAddedSupport);
    EXPECT_EQ(seat->GetPointIndex(), -1);
    EXPECT_FALSE(seat->GetIsArc());

    TCaBluePrintComponent* component = FMediator.GetComponentOfShape(FGirder);
    EXPECT_TRUE(component->GetIURE());
    // A single support at 3000 makes two spans although no support stands at either end: the
    // girder's ends bound spans too.
    EXPECT_EQ(FGirder->GetFloorMultiPolygonList()->GetCurrentItem()->GetSpanCount(), 2);

    // The same crossing again updates the support instead of adding one.
    ASSERT_TRUE(spans.AddSupport(pillar, TCaSpanCalcMediator::kAddedSupport, 40000, 40000));
    EXPECT_EQ(Supports()->GetCount(), 1);
}

TEST_F(AddGridUpHoldSeatCommand, ThePillarIsTakenBeforeTheWallAtTheSameClick)
{
    // The wall covers x = 2900 to 3100 and the pillar 2800 to 3200, so a click at (3050, 50) lies
    // on both, and on the girder as well.
    TCaDigitizerShape* wall = Beam({{3000, -2000}, {3000, 2000}}, "砖墙", "墙");
    TCaDigitizerShape* pillar = Pillar(3000, 0);
    auto& command = Start(false);
    EXPECT_EQ(Hint(command), "请选择要添加支座的梁构件;按ESC键退出当前操作");
    Click(command, 1000, 500);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"请选择 梁 构件"});
    Click(command, 1000, 50);
    ASSERT_EQ(command.GetGirder(), FGirder);
    EXPECT_EQ(Hint(command), "请选择要做为支座的图元，按右键确定或ESC退出");

    Click(command, 3050, 50);
    EXPECT_EQ(command.GetCandidates(), std::vector<TCaDigitizerShape*>{pillar});
    EXPECT_TRUE(pillar->GetSelected());
    EXPECT_FALSE(wall->GetSelected());
    // A repeated click reports the pillar again and does not fall through to the wall beneath it.
    Click(command, 3050, 50);
    EXPECT_EQ(MessageTexts().back(), "请不要选择同一个图元");
    // The wall alone, above the pillar.
    Click(command, 3000, 1500);
    EXPECT_EQ(command.GetCandidates(), (std::vector<TCaDigitizerShape*>{pillar, wall}));
    // Nothing lies here: the click is refused, and the candidates picked so far are kept.
    Click(command, 5000, 3000);
    EXPECT_EQ(MessageTexts().back(), "请选择与当前梁构件相交的有效图元");
    EXPECT_EQ(command.GetCandidates().size(), 2U);

    // Releasing the right button ends the command, which must let go of the girder, the candidates
    // and their selection.
    command.MouseUp(TCaMouseButton::Right, 0, 0, 0, ImageOf(0, 0));
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_EQ(command.GetGirder(), nullptr);
    EXPECT_TRUE(command.GetCandidates().empty());
    EXPECT_FALSE(pillar->GetSelected());
    EXPECT_FALSE(FGirder->GetSelected());
}

TEST_F(AddGridUpHoldSeatCommand, ShapesThatCannotCarryAGirderAreRefused)
{
    // The slab does cross the girder, so the refusal comes from its kind and not from its place.
    // The click at y = 400 is off the girder and hits the slab alone.
    TCaDigitizerShape* slab = DrawArea("板", "现浇板", {{2000, -500}, {4000, -500}, {4000, 500}, {2000, 500}});
    auto& command = Start(true);
    ASSERT_EQ(command.GetGirder(), FGirder);
    Click(command, 3000, 400);
    EXPECT_EQ(MessageTexts().back(), "请选择与当前梁构件相交的有效图元");
    EXPECT_FALSE(slab->GetSelected());
    EXPECT_TRUE(command.GetCandidates().empty());
}

TEST_F(AddGridUpHoldSeatCommand, ARightClickWithoutGirderSaysWhatIsMissing)
{
    auto& command = Start(false);
    command.MouseUp(TCaMouseButton::Right, 0, 0, 0, ImageOf(0, 0));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"请选择要添加支座的梁"});
    // Unlike the right click with candidates above, which ends in state 3, this one only reports
    // and leaves the command running.
    EXPECT_NE(command.GetState(), 3);
}

} // namespace
