// The main window's floor settings window "楼层设置": made once with its
// floors-and-drawings frame, set up with the open project and shown without
// blocking from its action and after a project was made by the wizard or merged.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Settings/fmBluePrint_FloorSetting.h"
#include "Forms/Settings/fmDeleteBatchOfBluePrints.h"
#include "Forms/Settings/fmPrjBluePrintSetting.h"
#include "Forms/Sheets/fmPages.h"
#include "Forms/Sheets/fmPrjPages.h"
#include "Forms/Sheets/kvldSheetPanel.h"
#include "Forms/Sheets/kvldSheetPanelHost.h"

TfrmPrjBluePrintSetting* TfrmMain::GetFloorSettingForm() const
{
    return static_cast<TfrmPrjBluePrintSetting*>(FFloorSetting.data());
}

TfrmBluePrint_FloorSetting* TfrmMain::GetFloorSettingFrame() const
{
    return static_cast<TfrmBluePrint_FloorSetting*>(FFloorSettingFrame.data());
}

void TfrmMain::CreateFloorSettingForm()
{
    if (FFloorSetting)
        return;
    auto* frame = new TfrmBluePrint_FloorSetting;
    TfrmPages* pages = GetPagesForm();
    auto* form = new TfrmPrjBluePrintSetting(*frame, pages ? pages->Logic().GetHost() : nullptr, frame, this);
    form->setObjectName("frmPrjBluePrintSetting");
    form->hide();
    FFloorSetting = form;
    FFloorSettingFrame = frame;
    frame->Logic().OnModifiedChanged = [form] { form->UpdateActions(); };
    frame->Logic().OnResetView = [this] {
        if (TfrmImage* image = GetImageForm())
            image->Board().ResetView(false, true, true);
    };
    form->Logic().OnRefreshAxisNetPages = [this] { RefreshAxisNetPages(); };
    FProjectObservers.push_back(&form->Logic());
    // "批量删除图纸" of the sheet panels deletes drawings the same way, files last.
    for (TfrmPages* sheets : {GetPagesForm(), static_cast<TfrmPages*>(GetPrjPagesForm())})
        if (sheets)
            sheets->DeleteBatchDialog = [this, sheets](bool& ShowCurrent) {
                TfrmDeleteBatchOfBluePrints dialog(this);
                dialog.Logic().OnForgetDrawing = [sheets](TCaBluePrint* Drawing) {
                    if (kvld::ISheetPanelHost* host = sheets->Logic().GetHost())
                        host->ForgetBluePrint(Drawing);
                };
                if (!dialog.LoadProject(GetProject()))
                    return false;
                const bool deleted = RunDeleteBatch ? RunDeleteBatch(dialog) : dialog.exec() == QDialog::Accepted;
                ShowCurrent = dialog.Logic().GetRedisplayCurrent();
                return deleted;
            };
}

void TfrmMain::FreeFloorSettingForm()
{
    // The frame is a child of the window and goes with it.
    delete FFloorSetting.data();
}

bool TfrmMain::SetUpFloorSettingForm()
{
    TfrmPrjBluePrintSetting* form = GetFloorSettingForm();
    TCaProject* project = GetProject();
    if (!form || !project)
        return false;
    const kvld::TUndoSuspendScope suspended;
    return form->Logic().Prepare(project, (project->GetProjectDir() / "钢筋计算规则").string());
}

void TfrmMain::actBluePrintSettingExecute()
{
    TfrmPrjBluePrintSetting* form = GetFloorSettingForm();
    if (!form || !GetProject())
        return;
    if (TfrmImage* image = GetImageForm())
        image->FinishDrawing(false);
    if (!SetUpFloorSettingForm())
        return;
    form->show();
    form->raise();
    form->UpdateActions();
}

void TfrmMain::ShowFloorSettingForProject() { actBluePrintSettingExecute(); }

void TfrmMain::CloseFloorSettingProject()
{
    if (TfrmPrjBluePrintSetting* form = GetFloorSettingForm(); form && form->Logic().ProjectClosed())
        form->hide();
    if (TfrmBluePrint_FloorSetting* frame = GetFloorSettingFrame())
        frame->UnbindProject();
}
