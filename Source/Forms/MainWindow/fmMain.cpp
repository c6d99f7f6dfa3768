#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Rules/unCaDeductionHeight.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Forms/MainWindow/fmExceptionDialog.h"
#include "Forms/MainWindow/kvldMainPanes.h"
#include "Forms/MainWindow/kvldMainWindowRules.h"
#include "Forms/Project/unCaHistoryPrj.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/kvldActionList.h"
#include "Platform/Ui/kvldRibbonBar.h"
#include "Platform/Ui/kvldVirtualKeys.h"

#include <QApplication>
#include <QDockWidget>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <system_error>
#include <utility>

namespace {

TfrmMain* gMainForm = nullptr;

// "审核" is hidden at every show.
constexpr const char* kAuditTab = "审核";
// The panes that start hidden.
constexpr const char* kHiddenPanes[] = {"PagesDock", "ComponentStoreDock", "CompSetPropDock"};
// The key that, with Ctrl and Alt, shows the library maintenance actions.
constexpr int kMaintenanceKey = Qt::Key_W;

} // namespace

const std::vector<const char*>& TfrmMain::PaneNames()
{
    static const std::vector<const char*> kNames{
        "BookmarksDock",         "PagesDock",           "NavigatorDock",       "ImageDock",
        "ComponentStoreDock",    "CompSetPropDock",     "AssociateImageDock",  "PrjQuantityDock",
        "GirderInSituLabelDock", "SteelPrjQuantityDock"};
    return kNames;
}

TfrmMain::TfrmMain(QWidget* Parent, const std::filesystem::path& LogFolder) : QMainWindow(Parent)
{
    setObjectName("frmMain");
    // The whole primary screen, in the normal state.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QRect(QPoint(0, 0), screen->size()));
    FExceptionLog = std::make_unique<kvld::TExceptionLog>(LogFolder);

    BuildRibbon();
    setMenuWidget(rbnMain);

    auto* workArea = new QWidget(this);
    workArea->setObjectName("aqDockingSite1");
    setCentralWidget(workArea);
    CreatePanes();
    SetupLayouts();
    CreateHostServices();

    FileNameStatus = new QLabel(this);
    FileNameStatus->setObjectName("FileNameStatus");
    ToolStatus = new QLabel(this);
    ToolStatus->setObjectName("ToolStatus");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->hide();
    pbAutoBackUp = new QProgressBar(this);
    pbAutoBackUp->setObjectName("pbAutoBackUp");
    pbAutoBackUp->hide();
    statusBar()->setObjectName("StatusBar");
    statusBar()->addWidget(FileNameStatus, 1);
    statusBar()->addWidget(ToolStatus, 1);
    // Says while the project's figures are out of date (ActionManager1Update).
    auto* figures = new QLabel(this);
    figures->setObjectName("FiguresStatus");
    statusBar()->addWidget(figures);
    statusBar()->addPermanentWidget(ProgressBar1);
    statusBar()->addPermanentWidget(pbAutoBackUp);

    ActivateBoardPane();
    // The window previews the keys of every form of the application.
    qApp->installEventFilter(this);
    gMainForm = this;
}

TfrmMain::~TfrmMain()
{
    qApp->removeEventFilter(this);
    // QWidget's own destructor hides the panes once this part is gone: their
    // signals must no longer reach slots that read our members.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
    FreeChildForms();
    DetachProjectObservers();
    if (kvld::TAppContext* context = kvld::AppContext())
        context->CloseDocument();
    if (gMainForm == this)
        gMainForm = nullptr;
}

void TfrmMain::CreatePanes()
{
    for (const char* name : PaneNames()) {
        auto* pane = new QDockWidget(this);
        pane->setObjectName(name);
        // The place of the pane's form until the form is docked into it.
        pane->setWidget(new QWidget(pane));
        FPanes.push_back(pane);
    }
    ArrangeDesignPanes();
}

void TfrmMain::ArrangeDesignPanes()
{
    // The board is the centre: the docking site itself stays empty and hidden,
    // so the board's pane takes the work area; the navigator and the sheet
    // list lie on its left, the property panes on its right and the quantity
    // panes below it. Only the board and the navigator are shown at first.
    centralWidget()->hide();
    QDockWidget* board = GetPane("ImageDock");
    if (!board->titleBarWidget()) {
        auto* noTitle = new QWidget(board);
        new QHBoxLayout(noTitle);
        noTitle->layout()->setContentsMargins(0, 0, 0, 0);
        board->setTitleBarWidget(noTitle);
    }
    for (QDockWidget* pane : FPanes)
        pane->setFloating(false);
    addDockWidget(Qt::RightDockWidgetArea, board);
    addDockWidget(Qt::LeftDockWidgetArea, GetPane("NavigatorDock"));
    addDockWidget(Qt::LeftDockWidgetArea, GetPane("PagesDock"), Qt::Vertical);
    tabifyDockWidget(GetPane("PagesDock"), GetPane("BookmarksDock"));
    splitDockWidget(board, GetPane("CompSetPropDock"), Qt::Horizontal);
    tabifyDockWidget(GetPane("CompSetPropDock"), GetPane("ComponentStoreDock"));
    if (QDockWidget* shapes = GetPane("ShapePropertiesDock"))
        tabifyDockWidget(GetPane("CompSetPropDock"), shapes);
    splitDockWidget(board, GetPane("PrjQuantityDock"), Qt::Vertical);
    for (const char* name : {"SteelPrjQuantityDock", "GirderInSituLabelDock", "AssociateImageDock"})
        tabifyDockWidget(GetPane("PrjQuantityDock"), GetPane(name));
    for (QDockWidget* pane : FPanes)
        pane->setVisible(pane == board || pane == GetPane("NavigatorDock"));
}

void TfrmMain::SizeDesignPanes()
{
    // The navigator keeps a sixth of the width at the first show; the board
    // takes the rest.
    const int navigator = kvld::DesignNavigatorWidth(width());
    resizeDocks({GetPane("NavigatorDock"), GetPane("ImageDock")}, {navigator, width() - navigator},
                Qt::Horizontal);
}

QDockWidget* TfrmMain::GetPane(std::string_view Name) const
{
    const auto found = std::find_if(FPanes.begin(), FPanes.end(), [&](const QDockWidget* P) {
        return P->objectName().toStdString() == Name;
    });
    return found == FPanes.end() ? nullptr : *found;
}

void TfrmMain::SetupMainWindow(TCaWorkDirReader* Reader, TCaHistoryPrj* History)
{
    CreateChildForms();
    // The child forms take their panes; the panes that start hidden are
    // hidden now.
    DockPaneForms();
    rbnMain->setCurrentIndex(0);
    RegisterProjectObservers();
    setWindowTitle(QGuiApplication::applicationDisplayName());

    TCaWorkDirReader& reader = Reader ? *Reader : GetWorkDirReader();
    reader.Load();
    TCaHistoryPrj& history = History ? *History : GetHistoryPrj();
    history.Bind([this](const std::string& Folder, const std::string& Name) {
        if (OnOpenProjectFolder)
            OnOpenProjectFolder(Folder, Name);
    });
    BindRecentProjectsMenu(history);
    HideUnusableActions();
}

void TfrmMain::DockPaneForms()
{
    DockHostedForms();
    for (const char* name : kHiddenPanes)
        if (QDockWidget* pane = GetPane(name))
            pane->hide();
}

TCaDocument* TfrmMain::GetDocument() const
{
    const kvld::TAppContext* context = kvld::AppContext();
    return context ? context->GetDocument() : nullptr;
}

TCaProject* TfrmMain::GetProject() const
{
    const TCaDocument* document = GetDocument();
    return document ? document->GetProject() : nullptr;
}

void TfrmMain::RegisterProjectObservers()
{
    if (TCaProject* project = GetProject()) {
        for (TObject* form : FProjectObservers)
            project->AddObserver(form);
        // Every project the window holds, opened or new: after each whole
        // calculation the vertical deduction takes in what changed.
        project->OnAfterBluePrintCalc = kvld::RunChangedHeightDeduction;
    }
    BindComponentSetPanel();
}

void TfrmMain::DetachProjectObservers()
{
    Detach3DRenderManager();
    if (TCaProject* project = GetProject())
        std::for_each(FProjectObservers.rbegin(), FProjectObservers.rend(),
                      [&](TObject* Form) { project->RemoveObserver(Form); });
}

void TfrmMain::ApplyUndoOptions()
{
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    std::string value;
    // A user's copy from before the switch existed records as shipped.
    if (kvld::ProgramOptionOrShippedValue("UndoRedo", value))
        undo.SetSuspended(value != "是");
    std::int32_t levels = 0;
    if (kvld::ProgramOptionValue("UndoRedoCount", value) && kvld::TryStrToInt(value, levels))
        undo.SetUndoLimit(levels);
}

void TfrmMain::ApplyAutoCalcOption()
{
    kvld::SetAutoCalcEnabled(false);
    kvld::SetAutoCalcEnabled(kvld::ProgramOptionIsYes("AutoCalc"));
}

void TfrmMain::SetCompSetPropCaption(TObject* Shown)
{
    if (QDockWidget* pane = GetPane("CompSetPropDock"))
        pane->setWindowTitle(kvld::ToQString(kvld::CompSetPropCaption(Shown)));
}

void TfrmMain::SetBusy(std::uint8_t Value)
{
    if (FBusy == Value)
        return;
    FBusy = Value;
    ActionManager1Update();
}

void TfrmMain::HandleApplicationException(std::string_view Text)
{
    FExceptionLog->LogException(Text);
    // An exception raised while the report is showing only hands the open
    // report the newer log.
    if (auto* open = qobject_cast<TfrmExceptionDialog*>(FReportDialog.data())) {
        TfrmExceptionDialog::ShowReport(*open, FExceptionLog->GetLogFileName(), Text);
        return;
    }
    TfrmExceptionDialog report(this);
    FReportDialog = &report;
    struct TCleared {
        QPointer<QWidget>& FDialog;
        ~TCleared() { FDialog = nullptr; }
    } const cleared{FReportDialog};
    TfrmExceptionDialog::ShowReport(report, FExceptionLog->GetLogFileName(), Text);
}

void TfrmMain::resizeEvent(QResizeEvent* Event)
{
    QMainWindow::resizeEvent(Event);
    const int kept = std::exchange(FNavigatorWidthBefore, 0);
    QDockWidget* navigator = GetPane("NavigatorDock");
    QDockWidget* board = GetPane("ImageDock");
    if (FShown && kept > 0 && navigator && board && board->isVisible() && !board->isFloating() &&
        Event->oldSize().width() > 0 && Event->size().width() != Event->oldSize().width() &&
        navigator->width() != kept)
        resizeDocks({navigator, board}, {kept, board->width() + navigator->width() - kept}, Qt::Horizontal);
}

void TfrmMain::showEvent(QShowEvent* Event)
{
    QMainWindow::showEvent(Event);
    if (FShown)
        return;
    FShown = true;
    SizeDesignPanes();
    LoadUserDefaultLayout();
    ApplyStartupOptions();
    // The drawing board's pane shows no caption.
    if (QDockWidget* board = GetPane("ImageDock"))
        board->setWindowTitle(QString());
    ActivateBoardPane();
    // Opened once the message loop runs, after the window is visible.
    QMetaObject::invokeMethod(this, [this] { HandleCommandLine(); }, Qt::QueuedConnection);
    ShowOpenProjectCaption(GetDocument());
    for (int i = 0; i < rbnMain->count(); ++i)
        if (rbnMain->tabText(i) == QString::fromUtf8(kAuditTab))
            rbnMain->setTabVisible(i, false);
}

void TfrmMain::ApplyStartupOptions()
{
    if (kvld::ProgramOptionIsYes("LoadFormUI"))
        kvld::CheckFormUIVersion(kvld::ProgramDataFolder(), kvld::UserProgramFolder());
}

void TfrmMain::ActivateBoardPane()
{
    if (QDockWidget* board = GetPane("ImageDock"))
        board->raise();
}

void TfrmMain::HandleCommandLine()
{
    if (FCommandLineHandled)
        return;
    FCommandLineHandled = true;
    const std::filesystem::path file = kvld::CommandLineFile(FCommandLine);
    switch (kvld::ClassifyCommandLineFile(file)) {
    case kvld::TCommandLineFileKind::MainFile:
        if (OnOpenProjectFile)
            OnOpenProjectFile(file);
        break;
    case kvld::TCommandLineFileKind::Archive:
        if (OnOpenArchiveFile)
            OnOpenArchiveFile(file);
        break;
    case kvld::TCommandLineFileKind::None:
        // A folder is no project file: say so. Anything else is not ours to open.
        if (std::error_code error; !file.empty() && std::filesystem::is_directory(file, error))
            RefuseCommandLineFile(file);
        break;
    }
}

bool TfrmMain::eventFilter(QObject* Watched, QEvent* Event)
{
    // Seen before the window's layout takes the new size: without a centre
    // widget the layout hands the whole change to the panes on the left.
    if (Watched == this && Event->type() == QEvent::Resize) {
        QDockWidget* navigator = GetPane("NavigatorDock");
        FNavigatorWidthBefore = navigator && navigator->isVisible() && !navigator->isFloating() &&
                                        dockWidgetArea(navigator) == Qt::LeftDockWidgetArea
                                    ? navigator->width()
                                    : 0;
    }
    // Snapping to points is suspended while the key of "EnAbleSnap" is held.
    if ((Event->type() == QEvent::KeyPress || Event->type() == QEvent::KeyRelease)
        && !static_cast<QKeyEvent*>(Event)->isAutoRepeat()) {
        TCaDrawSetting& setting = GetDrawSetting();
        if (kvld::IsShortcutKey(static_cast<QKeyEvent*>(Event)->key(), setting.ShortKey.EnAbleSnap))
            setting.SnapPoint = Event->type() == QEvent::KeyRelease;
    }
    if (Event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(Event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        if (key->key() == Qt::Key_F1 && modifiers == Qt::ControlModifier)
            return true;
        if (key->key() == kMaintenanceKey && modifiers == (Qt::ControlModifier | Qt::AltModifier))
            FMaintenance = true;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

TfrmMain* GetMainForm() { return gMainForm; }
