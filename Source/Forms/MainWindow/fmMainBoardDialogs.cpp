// The drawing board's dialogs and tool panels that the main window makes: the
// work-region dialog "设置工作区域属性", one for the whole program, and the
// eccentric-distance panel "偏心距设置", which the board keeps among the tool
// forms it shows beside the plan while a definition is drawn, and the copy
// dialog "复制选定图元到其他图纸" the board lends.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/AxisNet/fmCreateAxisNet.h"
#include "Forms/BoardDialogs/fmWorkspaceParam.h"
#include "Forms/DrawingBoard/fmAreaComSetPXInput.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/MainWindow/kvldMainEccentricity.h"
#include "Forms/Sheets/fmCopyToOtherFloor.h"

#include <QObject>

#include <utility>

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
    image->SetAreaPXInputForm(panel);
    kvld::CreateEccentricityForms(*this, *image, FProjectObservers);
    // A child of the window, so it goes with it after the board.
    image->LendCopyToOtherFloorDialog(new TfrmCopyToOtherFloor(this));
}

void TfrmMain::FreeBoardDialogForms()
{
    TfrmAreaComSetPXInput* panel = GetAreaPXInputForm();
    if (TfrmImage* image = GetImageForm())
        image->SetAreaPXInputForm(nullptr);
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
