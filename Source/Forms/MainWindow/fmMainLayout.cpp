// The main window's docking panes, their keys and captions, and the window
// layouts: the docking manager, the layout manager with its dialogs and
// screens, and the dock controller.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/MainWindow/fmManageLayout.h"
#include "Forms/MainWindow/kvldMainPanes.h"
#include "Forms/Sheets/fmPages.h"
#include "Forms/MainWindow/fmSaveLayout.h"
#include "Forms/MainWindow/unCaDockController.h"
#include "Forms/MainWindow/unCaLayoutManager.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Ui/kvldDockingManager.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <cstdlib>

namespace kvld {

struct TMainLayoutParts {
    TMainLayoutParts(QMainWindow* Window, std::string SiteKey, std::filesystem::path UserData,
                     std::filesystem::path ShippedData)
        : Docking(Window, std::move(SiteKey)), Layouts(std::move(UserData), std::move(ShippedData))
    {
    }
    TDockingManager Docking;
    TCaLayoutManager Layouts;
    TCaDockController Dock;
};

} // namespace kvld

namespace {

kvld::TScreens ApplicationScreens()
{
    kvld::TScreens screens;
    const QList<QScreen*> all = QGuiApplication::screens();
    for (const QScreen* screen : all) {
        const QRect r = screen->geometry();
        screens.Monitors.push_back({r.x(), r.y(), r.width(), r.height()});
        if (screen == QGuiApplication::primaryScreen())
            screens.Primary = static_cast<int>(screens.Monitors.size()) - 1;
    }
    return screens;
}

// Every monitor but the primary one takes the pane in turn, placed at the
// running sums of the monitors' left and top coordinates: the last secondary
// monitor keeps it.
void MoveToSecondary(QDockWidget* Pane, const kvld::TScreens& Screens)
{
    if (!Pane || Screens.MonitorCount() <= 1)
        return;
    int left = 0;
    int top = 0;
    for (int i = 0; i < Screens.MonitorCount(); ++i) {
        const kvld::TScreenRect& monitor = Screens.Monitors[i];
        left += monitor.Left;
        top += monitor.Top;
        if (i == Screens.Primary)
            continue;
        const QRect bounds(std::abs(left), std::abs(top), monitor.Width, monitor.Height);
        if (Pane->isFloating())
            Pane->setGeometry(bounds);
        else
            Pane->resize(bounds.size());
    }
}

} // namespace

std::string_view TfrmMain::PaneKey(std::string_view Name) { return kvld::MainPaneKey(Name); }

void TfrmMain::SetupLayouts()
{
    if (FLayoutParts)
        return;
    FLayoutParts = {new kvld::TMainLayoutParts(this, kvld::kMainSiteKey, kvld::UserProgramFolder() / "系统数据",
                                               kvld::ProgramDataFolder() / "系统数据"),
                    [](kvld::TMainLayoutParts* Parts) { delete Parts; }};
    kvld::TDockingManager& docking = FLayoutParts->Docking;
    for (const kvld::TMainPane& row : kvld::MainPanes()) {
        QDockWidget* pane = GetPane(row.Name);
        if (!pane) {
            // Panes without a form yet still take part in the layouts; they
            // lie with the property panes, right of the board.
            pane = new QDockWidget(this);
            pane->setObjectName(row.Name);
            pane->setWidget(new QWidget(pane));
            tabifyDockWidget(GetPane("CompSetPropDock"), pane);
            pane->hide();
            FPanes.push_back(pane);
        }
        pane->setWindowTitle(QString::fromUtf8(row.Caption));
        docking.AddPane(pane, row.Key);
    }
    connect(GetPane("PagesDock"), &QDockWidget::visibilityChanged, this, [this](bool Visible) {
        if (Visible)
            PagesDockShow();
    });
    TCaLayoutManager& layouts = FLayoutParts->Layouts;
    layouts.SetTargets(&docking, GetPane("ImageDock"));
    layouts.Screens = ApplicationScreens;
    layouts.SetOnLayoutLoaded([this](TCaLayoutManager* Manager) { LayoutLoaded(Manager->GetLayoutKind()); });
    layouts.MoveToSecondaryMonitor = MoveToSecondary;
    layouts.SaveLayoutDialog = [this](TCaLayoutManager& Manager) -> std::optional<std::string> {
        TfrmSaveLayout dialog(this, "保存布局", "请输入布局名称：", "", Manager.UserRoot());
        return dialog.exec() == QDialog::Accepted ? std::optional<std::string>(dialog.Name()) : std::nullopt;
    };
    layouts.ManageLayoutsDialog = [this](TCaLayoutManager& Manager) -> std::optional<std::filesystem::path> {
        TfrmManageLayout dialog(this, Manager);
        return dialog.exec() == QDialog::Accepted ? std::optional<std::filesystem::path>(dialog.ChosenFile())
                                                  : std::nullopt;
    };
    FLayoutParts->Dock.Init(rbnMain, &docking, GetPane("ImageDock"), centralWidget());
}

kvld::TDockingManager& TfrmMain::GetDockingManager() const { return FLayoutParts->Docking; }
TCaLayoutManager& TfrmMain::GetLayoutManager() const { return FLayoutParts->Layouts; }
TCaDockController& TfrmMain::GetDockController() const { return FLayoutParts->Dock; }

void TfrmMain::actResetLayoutExecute()
{
    // Without a default layout file the window's own arrangement is the default.
    if (!GetLayoutManager().ResetLayout()) {
        ArrangeDesignPanes();
        SizeDesignPanes();
    }
    ShowPagesPaneByNavigator();
}

void TfrmMain::ShowPagesPaneByNavigator()
{
    if (QDockWidget* pages = GetPane("PagesDock"))
        pages->setVisible(GetNavigatorPage() == 4);
}

void TfrmMain::LoadUserDefaultLayout()
{
    // A changed layout the user kept is kept across a restart; a first run,
    // with no default layout file yet, starts in the window's own arrangement.
    TCaLayoutManager& layouts = GetLayoutManager();
    if (layouts.LoadLayout(layouts.DefaultLayoutFile()))
        ShowPagesPaneByNavigator();
}
void TfrmMain::actSaveLayoutExecute() { GetLayoutManager().SaveLayout(); }
void TfrmMain::actManageLayoutsExecute() { GetLayoutManager().ManageLayouts(); }

void TfrmMain::PagesDockShow()
{
    QDockWidget* pane = GetPane("PagesDock");
    TfrmPages* pages = pane ? pane->findChild<TfrmPages*>() : nullptr;
    if (pages && pages->Logic().GetRefreshPending())
        pages->Logic().RefreshView();
}

void TfrmMain::LayoutLoaded(int Kind)
{
    // The concise modelling layout folds the ribbon to its tabs.
    if (auto* groups = rbnMain->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
        groups->setVisible(Kind != 1);
    if (TfrmImage* board = GetBoardForm()) {
        if (Kind == 1)
            board->miMaxModeClick();
        else
            board->miNormalModeClick();
    }
}
