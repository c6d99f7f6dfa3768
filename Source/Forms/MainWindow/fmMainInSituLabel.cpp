// The in-situ label window "原位标注": made once, docked in its pane, told
// of the open project's changes, handed the drawing board, emptied and
// disabled while no project is open.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Girders/fmGirderInSituLabel.h"

#include <QDockWidget>

TfrmGirderInSituLabel* TfrmMain::GetInSituLabelForm() const
{
    return static_cast<TfrmGirderInSituLabel*>(FInSituLabel.data());
}

void TfrmMain::CreateInSituLabelForm()
{
    if (FInSituLabel)
        return;
    auto* form = new TfrmGirderInSituLabel(this);
    form->hide();
    form->setEnabled(false);
    FInSituLabel = form;
    if (TfrmImage* image = GetImageForm())
        form->SetDrawingView(&image->Board());
    FProjectObservers.push_back(&form->Logic());
}

void TfrmMain::DockInSituLabelForm()
{
    TfrmGirderInSituLabel* form = GetInSituLabelForm();
    QDockWidget* pane = GetPane("GirderInSituLabelDock");
    if (!form || !pane)
        return;
    form->setWindowFlags(Qt::Widget);
    QWidget* placeholder = pane->widget();
    pane->setWidget(form);
    if (placeholder && placeholder != form)
        placeholder->deleteLater();
    form->show();
    form->SetDock(pane);
}

void TfrmMain::FreeInSituLabelForm() { delete FInSituLabel.data(); }

void TfrmMain::EnableInSituLabelForm(bool Enabled)
{
    TfrmGirderInSituLabel* form = GetInSituLabelForm();
    if (!form)
        return;
    if (!Enabled)
        form->ClearLabels();
    form->setEnabled(Enabled);
}
