// The main window's quantity calculation sheet "工程量计算书": made with the
// other hosted forms, hearing of the project's changes, bound to the open
// project and shown (non-modal) by its action, emptied before a recalculation
// frees the summaries it shows, and let go when the project closes.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"
#include "Forms/Summaries/fmCalcExpr.h"

TfrmCalcExpr* TfrmMain::GetCalcExprForm() const { return static_cast<TfrmCalcExpr*>(FCalcExpr.data()); }

void TfrmMain::CreateCalcExprForm()
{
    if (FCalcExpr)
        return;
    auto* form = new TfrmCalcExpr(this);
    FCalcExpr = form;
    form->hide();
    form->BoardOrigin = [this] {
        TfrmImage* image = GetImageForm();
        return image ? image->Board().GetRelatedForms().GetBoardOrigin() : mapToGlobal(QPoint(0, 0));
    };
    kvld::TCalcExpr& logic = form->Logic();
    logic.Locate = [this](TCaBaseComponent* Component) {
        TfrmImage* image = GetImageForm();
        return image && image->Board().LocateComponent(Component) == 1;
    };
    FProjectObservers.push_back(&logic);
}

void TfrmMain::FreeCalcExprForm()
{
    CloseCalcExprProject();
    delete FCalcExpr.data();
}

void TfrmMain::CloseCalcExprProject()
{
    TfrmCalcExpr* form = GetCalcExprForm();
    if (!form || !form->Logic().GetProject())
        return;
    if (form->Logic().GetProject() == GetProject())
        form->Logic().SaveDisplayChoice();
    form->ClearProject();
    form->hide();
}

void TfrmMain::ClearCalcExprRows()
{
    if (TfrmCalcExpr* form = GetCalcExprForm())
        form->Logic().ClearRows();
}

void TfrmMain::actCalcExprExecute()
{
    TfrmCalcExpr* form = GetCalcExprForm();
    if (!form || !GetProject())
        return;
    form->show();
    form->SetProject(GetProject());
    form->raise();
}
