// The civil summary list "土建汇总" and the bill and quota assignment window:
// made once with the main window, the list shown in the drawing board's pane
// by its action, both given the project that opens and cleared when it
// closes; they follow the project's changes as observers.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/MainWindow/unCaDockController.h"
#include "Forms/Summaries/fmFarCompSelQDDE.h"
#include "Forms/Summaries/fmCompSubtotal.h"
#include "Forms/Summaries/fmFarCompSummaryList.h"
#include "Forms/Summaries/fmPrjQDDE.h"

// Builds the summary list and its assignment window as a pair and wires them to the project, the
// drawing board and each other. Creation comes first; linking then connects the list to the
// project items and subtotal windows, which are looked up at that moment. Opening binds both to a
// project, and closing saves the list's settings before unbinding. Teardown cuts the links before
// deleting, and the null pointers it leaves make the other methods skip their work.
void TfrmMain::CreateFarCompSummaryList()
{
    if (frmFarCompSummaryList)
        return;
    frmFarCompSummaryList = new TfrmFarCompSummaryList(this);
    frmFarCompSummaryList->hide();
    kvld::TFarCompSummaryList& logic = frmFarCompSummaryList->Logic();
    logic.CurrentProject = [this] { return GetProject(); };
    frmFarCompSummaryList->SetDrawingBoard(GetImageForm());
    // A show request goes through the menu action's own handler, so it also gets the stale check
    // there.
    frmFarCompSummaryList->OnShowRequest = [this] { actFrmSumCompListExecute(); };
    frmFarCompSummaryList->LoadProgramLayout();
    FProjectObservers.push_back(&logic);

    frmFarCompSelQDDE = new TfrmFarCompSelQDDE(this);
    frmFarCompSelQDDE->hide();
    kvld::TFarCompSelQDDE& assignment = frmFarCompSelQDDE->Logic();
    assignment.CurrentProject = [this] { return GetProject(); };
    FProjectObservers.push_back(&assignment);
    // With Bind true the window is first loaded with the given summaries and the current project;
    // with false it is only brought up with the content it has.
    frmFarCompSummaryList->OnAssign = [this](TCaFartherCompSummary* FarSummary, TCaCompSummary* Summary, bool Bind) {
        if (Bind)
            frmFarCompSelQDDE->Activate(FarSummary, Summary, GetProject());
        // A plain show would leave a minimized window minimized, so that state is restored
        // explicitly.
        if (frmFarCompSelQDDE->isMinimized())
            frmFarCompSelQDDE->showNormal();
        else
            frmFarCompSelQDDE->show();
    };
}

void TfrmMain::LinkFarCompSummaryList()
{
    if (!frmFarCompSummaryList)
        return;
    TfrmPrjQDDE* items = GetPrjQDDEForm();
    frmFarCompSummaryList->SetProjectItemsWindow(items);
    if (items)
        items->SetFarSummaryForm(frmFarCompSummaryList);
    TfrmCompSubtotal* subtotal = GetCompSubtotalForm();
    // Passing null when there is no subtotal window drops any observer set earlier.
    frmFarCompSummaryList->SetSubtotalObserver(subtotal ? &subtotal->Logic() : nullptr);
}

void TfrmMain::OpenFarCompSummaryList(TCaProject& Project)
{
    if (frmFarCompSummaryList)
        frmFarCompSummaryList->SetProject(&Project);
    // Null summaries bind the project without choosing a row, and the window is not shown by this.
    if (frmFarCompSelQDDE)
        frmFarCompSelQDDE->Activate(nullptr, nullptr, &Project);
}

void TfrmMain::CloseFarCompSummaryList()
{
    if (!frmFarCompSummaryList)
        return;
    // Both saves come before ClearProject, while the list still has its project.
    frmFarCompSummaryList->SaveProjectLayout();
    frmFarCompSummaryList->SaveDisplayChoice();
    frmFarCompSummaryList->ClearProject();
    if (frmFarCompSelQDDE)
        frmFarCompSelQDDE->ResetWindow();
}

void TfrmMain::FreeFarCompSummaryList()
{
    // The items window was given a pointer to the list when they were linked; it is reset first so
    // that it does not outlive the list.
    if (TfrmPrjQDDE* items = GetPrjQDDEForm())
        items->SetFarSummaryForm(nullptr);
    if (frmFarCompSummaryList)
        frmFarCompSummaryList->SetSubtotalObserver(nullptr);
    delete frmFarCompSelQDDE;
    frmFarCompSelQDDE = nullptr;
    delete frmFarCompSummaryList;
    frmFarCompSummaryList = nullptr;
}

void TfrmMain::actFrmSumCompListExecute()
{
    if (!frmFarCompSummaryList)
        return;
    GetDockController().ShowFormInPane(frmFarCompSummaryList);
    kvld::TFarCompSummaryList& logic = frmFarCompSummaryList->Logic();
    // Rows are rebuilt only if a change was missed; otherwise showing the list again costs no
    // refresh.
    if (logic.IsStale())
        logic.ProjectChanged(GetProject());
}

// Empties the rows of both windows but, unlike closing, neither saves settings nor calls
// ClearProject or ResetWindow.
void TfrmMain::ClearFarCompSummaryRows()
{
    if (frmFarCompSummaryList)
        frmFarCompSummaryList->Logic().ClearRows();
    if (frmFarCompSelQDDE)
        frmFarCompSelQDDE->Logic().ClearRows();
}
