// The drawing board's dialogs and tool panels that the main window makes: the
// work-region dialog "设置工作区域属性", one for the whole program, and the
// eccentric-distance panel "偏心距设置", which the board keeps among the tool
// forms it shows beside the plan while a definition is drawn.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "Forms/AxisNet/fmCreateAxisNet.h"
#include "Forms/BoardDialogs/fmWorkspaceParam.h"
#include "Forms/DrawingBoard/fmAreaComSetPXInput.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"
#include "Forms/MainWindow/kvldMainEccentricity.h"

#include <QObject>

#include <utility>

namespace {

// The panel as one of the board's tool forms: refilled for every definition
// drawn (a panel the user closed opens again for the next one), shown only
// for a definition whose section it edits, placed at the board's upper left.
class TAreaPXInputToolForm : public QObject, public IDrawRelativeForm {
public:
    TAreaPXInputToolForm(TfrmAreaComSetPXInput& Panel, TfrmImage& Board) : QObject(&Panel), FPanel(Panel), FBoard(Board)
    {
    }

    void HideForm() override { FPanel.HidePanel(); }
    void ShowWanted() override
    {
        if (!FPanel.IsClosed() && FPanel.IsApplicable())
            FPanel.ShowPanel();
    }
    void SetComponentSet(TCaComponentSet* Set) override
    {
        FPanel.ClearClosed();
        FPanel.EditDefinition(Set);
    }
    void Arrange() override
    {
        if (!FPanel.IsApplicable())
            return;
        // The sum of the positions of the board's parents, as the other
        // floating forms of the board are placed.
        QPoint origin;
        for (const QWidget* parent = FBoard.parentWidget(); parent; parent = parent->parentWidget())
            origin += parent->pos();
        FPanel.MoveTo(origin.x() + 4, origin.y() + 4);
    }

private:
    TfrmAreaComSetPXInput& FPanel;
    TfrmImage& FBoard;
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
    image->Board().GetRelatedForms().Add(new TAreaPXInputToolForm(*panel, *image));
    kvld::CreateEccentricityForms(*this, *image, FProjectObservers);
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

bool TfrmMain::RunAxisNetPromptAction(TfrmCreateAxisNet& Definition, std::string_view Name)
{
    using THandler = void (TfrmCreateAxisNet::*)();
    static constexpr std::pair<std::string_view, THandler> kHandlers[] = {
        {"actNewOrthoAxisNetExecute", &TfrmCreateAxisNet::actNewOrthoAxisNetExecute},
        {"actNewHeteroAxisNetExecute", &TfrmCreateAxisNet::actNewHeteroAxisNetExecute},
        {"actNewArcAxisNetExecute", &TfrmCreateAxisNet::actNewArcAxisNetExecute},
        {"actNewAssistantAxisNetExecute", &TfrmCreateAxisNet::actNewAssistantAxisNetExecute},
        {"actEditAssistantAxisNetExecute", &TfrmCreateAxisNet::actEditAssistantAxisNetExecute},
    };
    for (const auto& [handlerName, handler] : kHandlers)
        if (handlerName == Name) {
            (Definition.*handler)();
            return true;
        }
    return false;
}
