// The main window's steel subtotal and steel summary list: made with the
// other hosted forms, shown in the board's pane by "钢筋小计" and "钢筋汇总",
// given the project that opens and cleared when it closes, and told of the
// project's changes they missed while hidden. The steel quantity window
// lives in its own pane and shows the board's selection.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/MainWindow/unCaDockController.h"
#include "Forms/MainWindow/unCaLayoutManager.h"
#include "Forms/Summaries/fmSteelPrjQuantity.h"
#include "Forms/Summaries/fmSteelSubtotal.h"
#include "Forms/Summaries/fmSteelSummaryList.h"

#include <QDockWidget>

// Hosts three steel forms behind guarded fields, which the typed getters cast back and return as
// null when a form is absent. Creation hands callbacks to the subtotal and the list and registers
// the three logics as project observers. Opening binds a project to those two, while the quantity
// form takes none and works from the board's selection. A form that went stale while hidden is
// refreshed once it is showing, either by its action or by a pane's visibility signal.
TfrmSteelSubtotal* TfrmMain::GetSteelSubtotalForm() const
{
    return static_cast<TfrmSteelSubtotal*>(FSteelSubtotal.data());
}

TfrmSteelSummaryList* TfrmMain::GetSteelSummaryListForm() const
{
    return static_cast<TfrmSteelSummaryList*>(FSteelSummaryList.data());
}

TfrmSteelPrjQuantity* TfrmMain::GetSteelPrjQuantityForm() const
{
    return static_cast<TfrmSteelPrjQuantity*>(FSteelPrjQuantity.data());
}

void TfrmMain::CreateSteelSummaryForms()
{
    // The subtotal field stands for all three forms: a second call must stop here, or it would
    // register another set of observers.
    if (FSteelSubtotal)
        return;
    auto* subtotal = new TfrmSteelSubtotal(this);
    FSteelSubtotal = subtotal;
    subtotal->hide();
    // Only a result of 1 counts as located; with no image form the answer is false. The image form
    // is looked up at each call, so it may be created later than this.
    subtotal->Logic().Locate = [this](TCaBaseComponent* Component) {
        TfrmImage* image = GetImageForm();
        return image && image->Board().LocateComponent(Component) == 1;
    };
    FProjectObservers.push_back(&subtotal->Logic());
    auto* list = new TfrmSteelSummaryList(this);
    FSteelSummaryList = list;
    list->hide();
    // Asks for the project at call time, so the list follows whichever project is open then.
    list->Logic().CurrentProject = [this] { return GetProject(); };
    FProjectObservers.push_back(&list->Logic());
    auto* quantity = new TfrmSteelPrjQuantity(this);
    FSteelPrjQuantity = quantity;
    quantity->hide();
    // The image form is handed over only here, so it must already exist for the quantity form to
    // receive it.
    if (TfrmImage* image = GetImageForm())
        quantity->SetImageForm(image->ImageForm());
    FProjectObservers.push_back(&quantity->Logic());
    // A change heard while the board's pane was hidden is caught up when it shows.
    if (QDockWidget* pane = GetPane("ImageDock"))
        connect(pane, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
            if (Visible)
                CatchUpSteelSummaryForms();
        });
}

void TfrmMain::FreeSteelSummaryForms()
{
    ClearSteelSummaryPanes();
    delete FSteelSubtotal.data();
    delete FSteelSummaryList.data();
    delete FSteelPrjQuantity.data();
}

void TfrmMain::OpenSteelSummaryForms(TCaProject& Project)
{
    if (TfrmSteelSubtotal* subtotal = GetSteelSubtotalForm()) {
        subtotal->SetProject(&Project);
        subtotal->LoadGridLayouts(TCaLayoutManager::kLayoutVersion);
    }
    if (TfrmSteelSummaryList* list = GetSteelSummaryListForm())
        list->SetProject(&Project);
}

// Layouts must be saved before the clearing below unbinds the project. The null test matters
// because with no project on either side the two pointers would compare equal and a save would
// run.
void TfrmMain::CloseSteelSummaryForms()
{
    // Only the project that is still open keeps its layouts.
    if (TfrmSteelSubtotal* subtotal = GetSteelSubtotalForm();
        subtotal && subtotal->Logic().GetProject() && subtotal->Logic().GetProject() == GetProject())
        subtotal->SaveGridLayouts(TCaLayoutManager::kLayoutVersion);
    ClearSteelSummaryPanes();
}

void TfrmMain::ClearSteelSummaryPanes()
{
    if (TfrmSteelSubtotal* subtotal = GetSteelSubtotalForm())
        subtotal->ClearProject();
    if (TfrmSteelSummaryList* list = GetSteelSummaryListForm())
        list->ClearProject();
    if (TfrmSteelPrjQuantity* quantity = GetSteelPrjQuantityForm())
        quantity->Clear();
}

// Refreshes only what is both visible and stale. If both forms are stale and only the subtotal is
// showing, the list is left stale until it is shown itself.
void TfrmMain::CatchUpSteelSummaryForms()
{
    if (TfrmSteelSubtotal* subtotal = GetSteelSubtotalForm();
        subtotal && subtotal->IsShowing() && subtotal->Logic().IsStale())
        subtotal->Logic().ProjectChanged(GetProject());
    if (TfrmSteelSummaryList* list = GetSteelSummaryListForm(); list && list->IsShowing() && list->Logic().IsStale())
        list->Logic().ProjectChanged(GetProject());
}

void TfrmMain::actSteelSubTotalExecute()
{
    TfrmSteelSubtotal* form = GetSteelSubtotalForm();
    if (!form || !GetProject())
        return;
    GetDockController().ShowFormInPane(form);
    if (QDockWidget* pane = GetPane("ImageDock"))
        pane->show();
    // Runs after the form and pane are shown, since a hidden form is skipped. The explicit call is
    // needed because a pane that was already visible need not signal a change.
    CatchUpSteelSummaryForms();
}

void TfrmMain::actFrmSumSteelListExecute()
{
    TfrmSteelSummaryList* form = GetSteelSummaryListForm();
    if (!form || !GetProject())
        return;
    GetDockController().ShowFormInPane(form);
    if (QDockWidget* pane = GetPane("ImageDock"))
        pane->show();
    CatchUpSteelSummaryForms();
}

void TfrmMain::DockSteelPrjQuantityForm()
{
    TfrmSteelPrjQuantity* form = GetSteelPrjQuantityForm();
    QDockWidget* pane = GetPane("SteelPrjQuantityDock");
    if (!form || !pane)
        return;
    form->setWindowFlags(Qt::Widget);
    // Read before setWidget, after which the pane would return the form instead. The comparison
    // below keeps the form from being deleted if the pane already held it.
    QWidget* placeholder = pane->widget();
    pane->setWidget(form);
    if (placeholder && placeholder != form)
        placeholder->deleteLater();
    // Qt hides a widget when its window flags are set, so it has to be shown again.
    form->show();
    connect(pane, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
        if (Visible)
            SteelPrjQuantityDockShow();
    });
}

void TfrmMain::SteelPrjQuantityDockShow()
{
    if (TfrmSteelPrjQuantity* form = GetSteelPrjQuantityForm(); form && form->IsStale())
        form->ShowSelection();
}
