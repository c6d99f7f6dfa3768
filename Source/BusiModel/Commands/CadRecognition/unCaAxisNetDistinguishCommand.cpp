/*
 * Gathers axis lines and labels from left clicks and builds axis nets from them on a right click.
 * A successful pick fills one of the two entity lists in FLines and adds a point, so the point
 * count tells how many picks have succeeded. Execute leads to BuildNets, which recognises the
 * gathered lines, sorts them into directions, lets the orthogonal nets take theirs and leaves the
 * rest to the assistant axes. FHasLabels carries the fact that a label was picked from the pick to
 * the build. Finishing or resetting empties this state, so the build has to come before either.
 */
#include "BusiModel/Commands/CadRecognition/unCaAxisNetDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/Commands/CadRecognition/kvldShownProgress.h"
#include "BusiModel/Commands/Framework/unCaRedoUndoHandleMessage.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaAxisNetDistinguishCommand, TCaDistinguishBaseCommand,
                  kvld::NewCommandObject<TCaAxisNetDistinguishCommand>, {})

TCaAxisNetDistinguishCommand::TCaAxisNetDistinguishCommand()
    : FEngine(std::make_unique<TCaAxisNetDistinguish>(this)), FLines(FEngine.get())
{
    FLines.SetOwner(this);
}

// Members are destroyed in reverse order of declaration, so FLines goes before FEngine and the
// bare engine pointer it was given stays valid for its whole life.
TCaAxisNetDistinguishCommand::~TCaAxisNetDistinguishCommand() = default;

void TCaAxisNetDistinguishCommand::GetHint(std::string& Hint)
{
    const int picks = GetPoints().GetCount();
    Hint = picks == 0 ? kHintFirstPick : picks == 1 ? kHintSecondPick : kHintBuild;
}

void TCaAxisNetDistinguishCommand::SetProxy(TCaImageProxy* Proxy)
{
    TCaDistinguishBaseCommand::SetProxy(Proxy);
    // The engine works on the image found through the proxy, so the base must have taken the new
    // proxy first.
    FEngine->SetCadImage(GetCadImage());
}

void TCaAxisNetDistinguishCommand::SetMediator(TCaAxisNetImageMediator* Mediator) { BindMediator(Mediator, nullptr); }

void TCaAxisNetDistinguishCommand::SetImageProxy(TCaAxisImageProxy* Proxy)
{
    BindProxy(Proxy, nullptr);
    FEngine->SetCadImage(GetCadImage());
}

// BindProxy takes both proxies at once, so the view's present one is passed back in beside the
// plan board's.
void TCaAxisNetDistinguishCommand::SetPlanProxy(TCaImageProxy* Proxy) { BindProxy(GetViewProxy(), Proxy); }

bool TCaAxisNetDistinguishCommand::DoStart()
{
    const bool started = TCaDistinguishBaseCommand::DoStart();
    BuildSelectionMatrix();
    FEngine->SetCadImage(GetCadImage());
    return started;
}

void TCaAxisNetDistinguishCommand::ShowMessage(const std::string& Text) const
{
    // A plain message box: the axis-net editor lends its commands no view
    // that would show it.
    kvld::ShowInformation(Text);
}

void TCaAxisNetDistinguishCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    // The recognition base's refusals are not wanted here: the pick makes its own checks.
    if (Button != TCaMouseButton::Left || GetPoints().GetCount() >= kMaxPicks)
        return;
    // A refused pick adds no point: a first click on empty space leaves the count at 0 and the
    // first hint showing, and does not use up one of the kMaxPicks picks.
    if (PickAxisEntity(ImagePoint))
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaAxisNetDistinguishCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    // DoFinish clears the line list, so the nets must be built before the command ends.
    Execute();
    EndInView();
}

bool TCaAxisNetDistinguishCommand::PickAxisEntity(TCaImagePoint ImagePoint)
{
    if (!GetCadImage()) {
        ShowMessage(kOnlyCadDrawings);
        return false;
    }
    TCaBluePrint* sheet = GetViewMediator() ? GetViewMediator()->GetBluePrint() : nullptr;
    if (!sheet || !sheet->GetWorkspaceData().HasWorkspace) {
        ShowMessage(kDivideWorkAreaFirst);
        return false;
    }
    double x = 0;
    double y = 0;
    ImagePointToCad(ImagePoint.X, ImagePoint.Y, x, y);
    // An axis line wins over a label at the same spot; labels are searched only when no line is
    // found.
    std::optional<kvld::cad::TCadEntityHandle> picked = FEngine->PickAxisLine(x, y);
    if (!picked)
        picked = FEngine->PickLabel(x, y);
    const kvld::cad::TCadEntity* entity = picked ? FEngine->Entity(*picked) : nullptr;
    if (!entity) {
        ShowMessage(kPickAxisOrLabel);
        return false;
    }
    // A line entity counts as an axis, a text or an insert as a label; another type gathers
    // nothing and makes the pick return false.
    const bool line = kvld::IsCadEntityOf(*entity, "TsgDXFLine");
    const bool label = kvld::IsCadEntityOf(*entity, "TsgDXFText") || kvld::IsCadEntityOf(*entity, "TsgDXFInsert");
    if (label)
        FHasLabels = true;
    kvld::TShownProgress progress(kPicking, 2);
    // The layer stays hidden while the command runs; DoFinish shows it again.
    HideEntityLayer(*picked);
    progress.Step();
    if (line)
        GatherAxisLines(*picked);
    else if (label)
        GatherAxisLabels(*picked);
    progress.Step();
    return line || label;
}

void TCaAxisNetDistinguishCommand::GatherAxisLines(const kvld::cad::TCadEntityHandle& Sample)
{
    FEngine->CollectLikeEntities(Sample, kvld::kCadModelSpace, &FLines.GetAxisEntities());
}

void TCaAxisNetDistinguishCommand::GatherAxisLabels(const kvld::cad::TCadEntityHandle& Sample)
{
    FEngine->CollectLikeEntities(Sample, kvld::kCadModelSpace, &FLines.GetLabelEntities());
}

bool TCaAxisNetDistinguishCommand::DoExecute()
{
    TCaDistinguishBaseCommand::DoExecute();
    TCaBaseImageMediator* mediator = GetViewMediator();
    // Labels alone give no net: after two label picks a right click builds nothing, yet the
    // command still reports success.
    if (FLines.GetAxisEntities().IsEmpty() || !mediator)
        return true;
    if (!BuildNets(*mediator))
        return true;
    // Once the nets stand, the main view's next stored view counts as the
    // sheet's first view again (one time only).
    if (TCaImageProxy* proxy = GetImageProxy())
        proxy->FirstViewSwitch = false;
    return true;
}

bool TCaAxisNetDistinguishCommand::BuildNets(TCaBaseImageMediator& Mediator)
{
    // Opened before recognition and closed by its destructor, so it also ends on the early return
    // when no lines were recognised.
    const kvld::TTransactionScope transaction(GetRedoUndoHandleMessage().GetCaption(ClassName()),
                                              kvld::TTransactionScope::TUnchanged::Dropped);
    // Must be set before Recognise. Once a label has been picked, lines without one are kept apart
    // in the unlabelled group, from which BuildAssistantAxes takes them.
    FLines.SetLabelledOnly(FHasLabels);
    FLines.Recognise();
    if (FLines.GetLines().empty())
        return false;
    // The first line's start serves as insert point until BuildOrthoAxisNets replaces it with a
    // net's corner, which it does only on a sheet that had no axis net.
    const GPointF start = ImageOf(FLines.GetLines().front()->GetSegment().Start);
    FInsertPoint.SetXY(start.X, start.Y);
    Mediator.BindAxisNetListToBluePrint();
    std::vector<TDirection> directions = Directions();
    // Takes the lines it uses out of directions, so the assistant axes must be built second from
    // what remains.
    BuildOrthoAxisNets(directions);
    BuildAssistantAxes(directions);
    Mediator.UpdateProjectViews();
    return true;
}

bool TCaAxisNetDistinguishCommand::DoFinish()
{
    FLines.Clear();
    FHasLabels = false;
    ShowHiddenLayers();
    // The result is kept rather than returned at once, so that the selection matrix made in
    // DoStart is freed and the snap marker cleared whatever the base reports.
    const bool finished = TCaDistinguishBaseCommand::DoFinish();
    FreeSelectionMatrix();
    if (TCaBaseImageMediator* mediator = GetViewMediator())
        mediator->ClearSnapPoint();
    return finished;
}

// Drops the gathered entities as DoFinish does, but leaves the hidden layers and the selection
// matrix alone here.
bool TCaAxisNetDistinguishCommand::DoReset()
{
    FLines.Clear();
    FHasLabels = false;
    return TCaDistinguishBaseCommand::DoReset();
}

GPointF TCaAxisNetDistinguishCommand::ImageOf(const GPointF& Point)
{
    GPointF image;
    CadToImage(Point.X, Point.Y, image.X, image.Y);
    return image;
}
