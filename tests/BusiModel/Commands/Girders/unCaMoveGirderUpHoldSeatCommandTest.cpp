// Moving a girder support along its pillar: the candidates where the axis
// crosses the pillar, the hover, and the support, areas and spans a move leaves.
#include "BusiModel/Commands/Girders/unCaMoveGirderUpHoldSeatCommand.h"

#include "GirderEditingScene.h"
#include "support/OrthoAxisNet.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::GirderEditingScene;

class MoveGirderUpHoldSeatCommand : public GirderEditingScene {
protected:
    TCaMoveGirderUpHoldSeatCommand& Start(TCaDigitizerShape* Girder)
    {
        FMediator.SetCurrentShape(Girder);
        return StartOnMediator<TCaMoveGirderUpHoldSeatCommand>();
    }
    TCaUpHoldSeat& Support(TCaDigitizerShape& Girder)
    {
        return *Girder.GetFloorMultiPolygonList()->GetCurrentItem()->GetUpHoldList()->GetSeat(0);
    }
};

TEST_F(MoveGirderUpHoldSeatCommand, APillarCrossedSquarelyOffersItsFacesAndItsCentre)
{
    TCaDigitizerShape* girder = Girder(0, 12000);
    TCaDigitizerShape* pillar = SupportAt(6000, {girder});
    ASSERT_EQ(SupportCount(*girder), 1);
    // The pillar has no floor entry here, so the support is given its host by hand.
    Support(*girder).SetShapeIDPath(pillar->GetIDPath());
    TCaMoveGirderUpHoldSeatCommand& command = Start(girder);
    EXPECT_EQ(command.GetGirder(), girder);
    command.HoverAt({5850, 0});
    ASSERT_NE(command.GetHoveredShape(), nullptr);
    ASSERT_EQ(command.GetCandidates().size(), 3u);
    EXPECT_DOUBLE_EQ(command.GetCandidates()[2].X, 6000);
    ASSERT_TRUE(command.GetChosenCandidate());
    EXPECT_DOUBLE_EQ(command.GetChosenCandidate()->X, 5800);

    // The project's recalculation after the move rebuilds the floor entries
    // from the sheet's floor map, so the support is watched through its flags.
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {});
    EXPECT_TRUE(dynamic_cast<TCaBluePrintComponent&>(*girder->GetPrjComponent()).GetSpansEdited());
    EXPECT_EQ(command.GetState(), 3) << "one move ends the command";
}

TEST_F(MoveGirderUpHoldSeatCommand, TheAxisOfTheGirdersOrthogonalNetThroughThePillarIsTheThirdCandidate)
{
    // Axes at x = 0 and 6000 across the girder, y = 0 and 3000 along it; the
    // pillar stands off the axis at x = 6000, so its centre (6200) is not it.
    kvld::test::AddOrthoAxisNet(*FProject, "6000", "3000");
    TCaDigitizerShape* girder = Girder(0, 12000);
    TCaDigitizerShape* pillar = DrawArea("柱", "矩形柱", {{5900, -200}, {6500, -200}, {6500, 200}, {5900, 200}});
    ASSERT_TRUE(Spans(*girder).AddSupport(pillar, TCaSpanCalcMediator::kAddedSupport, 1, 1));
    Support(*girder).SetShapeIDPath(pillar->GetIDPath());
    TCaMoveGirderUpHoldSeatCommand& command = Start(girder);
    command.HoverAt({6020, 0});
    ASSERT_EQ(command.GetCandidates().size(), 3u);
    EXPECT_DOUBLE_EQ(command.GetCandidates()[2].X, 6000);
    EXPECT_DOUBLE_EQ(command.GetCandidates()[2].Y, 0);
    ASSERT_TRUE(command.GetChosenCandidate());
    EXPECT_DOUBLE_EQ(command.GetChosenCandidate()->X, 6000);
}

TEST_F(MoveGirderUpHoldSeatCommand, AClickWithoutACandidateIsRefused)
{
    TCaDigitizerShape* girder = Girder(0, 12000);
    SupportAt(6000, {girder});
    TCaMoveGirderUpHoldSeatCommand& command = Start(girder);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "左键生成新的支座点/右键结束命令");
    command.HoverAt({3000, 0});
    EXPECT_EQ(command.GetHoveredShape(), nullptr);
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {});
    EXPECT_EQ(LastMessage(), "请选择新的支座点");
    EXPECT_DOUBLE_EQ(Support(*girder).GetPoint()->GetX(), 6000);
}

} // namespace
