// The component instance quantities panel "构件图元工程量计算": made once with
// the hosted forms, docked into the quantity pane, told of the open project's
// changes, handed the drawing board, caught up when its pane shows and
// emptied when the project closes.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Summaries/fmPrjQuantity.h"

#include <QDockWidget>

TfrmPrjQuantity* TfrmMain::GetPrjQuantityForm() const
{
    return static_cast<TfrmPrjQuantity*>(FPrjQuantity.data());
}

void TfrmMain::CreatePrjQuantityForm()
{
    if (FPrjQuantity)
        return;
    auto* form = new TfrmPrjQuantity(this);
    form->hide();
    FPrjQuantity = form;
    if (TfrmImage* image = GetImageForm())
        form->SetImageForm(image->ImageForm());
    FProjectObservers.push_back(&form->Logic());
}

void TfrmMain::DockPrjQuantityForm()
{
    TfrmPrjQuantity* form = GetPrjQuantityForm();
    QDockWidget* pane = GetPane("PrjQuantityDock");
    if (!form || !pane)
        return;
    form->setWindowFlags(Qt::Widget);
    QWidget* placeholder = pane->widget();
    pane->setWidget(form);
    if (placeholder && placeholder != form)
        placeholder->deleteLater();
    form->show();
    connect(pane, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
        if (Visible)
            PrjQuantityDockShow();
    });
}

void TfrmMain::PrjQuantityDockShow()
{
    if (TfrmPrjQuantity* form = GetPrjQuantityForm(); form && form->IsStale())
        form->Logic().CatchUp();
}

void TfrmMain::FreePrjQuantityForm() { delete FPrjQuantity.data(); }

void TfrmMain::ClearPrjQuantityForm()
{
    if (TfrmPrjQuantity* form = GetPrjQuantityForm())
        form->Clear();
}

void TfrmMain::ClearRecalculatedPanes()
{
    ClearPrjQuantityForm();
    ClearFarCompSummaryRows();
    ClearSteelSummaryPanes();
    ClearRecalculatedResultWindows();
}
