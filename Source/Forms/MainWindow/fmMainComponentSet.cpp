// The main window's project component panel "工程构件": made once beside the
// parameter panel, lent the drawing board, docked into its pane, bound to
// every project the window opens or makes, and the target of the board
// actions that name it.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Properties/fmCompSetPropShow.h"

#include <QDockWidget>

TfrmComponentSet* TfrmMain::GetComponentSetForm() const
{
    return static_cast<TfrmComponentSet*>(FComponentSetForm.data());
}

void TfrmMain::CreateComponentSetPanel()
{
    if (FComponentSetForm)
        return;
    auto* form = new TfrmComponentSet(this);
    FComponentSetForm = form;
    kvld::TComponentSetPanel& panel = form->Logic();
    if (TfrmImage* image = GetImageForm())
        panel.SetDrawingBoard(&image->Board());
    if (TfrmCompSetPropShow* props = GetCompSetPropForm())
        panel.SetParameterPanel(&props->Logic());
    panel.OnUpdateRibbonTab = [this] { UpdateEditRibbonTab(); };
    FProjectObservers.push_back(&panel);
}

void TfrmMain::DockComponentSetPanel()
{
    TfrmComponentSet* form = GetComponentSetForm();
    QDockWidget* pane = GetPane("ComponentSetDock");
    if (!form || !pane)
        return;
    form->setWindowFlags(Qt::Widget);
    QWidget* placeholder = pane->widget();
    pane->setWidget(form);
    if (placeholder && placeholder != form)
        placeholder->deleteLater();
    form->show();
    // A change heard while the panel was hidden is caught up when its pane
    // shows, and when the parameter pane shows with a refresh of its own pending.
    connect(pane, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
        if (TfrmComponentSet* panel = GetComponentSetForm(); Visible && panel && panel->Logic().IsRefreshPending())
            panel->Logic().Refresh();
    });
    if (QDockWidget* props = GetPane("CompSetPropDock"))
        connect(props, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
            TfrmCompSetPropShow* parameters = GetCompSetPropForm();
            TfrmComponentSet* panel = GetComponentSetForm();
            if (Visible && panel && parameters && parameters->Logic().IsRefreshPending())
                panel->Logic().Refresh();
        });
}

void TfrmMain::FreeComponentSetPanel()
{
    TfrmComponentSet* form = GetComponentSetForm();
    if (!form)
        return;
    form->Logic().SetDrawingBoard(nullptr);
    form->Logic().SetParameterPanel(nullptr);
    delete form;
}

void TfrmMain::BindComponentSetPanel()
{
    if (TfrmComponentSet* form = GetComponentSetForm())
        form->Logic().BindProject(GetProject());
}

void TfrmMain::ClearComponentSetPanel()
{
    if (TfrmComponentSet* form = GetComponentSetForm())
        form->Logic().ClearPanel();
}

void TfrmMain::actFrmComponentSetExecute()
{
    if (QDockWidget* pane = GetPane("ComponentSetDock")) {
        pane->show();
        pane->raise();
    }
}

bool TfrmMain::RunComponentSetOperation(std::string_view Operation)
{
    TfrmComponentSet* form = GetComponentSetForm();
    if (!form)
        return false;
    if (Operation == "TfrmComponentSet.ExtendBasePillars") {
        form->Logic().AutoGenerateBasePillars();
        return true;
    }
    // "TfrmComponentSet.CopyBetweenFloors" has no dialog yet: not run.
    return false;
}
