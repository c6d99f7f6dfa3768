/*
 * Makes a round slab from one picked centre and a radius. A press may first pass through vertex
 * positioning; the stored point then starts a single-pick execution, which asks for the radius if
 * none is waiting. The armed flag ties a radius to one execution: SetRadius raises it, while
 * execution and reset lower it. The outline is generated about the snapped centre, and the circle
 * is recorded on the shape beside its vertices.
 */
#include "BusiModel/Commands/Slabs/unCaDisposeBoardInRoundCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Placement/kvldRoundDivision.h"
#include "BusiModel/Commands/Slabs/kvldSlabPlacement.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Slabs/unCaSlabSizeDialogsIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

KVLD_DEFINE_CLASS(TCaDisposeBoardInRoundCommand, TCaBaseDisPoseAreaCommand,
                  &kvld::NewCommandObject<TCaDisposeBoardInRoundCommand>, {})

namespace {
constexpr std::uint8_t kOutlineDrawn = 6;
} // namespace

void TCaDisposeBoardInRoundCommand::SetRadius(double Radius)
{
    // A caller may set the radius ahead of the pick; DoExecute then skips the question.
    FRadius = Radius;
    FArmed = true;
}

void TCaDisposeBoardInRoundCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    kvld::ExecuteSinglePick(*this);
}

bool TCaDisposeBoardInRoundCommand::DoExecute()
{
    // The radius is asked inside the execution, so the box opens after the
    // undo step has begun, as the starter brackets every execution.
    if (!FArmed)
        if (ICaSlabSizeDialogs* dialogs = kvld::SlabSizeDialogsOf(*this); dialogs)
            if (double radius = 0; dialogs->AskSlabRadius(radius))
                SetRadius(radius);
    // A cancelled box, no dialog service or an empty point list ends here, before the views are
    // refreshed.
    if (!FArmed || GetPoints().GetCount() < 1)
        return false;
    // Lowered before building, so the next click asks for a radius again instead of reusing this
    // one.
    FArmed = false;
    const TCaCommandPoint& centre = *GetPoints().GetPoint(0);
    BuildCircle({centre.ModelX, centre.ModelY}, FRadius);
    UpdateProjectViews();
    return true;
}

bool TCaDisposeBoardInRoundCommand::DoReset()
{
    // Drops a radius that was set but not used, so it cannot leak into a later pick.
    FArmed = false;
    return TCaBaseDisPoseAreaCommand::DoReset();
}

void TCaDisposeBoardInRoundCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                              TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    // Positioning runs only while this kind of command is the mediator's current one; a cancelled
    // positioning swallows the press and no point is stored.
    if (Button == TCaMouseButton::Left && mediator &&
        dynamic_cast<TCaDisposeBoardInRoundCommand*>(mediator->GetCurrentCommand()) &&
        kvld::VerifiesPoints(mediator) && !PositionVertex(X, Y, ImagePoint))
        return;
    TCaBaseDisPoseAreaCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
}

bool TCaDisposeBoardInRoundCommand::PositionVertex(int X, int Y, TCaImagePoint& ImagePoint)
{
    return kvld::PositionPickedVertex(GetMediator(), X, Y, ImagePoint);
}

void TCaDisposeBoardInRoundCommand::BuildCircle(GPointF Point, double Radius)
{
    TCaImageMediator* mediator = GetMediator();
    if (!mediator)
        return;
    GPointF centre = Point;
    if (GPointF snapped; mediator->SnapPoint(snapped.X, snapped.Y, Point.X, Point.Y))
        centre = snapped;
    mediator->SetRoundAreaPending(true);
    const bool started = mediator->StartDrawComponent();
    // A definition drawn otherwise than as an area leaves the request pending.
    mediator->SetRoundAreaPending(false);
    auto* slab = started ? dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape()) : nullptr;
    if (!slab)
        return;
    for (const GPointF& vertex : kvld::RoundVertices(centre.X, centre.Y, Radius))
        slab->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), vertex.X, vertex.Y);
    // Takes the snapped centre, not Point, so the recorded circle agrees with the vertices just
    // added.
    kvld::RecordCircle(*slab, centre, Radius);
    SendManagerChangeNotify(slab, cdUpward, kOutlineDrawn);
}
