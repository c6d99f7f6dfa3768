// The axis-net editor's commands as the definition dialog starts them: each
// is fetched by class name, handed the editor's mediator and proxy and made
// current; the commands that change the nets refresh the dialog when they
// finish. Deleting the selected nets and the popup's entries live here too.
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/AxisNet/unCaAssistantAxisEditCommands.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetCommandIntf.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/AxisNet/unCaNewAssistantAxisNetCommand.h"
#include "BusiModel/Commands/AxisNet/unCaNewAxisNetCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaAxisNetDistinguishCommand.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"

#include <array>
#include <string_view>

namespace kvld {

namespace {

constexpr std::uint32_t kCommandSpace = 1;

bool IsOneOf(const TCaBaseCommand* Command, std::initializer_list<std::string_view> Names)
{
    if (!Command)
        return false;
    const std::string name = Command->ClassName();
    for (std::string_view n : Names)
        if (name == n)
            return true;
    return false;
}

} // namespace

namespace {

// The commands whose events the frame sets.
constexpr std::array<std::string_view, 9> kWiredCommands = {
    "TCaNewOrthoAxisNetCommand",      "TCaNewHeteroAxisNetCommand",    "TCaNewArcAxisNetCommand",
    "TCaNewTempAxisNetCommand",       "TCaNewAssistantAxisNetCommand", "TCaDelAssistantAxisNetCommand",
    "TCaEditAssistantAxisNetCommand", "TCaAxisNetDisposeCommand",      "TCaAxisNetDistinguishCommand"};

} // namespace

void TAxisNetImageFrame::ForgetCommandEvents()
{
    // The cached commands outlive the frame: no event of theirs may call it.
    for (std::string_view name : kWiredCommands)
        if (TCaBaseCommand* command = GetCommandList().FindCommand(name)) {
            command->OnFinished = nullptr;
            command->OnAfterStart = nullptr;
        }
    ForgetMoveCommandEvents();
}

TCaBaseCommand* TAxisNetImageFrame::Current() const
{
    // A command of a freed project is not offered, even before the frame
    // lets go of it.
    return ProjectFreed() ? nullptr : FMediator->GetCurrentCommand();
}

void TAxisNetImageFrame::DropFinished()
{
    if (TCaBaseCommand* command = Current(); command && command->GetState() == 3)
        FMediator->SetCurrentCommand(nullptr);
}

void TAxisNetImageFrame::RefreshDialog()
{
    if (OnRefreshDialog)
        OnRefreshDialog();
}

TCaBaseCommand* TAxisNetImageFrame::StartCommand(std::string_view ClassName, bool RefreshOnFinish)
{
    TCaBaseCommand* command = GetCommandList().GetCommand(ClassName);
    if (!command)
        return nullptr;
    if (auto* axisCommand = dynamic_cast<ICaAxisNetCommand*>(command)) {
        axisCommand->SetMediator(FMediator.get());
        axisCommand->SetImageProxy(FProxy.get());
    }
    if (RefreshOnFinish)
        command->OnFinished = [this](TCaBaseCommand*) { RefreshDialog(); };
    FMediator->SetCurrentCommand(command);
    command->Start();
    return command;
}

void TAxisNetImageFrame::StartAtLowerLeft()
{
    if (!OnQueryStartAtLowerLeft || !OnQueryStartAtLowerLeft())
        return;
    TCaBaseCommand* command = Current();
    if (!command)
        return;
    const TCaImagePoint corner{0, FProxy->GetImageHeight()};
    command->MouseDown(TCaMouseButton::Left, 0, 0, 0, corner);
    command->MouseUp(TCaMouseButton::Left, 0, 0, 0, corner);
}

namespace {

// The lower-left start of the three net-creation commands, set before they
// start.
template <class Command> Command* PrepareNewNet(TAxisNetImageFrame& Frame, std::string_view ClassName)
{
    auto* command = dynamic_cast<Command*>(GetCommandList().GetCommand(ClassName));
    if (command)
        command->OnAfterStart = [&Frame](TCaBaseCommand*) { Frame.StartAtLowerLeft(); };
    return command;
}

} // namespace

bool TAxisNetImageFrame::StartNewOrthoAxisNet(std::string_view Name, double Rotation)
{
    auto* command = PrepareNewNet<TCaNewOrthoAxisNetCommand>(*this, "TCaNewOrthoAxisNetCommand");
    if (!command)
        return false;
    command->SetNetInfo(Name, Rotation);
    return StartCommand(command->ClassName(), true) != nullptr;
}

bool TAxisNetImageFrame::StartNewHeteroAxisNet(std::string_view Name, double Rotation, double AxisAngle)
{
    auto* command = PrepareNewNet<TCaNewHeteroAxisNetCommand>(*this, "TCaNewHeteroAxisNetCommand");
    if (!command)
        return false;
    command->SetNetInfo(Name, Rotation, AxisAngle);
    return StartCommand(command->ClassName(), true) != nullptr;
}

bool TAxisNetImageFrame::StartNewArcAxisNet(std::string_view Name, double Rotation)
{
    auto* command = PrepareNewNet<TCaNewArcAxisNetCommand>(*this, "TCaNewArcAxisNetCommand");
    if (!command)
        return false;
    command->SetNetInfo(Name, Rotation);
    return StartCommand(command->ClassName(), true) != nullptr;
}

bool TAxisNetImageFrame::StartNewExampleAxisNet(std::string_view Name)
{
    auto* command = dynamic_cast<ICaAxisNetCommand*>(GetCommandList().GetCommand("TCaNewTempAxisNetCommand"));
    if (!command)
        return false;
    command->SetNetInfo(Name, 0);
    return StartCommand("TCaNewTempAxisNetCommand", true) != nullptr;
}

bool TAxisNetImageFrame::StartNewAssistantAxisNet(std::string_view Name)
{
    auto* command = dynamic_cast<ICaAxisNetCommand*>(GetCommandList().GetCommand("TCaNewAssistantAxisNetCommand"));
    if (!command)
        return false;
    command->SetNetInfo(Name, 0);
    if (auto* assistant = dynamic_cast<TCaNewAssistantAxisNetCommand*>(command))
        assistant->SetAxisNoPrompt(AxisNoPrompt);
    if (!StartCommand("TCaNewAssistantAxisNetCommand", true))
        return false;
    CommandRunning = true;
    return true;
}

bool TAxisNetImageFrame::StartDeleteAssistantAxis()
{
    return StartCommand("TCaDelAssistantAxisNetCommand", true) != nullptr;
}

bool TAxisNetImageFrame::StartEditAssistantAxis()
{
    if (auto* command = dynamic_cast<TCaEditAssistantAxisNetCommand*>(
            GetCommandList().GetCommand("TCaEditAssistantAxisNetCommand")))
        command->SetAxisNoPrompt(AxisNoPrompt);
    return StartCommand("TCaEditAssistantAxisNetCommand", true) != nullptr;
}

bool TAxisNetImageFrame::StartExtendAxisLines() { return StartCommand("TCaAxisLineExtendCommand", false) != nullptr; }

bool TAxisNetImageFrame::StartTrimAxisLines()
{
    if (GetAxisNetList())
        GetAxisNetList()->UnselectAll();
    if (!IsImageShown())
        return false;
    TCaBaseCommand* command = GetCommandList().GetCommand("TCaPruneAxisLineCommand");
    auto* axisCommand = dynamic_cast<ICaAxisNetCommand*>(command);
    if (!axisCommand)
        return false;
    axisCommand->SetMediator(FMediator.get());
    axisCommand->SetImageProxy(FProxy.get());
    // Reset and started before it is current, so that no press reaches it
    // half set up.
    command->Reset();
    command->Start();
    FMediator->SetCurrentCommand(command);
    return true;
}

bool TAxisNetImageFrame::StartRecogniseAxisNets()
{
    TCaBaseCommand* command = GetCommandList().GetCommand("TCaAxisNetDistinguishCommand");
    if (!command)
        return false;
    // The drawing board shares this command and wires its own transaction
    // and refresh around each execution; here the command's own undo step is
    // the whole of it.
    command->OnBeforeStart = nullptr;
    command->OnAfterStart = nullptr;
    command->OnBeforeExecute = nullptr;
    command->OnAfterExecute = nullptr;
    // The picks hide and show layers of the drawing: it is drawn afresh.
    FProxy->InvalidateCache();
    if (!StartCommand(command->ClassName(), true))
        return false;
    if (auto* recognition = dynamic_cast<TCaAxisNetDistinguishCommand*>(command))
        recognition->SetPlanProxy(FPlanProxy);
    CommandRunning = true;
    return true;
}

void TAxisNetImageFrame::StopCommand()
{
    DropFreedProject();
    if (TCaBaseCommand* command = Current(); command && command->CanFinish()) {
        command->Finish();
        FMediator->SetCurrentCommand(nullptr);
    }
}

void TAxisNetImageFrame::DeleteSelectedNets()
{
    TCaAxisNetList* list = GetAxisNetList();
    if (!list || list->SelectedCount() <= 0 || !FHost.Confirm("确认要删除选中的轴网吗？"))
        return;
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    undo.BeginTransaction("删除轴网", kCommandSpace);
    list->DeleteSelected();
    FHost.InvalidateView();
    RefreshDialog();
    if (list->GetCount() == 0)
        if (TCaProject* project = TCaBaseImageMediator::GetProject(); project && project->GetBluePrintList()) {
            TCaBluePrintList& sheets = *project->GetBluePrintList();
            for (int i = 0; i < sheets.GetCount(); ++i)
                if (auto* sheet = dynamic_cast<TCaBluePrint*>(sheets.GetItem(i)))
                    if (auto* link = dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink()))
                        link->ResetLink();
        }
    undo.CommitTransaction(kCommandSpace);
}

TAxisNetImageFrame::TPopupItems TAxisNetImageFrame::GetPopupItems() const
{
    const TCaBaseCommand* command = Current();
    const bool mover = IsOneOf(command, {"TCaDragAxisNetCommand", "TCaDragAxisNetsCommand", "TCaMoveAxisNetCommand"});
    const bool creator =
        IsOneOf(command, {"TCaNewTempAxisNetCommand", "TCaNewOrthoAxisNetCommand", "TCaNewHeteroAxisNetCommand",
                          "TCaNewArcAxisNetCommand", "TCaAxisNetDisposeCommand"});
    TPopupItems items;
    items.Move = GetAxisNetList() && GetAxisNetList()->SelectedCount() > 0 && !mover && MoveAllowed && PressClick &&
                 !IsOneOf(command, {"TCaAxisNetDisposeCommand"});
    items.ExactMove = items.Move;
    items.Stop = (mover || creator) && PressClick && !IsOneOf(command, {"TCaAxisNetDistinguishCommand"});
    return items;
}

} // namespace kvld
