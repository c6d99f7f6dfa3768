// What the main window says when an action reaches a command class or a
// form operation the program does not have yet: the status bar names the
// missing feature, so that the action never silently does nothing.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Commands/Framework/kvldWaitingCommands.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Project/fmComponentUpgrade.h"

#include <QAction>
#include <QLabel>

#include <algorithm>

void TfrmMain::ConnectWaitingNotices()
{
    TfrmImage* image = GetImageForm();
    if (!image)
        return;
    image->Board().GetDisposeCommandManager().OnCommandWaiting = [this](std::string_view Text) {
        ShowNotAvailable(Text);
    };
    // The board's list holds the window's own placement and tool actions too:
    // those run as the window's action of that name.
    image->OnActionNotHandled = [this](std::string_view Action) {
        const auto& handlers = ActionHandlers();
        const bool windows = std::any_of(handlers.begin(), handlers.end(),
                                         [&](const auto& Handler) { return Handler.first == Action; });
        QAction* action = windows ? FindAction(Action) : nullptr;
        if (action)
            action->trigger();
        else
            ShowNotAvailable(kvld::NotAvailableText());
    };
}

void TfrmMain::ShowNotAvailable(std::string_view Text)
{
    if (ToolStatus)
        ToolStatus->setText(QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())));
}

void TfrmMain::actUpgradeCompExecute()
{
    TCaProject* project = GetProject();
    if (!project)
        return;
    TfrmComponentUpgrade dialog(this);
    dialog.SetProject(project);
    dialog.exec();
}
