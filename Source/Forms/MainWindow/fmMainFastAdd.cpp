// The main window's quick-add window "添加工程构件类": made once, lent the
// parameter pane, shown by "增加" of the panel "工程构件", told of the panel's
// changes, and emptied on every project open and close.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/ComponentSet/fmFastAddCompSet.h"
#include "Forms/ComponentSet/fmShowAllSections.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Properties/fmCompSetPropShow.h"

#include <QCoreApplication>
#include <QEvent>

TfrmFastAddCompSet* TfrmMain::GetFastAddForm() const { return static_cast<TfrmFastAddCompSet*>(FFastAdd.data()); }

void TfrmMain::CreateFastAddForm()
{
    if (FFastAdd)
        return;
    auto* form = new TfrmFastAddCompSet(this);
    form->hide();
    FFastAdd = form;
    // "新建异形" and the picker's double-click pick the section in "参数图列表".
    form->SetSectionChooser(&kvld::ChooseSectionFromList);
    if (TfrmCompSetPropShow* props = GetCompSetPropForm())
        form->SetPropertyPane(&props->Logic());
    form->OnHidden = [this] {
        if (TfrmImage* image = GetImageForm())
            image->RefreshView();
    };
    form->Logic().PostPanelRefresh = [this] {
        if (TfrmComponentSet* panel = GetComponentSetForm())
            QCoreApplication::postEvent(panel, new QEvent(TfrmComponentSet::kQuickAddDrawEvent));
    };
    TfrmComponentSet* panel = GetComponentSetForm();
    if (!panel)
        return;
    panel->OnShowQuickAdd = [this](TCaProject& Project, TObject* SelectedRow, const std::string& FloorText) {
        TfrmFastAddCompSet* quickAdd = GetFastAddForm();
        if (quickAdd && quickAdd->Setup(&Project, SelectedRow, true, FloorText)) {
            quickAdd->show();
            quickAdd->raise();
            quickAdd->activateWindow();
        }
    };
    panel->Logic().OnPanelChanged = [this] {
        if (TfrmFastAddCompSet* quickAdd = GetFastAddForm())
            quickAdd->RefreshIfShowing();
    };
}

void TfrmMain::FreeFastAddForm()
{
    if (TfrmComponentSet* panel = GetComponentSetForm()) {
        panel->OnShowQuickAdd = nullptr;
        panel->Logic().OnPanelChanged = nullptr;
    }
    delete FFastAdd.data();
}

void TfrmMain::ResetFastAddForm()
{
    if (TfrmFastAddCompSet* form = GetFastAddForm())
        form->Reset();
}
