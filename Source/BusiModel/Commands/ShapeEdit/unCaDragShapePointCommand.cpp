/*
 * Moves one selected vertex of the current shape while the left button is held. Start picks the
 * vertex and turns away shapes that may not be dragged, the press records the starting pixel, and
 * each move shifts the vertex to the constrained cursor position. The release makes the last
 * shift, sends the notifications, commits the transaction and finishes. FReleased tells DoExecute
 * which of the two stages it serves, and FOffset carries the shift to it, so both must be set
 * before Execute.
 */
#include "BusiModel/Commands/ShapeEdit/unCaDragShapePointCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeNote.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaDragShapePointCommand, TCaBaseCommand, &kvld::NewCommandObject<TCaDragShapePointCommand>, {})

namespace {

// The left button in the mouse events' shift state.
constexpr int kLeftButton = 8;
constexpr std::uint8_t kHostChanged = 13;

bool IsNote(TCaDigitizerShape& Shape) { return dynamic_cast<TCaShapeNote*>(Shape.GetShapeGraphic()) != nullptr; }

// A girder whose spans carry section shapes of their own.
bool HasSpanSections(TCaBluePrintComponent* Component) { return Component && Component->IfChangeChildParamShape(); }

// A hosted component (its vertices hang on a host) whose host is gone.
bool IsHostedWithoutHost(TCaDigitizerShape& Shape)
{
    // The first vertex stands for the whole list; an empty list counts as not hosted.
    TCaPointList* points = Shape.GetPointList();
    return points && points->GetCount() > 0 && dynamic_cast<TCaBaseParasiticPoint*>(points->GetPoint(0)) &&
           !Shape.GetHostShape();
}

} // namespace

TCaDigitizerShape* TCaDragShapePointCommand::CurrentShape() const
{
    return FMediator ? dynamic_cast<TCaDigitizerShape*>(FMediator->GetCurrentShape()) : nullptr;
}

TCaPoint* TCaDragShapePointCommand::SelectedVertex(TCaDigitizerShape& Shape)
{
    TCaPointList* points = Shape.GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i)
        if (TCaPoint* point = points->GetPoint(i); point && point->GetSelected())
            return point;
    return nullptr;
}

// Ending early through Finish() does not alter the return value, which is the base class's answer
// and not a sign that a vertex is being dragged.
bool TCaDragShapePointCommand::Start()
{
    const bool started = TCaBaseCommand::Start();
    FShape = CurrentShape();
    TCaPoint* vertex = FShape ? SelectedVertex(*FShape) : nullptr;
    if (!vertex || FShape->GetLockedPoint()) {
        Finish();
        return started;
    }
    if (!IsNote(*FShape) && HasSpanSections(FMediator->GetComponentOfShape(FShape))) {
        kvld::ShowInformation("您拉动的梁已修改过截面，不允许拉动！");
        Finish();
        return started;
    }
    // The index is kept rather than the pointer, and MouseMove looks the vertex up afresh each
    // time.
    FVertexIndex = FShape->GetPointList()->IndexOf(vertex);
    return started;
}

bool TCaDragShapePointCommand::Finish()
{
    const bool finished = TCaBaseCommand::Finish();
    if (FMediator)
        FMediator->ClearSnapPoint();
    return finished;
}

void TCaDragShapePointCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    // Only the first left press counts; it gives the pixel that moves and the release are compared
    // with.
    if (Button != TCaMouseButton::Left || GetPoints().GetCount() != 0 || !sheet)
        return;
    AddPoint(Shift, X, Y, ImagePoint);
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, FPressPoint.X, FPressPoint.Y);
    FPressX = X;
    FPressY = Y;
}

GPointF TCaDragShapePointCommand::ConstrainDragPoint(TCaDigitizerShape& Shape, int Index, int Shift,
                                                     TCaImagePoint Cursor) const
{
    GPointF model;
    // A snapped point wins outright and skips the angle rules.
    if (kvld::SnapPickPoint(FMediator, Cursor, model))
        return model;
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    TCaPointList* points = Shape.GetPointList();
    // Vertex 0 has no predecessor, so it is held relative to vertex 1 instead.
    const int neighbour = Index > 0 ? Index - 1 : Index + 1;
    if (TCaPoint* previous = points ? points->GetPoint(neighbour) : nullptr) {
        GPointF adjusted;
        // The adjustment works in image coordinates, so the neighbour is converted going in and
        // the result converted back to model coordinates.
        FMediator->AdjustInputPoint(Shift, adjusted, sheet->ModelToImageX(previous->GetX()),
                                    sheet->ModelToImageY(previous->GetY()), Cursor.X, Cursor.Y);
        sheet->ImageToModel(adjusted.X, adjusted.Y, model.X, model.Y);
    }
    return model;
}

void TCaDragShapePointCommand::MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (X == FPressX && Y == FPressY)
        return;
    // The button is no longer down although this command is still running, so the drag ends here.
    if ((Shift & kLeftButton) == 0) {
        Finish();
        return;
    }
    FReleased = false;
    // Fetched again for each event, because the current shape may have changed since the last one.
    FShape = CurrentShape();
    if (!FShape || !FMediator || !FMediator->GetBluePrint()) {
        Finish();
        return;
    }
    if (!IsNote(*FShape) &&
        (HasSpanSections(FMediator->GetComponentOfShape(FShape)) || IsHostedWithoutHost(*FShape))) {
        Finish();
        return;
    }
    TCaPoint* vertex = FShape->GetPointList()->GetPoint(FVertexIndex);
    if (!vertex) {
        Finish();
        return;
    }
    const GPointF target = ConstrainDragPoint(*FShape, FVertexIndex, Shift, ImagePoint);
    // Relative to where the vertex stands now, not to the press: from x = 100 to a target of 130
    // the shift is 30, and a next target of 150 adds only 20.
    FOffset = {target.X - vertex->GetX(), target.Y - vertex->GetY()};
    // With two or more vertices selected, this single-vertex drag gives up without moving
    // anything.
    if (FShape->GetPointList()->GetSelectedCount() < 2)
        Execute();
    else
        Finish();
}

void TCaDragShapePointCommand::MouseUp(TCaMouseButton, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    FShape = CurrentShape();
    // Must precede Execute: the vertex is moved right here, and DoExecute then only notifies
    // instead of shifting it a second time.
    FReleased = true;
    if (!FShape || !FMediator || !FMediator->GetBluePrint()) {
        Finish();
        return;
    }
    // Notes keep the position of their last move, and a release on the pressed pixel moves
    // nothing; both still reach the commit below.
    if (!IsNote(*FShape) && (X != FPressX || Y != FPressY)) {
        TCaPoint* vertex = SelectedVertex(*FShape);
        const int index = vertex ? FShape->GetPointList()->IndexOf(vertex) : -1;
        if (vertex) {
            const GPointF target = ConstrainDragPoint(*FShape, index, Shift, ImagePoint);
            FOffset = {target.X - vertex->GetX(), target.Y - vertex->GetY()};
            // A refused move is reported and skips the notifications, but the vertex is still
            // deselected and the transaction committed.
            if (!FShape->MovePointBy(index, FOffset.X, FOffset.Y)) {
                kvld::ShowInformation("您拉动的梁已修改过截面，拉动范围不能超过支座！");
            } else {
                Execute();
            }
            vertex->SetSelected(false);
        }
    }
    FMediator->UpdateProjectViews();
    kvld::CommitOpenTransaction();
    Finish();
}

bool TCaDragShapePointCommand::DoExecute()
{
    if (!FShape || !FMediator)
        return true;
    // Notes take the same path before and after release: move, then post the message.
    if (IsNote(*FShape)) {
        FShape->MovePointBy(FVertexIndex, FOffset.X, FOffset.Y);
        FShape->PostDragMessage(FOffset.X, FOffset.Y);
        return true;
    }
    TCaBluePrintComponent* component = FMediator->GetComponentOfShape(FShape);
    if (FReleased) {
        FShape->PostDragMessage(FOffset.X, FOffset.Y);
        // A shape that is not itself an added one passes the change upward through its component's
        // added shape, if there is one.
        if (!FShape->GetIsAdded() && component)
            if (auto* main = dynamic_cast<TCaDigitizerShape*>(component->GetAddedDigitizerShape()))
                SendChangeNotify(main, cdUpward, kHostChanged);
        return true;
    }
    const bool moved = FShape->MovePointBy(FVertexIndex, FOffset.X, FOffset.Y);
    const bool frameGirder = component && (component->GetCompSubClass() == "框架梁" ||
                                           component->GetCompSubClass() == "非框架梁");
    // Reached while dragging only. The label steel is cleared just for the two girder kinds named
    // above, and only if the vertex really moved.
    if (moved && frameGirder && !HasSpanSections(component))
        kvld::ClearGirderLabelSteelWithOverlaps(*FMediator, *FMediator->GetBluePrint(), *FShape, *component);
    return true;
}

void TCaDragShapePointCommand::ClearLabelSteel(TCaBluePrintComponent& Component)
{
    kvld::ClearGirderLabelSteel(Component);
}
