// The drawing board's dialogs and tool panels that the main window makes: the
// work-region dialog "设置工作区域属性", one for the whole program, and the
// eccentric-distance panel "偏心距设置", which the board keeps among the tool
// forms it shows beside the plan while a definition is drawn, and the copy
// dialog "复制选定图元到其他图纸" the board lends.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "Forms/AxisNet/fmCreateAxisNet.h"
#include "Forms/BoardDialogs/fmWorkspaceParam.h"
#include "Forms/DrawingBoard/fmAreaComSetPXInput.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"
#include "Forms/MainWindow/kvldMainEccentricity.h"
#include "Forms/Sheets/fmCopyToOtherFloor.h"

#include <QObject>

#include <utility>

namespace {

// The panel as one of the board's tool forms: refilled for every definition
// drawn (a panel the user closed opens again for the next one), shown only
// for a definition whose section it edits, first of the board's left group.
class TAreaPXInputToolForm : public QObject, public IDrawRelativeForm {
public:
    explicit TAreaPXInputToolForm(TfrmAreaComSetPXInput& Panel) : QObject(&Panel), FPanel(Panel) {}

    void ShowWindow() override { FPanel.ShowPanel(); }
    void HideWindow() override { FPanel.HidePanel(); }
    void HideWhenIdle() override
    {
        if (TDrawRelativeFormList::IsShowingIdle(FPanel))
            FPanel.HidePanel();
    }
    void ResetClosedByUser() override { FPanel.ClearClosed(); }
    bool UpdateForComponentSet(TCaComponentSet* Set) override
    {
        FPanel.EditDefinition(Set);
        if (!FPanel.IsApplicable())
            FPanel.HidePanel();
        return FPanel.IsApplicable();
    }
    bool IsClosedByUser() override { return FPanel.IsClosed(); }
    bool IsApplicable() override { return FPanel.IsApplicable(); }
    void SetWindowPosition(int Left, int Top) override { FPanel.MoveTo(Left, Top); }
    int IsRightAligned() override { return 0; }
    int WindowWidth() override { return FPanel.width(); }

private:
    TfrmAreaComSetPXInput& FPanel;
};

} // namespace

TfrmWorkspaceParam* TfrmMain::GetWorkspaceParamForm() const
{
    return static_cast<TfrmWorkspaceParam*>(FWorkspaceParam.data());
}

TfrmAreaComSetPXInput* TfrmMain::GetAreaPXInputForm() const
{
    return static_cast<TfrmAreaComSetPXInput*>(FAreaPXInput.data());
}

void TfrmMain::CreateBoardDialogForms()
{
    TfrmImage* image = GetImageForm();
    if (!image || FWorkspaceParam)
        return;
    // Made without an owner: it lives as long as the window, over whichever
    // form is active.
    auto* workspace = new TfrmWorkspaceParam;
    workspace->SetBoard(image);
    FWorkspaceParam = workspace;

    auto* panel = new TfrmAreaComSetPXInput(this);
    panel->hide();
    FAreaPXInput = panel;
    image->Board().GetRelatedForms().Add(new TAreaPXInputToolForm(*panel));
    kvld::CreateEccentricityForms(*this, *image, FProjectObservers);
    // A child of the window, so it goes with it after the board.
    image->LendCopyToOtherFloorDialog(new TfrmCopyToOtherFloor(this));
}

void TfrmMain::FreeBoardDialogForms()
{
    TfrmAreaComSetPXInput* panel = GetAreaPXInputForm();
    if (TfrmImage* image = GetImageForm(); image && panel)
        for (QObject* child : panel->children())
            if (auto* tool = dynamic_cast<TAreaPXInputToolForm*>(child))
                image->Board().GetRelatedForms().Remove(tool);
    delete panel;
    delete GetWorkspaceParamForm();
}

void TfrmMain::OpenBoardDialogsProject(TCaProject& Project)
{
    if (TfrmAreaComSetPXInput* panel = GetAreaPXInputForm())
        panel->SetProject(&Project);
}

void TfrmMain::CloseBoardDialogsProject()
{
    kvld::CloseEccentricityForms(*this);
    if (TfrmAreaComSetPXInput* panel = GetAreaPXInputForm()) {
        panel->ResetAndHide();
        panel->SetProject(nullptr);
    }
}

bool TfrmMain::RunAxisNetDefinitionAction(TfrmCreateAxisNet& Definition, std::string_view Name)
{
    using THandler = void (TfrmCreateAxisNet::*)();
    static constexpr std::pair<std::string_view, THandler> kHandlers[] = {
        {"actAxisNetDisposeExecute", &TfrmCreateAxisNet::actAxisNetDisposeExecute},
        {"actNewOrthoAxisNetExecute", &TfrmCreateAxisNet::actNewOrthoAxisNetExecute},
        {"actNewHeteroAxisNetExecute", &TfrmCreateAxisNet::actNewHeteroAxisNetExecute},
        {"actNewArcAxisNetExecute", &TfrmCreateAxisNet::actNewArcAxisNetExecute},
        {"actNewTempAxisNetExecute", &TfrmCreateAxisNet::actNewTempAxisNetExecute},
        {"actDelAxisNetExecute", &TfrmCreateAxisNet::actDelAxisNetExecute},
        {"actChangeInSertPointExecute", &TfrmCreateAxisNet::actChangeInSertPointExecute},
        {"actNewAssistantAxisNetExecute", &TfrmCreateAxisNet::actNewAssistantAxisNetExecute},
        {"actDelAssAxisNetExecute", &TfrmCreateAxisNet::actDelAssAxisNetExecute},
        {"actEditAssistantAxisNetExecute", &TfrmCreateAxisNet::actEditAssistantAxisNetExecute},
        {"actAxisExtendExecute", &TfrmCreateAxisNet::actAxisExtendExecute},
        {"actAxisLineClipExecute", &TfrmCreateAxisNet::actAxisLineClipExecute},
        {"actAutoAxisNetDistinguishExecute", &TfrmCreateAxisNet::actAutoAxisNetDistinguishExecute},
    };
    for (const auto& [handlerName, handler] : kHandlers)
        if (handlerName == Name) {
            (Definition.*handler)();
            return true;
        }
    return false;
}
