// The selected vertex of the current shape dragged with the left button held.
#include "BusiModel/Commands/ShapeEdit/unCaDragShapePointCommand.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::SlabCommandScene;
using TCorners = std::vector<std::pair<double, double>>;

// The left button in the shift state of the mouse events.
constexpr int kLeftHeld = 8;

// Plays press, move and release on a beam from (0, 0) to (6000, 0) and reads back its corners, the
// command's state and the messages. StartOn selects the beam and the vertex first, since the
// command finds the vertex to drag through that selection. Each event carries a screen position,
// which tells whether the mouse has moved at all, and a plan position, which tells where the
// vertex goes. State 3 is a drag that has ended, whether or not it changed the beam.
class DragShapePointCommand : public SlabCommandScene {
protected:
    // The beam current with its vertex of that index selected (none for -1).
    TCaDragShapePointCommand& StartOn(TCaDigitizerShape& Beam, int Vertex)
    {
        FSheet->UnselectAllShapes();
        Beam.SetSelected(true);
        FMediator.SetCurrentShape(&Beam);
        // This adds to the vertices already selected and clears none, which the test with several
        // selected vertices relies on.
        if (Vertex >= 0)
            Beam.GetPointList()->GetPoint(Vertex)->SetSelected(true);
        return StartOnMediator<TCaDragShapePointCommand>();
    }
};

TEST_F(DragShapePointCommand, TheVertexFollowsTheMouseAndTheReleaseEndsTheDrag)
{
    TCaDigitizerShape* beam = Beam({{0, 0}, {6000, 0}});
    auto& command = StartOn(*beam, 1);
    EXPECT_EQ(command.GetVertexIndex(), 1);
    command.MouseDown(TCaMouseButton::Left, kLeftHeld, 100, 100, ImageOf(6000, 0));
    command.MouseMove(kLeftHeld, 120, 100, ImageOf(7000, 0));
    EXPECT_EQ(Corners(*beam), (TCorners{{0, 0}, {7000, 0}}));
    EXPECT_NE(command.GetState(), 3);
    command.MouseMove(kLeftHeld, 125, 100, ImageOf(7200, 300));
    EXPECT_EQ(Corners(*beam), (TCorners{{0, 0}, {7200, 300}}));
    // The release places the vertex once more at its own position: the end is (7500, 0), not the
    // (7200, 300) of the last move.
    command.MouseUp(TCaMouseButton::Left, 0, 130, 100, ImageOf(7500, 0));
    EXPECT_EQ(Corners(*beam), (TCorners{{0, 0}, {7500, 0}}));
    EXPECT_TRUE(command.GetReleased());
    EXPECT_FALSE(beam->GetPointList()->GetPoint(1)->GetSelected());
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(DragShapePointCommand, PressAndReleaseInPlaceMoveNothing)
{
    TCaDigitizerShape* beam = Beam({{0, 0}, {6000, 0}});
    auto& command = StartOn(*beam, 1);
    command.MouseDown(TCaMouseButton::Left, kLeftHeld, 100, 100, ImageOf(6000, 0));
    // The screen position is still the 100, 100 of the press, so this counts as no movement
    // although the plan position is 500 further on.
    command.MouseMove(kLeftHeld, 100, 100, ImageOf(6500, 0));
    command.MouseUp(TCaMouseButton::Left, 0, 100, 100, ImageOf(6500, 0));
    EXPECT_EQ(Corners(*beam), (TCorners{{0, 0}, {6000, 0}}));
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(DragShapePointCommand, WithoutASelectedVertexOrWithTheButtonUpTheDragEnds)
{
    TCaDigitizerShape* beam = Beam({{0, 0}, {6000, 0}});
    auto& idle = StartOn(*beam, -1);
    // With no vertex to drag the command has ended right after its start, before any mouse event.
    EXPECT_EQ(idle.GetState(), 3);

    auto& command = StartOn(*beam, 0);
    command.MouseDown(TCaMouseButton::Left, kLeftHeld, 100, 100, ImageOf(0, 0));
    // A shift state of 0 means the button is no longer held. The drag ends at this move, and its
    // position is not applied.
    command.MouseMove(0, 120, 100, ImageOf(-1000, 0));
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_EQ(Corners(*beam), (TCorners{{0, 0}, {6000, 0}}));
}

TEST_F(DragShapePointCommand, SeveralSelectedVerticesEndTheDragAtTheFirstMove)
{
    TCaDigitizerShape* beam = Beam({{0, 0}, {6000, 0}});
    // Together with the vertex StartOn selects, both ends of the beam are now selected; the first
    // move then ends the drag with neither of them moved.
    beam->GetPointList()->GetPoint(0)->SetSelected(true);
    auto& command = StartOn(*beam, 1);
    command.MouseDown(TCaMouseButton::Left, kLeftHeld, 100, 100, ImageOf(0, 0));
    command.MouseMove(kLeftHeld, 120, 100, ImageOf(-1000, 0));
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_EQ(Corners(*beam), (TCorners{{0, 0}, {6000, 0}}));
}

// A girder whose spans were edited is held at its supports: the end span may
// not be pulled past the support standing at the girder's end.
TEST_F(DragShapePointCommand, AGirderWithEditedSpansCannotBePulledPastItsEndSupport)
{
    struct Case {
        bool SpansEdited;
        TCorners After;
        std::vector<std::string> Messages;
    };
    // The same pull from 6000 to 7000 in both cases; only the edited flag decides whether it is
    // refused.
    const Case cases[] = {
        {true, {{0, 0}, {6000, 0}}, {"您拉动的梁已修改过截面，拉动范围不能超过支座！"}},
        {false, {{0, 0}, {7000, 0}}, {}},
    };
    for (const Case& c : cases) {
        // Both cases run in one scene, so the first case's message would otherwise show up again
        // in the second.
        FMessages.FMessages.clear();
        TCaDigitizerShape* beam = Beam({{0, 0}, {6000, 0}});
        FSheet->SetFloorIDPath(FProject->GetFloorList()->FloorAt(1)->GetIDPath());
        TCaFloorMultiPolygonList* floors = beam->GetFloorMultiPolygonList();
        floors->SetItemCount(1);
        TCaFloorMultiPolygonItem* item = floors->GetFloorItem(0);
        // The item gets the number of the sheet's own floor, so the supports and spans below
        // belong to the storey on which the beam is pulled.
        item->SetFloor(FSheet->GetFloor()->GetFloorNo());
        item->GetInMPList()->Assign(beam->GetMultiPolygonList());
        item->GetUpHoldList()->AddSupport(false, -1, 3000, 0, nullptr, 0, 0, 1);
        // This support stands exactly at the girder's end, so any pull beyond 6000 passes it.
        item->GetUpHoldList()->AddSupport(false, -1, 6000, 0, nullptr, 0, 0, 1);
        // Spans are derived from the supports, so this comes after both are added: 3000 and 6000
        // give the spans 0 to 3000 and 3000 to 6000.
        item->RebuildSpans();
        ASSERT_EQ(item->GetSpanCount(), 2);
        FMediator.GetComponentOfShape(beam)->SetICSP(c.SpansEdited);

        auto& command = StartOn(*beam, 1);
        command.MouseDown(TCaMouseButton::Left, kLeftHeld, 100, 100, ImageOf(6000, 0));
        // No move comes before the release; the screen position going from 100 to 130 is enough
        // for the release itself to pull the vertex.
        command.MouseUp(TCaMouseButton::Left, 0, 130, 100, ImageOf(7000, 0));
        EXPECT_EQ(Corners(*beam), c.After) << c.SpansEdited;
        EXPECT_EQ(MessageTexts(), c.Messages) << c.SpansEdited;
        // A refused pull ends like an accepted one, with the vertex unselected and the command
        // finished.
        EXPECT_FALSE(beam->GetPointList()->GetPoint(1)->GetSelected());
        EXPECT_EQ(command.GetState(), 3);
    }
}

} // namespace
