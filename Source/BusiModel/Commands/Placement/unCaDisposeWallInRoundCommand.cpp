/*
 * Creates a closed round line area from one picked centre and a radius asked for separately.
 * MouseDown supplies the centre, and DoPointAdded runs Execute and then Reset. The hook installed
 * by WireRadiusEntry asks for the radius before the execution and hands it over through SetRadius.
 * FRadiusSet carries the answer: DoExecute does nothing without it and clears it on use, so each
 * centre needs its own entry.
 */
#include "BusiModel/Commands/Placement/unCaDisposeWallInRoundCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Placement/kvldRoundDivision.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/LineArea/unCaLineAreaRoundData.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <cmath>
#include <limits>

KVLD_DEFINE_CLASS(TCaDisposeWallInRoundCommand, TCaBaseDisPoseLineAreaCommand,
                  &kvld::NewCommandObject<TCaDisposeWallInRoundCommand>, {})

namespace {

TCaDisposeWallInRoundCommand::TRadiusDialog& RadiusDialog()
{
    // Created on first use, so the dialog can be installed at any time, even during static
    // initialisation. It is empty until then.
    static TCaDisposeWallInRoundCommand::TRadiusDialog dialog;
    return dialog;
}

} // namespace

void TCaDisposeWallInRoundCommand::SetRadiusDialog(TRadiusDialog Dialog) { RadiusDialog() = std::move(Dialog); }

void TCaDisposeWallInRoundCommand::SetRadius(double Radius)
{
    FRadius = Radius;
    // A separate flag, because no radius value, not even 0, is reserved to mean that none was
    // given.
    FRadiusSet = true;
}

bool TCaDisposeWallInRoundCommand::DoReset()
{
    FRadiusSet = false;
    return TCaBaseDisPoseLineAreaCommand::DoReset();
}

void TCaDisposeWallInRoundCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    if (GetPoints().GetCount() != 1)
        return;
    Execute();
    Reset();
}

void TCaDisposeWallInRoundCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                             TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (Button != TCaMouseButton::Left || !sheet)
        return;
    double modelX = 0;
    double modelY = 0;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, modelX, modelY);
    double snappedX = 0;
    double snappedY = 0;
    if (mediator->SnapPoint(snappedX, snappedY, modelX, modelY)) {
        AddPoint(Shift, X, Y, ImagePoint);
        return;
    }
    if (!mediator->GetDrawSetting().VerifyPoint) {
        kvld::ShowInformation("未开启顶点定位功能,圆心的点必须为可捕捉吸附的点！");
        return;
    }
    // The board's dialog answers in image points and leaves the point alone
    // when the user cancels.
    constexpr double untouched = std::numeric_limits<double>::quiet_NaN();
    GPointF typed{untouched, untouched};
    // Stays false when no handler is installed, so the click then adds no point.
    bool accepted = false;
    if (mediator->OnVerifyPoint)
        mediator->OnVerifyPoint(X, Y, accepted, typed, ImagePoint.X, ImagePoint.Y);
    // A point with only one coordinate filled in is refused too.
    if (!accepted || std::isnan(typed.X) || std::isnan(typed.Y))
        return;
    AddPoint(Shift, X, Y, {typed.X, typed.Y});
}

bool TCaDisposeWallInRoundCommand::DoExecute()
{
    if (!FRadiusSet)
        return false;
    // Cleared before the early returns below, so a run that creates nothing still uses up its
    // radius.
    FRadiusSet = false;
    TCaImageMediator* mediator = GetMediator();
    if (!mediator || GetPoints().GetCount() == 0)
        return true;
    const TCaCommandPoint& centre = *GetPoints().GetPoint(0);
    // The request has to be up while StartDrawComponent runs, as that call creates the shape.
    mediator->SetRoundLineAreaPending(true);
    const bool started = mediator->StartDrawComponent();
    // A refused start leaves no request behind for the next line area.
    mediator->SetRoundLineAreaPending(false);
    auto* shape = started ? dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape()) : nullptr;
    // The result is true even when no shape could be started; false is kept for a missing radius.
    if (!shape)
        return true;
    // Must hold at least one vertex, since front() is read below to close the outline.
    const std::vector<GPointF> vertices = kvld::RoundVertices(centre.ModelX, centre.ModelY, FRadius);
    for (const GPointF& vertex : vertices)
        shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), vertex.X, vertex.Y);
    shape->SetLockedPoint(true);
    // Adds the first vertex again to close the outline, so n division vertices give n + 1 points.
    shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), vertices.front().X, vertices.front().Y);
    // The radius is stored only if the graphic really carries round data; otherwise the shape
    // keeps just its vertices.
    if (auto* band = dynamic_cast<TCaShapeLineArea*>(shape->GetShapeGraphic()))
        if (auto* round = dynamic_cast<TCaLineAreaRoundData*>(band->GetLineAreaData()))
            round->SetRD(FRadius);
    return true;
}

double TCaDisposeWallInRoundCommand::RadiusLowerBound()
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaComponentSetList* definitions = project ? project->GetComponentSetList() : nullptr;
    TCaComponentSet* current = definitions ? definitions->GetCurrentComponentSet() : nullptr;
    TCaTemplateComponent* made = current ? current->GetCurrentTemplate() : nullptr;
    TCaCompParamList* params = made ? made->GetParamList() : nullptr;
    // A missing link anywhere in the chain from project to parameter ends here, as each step
    // passes null on.
    if (!params || !params->FindParamByCode("线宽"))
        return kvld::kRadiusEntryLowest;
    // A line width of 240 gives 120, the radius at which the inner edge would reach the centre.
    return params->GetParamFloatByCode("线宽") / 2;
}

void TCaDisposeWallInRoundCommand::WireRadiusEntry(TCaDisposeCommandManager& Manager, TCaBaseCommand& Command)
{
    // Commands of other types are left without the hook.
    auto* round = dynamic_cast<TCaDisposeWallInRoundCommand*>(&Command);
    if (!round)
        return;
    // The hook keeps a reference to the manager and a plain pointer to the command, so both must
    // outlive it.
    round->OnBeforeExecute = [&Manager, round](TCaBaseCommand* Sender) {
        double radius = 0;
        const TRadiusDialog& dialog = RadiusDialog();
        // The lower bound is worked out at each entry, so it follows the definition current at
        // that moment. On Cancel no transaction is opened and FRadiusSet stays false, which makes
        // DoExecute return false.
        if (!dialog || !dialog(RadiusLowerBound(), kvld::kRadiusEntryHighest, radius))
            return;
        Manager.BeginDisposeTransaction(Sender);
        round->SetRadius(radius);
    };
}
