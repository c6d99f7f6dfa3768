// The drawing board's mouse moves: a running command follows the pointer,
// the shape being drawn stretches its rubber band to the (snapped or
// constrained) point, drags pan or resize what a press started, and a
// right or middle drag pans the view.
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Forms/DrawingBoard/kvldImageBoardInputModes.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaNote.h"

#include <cmath>

namespace kvld {

using namespace input;

// ---- Mouse move ---------------------------------------------------------

void TImageBoard::TrackDrawingPoint(int Shift, int X, int Y, bool PropertyRefresh)
{
    // The pointer goes from screen to image to model coordinates. When the image point has no
    // model point, the rubber band stays where it was and the view is not redrawn.
    const TImagePoint image = ScreenToImage(X, Y);
    double mx = 0;
    double my = 0;
    if (!ImageToModel(image.X, image.Y, mx, my))
        return;
    auto* shape = dynamic_cast<TCaDrawingShape*>(FMediator->GetCurrentShape());
    // Stretches the rubber band by moving the shape's record point, leaving its placed points
    // alone. It does nothing without a current drawing shape or without a record point, so the
    // branches below need no test of their own.
    auto follow = [&](double FX, double FY) {
        if (TCaRecordPoint* cursor = shape ? shape->GetRecordPoint() : nullptr)
            cursor->SetXY(FX, FY);
    };
    // In draw state 1 the point is snapped even when no shape has points yet; the record point
    // moves along once the shape has at least one.
    if (FMediator->GetDrawState() == 1) {
        SnapModelPoint(mx, my);
        if (shape && shape->GetPointCount() > 0)
            follow(mx, my);
    } else if (FMediator->GetDrawState() == 2 && shape) {
        // The first point of a shape has no predecessor to be constrained against, so it is
        // snapped. Later points take the other branch, where AdjustDrawingPoint replaces the snap.
        if (shape->GetPointCount() == 0) {
            SnapModelPoint(mx, my);
            follow(mx, my);
        } else {
            // AdjustDrawingPoint works in image coordinates, so the last placed point is converted
            // from model to image, the pointer is adjusted against it with the state of the keys
            // in Shift, and the result is converted back to model for the record point. Passing
            // model values here would mix two coordinate systems.
            const TCaPoint* last = shape->GetPointList()->GetPoint(shape->GetPointCount() - 1);
            double lx = 0;
            double ly = 0;
            ModelToImage(last->GetX(), last->GetY(), lx, ly);
            GPointF adjusted;
            FMediator->AdjustDrawingPoint(shape, Shift, adjusted, lx, ly, image.X, image.Y);
            double ax = 0;
            double ay = 0;
            ImageToModel(adjusted.X, adjusted.Y, ax, ay);
            follow(ax, ay);
        }
        // The comparison with kLeftButtonDown is exact, so a left drag with a modifier key held
        // asks for no property refresh. Moving the press point along means that a repeated move
        // event at the same pixel does not start the timer again.
        if (PropertyRefresh && (X != MouseDownScreen.X || Y != MouseDownScreen.Y) && Shift == kLeftButtonDown) {
            PropertyRefreshPending = true;
            InputHost().EnableMoveTimer(true);
            SetMouseDownPoint(X, Y);
        }
    }
    RefreshView();
}

// Runs the cheap refusals first, then hands the move to the running command or, without one, to
// the branch of the current draw mode. The right and middle drag is tested after both, so the view
// can also be panned in the middle of a command.
void TImageBoard::ImageMouseMove(int Shift, int X, int Y)
{
    if (!IsImageLoaded() || X < 0 || Y < 0)
        return;
    if (MagnifierOn && !InputHost().FilterMagnifierMove(X, Y))
        return;
    // Set before the mediator is asked for anything below, so that its work in this move refers to
    // this board's proxy.
    FMediator->SetImageProxy(FProxy.get());
    if (InputHost().OverviewShownWithoutFocus())
        InputHost().HideOverview();
    const TImagePoint image = ScreenToImage(X, Y);
    MouseMoveImage = {image.X, image.Y};
    double mx = 0;
    double my = 0;
    ImageToModel(image.X, image.Y, mx, my);
    // The coordinates are shown before the test for an unmoved pointer, so they are up to date
    // even when the move ends there.
    InputHost().ShowCoordinates(image.X, image.Y);
    // A selection dragged away and back to the press point still follows the
    // cursor home.
    const bool draggedAway = FMediator->GetDrawMode() == kDraggingSelection && !FMediator->GetCurrentCommand() &&
                             (mx != DragModel.X || my != DragModel.Y);
    // A move on the model point of the left press counts as no move. Example: press at (100, 50),
    // last drag step at (140, 50), pointer back at (100, 50): draggedAway is true, so the move
    // goes on and the selection gets its last step home. Without that exception it would stay at
    // (140, 50).
    if (mx == LeftMouseDownModel.X && my == LeftMouseDownModel.Y && !draggedAway) {
        RefreshView();
        return;
    }
    if (TCaBaseCommand* command = FMediator->GetCurrentCommand()) {
        command->MouseMove(Shift, X, Y, CommandPoint(image));
        // The state is read after the command has had the move, because the move itself may finish
        // it. A finished command is taken off the mediator so that the next event goes to the draw
        // mode again.
        if (command->GetState() == kFinished)
            FMediator->SetCurrentCommand(nullptr);
        RefreshView();
        if (Shift & kLeftButtonDown)
            return;
    } else {
        const std::uint8_t mode = FMediator->GetDrawMode();
        if (mode == kDigitizing || mode == kRegionPoints) {
            TrackDrawingPoint(Shift, X, Y, true);
        } else if (mode == kPanning) {
            if (FMediator->GetDrawState() == 2) {
                // Scrolls by the distance since the last handled position, then makes this
                // position the new reference. Press at x 200, move to 190 and then to 185: the
                // view scrolls by 10, then by 5. Without the new reference the second step would
                // scroll by 15.
                FProxy->ScrollBy(MouseDownScreen.X - X, MouseDownScreen.Y - Y);
                SetMouseDownPoint(X, Y);
            }
            RefreshView();
        } else if (mode == kNoteFrameResize) {
            TCaBaseShape* shape = FMediator->GetCurrentShape();
            const bool draggingAddedShape = shape && TCaImageMediator::IsShapeAdded(shape) &&
                                            (Shift & kLeftButtonDown) &&
                                            (X != MouseDownScreen.X || Y != MouseDownScreen.Y);
            if ((Shift & kLeftButtonDown) && FMediator->HasCurrentNote() && !draggingAddedShape) {
                // The label moves by the distance since the last step, so the reference point is
                // advanced right after it. Leaving it at the press point would add the whole
                // distance again on each move.
                FMediator->GetCurrentLabel()->MovePointBy(-1, mx - LeftMouseDownModel.X, my - LeftMouseDownModel.Y);
                LeftMouseDownModel = {mx, my};
            }
            RefreshView();
        } else if (mode == kDraggingSelection) {
            std::vector<TCaBaseShape*> movable;
            // The list stays empty without a sheet or when anything but the plain left button is
            // held, and then no drag step is taken.
            if (TCaBluePrint* sheet = FMediator->GetBluePrint(); sheet && Shift == kLeftButtonDown)
                sheet->CollectMovableSelected(movable);
            if (!movable.empty())
                InputHost().DragSelectionStep(Shift, X, Y);
            RefreshView();
        } else if (IsOneOf(mode, {kFurtherOutline, kReadyToDraw, kNewRegion})) {
            if (!SnapModelPoint(mx, my))
                RefreshView();
        } else if (mode == kSlabHole || mode == kRotateByPoint) {
            SnapModelPoint(mx, my);
            RefreshView();
        } else {
            HoverHint(Shift, X, Y);
            RefreshView();
        }
    }
    // The drag has to leave the press point by more than one pixel on one axis, so a hand
    // trembling by 1 pixel during a right click still gets its menu. The reference stays put below
    // that limit, so two slow steps of 1 pixel add up to 2 and pan.
    if ((Shift == kRightButtonDown || Shift == kMiddleButtonDown) &&
        (std::abs(X - MouseDownScreen.X) > 1 || std::abs(Y - MouseDownScreen.Y) > 1)) {
        InputHost().SetImageCursor(kGrabCursor);
        FProxy->ScrollBy(MouseDownScreen.X - X, MouseDownScreen.Y - Y);
        SetMouseDownPoint(X, Y);
        FHost.RefreshOverview(false);
        if (Shift == kRightButtonDown)
            InputHost().SyncAssociateImage();
        // RightMouseUp reads this flag and returns early, so the release that ends a pan neither
        // opens the menu nor ends a shape.
        RightClickPopupAllowed = false;
    }
    FocusView();
}

// Shows the number of the axis under the pointer while Shift is held, and hides the window when
// there is no axis there. If the link is missing or the point has no model position, both the
// window and the remembered axis stay as they are.
void TImageBoard::HoverHint(int Shift, int X, int Y)
{
    IInputHost& host = InputHost();
    if (!host.ShowHintChecked()) {
        host.HideHintWindow();
        return;
    }
    TCaAxisNetListLink* link = FMediator->GetAxisNetListLink();
    const TImagePoint image = ScreenToImage(X, Y);
    double mx = 0;
    double my = 0;
    if (!link || !ImageToModel(image.X, image.Y, mx, my))
        return;
    // The shapes under the cursor answer no hint of their own while
    // hovering: only their click shows one (ShowShapeHint).
    TCaBaseAxis* axis = link->FindAxisAt(mx, my, 1.0);
    if (!axis)
        host.HideHintWindow();
    else if ((Shift & kShiftKey) && axis != FLastHoveredAxis)
        host.ShowHintLines({"轴号：" + axis->GetAxisNo()}, 10, 10);
    // Remembered so that further moves along the same axis do not show the hint again. Off the
    // axis it becomes null, so coming back with Shift held shows the hint once more.
    FLastHoveredAxis = axis;
}

// A shape without a component leaves the present hint and the remembered shape untouched.
void TImageBoard::ShowShapeHint(TCaBaseShape* Shape)
{
    TCaBluePrintComponent* component = FMediator->GetComponentOfShape(Shape);
    if (!component)
        return;
    InputHost().ShowHintLines({"名称:" + component->GetName()}, 10, 10);
    FLastHoveredShape = Shape;
}

} // namespace kvld
