// Work regions on the drawing board: the board starts the command that frames
// regions of a CAD drawing as sheets of their own, and the recognition of
// regions; when they end, a new sheet becomes current and the sheet components
// are linked to their floors again.
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Commands/CadRecognition/unCaWorkspaceDistinguishCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/PlanView/unCaWorkspaceCommand.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldProgressDisplay.h"

namespace kvld {

namespace {

constexpr std::string_view kRecognitionClass = "TCaWorkspaceDistinguishCommand";

bool IsRecognition(const TCaBaseCommand* Command)
{
    return Command && Command->ClassInfo().InheritsFrom(kRecognitionClass);
}

} // namespace

void TImageBoard::StartAddWorkRegion()
{
    TCaBluePrint* sheet = CurrentSheet();
    if (sheet) {
        sheet->UnselectAllShapes();
        if (!sheet->IsCadFile()) {
            ShowInfo("您好,增加工作区域只能在CAD图纸上进行操作！");
            return;
        }
    }
    if (!IsImageLoaded())
        return;
    auto* command = dynamic_cast<TCaWorkspaceCommand*>(GetCommandList().GetCommand("TCaWorkspaceCommand"));
    if (!command)
        return;
    command->SetImageForm(FSelf.lock());
    FMediator->SetInteractionMode(0);
    command->SetMediator(FMediator.get());
    command->SetProxy(FProxy.get());
    command->OnAfterExecute = [this, command](TObject*) {
        WorkRegionDone(command, command->GetFirstNewSheet(), command->GetSheetsCreated(), false);
    };
    command->OnSheetsCreated = [this] { RefreshFloorSettingsPanel(); };
    command->Reset();
    FMediator->SetCurrentCommand(command);
    FMediator->StartCurrentCommand();
}

void TImageBoard::StartWorkRegionRecognition()
{
    if (!RecognizeWorkRegions())
        return;
    auto* command = dynamic_cast<TCaWorkspaceDistinguishCommand*>(FMediator->GetCurrentCommand());
    if (!command)
        return;
    command->OnWorkspacesFound = [this] { ShowWorkspaceList(); };
    command->OnSheetsCreated = [this, command](int) {
        WorkRegionDone(command, command->GetFirstNewSheet(), command->GetSheetsMade(), true);
    };
    command->OnSheetListChanged = [this] { RefreshFloorSettingsPanel(); };
}

void TImageBoard::ShowWorkspaceList()
{
    TCaBaseCommand* command = FMediator->GetCurrentCommand();
    if (IsRecognition(command) && CadFloorHooks.ShowWorkspaceList)
        CadFloorHooks.ShowWorkspaceList(*command);
}

void TImageBoard::ZoomToWorkRegion(const cad::TCadBox& Box, bool InModel)
{
    double x = (Box.Left + Box.Right) / 2;
    double y = (Box.Bottom + Box.Top) / 2;
    if (InModel && !ModelToImage(x, y, x, y))
        return;
    CentreViewOn(x, y);
    RefreshView();
    FlashBoxCorners(Box, InModel);
}

void TImageBoard::WorkRegionDone(TCaBaseCommand* Command, TCaBluePrint* Made, bool SheetsMade, bool Recognition)
{
    TCaProject* project = CurrentProject();
    if (!project)
        return;
    // The board shows the first new sheet, even when the project already
    // took it as its current one.
    const bool sheetChanged = Made && Made != CurrentSheet();
    if (sheetChanged)
        FProxy->MakeCurrentSheet(Made);
    if (SheetsMade)
        ResyncFloorLinks(*project);
    else if (Recognition)
        FMediator->EndCurrentCommand();
    else
        FMediator->SetCurrentCommand(nullptr);
    if (!sheetChanged)
        return;
    if (CadFloorHooks.SheetChanged)
        CadFloorHooks.SheetChanged(Command);
    else
        ShowBluePrint(Made);
    // The sheet panels mark the sheet now shown, not the one framed on.
    RefreshFloorSettingsPanel();
}

void TImageBoard::ResyncFloorLinks(TCaProject& Project)
{
    if (CadFloorHooks.RefreshPropertyPanel)
        CadFloorHooks.RefreshPropertyPanel();
    FHost.EnableInput(false);
    ShowProgress("正在设置关联楼层，请稍候....", false, false);
    try {
        SetProgressMax(5);
        StepProgress(1);
        FillFloorBox();
        StepProgress(1);
        TCaBluePrintComponentList* sheetComponents = Project.GetBluePrintComponentList();
        const TCaComponentList* components = Project.GetComponentList();
        SetProgressMax(((sheetComponents ? sheetComponents->GetCount() : 0) + (components ? components->GetCount() : 0)) /
                       10);
        if (sheetComponents)
            sheetComponents->RecalcFloorInstances();
        StepProgress(1);
        Project.RecalculateAll();
        StepProgress(1);
        Project.NotifyObservers(this);
        FMediator->SetCurrentCommand(nullptr);
    } catch (...) {
        HideProgress(false);
        FHost.EnableInput(true);
        throw;
    }
    HideProgress(false);
    FHost.EnableInput(true);
}

void TImageBoard::ShowDoorWindowSheet()
{
    TCaProject* project = CurrentProject();
    if (!project || !CadFloorHooks.ShowDoorWindowSheet)
        return;
    BeginModalDialog();
    try {
        CadFloorHooks.ShowDoorWindowSheet(*project);
    } catch (...) {
        EndModalDialog();
        throw;
    }
    EndModalDialog();
}

} // namespace kvld
