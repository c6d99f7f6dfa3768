// The main window's project component panel "工程构件": made once beside the
// parameter panel, lent the drawing board and that panel, bound to
// every project the window opens or makes, and the target of the board
// actions that name it; the navigator holds it in its group "工程构件".
#include "Forms/MainWindow/fmMain.h"

#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/ComponentSet/fmCopyBetweenFloors.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Navigator/fmNavigator.h"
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
    form->hide();
    FComponentSetForm = form;
    kvld::TComponentSetPanel& panel = form->Logic();
    if (TfrmImage* image = GetImageForm())
        panel.SetDrawingBoard(&image->Board());
    if (TfrmCompSetPropShow* props = GetCompSetPropForm()) {
        panel.SetParameterPanel(&props->Logic());
        form->SetParameterDock(props);
    }
    panel.OnUpdateRibbonTab = [this] { UpdateEditRibbonTab(); };
    form->SetCopyBetweenFloorsForm(new TfrmCopyBetweenFloors(this));
    FProjectObservers.push_back(&panel);
}

void TfrmMain::DockComponentSetPanel()
{
    // The navigator's group "工程构件" holds the panel; the panel catches up
    // on its own when it shows, and again when the parameter pane shows with
    // a refresh of its own pending.
    if (QDockWidget* props = GetPane("CompSetPropDock"))
        connect(props, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
            TfrmCompSetPropShow* parameters = GetCompSetPropForm();
            TfrmComponentSet* panel = GetComponentSetForm();
            if (Visible && panel && parameters && parameters->Logic().IsStale())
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
    form->SetParameterDock(nullptr);
    delete form->GetCopyBetweenFloorsForm();
    form->SetCopyBetweenFloorsForm(nullptr);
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
    if (QDockWidget* pane = GetPane("NavigatorDock")) {
        pane->show();
        pane->raise();
    }
    if (TfrmNavigator* navigator = GetNavigator())
        navigator->OpenGroup(kvld::TNavigatorGroup::Components);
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
    if (Operation == "TfrmComponentSet.CopyBetweenFloors") {
        form->CopyBetweenFloors();
        return true;
    }
    return false;
}
