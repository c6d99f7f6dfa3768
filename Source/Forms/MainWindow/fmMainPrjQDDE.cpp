// The project's bill and quota items "工程清单/定额": made once with the main
// window, shown in the drawing board's pane by its action, given the project
// that opens and let go of when it closes; it follows the project's changes
// as an observer.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/MainWindow/unCaDockController.h"
#include "Forms/Summaries/fmPrjQDDE.h"

TfrmPrjQDDE* TfrmMain::GetPrjQDDEForm() const { return static_cast<TfrmPrjQDDE*>(FPrjQDDE.data()); }

void TfrmMain::CreatePrjQDDEForm()
{
    if (FPrjQDDE)
        return;
    auto* form = new TfrmPrjQDDE(this);
    form->hide();
    form->LoadLayout();
    FPrjQDDE = form;
    FProjectObservers.push_back(&form->Observer());
}

void TfrmMain::FreePrjQDDEForm() { delete FPrjQDDE.data(); }

void TfrmMain::OpenPrjQDDEProject(TCaProject& Project)
{
    if (TfrmPrjQDDE* form = GetPrjQDDEForm()) {
        form->SetProject(&Project);
        form->RefreshAll();
    }
}

void TfrmMain::ClosePrjQDDEProject()
{
    // Nothing of the closing project stays behind in the window.
    if (TfrmPrjQDDE* form = GetPrjQDDEForm()) {
        form->SaveLayout();
        form->ClearAll();
        form->SetProject(nullptr);
    }
}

void TfrmMain::actFrmPrjQDDEExecute()
{
    TfrmPrjQDDE* form = GetPrjQDDEForm();
    if (!form || !GetProject())
        return;
    GetDockController().ShowFormInPane(form);
    form->Observer().CatchUp();
}
