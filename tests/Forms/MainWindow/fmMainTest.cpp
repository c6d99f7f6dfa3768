#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Forms/MainWindow/fmExceptionDialog.h"
#include "Forms/MainWindow/kvldMainWindowRules.h"
#include "Forms/Project/unCaHistoryPrj.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/UiTestSupport.h"
#include "support/OptionsTable.h"
#include "support/ProgramDataScope.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>


namespace fs = std::filesystem;
using kvld::test::TTempFolder;

namespace {

// A main window set up on the files of a temporary folder.
struct TMainWindow {
    TTempFolder FDir;
    TCaWorkDirReader FReader{FDir.Path() / "program", FDir.Path() / "user"};
    TCaHistoryPrj FHistory{&FReader};
    TfrmMain FForm{nullptr, FDir.Path() / "Log"};
    TMainWindow()
    {
        FDir.Write("program/系统数据/History.xml",
                   "<Root><WORKDIR DEFAULT=\"T\"><PATH>/w/工程</PATH></WORKDIR><HISPRJLIST/></Root>");
        FForm.SetupMainWindow(&FReader, &FHistory);
    }
};

} // namespace

TEST(MainWindow, SetUpWithItsPanesRibbonAndStatusBar)
{
    TMainWindow main;
    TfrmMain& form = main.FForm;
    EXPECT_EQ(GetMainForm(), &form);
    EXPECT_EQ(form.GetDocument(), nullptr);
    EXPECT_EQ(form.GetProject(), nullptr);
    for (const char* name : TfrmMain::PaneNames())
        EXPECT_NE(form.GetPane(name), nullptr) << name;
    EXPECT_EQ(form.GetPane("NoSuchDock"), nullptr);
    form.show();
    for (const char* name : {"PagesDock", "ComponentStoreDock", "CompSetPropDock"})
        EXPECT_FALSE(form.GetPane(name)->isVisible()) << name;
    EXPECT_TRUE(form.GetPane("ImageDock")->isVisible());
    EXPECT_TRUE(form.GetPane("NavigatorDock")->isVisible());

    QTabWidget* ribbon = form.GetRibbon();
    ASSERT_EQ(ribbon->count(), 7);
    EXPECT_EQ(ribbon->currentIndex(), 0);
    EXPECT_EQ(ribbon->tabText(0).toStdString(), "开始");
    for (int i = 0; i < ribbon->count(); ++i) {
        const std::string tab = ribbon->tabText(i).toStdString();
        EXPECT_EQ(ribbon->isTabVisible(i), tab != "审核" && tab != "工具" && tab != "编辑") << i;
    }
    EXPECT_NE(form.FileNameStatus, nullptr);
    EXPECT_FALSE(form.ProgressBar1->isVisible());
    EXPECT_EQ(form.windowTitle(), QApplication::applicationDisplayName());
    // The set-up read the working folders.
    EXPECT_EQ(main.FReader.GetWorkDirs(), std::vector<std::string>{"/w/工程"});
}

TEST(MainWindow, TheBoardTakesTheWorkAreaWithTheNavigatorOnItsLeft)
{
    TMainWindow main;
    TfrmMain& form = main.FForm;
    form.resize(1600, 1000);
    form.show();
    QApplication::processEvents();
    std::vector<std::string> shown;
    for (const char* name : TfrmMain::PaneNames())
        if (form.GetPane(name)->isVisible())
            shown.push_back(name);
    EXPECT_EQ(shown, (std::vector<std::string>{"NavigatorDock", "ImageDock"}));
    const QRect board = form.GetPane("ImageDock")->geometry();
    const QRect navigator = form.GetPane("NavigatorDock")->geometry();
    EXPECT_GT(board.width(), form.width() * 3 / 5) << board.width();
    EXPECT_GT(board.height(), form.centralWidget()->parentWidget()->height() * 3 / 5) << board.height();
    EXPECT_LT(navigator.right(), board.left());
    EXPECT_GT(navigator.height(), board.height() / 2);
    // Shown later, a property pane opens right of the board, a quantity pane below it.
    form.GetPane("CompSetPropDock")->show();
    form.GetPane("PrjQuantityDock")->show();
    QApplication::processEvents();
    EXPECT_GT(form.GetPane("CompSetPropDock")->geometry().left(), form.GetPane("ImageDock")->geometry().right());
    EXPECT_GT(form.GetPane("PrjQuantityDock")->geometry().top(), form.GetPane("ImageDock")->geometry().bottom());

    // "恢复默认" without a default layout file gives the first arrangement back.
    form.GetPane("NavigatorDock")->hide();
    form.GetPane("ImageDock")->setFloating(true);
    form.FindAction("actResetLayout")->trigger();
    QApplication::processEvents();
    shown.clear();
    for (const char* name : TfrmMain::PaneNames())
        if (form.GetPane(name)->isVisible())
            shown.push_back(name);
    EXPECT_EQ(shown, (std::vector<std::string>{"NavigatorDock", "ImageDock"}));
    EXPECT_FALSE(form.GetPane("ImageDock")->isFloating());
    EXPECT_GT(form.GetPane("ImageDock")->width(), form.width() * 3 / 5);
}

// The window made wider or narrower, by the user or by panes shown inside it:
// the board takes the change, the navigator on its left keeps its width.
TEST(MainWindow, AWiderOrNarrowerWindowChangesTheBoardAndLeavesTheNavigatorsWidth)
{
    TMainWindow main;
    const QDockWidget& navigator = *main.FForm.GetPane("NavigatorDock");
    const QDockWidget& board = *main.FForm.GetPane("ImageDock");
    main.FForm.show();
    QApplication::processEvents();
    const QSize first = main.FForm.size();
    const int navigatorWidth = navigator.width();
    const int boardWidth = board.width();
    for (const int wider : {400, 100, -50}) {
        main.FForm.resize(first.width() + wider, first.height());
        QApplication::processEvents();
        EXPECT_EQ(navigator.width(), navigatorWidth) << wider;
        EXPECT_EQ(board.width(), boardWidth + wider) << wider;
    }
}

TEST(MainWindow, TheCommandLineFileOpensOnceTheLoopRunsAfterTheFirstShow)
{
    TMainWindow main;
    TfrmMain& form = main.FForm;
    std::vector<fs::path> projects, archives;
    form.OnOpenProjectFile = [&](const fs::path& File) { projects.push_back(File); };
    form.OnOpenArchiveFile = [&](const fs::path& File) { archives.push_back(File); };
    form.SetCommandLine({"KVLD2010", "/w/工程一/工程一.ctf"});
    QApplication::processEvents();
    EXPECT_FALSE(form.CommandLineHandled());
    form.show();
    // Posted, not handled while the window is being shown.
    EXPECT_TRUE(projects.empty());
    QApplication::processEvents();
    EXPECT_TRUE(form.CommandLineHandled());
    EXPECT_EQ(projects, std::vector<fs::path>{"/w/工程一/工程一.ctf"});
    EXPECT_TRUE(archives.empty());
    // Shown again, nothing is opened again.
    form.hide();
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(projects.size(), 1u);
}

TEST(MainWindow, TheRecentProjectsOpenThroughTheWindow)
{
    TMainWindow main;
    const std::string file = main.FDir.Write("工程/A/A.ctf", "x").string();
    main.FReader.GetRecentProjects() = {file};
    std::string folder, name;
    main.FForm.OnOpenProjectFolder = [&](const std::string& Folder, const std::string& Name) {
        folder = Folder;
        name = Name;
    };
    main.FHistory.Rebuild();
    main.FHistory.ItemClick(0);
    EXPECT_EQ(folder, (main.FDir.Path() / "工程" / "A" / "").string());
    EXPECT_EQ(name, "A");
}

TEST(MainWindow, ExceptionsAreLoggedAndReportedOnceAtATime)
{
    TMainWindow main;
    TfrmMain& form = main.FForm;
    // A second exception while the report shows opens no second report: the
    // open one takes the newer log; "不发送" closes it.
    std::vector<TfrmExceptionDialog*> reports;
    bool secondOpenedAnother = true;
    fs::path reportLog;
    OnNextModal([&](QWidget* Modal) {
        auto* report = qobject_cast<TfrmExceptionDialog*>(Modal);
        ASSERT_NE(report, nullptr);
        reports.push_back(report);
        form.HandleApplicationException("第二个错误");
        secondOpenedAnother = QApplication::activeModalWidget() != report;
        reportLog = report->LogFileName();
        report->btnNotSend->click();
    });
    form.HandleApplicationException("列表索引越界");
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(secondOpenedAnother);
    EXPECT_EQ(reportLog, form.GetExceptionLog().GetLogFileName());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Once it closed, the next exception opens a new report.
    bool third = false;
    OnNextModal([&](QWidget* Modal) {
        third = qobject_cast<TfrmExceptionDialog*>(Modal) != nullptr;
        Modal->close();
    });
    form.HandleApplicationException("第三个错误");
    EXPECT_TRUE(third);
    const std::string log = TTempFolder::Read(form.GetExceptionLog().GetLogFileName());
    for (const char* text : {"列表索引越界", "第二个错误", "第三个错误"})
        EXPECT_NE(log.find(text), std::string::npos) << text;
}

TEST(MainWindow, KeysThatTheWindowPreviews)
{
    TMainWindow main;
    TfrmMain& form = main.FForm;
    QWidget* pane = form.GetPane("NavigatorDock");
    QKeyEvent ctrlF1(QEvent::KeyPress, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_TRUE(form.eventFilter(pane, &ctrlF1));
    QKeyEvent plainF1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    EXPECT_FALSE(form.eventFilter(pane, &plainF1));
    EXPECT_FALSE(form.GetMaintenance());
    QKeyEvent chord(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
    form.eventFilter(pane, &chord);
    EXPECT_TRUE(form.GetMaintenance());
    form.eventFilter(pane, &plainF1);
    EXPECT_TRUE(form.GetMaintenance());

    // Holding the "EnAbleSnap" key (F7 here) suspends snapping; releasing restores it.
    TCaDrawSetting& setting = GetDrawSetting();
    const std::uint16_t shortcut = setting.ShortKey.EnAbleSnap;
    setting.ShortKey.EnAbleSnap = 0x76;
    setting.SnapPoint = true;
    QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    QKeyEvent f7Repeat(QEvent::KeyRelease, Qt::Key_F7, Qt::NoModifier, QString(), true);
    QKeyEvent f7Up(QEvent::KeyRelease, Qt::Key_F7, Qt::NoModifier);
    form.eventFilter(pane, &f7);
    EXPECT_FALSE(setting.SnapPoint);
    form.eventFilter(pane, &f7Repeat);
    EXPECT_FALSE(setting.SnapPoint);
    form.eventFilter(pane, &f7Up);
    EXPECT_TRUE(setting.SnapPoint);
    setting.ShortKey.EnAbleSnap = 0;
    form.eventFilter(pane, &f7);
    EXPECT_TRUE(setting.SnapPoint);
    setting.ShortKey.EnAbleSnap = shortcut;
}

namespace {

// The program's options with the given rows of "SYSDEF".
void UseOptions(const std::vector<std::pair<std::string, std::string>>& Rows)
{
    kvld::StatisticsState().FOptionsFile = kvld::test::MakeSysDefOptions(Rows);
}

} // namespace

TEST(MainWindow, StoredUndoAndCalculationOptions)
{
    TMainWindow main;
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    const bool suspended = undo.Suspended();
    const int limit = undo.UndoLimit();

    UseOptions({{"UndoRedo", "是"}, {"UndoRedoCount", "7"}, {"AutoCalc", "是"}});
    main.FForm.ApplyUndoOptions();
    main.FForm.ApplyAutoCalcOption();
    EXPECT_FALSE(undo.Suspended());
    EXPECT_EQ(undo.UndoLimit(), 7);
    EXPECT_TRUE(kvld::AutoCalcEnabled());

    // Any other value suspends and switches off; absent options change nothing.
    UseOptions({{"UndoRedo", "Y"}, {"AutoCalc", "否"}});
    main.FForm.ApplyUndoOptions();
    main.FForm.ApplyAutoCalcOption();
    EXPECT_TRUE(undo.Suspended());
    EXPECT_EQ(undo.UndoLimit(), 7);
    EXPECT_FALSE(kvld::AutoCalcEnabled());
    UseOptions({{"UndoRedo", "是"}});
    main.FForm.ApplyAutoCalcOption();
    EXPECT_FALSE(kvld::AutoCalcEnabled());

    // A user's copy older than the "UndoRedo" row records as the shipped
    // table says; with no shipped table either, nothing changes.
    UseOptions({{"UndoRedoCount", "7"}});
    {
        const kvld::test::TTempFolder empty;
        const kvld::test::TProgramDataScope noShipped(empty.Path());
        main.FForm.ApplyUndoOptions();
        EXPECT_TRUE(undo.Suspended());
    }
    main.FForm.ApplyUndoOptions();
    EXPECT_FALSE(undo.Suspended());

    undo.SetSuspended(suspended);
    undo.SetUndoLimit(limit);
}

TEST(MainWindow, TheParameterPaneNamesWhatItShows)
{
    TMainWindow main;
    QDockWidget* pane = main.FForm.GetPane("CompSetPropDock");
    main.FForm.SetCompSetPropCaption(nullptr);
    EXPECT_EQ(pane->windowTitle().toStdString(), "构件参数");
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetName("KL1");
    main.FForm.SetCompSetPropCaption(definition.get());
    EXPECT_EQ(pane->windowTitle().toStdString(), "KL1");
    auto component = kvld::MakeObject<TCaComponent>();
    component->SetName("KZ1");
    EXPECT_EQ(kvld::CompSetPropCaption(component.get()), "KZ1  (" + component->GetLocation() + ") ");
}
