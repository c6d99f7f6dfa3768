// The main window's services to the other forms and actions: the project's
// calculation with its progress, the board's window modes, the messages the
// board and the property editor send, and the sheet's axis-net test of the
// action rules.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/MainWindow/unCaLayoutManager.h"
#include "Platform/Core/kvldProgressDisplay.h"
#include "Platform/Ui/fmMessageWindow.h"

#include <QApplication>
#include <QTabWidget>
#include <QWindow>

bool TfrmMain::SheetHasAxisNet(TCaProject* Project, TCaBluePrint* Sheet)
{
    return Project && Sheet && Sheet->HasAxisNet();
}

void TfrmMain::CalculateProject()
{
    if (TCaProject* project = GetProject())
        project->Calculate();
}

void TfrmMain::ClearQuantityPanels() { ClearRecalculatedPanes(); }

void TfrmMain::BeginRecalcProgress(TCaProject& Project)
{
    EnableForms(false);
    ShowProgress("正在计算工程，请稍候....", false, false);
    ClearQuantityPanels();
    int count = 0;
    if (const TCaBluePrintComponentList* placed = Project.GetBluePrintComponentList())
        count += placed->GetCount();
    if (const TCaComponentList* components = Project.GetComponentList())
        count += components->GetCount();
    SetProgressMax(count / 10);
    StepProgress(1);
}

void TfrmMain::EndRecalcProgress(TCaProject& Project)
{
    // What changed in the settings is calculated now.
    if (TCaProjectSettingsMngrs* settings = Project.GetProjectSettingsMngrs())
        settings->ClearChangedKinds();
    HideProgress(false);
    EnableForms(true);
}

namespace {

// The ribbon is not repainted while a layout replaces the panes.
class TRibbonUpdate {
public:
    explicit TRibbonUpdate(QWidget* Ribbon) : FRibbon(Ribbon)
    {
        if (FRibbon)
            FRibbon->setUpdatesEnabled(false);
    }
    ~TRibbonUpdate()
    {
        if (FRibbon)
            FRibbon->setUpdatesEnabled(true);
    }
    TRibbonUpdate(const TRibbonUpdate&) = delete;
    TRibbonUpdate& operator=(const TRibbonUpdate&) = delete;

private:
    QWidget* FRibbon;
};

} // namespace

void TfrmMain::SwitchToNormalLayout()
{
    const TRibbonUpdate update(rbnMain);
    GetLayoutManager().RestoreNormalLayout();
}

void TfrmMain::SwitchToModellingLayout()
{
    const TRibbonUpdate update(rbnMain);
    GetLayoutManager().ApplyModellingLayout();
}

void TfrmMain::EndCommandMessage()
{
    if (TfrmImage* image = GetImageForm())
        image->Board().GetMediator().EndCurrentCommand();
}

void TfrmMain::ActiveFormChanged(QWidget* Form)
{
    // A form over a modal dialog cannot be minimised away from it.
    if (!Form || !QApplication::activeModalWidget())
        return;
    QWidget* window = Form->window();
    if (window == this || !(window->windowFlags() & Qt::WindowMinimizeButtonHint))
        return;
    const Qt::WindowFlags flags = window->windowFlags() & ~Qt::WindowMinimizeButtonHint;
    // Without hiding the form, which would end a modal loop.
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
}
