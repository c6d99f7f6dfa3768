// The civil summary list "土建汇总": made once with the main window, shown in
// the drawing board's pane by its action, given the project that opens and
// cleared when it closes; it follows the project's changes as an observer.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/MainWindow/unCaDockController.h"
#include "Forms/Summaries/fmFarCompSummaryList.h"

void TfrmMain::CreateFarCompSummaryList()
{
    if (frmFarCompSummaryList)
        return;
    frmFarCompSummaryList = new TfrmFarCompSummaryList(this);
    frmFarCompSummaryList->hide();
    kvld::TFarCompSummaryList& logic = frmFarCompSummaryList->Logic();
    logic.CurrentProject = [this] { return GetProject(); };
    frmFarCompSummaryList->LocateComponent = [this](TCaBaseComponent* Component) {
        TfrmImage* image = GetImageForm();
        return image && image->Board().LocateComponent(Component) == 1;
    };
    FProjectObservers.push_back(&logic);
}

void TfrmMain::OpenFarCompSummaryList(TCaProject& Project)
{
    if (frmFarCompSummaryList)
        frmFarCompSummaryList->SetProject(&Project);
}

void TfrmMain::CloseFarCompSummaryList()
{
    if (!frmFarCompSummaryList)
        return;
    frmFarCompSummaryList->SaveDisplayChoice();
    frmFarCompSummaryList->ClearProject();
}

void TfrmMain::FreeFarCompSummaryList()
{
    delete frmFarCompSummaryList;
    frmFarCompSummaryList = nullptr;
}

void TfrmMain::actFrmSumCompListExecute()
{
    if (!frmFarCompSummaryList)
        return;
    GetDockController().ShowFormInPane(frmFarCompSummaryList);
    kvld::TFarCompSummaryList& logic = frmFarCompSummaryList->Logic();
    if (logic.IsRefreshPending())
        logic.ProjectChanged(GetProject());
}
