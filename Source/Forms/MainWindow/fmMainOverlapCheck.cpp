// The main window's overlap check list "重叠检查": made with the other hosted
// forms, the project's overlap check run and the window shown by its action,
// closed when the project closes.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Project/unCaOverlapList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Summaries/fmOverlapCheck.h"

TFrmOverlapCheck* TfrmMain::GetOverlapCheckForm() const { return static_cast<TFrmOverlapCheck*>(FOverlapCheck.data()); }

void TfrmMain::CreateOverlapCheckForm()
{
    if (FOverlapCheck)
        return;
    auto* form = new TFrmOverlapCheck(this);
    FOverlapCheck = form;
    form->hide();
    form->Logic().Locate = [this](TCaBaseItem* Component) {
        TfrmImage* image = GetImageForm();
        return image && image->Board().LocateComponent(Component) == 1;
    };
}

void TfrmMain::FreeOverlapCheckForm()
{
    CloseOverlapCheckProject();
    delete FOverlapCheck.data();
}

void TfrmMain::CloseOverlapCheckProject()
{
    if (TFrmOverlapCheck* form = GetOverlapCheckForm()) {
        form->Logic().SetProject(nullptr);
        form->CloseOverlaps();
    }
}

void TfrmMain::actOverlapCheckExecute()
{
    TFrmOverlapCheck* form = GetOverlapCheckForm();
    TCaProject* project = GetProject();
    if (!form || !project)
        return;
    form->Logic().SetProject(project);
    project->CheckOverlaps();
    form->ShowOverlaps(project->GetOverlapList());
    form->show();
    form->raise();
}
