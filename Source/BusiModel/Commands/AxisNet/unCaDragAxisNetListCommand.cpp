/*
 * Drags the sheet's axis nets by shifting the origin of their link. MouseDown opens a transaction,
 * finds the crossing nearest to the press and puts it under the pointer; MouseMove stores the
 * pointer and runs DoExecute, which snaps and moves; MouseUp commits. Start remembers the link's
 * reference point, which CancelAxisNetMove puts back through RestoreOrigin before it ends the
 * command. The project's moving flag goes up in Start and down in Finish. The manager's functions
 * at the end start the command and attach its callbacks.
 */
#include "BusiModel/Commands/AxisNet/unCaDragAxisNetListCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"

#include <cmath>
#include <string>

KVLD_DEFINE_CLASS(TCaDragAxisNetListCommand, TCaBaseCommand, &kvld::NewCommandObject<TCaDragAxisNetListCommand>, {})

namespace {

constexpr std::uint32_t kCommandSpace = 1;
constexpr double kSnapPixels = 15;

} // namespace

TCaAxisNetListLink* TCaDragAxisNetListCommand::Link() const
{
    return FMediator ? FMediator->GetAxisNetListLink() : nullptr;
}

bool TCaDragAxisNetListCommand::Start()
{
    const bool started = TCaBaseCommand::Start();
    FDragging = false;
    FHasGrab = false;
    FStartOrigin = {};
    if (TCaAxisNetListLink* link = Link())
        link->GetRefPoint(FStartOrigin.X, FStartOrigin.Y);
    if (TCaProject* project = TCaBaseImageMediator::GetProject())
        project->SetIsMovingAxisNetList(true);
    FFinished = false;
    return started;
}

bool TCaDragAxisNetListCommand::FindCrossing(TCaImagePoint& Crossing, const TCaImagePoint& Model) const
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    std::string netClass;
    double angle = 0;
    return sheet && sheet->FindNearestAxisPoint(Crossing.X, Crossing.Y, netClass, angle, Model.X, Model.Y);
}

void TCaDragAxisNetListCommand::MoveCrossingTo(const TCaImagePoint& Crossing, const TCaImagePoint& Point)
{
    TCaAxisNetListLink* link = Link();
    if (!link)
        return;
    double x = 0;
    double y = 0;
    // The crossing's present image position is computed first, and the origin then moves by what
    // is missing: a crossing now at (100, 40) that must lie on (130, 35) shifts the origin by (30,
    // -5).
    link->ModelToImage(x, y, Crossing.X, Crossing.Y);
    link->MoveOriginBy(Point.X - x, Point.Y - y);
}

void TCaDragAxisNetListCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (FMediator)
        FMediator->ClearSnapPoint();
    if (Button != TCaMouseButton::Left || FFinished)
        return;
    FLastPoint = ImagePoint;
    FMousePoint = ImagePoint;
    FMouseX = X;
    FMouseY = Y;
    FDragging = true;
    // A further left press before the release joins the open transaction, so one commit in MouseUp
    // still closes it.
    if (!FTransactionOpen) {
        TCaUndoRedoManager::GetInstance().BeginTransaction("移动轴网", kCommandSpace);
        FTransactionOpen = true;
    }
    FHasGrab = false;
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    if (!sheet)
        return;
    TCaImagePoint model;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, model.X, model.Y);
    // The grabbed crossing is kept in model coordinates. These are measured from the link's
    // origin, so FGrabPoint still finds the same crossing after the origin has moved.
    if (!FindCrossing(FGrabPoint, model))
        return;
    FHasGrab = true;
    MoveCrossingTo(FGrabPoint, ImagePoint);
    if (IImageForm* view = GetImageForm())
        view->RepaintView();
}

void TCaDragAxisNetListCommand::MouseMove(int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (!FDragging)
        return;
    FMousePoint = ImagePoint;
    FMouseX = X;
    FMouseY = Y;
    Execute();
}

bool TCaDragAxisNetListCommand::DoExecute()
{
    // Link returns a link only when there is a mediator, which is why FMediator is used below
    // without a test of its own.
    TCaAxisNetListLink* link = Link();
    if (!link)
        return true;
    const bool hadAxisNet = link->GetHasAxisNet();
    // The link counts as having nets while the crossing is looked up and moved. The former value
    // is put back on the common path below, so a return added in between must restore it too.
    link->SetHasAxisNet(true);
    TCaImagePoint crossing;
    // Nothing grabbed at the press: the drag moves nothing either.
    if (FHasGrab && FindCrossing(crossing, FGrabPoint)) {
        const double zoom = FProxy ? FProxy->GetZoom() : 0;
        // The snap range is fixed on screen and converted to image units: 15 at zoom 1, 30 at zoom
        // 0.5, 5 at zoom 3. A zoom near zero, or no proxy, takes 15 and avoids the division.
        double tolerance = std::fabs(zoom) < 1e-6 ? kSnapPixels : kSnapPixels / zoom;
        TCaImagePoint snapped;
        std::string kind;
        if (FProxy && FProxy->SnapToImage(FMousePoint.X, FMousePoint.Y, tolerance, false, snapped.X, snapped.Y, kind)) {
            double modelX = 0;
            double modelY = 0;
            if (TCaBluePrint* sheet = FMediator->GetBluePrint())
                sheet->ImageToModel(snapped.X, snapped.Y, modelX, modelY);
            // The snap point is handed over in model coordinates, while the move below needs the
            // image coordinates that the proxy returned.
            FMediator->SetSnapPoint(kind, modelX, modelY);
            MoveCrossingTo(crossing, snapped);
            FSnappedPoint = snapped;
        } else {
            FMediator->ClearSnapPoint();
            MoveCrossingTo(crossing, FMousePoint);
        }
    }
    link->SetHasAxisNet(hadAxisNet);
    FLastPoint = FMousePoint;
    return true;
}

void TCaDragAxisNetListCommand::MouseUp(TCaMouseButton, int, int, int, TCaImagePoint)
{
    FDragging = false;
    if (FMediator)
        FMediator->ClearSnapPoint();
    if (FTransactionOpen) {
        FTransactionOpen = false;
        TCaUndoRedoManager::GetInstance().CommitTransaction(kCommandSpace);
    }
}

bool TCaDragAxisNetListCommand::Finish()
{
    // From here on a press is ignored before it can open a transaction, until Start clears the
    // flag again.
    FFinished = true;
    // A drag left open is committed by the command's starter.
    FTransactionOpen = false;
    FDragging = false;
    TCaProject* project = TCaBaseImageMediator::GetProject();
    if (!project)
        return TCaBaseCommand::Finish();
    if (FMediator)
        FMediator->UpdateProjectViews();
    project->SetIsMovingAxisNetList(false);
    const bool finished = TCaBaseCommand::Finish();
    if (FMediator)
        FMediator->ClearSnapPoint();
    return finished;
}

void TCaDragAxisNetListCommand::RestoreOrigin()
{
    if (TCaAxisNetListLink* link = Link())
        link->SetRefPoint(FStartOrigin.X, FStartOrigin.Y);
}

namespace kvld {

bool CancelAxisNetMove(TCaImageMediator& Mediator)
{
    auto* drag = dynamic_cast<TCaDragAxisNetListCommand*>(Mediator.GetCurrentCommand());
    if (!drag)
        return false;
    // The origin goes back first, while the drag is certain to be still the mediator's current
    // command.
    drag->RestoreOrigin();
    Mediator.EndCurrentCommand();
    return true;
}

} // namespace kvld

// ---- The start of the drag by the board's dispose-command manager ----------------------

bool TCaDisposeCommandManager::StartLockAxisNetList()
{
    if (FMediator)
        FMediator->SelectAllAxisNets();
    TStartRow row{"TCaDragAxisNetListCommand"};
    // The inner callbacks hold the manager by reference, so it has to outlive every call the
    // command makes to them.
    row.Extra = [](TCaDisposeCommandManager& Manager, TCaBaseCommand& Command) {
        Command.OnAfterStart = [&Manager](TCaBaseCommand* Sender) { Manager.RaiseAxisNetDragFlag(Sender); };
        Command.OnFinished = [&Manager](TCaBaseCommand* Sender) { Manager.CommandFinished(Sender); };
    };
    return Start(row);
}

void TCaDisposeCommandManager::RaiseAxisNetDragFlag(TCaBaseCommand*)
{
    if (TCaProject* project = TCaBaseImageMediator::GetProject())
        project->SetIsMovingAxisNetList(true);
}
