/*
 * Cuts a round opening about one picked centre. The press handles optional positioning and the
 * radius question, then hands over to the base class, and the stored point starts a single-pick
 * execution. A radius that passes the text check arms the command, and one execution uses it up.
 * The opening is placed about the snapped centre, its circle is recorded, and the host slab is
 * told before the project is recalculated.
 */
#include "BusiModel/Commands/Slabs/unCaDisposeSubBoardInRoundCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Placement/kvldRoundDivision.h"
#include "BusiModel/Commands/Slabs/kvldSlabPlacement.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Slabs/unCaSlabSizeDialogsIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

KVLD_DEFINE_CLASS(TCaDisposeSubBoardInRoundCommand, TCaBaseSelectAndCreateCommand,
                  &kvld::NewCommandObject<TCaDisposeSubBoardInRoundCommand>, {})

namespace {
// The change kind that tells a slab its openings changed.
constexpr std::uint8_t kOpeningsChanged = 24;
// Limit handed to the radius text check, in mm as the prompt asks.
constexpr double kRadiusLimit = 1000000;
} // namespace

void TCaDisposeSubBoardInRoundCommand::SetRadius(double Radius)
{
    FRadius = Radius;
    FArmed = true;
}

void TCaDisposeSubBoardInRoundCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    kvld::ExecuteSinglePick(*this);
}

bool TCaDisposeSubBoardInRoundCommand::DoExecute()
{
    // A cancelled box or a rejected text leaves the command unarmed, so the click makes no
    // opening.
    if (!FArmed || GetPoints().GetCount() < 1)
        return false;
    FArmed = false;
    const TCaCommandPoint& centre = *GetPoints().GetPoint(0);
    BuildOpening({centre.ModelX, centre.ModelY}, FRadius);
    kvld::RecalculateProject(this);
    return true;
}

void TCaDisposeSubBoardInRoundCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                 TCaImagePoint ImagePoint)
{
    // Other buttons stop here and do not reach the base class.
    if (Button != TCaMouseButton::Left)
        return;
    TCaImageMediator* mediator = GetMediator();
    if (mediator && dynamic_cast<TCaDisposeSubBoardInRoundCommand*>(mediator->GetCurrentCommand()) &&
        kvld::VerifiesPoints(mediator) && !kvld::PositionPickedVertex(mediator, X, Y, ImagePoint))
        return;
    // The radius has to be known before the base call below, since a stored point executes
    // straight away and DoExecute does not ask.
    if (ICaSlabSizeDialogs* dialogs = kvld::SlabSizeDialogsOf(*this))
        if (std::string text; dialogs->AskOpeningRadius("请输入半径", "请输入半径（单位mm）:", text))
            TakeRadius(text);
    TCaBaseSelectAndCreateCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
}

void TCaDisposeSubBoardInRoundCommand::TakeRadius(const std::string& Text)
{
    // SetRadius runs only for an accepted text, so a rejected one neither arms the command nor
    // alters the last radius.
    if (double radius = 0; kvld::AcceptsRadiusText(Text, kRadiusLimit, false, radius))
        SetRadius(radius);
}

void TCaDisposeSubBoardInRoundCommand::BuildOpening(GPointF Point, double Radius)
{
    TCaImageMediator* mediator = GetMediator();
    if (!mediator)
        return;
    GPointF centre = Point;
    // The pick is kept as centre unless the mediator finds a snap point; the vertices and the
    // recorded circle both use the result.
    if (GPointF snapped; mediator->SnapPoint(snapped.X, snapped.Y, Point.X, Point.Y))
        centre = snapped;
    // The closing vertex repeats the first, as a round opening is stored.
    TCaDigitizerShape* opening = kvld::PlaceSlabOpening(*mediator, kvld::RoundVertices(centre.X, centre.Y, Radius),
                                                           true, 1);
    if (!opening)
        return;
    kvld::RecordCircle(*opening, centre, Radius);
    // The host is looked up from the placed opening; if none is found, no notification goes out.
    if (TCaDigitizerShape* host = FindHostShape(*opening))
        SendManagerChangeNotify(host, cdUpward, kOpeningsChanged);
}

TCaDigitizerShape* TCaDisposeSubBoardInRoundCommand::FindHostShape(TCaDigitizerShape& Opening)
{
    return kvld::FindOpeningHost(Opening);
}
