/*
 * Keeps the interaction state of a drawing view: the running command, the draw mode and state, the
 * last snap point and an axis-net link of its own. Commands are replaced through
 * SetCurrentCommand, which resets the draw mode, and a draw mode call in turn ends a transient
 * command, so the two are tied together. Wherever a command is finished, it is first detached from
 * FCurrentCommand, so that calls coming back from its Finish do not finish it again.
 */
#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The commands that live across draw modes (their subclasses too).
constexpr std::array<std::string_view, 6> kLongLivedCommands = {
    "TCaDragAxisNetListCommand", "TCaCopyContinuouslyCommand", "TCaMoveShapesCommand",
    "TCaLineCutBoardCommand",    "TCaAutoGenBoardCommand",     "TCaAutoGenBoardByMultiSelectGirdersCommand"};

bool IsLongLived(const TCaBaseCommand& Command)
{
    // Compares class names up the parent chain, which is how subclasses match; renaming a listed
    // class means changing the table too.
    for (const kvld::TClassInfo* info = &Command.ClassInfo(); info; info = info->FParent)
        if (std::find(kLongLivedCommands.begin(), kLongLivedCommands.end(), info->FName) != kLongLivedCommands.end())
            return true;
    return false;
}

} // namespace

TCaBaseImageMediator::TCaBaseImageMediator() : FOwnAxisNetLink(kvld::MakeObject<TCaAxisNetListLink>()) {}

// Defined here because the header only forward-declares the link class, and the unique_ptr needs
// the complete type to delete it.
TCaBaseImageMediator::~TCaBaseImageMediator() = default;

// The leading :: picks the global function; without it the method would call itself.
TCaDrawSetting& TCaBaseImageMediator::GetDrawSetting() const { return ::GetDrawSetting(); }

void TCaBaseImageMediator::ModelToImage(double& X, double& Y, double MX, double MY, TCaAxisNetListLink* Link) const
{
    if (TCaAxisNetListLink* link = Link ? Link : GetAxisNetListLink())
        link->ModelToImage(X, Y, MX, MY);
}

void TCaBaseImageMediator::ImageToModel(double& MX, double& MY, double X, double Y, TCaAxisNetListLink* Link) const
{
    if (TCaAxisNetListLink* link = Link ? Link : GetAxisNetListLink())
        link->ImageToModel(MX, MY, X, Y);
}

TCaProject* TCaBaseImageMediator::GetProject()
{
    const kvld::TAppContext* context = kvld::AppContext();
    const TCaDocument* document = context ? context->GetDocument() : nullptr;
    return document ? document->GetProject() : nullptr;
}

void TCaBaseImageMediator::UpdateProjectViews()
{
    if (TCaProject* project = GetProject()) {
        // Calculated before the notification, so that the observers find the new values.
        project->DoCalculate();
        // The mediator is no model object: the views are told without a sender.
        project->NotifyObservers(nullptr);
    }
}

TCaBaseShape* TCaBaseImageMediator::GetCurrentShape() const
{
    TCaBluePrint* sheet = GetBluePrint();
    return sheet ? sheet->GetCurrentShape() : nullptr;
}

namespace {

TCaDrawingShape* AsDrawingShape(TCaBaseShape* Shape) { return dynamic_cast<TCaDrawingShape*>(Shape); }

} // namespace

void TCaBaseImageMediator::SetCurrentShape(TCaBaseShape* Shape)
{
    TCaBaseShape* old = GetCurrentShape();
    // Setting the same shape again leaves a running edit alone.
    if (Shape == old)
        return;
    // The edit ends while the old shape is still the sheet's current one.
    if (TCaDrawingShape* edited = AsDrawingShape(old); edited && edited->IsDrawing())
        edited->EndDraw();
    if (TCaBluePrint* sheet = GetBluePrint())
        sheet->SetCurrentShape(Shape);
}

bool TCaBaseImageMediator::SnapPoint(double& /*OutX*/, double& /*OutY*/, double /*X*/, double /*Y*/)
{
    // The sheet's own snap search is not there yet: nothing snaps here; the
    // plan view's mediator snaps by itself.
    return false;
}

void TCaBaseImageMediator::SetSnapPoint(const std::string& Kind, double X, double Y)
{
    FSnapKind = Kind;
    FSnapX = X;
    FSnapY = Y;
    FSnapPointSet = true;
}

bool TCaBaseImageMediator::GetSnapPoint(double& X, double& Y) const
{
    // Without a snap point X and Y keep what the caller had in them.
    if (FSnapPointSet) {
        X = FSnapX;
        Y = FSnapY;
    }
    return FSnapPointSet;
}

void TCaBaseImageMediator::SetCurrentCommand(TCaBaseCommand* Command)
{
    if (Command == FCurrentCommand)
        return;
    // Runs while the old command is still current. A transient one is finished and cleared in
    // there, so old below is null and it gets no second Finish; a long-lived one survives the call
    // and is finished after the new command has taken its place.
    SetDrawMode(0);
    TCaBaseCommand* old = FCurrentCommand;
    FCurrentCommand = Command;
    if (old)
        old->Finish();
}

bool TCaBaseImageMediator::CanEndCommand() { return FCurrentCommand && FCurrentCommand->CanFinish(); }

bool TCaBaseImageMediator::CanRunCommand() { return FCurrentCommand && FCurrentCommand->CanRun(); }

bool TCaBaseImageMediator::CanStartCommand() { return FCurrentCommand && FCurrentCommand->CanStart(); }

bool TCaBaseImageMediator::StartCurrentCommand()
{
    if (!CanStartCommand()) {
        // A refused command thus still gets its Finish although it was never started, and the draw
        // mode goes back to 0.
        SetCurrentCommand(nullptr);
        return false;
    }
    FCurrentCommand->Start();
    return true;
}

bool TCaBaseImageMediator::EndCurrentCommand()
{
    if (CanEndCommand()) {
        TCaBaseCommand* ending = FCurrentCommand;
        // Cleared before Finish, so that a SetDrawMode call from inside it finds no command to
        // end.
        FCurrentCommand = nullptr;
        ending->Finish();
    }
    return true;
}

bool TCaBaseImageMediator::RunCurrentCommand()
{
    if (CanRunCommand())
        FCurrentCommand->Run();
    return true;
}

bool TCaBaseImageMediator::IsTransientCommand() const { return !FCurrentCommand || !IsLongLived(*FCurrentCommand); }

void TCaBaseImageMediator::EndTransientCommand()
{
    // The pointer needs its own test, because IsTransientCommand also answers true when there is
    // no command.
    if (FCurrentCommand && IsTransientCommand()) {
        TCaBaseCommand* ending = FCurrentCommand;
        FCurrentCommand = nullptr;
        ending->Finish();
    }
}

void TCaBaseImageMediator::SetDrawMode(std::uint8_t Mode)
{
    if (Mode != FDrawMode) {
        const std::uint8_t old = FDrawMode;
        // Stored before the event, so a handler asking for the mode gets the new one, while a
        // transient command is still current until the handler returns.
        FDrawMode = Mode;
        if (OnDrawModeChanged)
            OnDrawModeChanged(old, Mode);
    }
    EndTransientCommand();
}

void TCaBaseImageMediator::SetDrawState(std::uint8_t State)
{
    // There is no test for an unchanged state: setting the same one again repeats its action.
    FDrawState = State;
    switch (State) {
    case 0:
        // Not tied to a draw mode, unlike the start of an edit in state 2.
        if (TCaDrawingShape* shape = AsDrawingShape(GetCurrentShape()))
            shape->EndDraw();
        break;
    case 1:
        if (OnDrawStarted)
            OnDrawStarted(FDrawMode);
        break;
    case 2:
        // The edit begins before the event fires, so the handler meets a shape already being
        // drawn.
        if (FDrawMode == 1 || FDrawMode == 20)
            if (TCaDrawingShape* shape = AsDrawingShape(GetCurrentShape()))
                shape->BeginDraw();
        if (OnDrawCollecting)
            OnDrawCollecting(FDrawMode);
        break;
    // Other values are stored but trigger nothing.
    default:
        break;
    }
}
