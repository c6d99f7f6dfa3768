// The main window's project component list: made once with the other hosted
// forms, shown in the board's pane by "构件表", handed the board for locating
// shapes, told of the project's changes as an observer, opened and cleared
// with the project; and "层次设置", which chooses the project's levels anew.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Estimating/fmEstimating.h"
#include "Forms/MainWindow/unCaDockController.h"
#include "Forms/Summaries/fmSetHiberarchy.h"

#include <QDockWidget>

namespace {

TCaSectionShapeList* SectionsOf(TObject* Component)
{
    if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(Component))
        return placed->GetSectionShapeList();
    if (auto* component = dynamic_cast<TCaComponent*>(Component))
        return dynamic_cast<TCaSectionShapeList*>(component->GetSectionShapeList());
    return nullptr;
}

// The drawn shapes of the component on that sheet (of its sheet component
// when it has none of its own) selected.
void SelectDrawnShapesOnSheet(TCaBaseComponent& Component, TCaBluePrint& Sheet)
{
    auto* component = dynamic_cast<TCaComponent*>(&Component);
    for (TObject* holder : {static_cast<TObject*>(&Component), component ? component->GetBluePrintComponentObj() : nullptr}) {
        bool any = false;
        TCaSectionShapeList* sections = holder ? SectionsOf(holder) : nullptr;
        for (int i = 0; sections && i < sections->GetCount(); ++i)
            if (auto* section = dynamic_cast<TCaSectionShape*>(sections->GetItem(i)))
                if (TCaDigitizerShape* shape = section->GetDrawnShape();
                    shape && TCaImageMediator::GetShapeBluePrint(shape) == &Sheet) {
                    shape->SetSelected(true);
                    any = true;
                }
        if (any)
            return;
    }
}

} // namespace

TfrmEstimating* TfrmMain::GetEstimatingForm() const { return static_cast<TfrmEstimating*>(FEstimating.data()); }

void TfrmMain::CreateEstimatingForm()
{
    if (FEstimating)
        return;
    auto* form = new TfrmEstimating(this);
    FEstimating = form;
    form->hide();
    if (TfrmImage* image = GetImageForm()) {
        form->SetImageForm(image->ImageForm());
        // The board's "构件表": the list comes forward for a placed shape.
        image->Board().SetActionHandler("actGotoItem", [this] {
            TfrmImage* board = GetImageForm();
            if (board && dynamic_cast<TCaDigitizerShape*>(board->Board().GetMediator().GetCurrentShape()))
                actEstimatingFormExecute();
        });
        // It follows a dragged point and a note frame's end.
        image->SetEstimatingForm(form);
    }
    // A row's component shows its shapes on the sheet in view; the list stays
    // in front, so the board is not asked (it would come forward to draw).
    form->Logic().SelectShapes = [this](TCaBaseComponent& Component) {
        TCaBluePrint* sheet = GetCurrentBluePrint();
        if (!sheet)
            return;
        sheet->UnselectAllShapes();
        SelectDrawnShapesOnSheet(Component, *sheet);
        if (TfrmImage* image = GetImageForm())
            image->Board().RefreshView();
    };
    FProjectObservers.push_back(&form->Logic());
    form->LoadLayout();
    // A refresh heard while the board's pane was hidden is caught up when it shows.
    if (QDockWidget* pane = GetPane("ImageDock"))
        connect(pane, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
            TfrmEstimating* list = GetEstimatingForm();
            if (Visible && list && list->IsShowing() && list->Logic().IsRefreshPending())
                list->Logic().Refresh();
        });
}

void TfrmMain::FreeEstimatingForm()
{
    // The layout is kept as the form goes.
    delete FEstimating.data();
}

void TfrmMain::OpenEstimatingProject(TCaProject& Project)
{
    if (TfrmEstimating* form = GetEstimatingForm())
        form->SetProject(&Project);
}

void TfrmMain::CloseEstimatingProject()
{
    if (TfrmEstimating* form = GetEstimatingForm())
        form->ClearList();
}

void TfrmMain::RefreshEstimatingForm()
{
    if (TfrmEstimating* form = GetEstimatingForm(); form && form->Logic().GetProject())
        form->Logic().Refresh();
}

void TfrmMain::actEstimatingFormExecute()
{
    TfrmEstimating* form = GetEstimatingForm();
    if (!form)
        return;
    GetDockController().ShowFormInPane(form);
    if (QDockWidget* pane = GetPane("ImageDock"))
        pane->show();
    if (form->Logic().IsRefreshPending() || (GetProject() && form->Logic().GetProject() != GetProject()))
        form->SetProject(GetProject());
}

void TfrmMain::actProjectStruAlloExecute()
{
    TCaProject* project = GetProject();
    if (!project)
        return;
    TStrings& levels = project->GetCompTypeList().GetHiberarchyList();
    std::vector<std::string> current;
    for (int i = 0; i < levels.Count(); ++i)
        current.push_back(levels.Get(i));
    TfrmSetHiberarchy dialog(this);
    dialog.SetLevels(current);
    const int result = RunSetHiberarchy ? RunSetHiberarchy(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    levels.Clear();
    for (const std::string& level : dialog.Levels())
        levels.Add(level);
    if (TfrmEstimating* form = GetEstimatingForm(); form && form->IsShowing())
        form->RebuildList();
}
