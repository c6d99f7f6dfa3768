// Breaking a girder at a support: the girder and support picks, the refusals,
// and the pieces drawn between the break points in place of the girder.
#include "BusiModel/Commands/Girders/unCaBreakGirderCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "GirderEditingScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::test::GirderEditingScene;
using TCorners = std::vector<std::pair<double, double>>;

// Covers breaking a girder at a picked support: the source is replaced by pieces that meet at the
// support point, or left whole when a piece cannot be drawn. A left click picks the support and a
// right click starts the break, so the tests send them in that order after Start has offered the
// girder as the current shape. Results are read from the sheet's shape list, the girder's spans
// and supports, and the mediator's current command. One test calls MatchSupports directly on
// pieces drawn by hand, to check the supports apart from the drawing.
class BreakGirderCommand : public GirderEditingScene {
protected:
    TCaBreakGirderCommand& Start(TCaDigitizerShape* Girder)
    {
        // The command considers the current shape at its start and takes it only if it qualifies;
        // a single span girder is left out, as the last test shows.
        FMediator.SetCurrentShape(Girder);
        return StartOnMediator<TCaBreakGirderCommand>();
    }
    void Click(TCaBreakGirderCommand& Command, TCaMouseButton Button, double X, double Y)
    {
        Command.MouseDown(Button, 0, 3, 3, ImageOf(X, Y));
        Command.MouseUp(Button, 0, 3, 3, ImageOf(X, Y));
    }
    std::vector<TCorners> LineCorners()
    {
        std::vector<TCorners> lines;
        // Only shapes of exactly two points count as lines here, so outlines with more corners are
        // left out of the comparison.
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FSheet))
            if (shape->GetPointList()->GetCount() == 2)
                lines.push_back(Corners(*shape));
        return lines;
    }
};

TEST_F(BreakGirderCommand, ASupportInsideTheGirderMakesTwoPiecesInItsPlace)
{
    TCaDigitizerShape* girder = Girder(0, 12000);
    SupportAt(6000, {girder});
    auto& component = dynamic_cast<TCaBluePrintComponent&>(*girder->GetPrjComponent());
    FProject->GetComponentSetList()->SetCurrentComponentSet(component.GetComponentSetObj());
    TCaBreakGirderCommand& command = Start(girder);
    ASSERT_EQ(command.GetGirder(), girder);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "左键选中支座点/右键开始打断");

    // No support is picked yet, so the right click is refused with a message and the same command
    // can be used further.
    Click(command, TCaMouseButton::Right, 3000, 0);
    EXPECT_EQ(LastMessage(), "请选择支座点！");
    EXPECT_EQ(FMediator.GetCurrentCommand(), &command) << "the command stays after that refusal";

    // The click is 60 off the axis, yet the pieces below meet exactly at (6000, 0): the break
    // takes the support's point and not the clicked one. The right click at x = 3000 likewise has
    // no influence on the place.
    Click(command, TCaMouseButton::Left, 6000, 60);
    Click(command, TCaMouseButton::Right, 3000, 0);
    EXPECT_NE(std::find(FView->Calls.begin(), FView->Calls.end(), "Confirm 是否在指定位置打断？"), FView->Calls.end());
    // From here on the girder's pointer serves only for this lookup, as the girder has left the
    // sheet.
    EXPECT_EQ(FSheet->GetShapeList()->IndexOf(girder), -1) << "the source girder is removed";
    const std::vector<TCorners> lines = LineCorners();
    // The pieces are searched for in the list, so their order among the sheet's shapes does not
    // matter.
    EXPECT_NE(std::find(lines.begin(), lines.end(), TCorners{{0, 0}, {6000, 0}}), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), TCorners{{6000, 0}, {12000, 0}}), lines.end());
    EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr) << "the command ends after the break";
}

// A piece the board refuses to start (here the sheet has lost its axis net)
// would leave a hole where the girder was: the girder stays whole instead.
TEST_F(BreakGirderCommand, WhenAPieceIsRefusedTheGirderStaysAndNothingChanges)
{
    TCaDigitizerShape* girder = Girder(0, 12000);
    SupportAt(6000, {girder});
    auto& component = dynamic_cast<TCaBluePrintComponent&>(*girder->GetPrjComponent());
    FProject->GetComponentSetList()->SetCurrentComponentSet(component.GetComponentSetObj());
    // Count and spans are taken before the command starts, to be compared after the refused break.
    const int shapes = FSheet->GetShapeList()->GetCount();
    const auto spans = SpanEnds(*girder);
    TCaBreakGirderCommand& command = Start(girder);
    Click(command, TCaMouseButton::Left, 6000, 60);
    // The axis net goes only after the support has been picked, so the pick succeeds and the
    // refusal falls on drawing the pieces.
    dynamic_cast<TCaAxisNetListLink&>(*FSheet->GetAxisNetListLink()).SetHasAxisNet(false);
    Click(command, TCaMouseButton::Right, 3000, 0);
    EXPECT_NE(FSheet->GetShapeList()->IndexOf(girder), -1) << "the girder stays";
    EXPECT_EQ(FSheet->GetShapeList()->GetCount(), shapes) << "no piece is left behind";
    EXPECT_EQ(SpanEnds(*girder), spans);
    EXPECT_EQ(SupportCount(*girder), 1);
    // The girder must also be left taking part in intersections, or later calculations would pass
    // it by although it is still on the sheet.
    EXPECT_TRUE(girder->GetTakesPartInIntersections());
}

// The pieces' supports against the source girder's, by supporting shape: the
// one at the break point, which both pieces have, stays; one the source has
// moved is moved on the piece; one the source has not is deleted.
TEST_F(BreakGirderCommand, PiecesKeepOnlyTheSupportsOfTheSourceWhereTheSourceHasThem)
{
    TCaDigitizerShape* source = Girder(0, 18000);
    TCaDigitizerShape* at6 = SupportAt(6000, {source});
    TCaDigitizerShape* at12 = SupportAt(12000, {source});
    // This pillar is given no girder, so the source has no support on it and the first piece's
    // support there has no counterpart.
    TCaDigitizerShape* at3 = SupportAt(3000, {});
    TCaDigitizerShape* first = Girder(0, 6000);
    TCaDigitizerShape* second = Girder(6000, 18000);
    // The first piece gets supports at 3000 and 6000, the second at 6000 and 12000; both share the
    // pillar at the break point.
    for (TCaDigitizerShape* pillar : {at3, at6})
        ASSERT_TRUE(Spans(*first).AddSupport(pillar, TCaSpanCalcMediator::kAddedSupport, 1, 1));
    for (TCaDigitizerShape* pillar : {at6, at12})
        ASSERT_TRUE(Spans(*second).AddSupport(pillar, TCaSpanCalcMediator::kAddedSupport, 1, 1));
    // The pillars have no floor entries here: the supports get their hosts by hand.
    for (TCaDigitizerShape* girder : {source, first, second}) {
        TCaUpHoldSeatList& seats = *girder->GetFloorMultiPolygonList()->GetCurrentItem()->GetUpHoldList();
        for (int i = 0; i < seats.GetCount(); ++i) {
            const double x = seats.GetSeat(i)->GetPoint()->GetX();
            // Supports are matched by the shape that carries them, so each seat needs the path of
            // its pillar, found here from its x.
            seats.GetSeat(i)->SetShapeIDPath((x == 3000 ? at3 : x == 6000 ? at6 : at12)->GetIDPath());
        }
    }
    // The source's support on the pillar at 12000 was moved to its face.
    TCaUpHoldSeatList& own = *source->GetFloorMultiPolygonList()->GetCurrentItem()->GetUpHoldList();
    // Only the point changes. The seat still names the pillar at 12000, so it is matched with the
    // piece's support there despite the different x.
    for (int i = 0; i < own.GetCount(); ++i)
        if (own.GetSeat(i)->GetPoint()->GetX() == 12000)
            own.GetSeat(i)->SetPoint(11800, 0);

    TCaBreakGirderCommand& command = Start(source);
    const auto component = [](TCaDigitizerShape* Shape) {
        return &dynamic_cast<TCaBluePrintComponent&>(*Shape->GetPrjComponent());
    };
    command.MatchSupports(*source, {component(first), component(second)});
    const auto supportXs = [](TCaDigitizerShape& Girder) {
        std::vector<double> xs;
        TCaUpHoldSeatList& seats = *Girder.GetFloorMultiPolygonList()->GetCurrentItem()->GetUpHoldList();
        for (int i = 0; i < seats.GetCount(); ++i)
            xs.push_back(seats.GetSeat(i)->GetPoint()->GetX());
        // Sorted so that the comparison does not depend on the order of the seats in the list.
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    EXPECT_EQ(supportXs(*first), std::vector<double>{6000}) << "the source had none at 3000";
    // The support at 6000 is unchanged, and the one at 12000 follows the source to 11800.
    EXPECT_EQ(supportXs(*second), (std::vector<double>{6000, 11800}));
    EXPECT_TRUE(component(second)->GetIURE()) << "a moved support";
}

TEST_F(BreakGirderCommand, SingleSpanAndIndependentGirdersCannotBeChosen)
{
    TCaDigitizerShape* single = Girder(0, 6000);
    // The support at 26000 gives this girder two spans, so it is its sub class that rules it out
    // and not the span count.
    TCaDigitizerShape* independent = Girder(20000, 32000, "独立梁");
    SupportAt(26000, {independent});
    EXPECT_FALSE(TCaBreakGirderCommand::Qualifies(*single));
    EXPECT_FALSE(TCaBreakGirderCommand::Qualifies(*independent));
    TCaBreakGirderCommand& command = Start(single);
    EXPECT_EQ(command.GetGirder(), nullptr);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请选择要打断的梁");
    // One click on each girder: neither may be taken by hand either.
    Click(command, TCaMouseButton::Left, 3000, 0);
    Click(command, TCaMouseButton::Left, 29000, 0);
    EXPECT_EQ(command.GetGirder(), nullptr);
    // Without a girder the right click ends the command, whereas with a girder but no support it
    // only asks for one.
    Click(command, TCaMouseButton::Right, 3000, 0);
    EXPECT_EQ(command.GetState(), 3) << "a right click without a girder ends the command";
}

} // namespace
