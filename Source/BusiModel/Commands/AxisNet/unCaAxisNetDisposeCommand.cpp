/*
 * Places the whole axis system with a single click. MouseDown checks the work area, AddPoint snaps
 * and stores the point, and DoPointAdded then executes and finishes the command. Until the click,
 * MouseMove keeps the mediator's snap point current and Paint previews the nets from the
 * mediator's own link. Only DoExecute moves the origin, inside one undo transaction.
 */
#include "BusiModel/Commands/AxisNet/unCaAxisNetDisposeCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Commands/AxisNet/kvldAxisNetSnaps.h"
#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"
#include "BusiModel/Commands/Framework/unCaCommandPointList.h"
#include "BusiModel/Commands/Framework/unCaRedoUndoHandleMessage.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Render/unCaGeneralImageProxy.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaAxisNetDisposeCommand, TCaAxisSystemCommand, &kvld::NewCommandObject<TCaAxisNetDisposeCommand>, {})

namespace {

constexpr std::uint32_t kCommandSpace = 1;

bool StrictlyInside(const TCaWorkspaceData& Area, const TCaImagePoint& Point)
{
    // Points on the border count as outside. The test relies on the begin point having the smaller
    // X and Y: for an area from (0, 0) to (100, 50), (100, 20) is refused and (99, 20) accepted.
    return Point.X > Area.BeginPoint().X && Point.X < Area.EndPoint().X && Point.Y > Area.BeginPoint().Y &&
           Point.Y < Area.EndPoint().Y;
}

} // namespace

void TCaAxisNetDisposeCommand::MediatorSet()
{
    if (FMediator)
        FMediator->RefreshAxisNetLink();
}

bool TCaAxisNetDisposeCommand::CanStart()
{
    IImageForm* view = GetImageForm();
    return !view || view->CheckCanDisposeAxisNet();
}

void TCaAxisNetDisposeCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (FMediator) {
        TCaImagePoint snapped;
        std::string kind;
        // The snap comes before the point is stored, so DoExecute later reads the snapped position
        // from the point list. Without a hit the clicked position is stored.
        if (kvld::SnapToDrawing(FProxy, ImagePoint, snapped, kind))
            ImagePoint = snapped;
    }
    TCaAxisSystemCommand::AddPoint(Shift, X, Y, ImagePoint);
}

void TCaAxisNetDisposeCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    // One point is all the command takes; while it is in the list, further clicks are ignored.
    if (Button != TCaMouseButton::Left || GetPoints().GetCount() != 0)
        return;
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    // A sheet without a work area, or no sheet at all, takes the point anywhere.
    if (sheet && sheet->GetWorkspaceData().HasWorkspace && !StrictlyInside(sheet->GetWorkspaceData(), ImagePoint)) {
        kvld::ShowInformation("请将轴网布置到当前图纸的工作区域内！");
        return;
    }
    AddPoint(Shift, X, Y, ImagePoint);
}

void TCaAxisNetDisposeCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    // ImagePoint is a local copy, so moving it has no effect outside. What counts is the snap left
    // in the mediator, which Paint reads back.
    if (FMediator)
        kvld::SnapAndShow(*FMediator, FProxy, ImagePoint);
}

void TCaAxisNetDisposeCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint ImagePoint)
{
    // The own link, a copy of the sheet's, places the system.
    TCaAxisNetListLink* own = FMediator ? FMediator->GetOwnAxisNetLink() : nullptr;
    if (!own || !own->GetOwner() || !FProxy)
        return;
    // The system's insertion point at the snapped point, else at the pointer.
    TCaImagePoint target = ImagePoint;
    // The mediator keeps the snap point in model coordinates, while the placement shift below is
    // asked for an image point, hence the conversion.
    if (double x = 0, y = 0; FMediator->GetSnapPoint(x, y))
        target = kvld::ToImage(*FMediator, {x, y});
    double dx = 0;
    double dy = 0;
    FMediator->AxisNetPlacementShift(target.X, target.Y, dx, dy);
    // The shift is scaled by the zoom for drawing: a dx of 10 at zoom 2 moves the preview by 20.
    const double zoom = FProxy->GetZoom();
    FMediator->DrawAxisNetsShifted(Buffer, *FProxy, zoom * dx, zoom * dy);
}

void TCaAxisNetDisposeCommand::DoPointAdded()
{
    TCaAxisSystemCommand::DoPointAdded();
    if (GetPoints().GetCount() != 1)
        return;
    // Execute needs the stored point, so it runs before Finish ends the command.
    Execute();
    Finish();
}

bool TCaAxisNetDisposeCommand::DoExecute()
{
    // Leaving before BeginTransaction avoids an empty undo step, and the count check makes index 0
    // valid below.
    if (!FMediator || GetPoints().GetCount() < 1)
        return true;
    const TCaCommandPoint& point = *GetPoints().GetPoint(0);
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    undo.BeginTransaction(GetRedoUndoHandleMessage().GetCaption(ClassName()), kCommandSpace);
    FMediator->MoveAxisNetOrigin(point.ImageX, point.ImageY);
    undo.CommitTransaction(kCommandSpace);
    return true;
}
