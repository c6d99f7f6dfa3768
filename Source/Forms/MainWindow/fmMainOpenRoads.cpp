// The roads a user takes into a project beside the open dialog: the pane
// "最近打开" of the application menu lists the recent projects when it drops
// down and opens the one chosen; a command-line argument or a project folder
// that is no project gets a message that says what is wrong; and the window
// caption names the open project, the status field the floor of the sheet shown.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldFloorStatus.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/MainWindow/kvldMainActions.h"
#include "Forms/Project/unCaHistoryPrj.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/kvldRibbonBar.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

#include <system_error>

namespace fs = std::filesystem;

namespace {

void Refuse(const std::string& Text) { kvld::Notifier().ShowMessage(kvld::TMessageKind::Error, Text, "错误！"); }

} // namespace

void TfrmMain::BindRecentProjectsMenu(TCaHistoryPrj& History)
{
    auto* menu = findChild<QMenu*>("RecentProjects");
    if (!menu)
        return;
    // Filled anew at every drop-down, so that a project opened or saved since
    // and an entry dropped for a missing file show at once.
    connect(menu, &QMenu::aboutToShow, this, [menu, &History] {
        menu->clear();
        History.Rebuild();
        const auto& items = History.GetItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            QAction* item = menu->addAction(QString::fromStdString(items[i].FDisplayText));
            item->setToolTip(QString::fromStdString(items[i].FText));
            item->setData(QString::fromStdString(items[i].FText));
            connect(item, &QAction::triggered, menu, [&History, i] { History.ItemClick(static_cast<int>(i)); });
        }
    });
}

bool TfrmMain::RefuseCommandLineFile(const fs::path& File)
{
    std::error_code error;
    if (fs::is_directory(File, error)) {
        Refuse("“" + File.string() + "”是文件夹，请指定工程主文件（.ctf）！");
        return true;
    }
    if (!fs::exists(File, error)) {
        Refuse("找不到工程文件“" + File.string() + "”！");
        return true;
    }
    return false;
}

bool TfrmMain::RefuseMissingProjectFolder(const std::string& Folder)
{
    std::error_code error;
    if (fs::is_directory(kvld::PathWithSeparators(Folder), error))
        return false;
    Refuse("工程文件夹“" + Folder + "”不存在！");
    return true;
}

void TfrmMain::ShowOpenProjectCaption(const TCaDocument* Document)
{
    // The project's name first, as the user named it: its main file always
    // has the same name.
    QString caption = QGuiApplication::applicationDisplayName();
    if (Document && Document->GetProject())
        caption += " - " + QString::fromStdString(Document->GetProject()->GetName()) + " - " +
                   QString::fromStdString((kvld::PathWithSeparators(Document->GetFolderPath()) / kMainFileName).string());
    setWindowTitle(caption);
}

void TfrmMain::HideUnusableActions()
{
    // The reference tool is a Windows program; the help shows only when its
    // file is there for the desktop to open.
    if (QAction* tools = FindAction("actOpenTools"))
        tools->setVisible(false);
    std::error_code error;
    if (QAction* help = FindAction("actHelp"))
        help->setVisible(fs::is_regular_file(kvld::ProgramFolder() / kvld::HelpFileName(), error));
    // A group left without a visible action goes with them.
    for (const char* name : {"dxbrHelp", "dxbrMaterial"})
        if (kvld::TRibbonGroup* group = GetRibbonBar()->FindGroup(name))
            group->setVisible(group->HasVisibleAction());
}

void TfrmMain::BindFloorStatus()
{
    TfrmImage* board = GetImageForm();
    if (!board)
        return;
    // After the board applied a floor choice; whatever else follows it stays.
    auto& hooks = board->Board().CadFloorHooks;
    hooks.FloorApplied = [this, previous = std::move(hooks.FloorApplied)](TCaBluePrint& Sheet) {
        if (previous)
            previous(Sheet);
        ShowFloorStatus(&Sheet);
    };
}

void TfrmMain::ShowFloorStatus(TCaBluePrint* Sheet)
{
    const kvld::TFloorStatus status = kvld::FloorStatusOf(Sheet);
    FileNameStatus->setText(QString::fromStdString(status.Text));
    FileNameStatus->setStyleSheet(status.Warning ? QStringLiteral("color: red;") : QString());
}
