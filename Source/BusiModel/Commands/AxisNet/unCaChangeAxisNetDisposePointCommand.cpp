/*
 * Hands the insertion point of the axis system to another net. DoStart opens an undo step,
 * MouseMove snaps and remembers the pointer, and a left press runs DoExecute, which looks up a net
 * there. A hit sets FDone and finishes the command; DoFinish then commits the step, or calls
 * OnRestore and rolls back when FDone is still false.
 */
#include "BusiModel/Commands/AxisNet/unCaChangeAxisNetDisposePointCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/Commands/AxisNet/kvldAxisNetSnaps.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

KVLD_DEFINE_CLASS(TCaChangeAxisNetDisposePointCommand, TCaAxisNetEditCommand,
                  &kvld::NewCommandObject<TCaChangeAxisNetDisposePointCommand>, {})
KVLD_DEFINE_CLASS(TCaDragAxisNetDisposePointCommand, TCaAxisNetEditCommand,
                  &kvld::NewCommandObject<TCaDragAxisNetDisposePointCommand>, {})

namespace {
constexpr std::uint32_t kCommandSpace = 1;
} // namespace

void TCaChangeAxisNetDisposePointCommand::SetStartPoint(TCaBaseAxisNet* Net, double X, double Y)
{
    FStartNet = Net;
    FStartX = X;
    FStartY = Y;
}

bool TCaChangeAxisNetDisposePointCommand::DoStart()
{
    const bool started = TCaAxisNetEditCommand::DoStart();
    FDone = false;
    BeginStep();
    FStepOpen = true;
    return started;
}

void TCaChangeAxisNetDisposePointCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    if (!FMediator)
        return;
    kvld::SnapToAxes(*FMediator, ImagePoint);
    if (TCaAxisNetList* list = FMediator->GetAxisNetList()) {
        const GPointF model = kvld::ToModel(*FMediator, ImagePoint);
        list->SetDipPoint(model.X, model.Y);
    }
    FLast = ImagePoint;
}

void TCaChangeAxisNetDisposePointCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button == TCaMouseButton::Left)
        Execute();
}

bool TCaChangeAxisNetDisposePointCommand::DoExecute()
{
    TCaAxisNetList* list = FMediator ? FMediator->GetAxisNetList() : nullptr;
    if (!list)
        return true;
    // The lookup uses FLast, which the last MouseMove stored after snapping, not the position of
    // the press.
    const GPointF model = kvld::ToModel(*FMediator, FLast);
    TCaBaseAxisNet* net = list->FindNetByIntersection(model.X, model.Y);
    // A miss leaves the command running with its step open, so the user can press again.
    if (!net)
        return true;
    // Must be set before Finish, because DoFinish reads it to choose between commit and rollback.
    FDone = true;
    list->SetBaseAxisNet(net);
    Finish();
    return true;
}

bool TCaChangeAxisNetDisposePointCommand::DoFinish()
{
    const bool finished = TCaAxisNetEditCommand::DoFinish();
    // Clearing FStepOpen on the first pass keeps a repeated finish from closing the step twice.
    if (!FStepOpen)
        return finished;
    FStepOpen = false;
    if (FDone) {
        CommitStep();
        return finished;
    }
    if (OnRestore)
        OnRestore(this, FStartNet, FStartX, FStartY);
    TCaUndoRedoManager::GetInstance().RollbackTransaction(kCommandSpace);
    return finished;
}
