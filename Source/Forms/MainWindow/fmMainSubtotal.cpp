// The main window's civil subtotal window: made with the other hosted forms,
// shown in the board's pane by "土建小计", opened and closed with the project,
// and told of the project's changes it missed while it was hidden; its
// embedded copy shows the selected shapes' quantities in "查看工程量".
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/MainWindow/unCaDockController.h"
#include "Forms/MainWindow/unCaLayoutManager.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "Forms/Summaries/fmCompSubtotal.h"

#include <QDockWidget>

TfrmCompSubtotal* TfrmMain::GetCompSubtotalForm() const { return static_cast<TfrmCompSubtotal*>(FCompSubtotal.data()); }

void TfrmMain::CreateCompSubtotalForm()
{
    if (FCompSubtotal)
        return;
    auto* form = new TfrmCompSubtotal(this);
    FCompSubtotal = form;
    form->hide();
    kvld::TCompSubtotal& logic = form->Logic();
    logic.Locate = [this](TCaBaseComponent* Component) {
        TfrmImage* image = GetImageForm();
        return image && image->Board().LocateComponent(Component) == 1;
    };
    FProjectObservers.push_back(&logic);
    // A change heard while the board's pane was hidden is caught up when it shows.
    if (QDockWidget* pane = GetPane("ImageDock"))
        connect(pane, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
            if (Visible)
                CatchUpCompSubtotal();
        });
}

void TfrmMain::FreeCompSubtotalForm()
{
    CloseCompSubtotalProject();
    delete FCompSubtotal.data();
}

void TfrmMain::OpenCompSubtotalProject(TCaProject& Project)
{
    if (TfrmCompSubtotal* form = GetCompSubtotalForm()) {
        form->OpenProject(&Project);
        form->LoadGridLayouts(TCaLayoutManager::kLayoutVersion);
    }
}

void TfrmMain::CloseCompSubtotalProject()
{
    TfrmCompSubtotal* form = GetCompSubtotalForm();
    if (!form || !form->Logic().GetProject())
        return;
    // Only the project that is still open keeps its files; a document closed
    // behind the window's back is merely forgotten.
    if (form->Logic().GetProject() == GetProject()) {
        form->SaveGridLayouts(TCaLayoutManager::kLayoutVersion);
        form->Logic().SaveDisplayColumns();
    }
    form->CloseProject();
}

void TfrmMain::CatchUpCompSubtotal()
{
    TfrmCompSubtotal* form = GetCompSubtotalForm();
    if (form && form->IsShowing() && form->Logic().IsStale())
        form->Logic().ProjectChanged(GetProject());
}

void TfrmMain::actSubTotalExecute()
{
    TfrmCompSubtotal* form = GetCompSubtotalForm();
    if (!form || !GetProject())
        return;
    GetDockController().ShowFormInPane(form);
    if (QDockWidget* pane = GetPane("ImageDock"))
        pane->show();
    CatchUpCompSubtotal();
}
