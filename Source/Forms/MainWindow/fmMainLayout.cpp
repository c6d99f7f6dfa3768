// The main window's docking panes, their keys and captions, and the window
// layouts: the docking manager, the layout manager with its dialogs and
// screens, and the dock controller.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/MainWindow/fmManageLayout.h"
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

struct TPaneRow {
    const char* Name;
    const char* Caption;
    const char* Key;
};

constexpr TPaneRow kPaneRows[] = {
    {"PagesDock", "图纸", "{3F955F75-0366-4A46-94F1-EE28C30AC400}"},
    {"BookmarksDock", "书签", "{B85DDCC1-9CC8-4790-AB67-91E265DCD4E8}"},
    {"ImageDock", "图板", "{8D835DD0-3964-4394-A451-D6E7565C940D}"},
    {"ShapePropertiesDock", "图形属性", "{487BDDFA-DB98-484E-A2AC-2E281B36231F}"},
    {"ComponentStoreDock", "构件库", "{9D5CB991-6BC1-4C09-A389-91D120128CD7}"},
    {"CompSetPropDock", "构件参数", "{27D191B4-71E1-443D-9233-57E87FE102D6}"},
    {"AssociateImageDock", "关联图纸", "{9B599D7D-3EED-4393-9779-096A35EEF99E}"},
    {"PrjQuantityDock", "工程量", "{8724C2BD-BD13-4FA5-8C3C-A27F0A61402D}"},
    {"SteelPrjQuantityDock", "钢筋工程量", "{C273A5BD-6771-4B09-B0D8-5CDC46770E9D}"},
    {"GirderInSituLabelDock", "原位标注", "{EDB249D6-56DC-48BF-B961-62E8F3037DB6}"},
    {"NavigatorDock", "导航栏", "{6B6FA263-599B-463C-BB97-FF41CD1284FC}"},
};
constexpr const char* kSiteKey = "{CB3F9A82-70A1-4C7D-A24B-3A2A95211C9F}";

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

std::string_view TfrmMain::PaneKey(std::string_view Name)
{
    const auto found = std::find_if(std::begin(kPaneRows), std::end(kPaneRows),
                                    [&](const TPaneRow& Row) { return Name == Row.Name; });
    return found == std::end(kPaneRows) ? std::string_view() : std::string_view(found->Key);
}

void TfrmMain::SetupLayouts()
{
    if (FLayoutParts)
        return;
    FLayoutParts = {new kvld::TMainLayoutParts(this, kSiteKey, kvld::UserProgramFolder() / "系统数据",
                                               kvld::ProgramDataFolder() / "系统数据"),
                    [](kvld::TMainLayoutParts* Parts) { delete Parts; }};
    kvld::TDockingManager& docking = FLayoutParts->Docking;
    for (const TPaneRow& row : kPaneRows) {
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
    if (QDockWidget* pages = GetPane("PagesDock"))
        pages->setVisible(GetNavigatorPage() == 4);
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
