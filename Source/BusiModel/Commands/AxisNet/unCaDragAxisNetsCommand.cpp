/*
 * Implements two drags that differ in what they move: the first shifts the origin of the sheet's
 * link, the second shifts the selected nets through the list. In both, a press opens an undo step
 * and brings the nearest crossing under the pointer, moves apply the remaining distance, and the
 * release commits. Positions are remembered in model coordinates but shifts are given in image
 * units, so each step converts before it subtracts. THeldAxisNets is held around the searches and
 * the moves. Only the first drag also raises the project's moving flag, from Start to Finish.
 */
#include "BusiModel/Commands/AxisNet/unCaDragAxisNetsCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/AxisNet/kvldAxisNetSnaps.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"

KVLD_DEFINE_CLASS(TCaDragAxisNetsCommand, TCaAxisNetEditCommand, &kvld::NewCommandObject<TCaDragAxisNetsCommand>, {})
KVLD_DEFINE_CLASS(TCaDragAxisNetCommand, TCaAxisNetEditCommand, &kvld::NewCommandObject<TCaDragAxisNetCommand>, {})

namespace {

constexpr int kLeftButtonShift = 8;
constexpr char kDragCaption[] = "移动轴网";

void SetAxisDragFlag(bool Value)
{
    if (TCaProject* project = TCaBaseImageMediator::GetProject())
        project->SetIsMovingAxisNetList(Value);
}

} // namespace

// ---- The whole axis system
// ---------------------------------------------------------

TCaAxisNetListLink* TCaDragAxisNetsCommand::Link() const
{
    return FMediator ? FMediator->GetAxisNetListLink() : nullptr;
}

bool TCaDragAxisNetsCommand::Start()
{
    const bool started = TCaAxisNetEditCommand::Start();
    FDragging = false;
    SetAxisDragFlag(true);
    FFinished = false;
    return started;
}

bool TCaDragAxisNetsCommand::FindCrossing(GPointF& Crossing, const GPointF& Model) const
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    if (!sheet)
        return false;
    // The hold lasts until the function returns, so it covers the whole search.
    kvld::THeldAxisNets held(Link());
    return sheet->FindNearestAxisCrossing(Crossing.X, Crossing.Y, Model.X, Model.Y);
}

void TCaDragAxisNetsCommand::MoveAxesBy(double DX, double DY)
{
    TCaAxisNetListLink* link = Link();
    if (!link)
        return;
    // The placed shapes keep their model coordinates, which are measured from
    // this origin: they follow the axes without being moved themselves.
    kvld::THeldAxisNets held(link);
    link->MoveOriginBy(DX, DY);
}

void TCaDragAxisNetsCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    if (FMediator)
        FMediator->ClearSnapPoint();
    if (Button != TCaMouseButton::Left || FFinished || !FMediator)
        return;
    FPressed = kvld::ToModel(*FMediator, ImagePoint);
    // The step opens before the search for a crossing. A press that finds none still sets
    // FDragging, so that MouseUp closes the step.
    BeginStep(kDragCaption);
    FDragging = true;
    FSnappedBefore = false;
    FHasGrab = FindCrossing(FGrabbed, FPressed);
    if (!FHasGrab)
        return;
    // FindCrossing succeeds only with a sheet, so the pointer needs no test here.
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    // MoveAxesBy takes image units, so the model distance is divided by the scale of each
    // direction. With a horizontal scale of 100, a press at 5000 and a crossing at 4700 give a
    // shift of 3. A zero scale skips this first jump but keeps the grab, and the next move closes
    // the gap.
    const double hs = sheet->GetHorzScale();
    const double vs = sheet->GetVertScale();
    if (hs != 0 && vs != 0)
        MoveAxesBy((FPressed.X - FGrabbed.X) / hs, (FPressed.Y - FGrabbed.Y) / vs);
}

void TCaDragAxisNetsCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    if (!FDragging || !FHasGrab || !FMediator)
        return;
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    GPointF crossing;
    if (!sheet || !FindCrossing(crossing, FGrabbed))
        return;
    // Each shift is measured from where the crossing lies now, not from the previous pointer
    // position, so rounding or skipped moves do not add up. A crossing at (40, 10) with the
    // pointer at (43, 8) gives (3, -2).
    const TCaImagePoint at = kvld::ToImage(*FMediator, crossing);
    TCaImagePoint snapped;
    std::string kind;
    if (kvld::SnapToDrawing(FProxy, ImagePoint, snapped, kind)) {
        const GPointF model = kvld::ToModel(*FMediator, snapped);
        FMediator->SetSnapPoint(kind, model.X, model.Y);
        // The drawing's points do not move with the axes: the crossing is put
        // on the snapped point once, and again only when another one snaps.
        if (!FSnappedBefore || snapped.X != FLastSnapped.X || snapped.Y != FLastSnapped.Y)
            MoveAxesBy(snapped.X - at.X, snapped.Y - at.Y);
        FSnappedBefore = true;
        FLastSnapped = {snapped.X, snapped.Y};
    } else {
        FMediator->ClearSnapPoint();
        MoveAxesBy(ImagePoint.X - at.X, ImagePoint.Y - at.Y);
        // Forgetting the snap lets the crossing be put on the same drawing point again when the
        // pointer returns to it.
        FSnappedBefore = false;
    }
}

void TCaDragAxisNetsCommand::MouseUp(TCaMouseButton, int, int, int, TCaImagePoint)
{
    // A release without a press taken by this command must not commit a step that was never begun.
    if (!FDragging)
        return;
    FDragging = false;
    if (FMediator)
        FMediator->ClearSnapPoint();
    CommitStep();
}

bool TCaDragAxisNetsCommand::Finish()
{
    FFinished = true;
    SetAxisDragFlag(false);
    const bool finished = TCaAxisNetEditCommand::Finish();
    if (FMediator)
        FMediator->ClearSnapPoint();
    return finished;
}

// ---- The selected nets
// -------------------------------------------------------------

bool TCaDragAxisNetCommand::Start()
{
    const bool started = TCaAxisNetEditCommand::Start();
    FDragging = false;
    return started;
}

void TCaDragAxisNetCommand::MoveSelectedBy(double DX, double DY)
{
    TCaAxisNetList* list = FMediator ? FMediator->GetAxisNetList() : nullptr;
    if (!list)
        return;
    kvld::THeldAxisNets held(FMediator->GetAxisNetListLink());
    list->MoveSelectedBy(DX, DY);
}

void TCaDragAxisNetCommand::MouseDown(TCaMouseButton, int Shift, int, int, TCaImagePoint ImagePoint)
{
    // The press is filtered by a bit of Shift, not by the Button argument.
    if (!(Shift & kLeftButtonShift) || !FMediator)
        return;
    FDragging = true;
    FLast = kvld::ToModel(*FMediator, ImagePoint);
    BeginStep(kDragCaption);
    if (TCaBluePrint* sheet = FMediator->GetBluePrint()) {
        GPointF crossing;
        bool found = false;
        {
            // The block ends this hold before MoveSelectedBy takes its own on the same link.
            kvld::THeldAxisNets held(FMediator->GetAxisNetListLink());
            found = sheet->FindNearestAxisCrossing(crossing.X, crossing.Y, FLast.X, FLast.Y);
        }
        if (found) {
            const TCaImagePoint at = kvld::ToImage(*FMediator, crossing);
            MoveSelectedBy(ImagePoint.X - at.X, ImagePoint.Y - at.Y);
            FLast = kvld::ToModel(*FMediator, ImagePoint);
        }
    }
}

void TCaDragAxisNetCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    if (!FDragging || !FMediator)
        return;
    // A snap replaces ImagePoint, so the nets go to the snapped point rather than to the raw
    // pointer.
    kvld::SnapAndShow(*FMediator, FProxy, ImagePoint);
    FInput = ImagePoint;
    Execute();
}

bool TCaDragAxisNetCommand::DoExecute()
{
    if (!FMediator)
        return true;
    // The shift is the distance from the last handled point, which must then advance: from 200 to
    // 206 the nets move by 6, and a next input at 210 adds 4. Without the update of FLast below,
    // that second step would add 10.
    const TCaImagePoint last = kvld::ToImage(*FMediator, FLast);
    MoveSelectedBy(FInput.X - last.X, FInput.Y - last.Y);
    FLast = kvld::ToModel(*FMediator, FInput);
    return true;
}

void TCaDragAxisNetCommand::MouseUp(TCaMouseButton, int, int, int, TCaImagePoint)
{
    if (!FDragging)
        return;
    FDragging = false;
    CommitStep();
}
