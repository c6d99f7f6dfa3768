#include "App/kvldStartup.h"

#include "App/kvldApplication.h"
#include "App/kvldProductInfo.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "BusiModel/Reports/unCaSteelAnchorDataAdapter.h"
#include "Platform/Graphics/unCaSteelLevelIcon.h"
#include "Forms/MainWindow/fmMain.h"
#include "Forms/MainWindow/fmExceptionDialog.h"
#include "Forms/MainWindow/fmSplash.h"
#include "Forms/MainWindow/fmUpgradeInf.h"
#include "Forms/MainWindow/kvldUpgradeInf.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldInstanceLock.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/kvldMessageFormPlan.h"
#include "Platform/Ui/UiTestSupport.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QTimer>
#include <QScreen>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace kvld;
using kvld::test::TTempFolder;

namespace kvld::test {
void EndQtApplication(); // with the tests' QApplication
} // namespace kvld::test

namespace {

// A start-up on the shipped files of the sources and the files of a temporary folder.
struct TStartup {
    TTempFolder FDir;
    TCaWorkDirReader FReader{FDir.Path() / "program", FDir.Path() / "user"};
    TRecordingNotifier FNotifier;
    std::vector<std::string> FSteps;
    TStartupOptions FOptions;
    TStartup()
    {
        FDir.Write("program/系统数据/History.xml", "<Root><WORKDIR DEFAULT=\"T\"><PATH>/w/甲</PATH></WORKDIR>"
                                                  "<HISPRJLIST/></Root>");
        FOptions.FArguments = {"KVLD2010"};
        FOptions.FProgramDataFolder = KVLD_RESOURCES;
        FOptions.FLockFolder = FDir.Path() / "run";
        FOptions.FLogFolder = FDir.Path() / "Log";
        FOptions.FWorkDirReader = &FReader;
        FOptions.FNotifier = &FNotifier;
        FOptions.FOnStep = [this](const std::string& Step) { FSteps.push_back(Step); };
    }
    // The start-up put the program's message-box texts in place.
    ~TStartup() { RestoreMsgDlgTexts(); }
    bool SplashShowing() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmSplash*>(widget) && widget->isVisible())
                return true;
        return false;
    }
};

} // namespace

TEST(Startup, StoresThenRegistrationsThenTheWindowThenTheLoop)
{
    test::TWithoutSuiteContext alone;
    TStartup startup;
    // As the program, which finds what the build makes below the library root.
    startup.FOptions.FLibraryRootFolder = KVLD_BUILD_RESOURCES;
    bool ran = false;
    startup.FOptions.FRunLoop = [&](TfrmMain& Main) {
        ran = true;
        // Everything is up while the loop runs: the stores were read before the
        // window, the registrations made, the splash gone, the window visible.
        EXPECT_EQ(GetMainForm(), &Main);
        EXPECT_TRUE(Main.isVisible());
        // The window takes the screen's free area, its status bar within it.
        const QRect free = Main.screen()->availableGeometry();
        EXPECT_TRUE(Main.isMaximized());
        // (The test platform puts a frame of its own around the window.)
        EXPECT_LE(Main.width(), free.width());
        EXPECT_LE(Main.height(), free.height());
        EXPECT_TRUE(Main.statusBar()->isVisible());
        EXPECT_TRUE(Main.rect().contains(Main.statusBar()->geometry()));
        EXPECT_FALSE(startup.SplashShowing());
        EXPECT_EQ(Main.windowTitle().toStdString(), kApplicationTitle);
        EXPECT_NE(AppContext(), nullptr);
        EXPECT_GE(GetCommandFactory().IndexOf("TCaGirderHangSteelDisposeCommand"), 0);
        EXPECT_NE(GetReportDataAdapterFactory().FindAdapter(TCaSteelAnchorDataAdapter::StaticClassInfo()), nullptr);
        EXPECT_EQ(SteelLevelIcons().Count(), 8);
        const auto icon = SteelLevelIcons().FindBitmap("BF");
        EXPECT_TRUE(icon && icon->Width() > 0) << "the shipped grade icons";
        EXPECT_EQ(startup.FReader.GetWorkDirs(), std::vector<std::string>{"/w/甲"});
        EXPECT_TRUE(TInstanceLock::IsHeldBySomeone(kRunningLockName, startup.FOptions.FLockFolder));
        EXPECT_STREQ(MsgDlgButtonInfo(TMsgDlgBtn::mbOK).FCaption, "确定(&Y)");
        // Notifications of the model go to the notifier of the start-up.
        ShowInformation("已启动");
        return 7;
    };
    EXPECT_EQ(RunWorkbench(*qApp, startup.FOptions), 7);
    EXPECT_TRUE(ran);
    EXPECT_EQ(SteelLevelIcons().Count(), 0);
    EXPECT_EQ(startup.FSteps, (std::vector<std::string>{"lock", "splash", "stores read", "classes registered",
                                                        "system data", "main form", "set-up", "update -1", "shown",
                                                        "loop ended", "lock released"}));
    // With the shipped system files nothing is missing: the only message is the model's.
    ASSERT_EQ(startup.FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(startup.FNotifier.FMessages[0].FText, "已启动");
    // Shut-down freed the window, the system data and the lock.
    EXPECT_EQ(GetMainForm(), nullptr);
    EXPECT_EQ(AppContext(), nullptr);
    EXPECT_FALSE(TInstanceLock::IsHeldBySomeone(kRunningLockName, startup.FOptions.FLockFolder));
}

// Without system data the program still starts: the files it lacks are named
// in one warning, and a file it cannot read is reported to the user too.
TEST(Startup, MissingOrUnreadableSystemFilesAreNamedAndTheProgramStarts)
{
    test::TWithoutSuiteContext alone;
    TStartup startup;
    const std::filesystem::path program = startup.FDir.Path() / "data";
    startup.FDir.Write("data/系统数据/图集/图集.xml", "<AtlasStore><broken");
    startup.FOptions.FProgramDataFolder = program;
    bool ran = false;
    startup.FOptions.FRunLoop = [&](TfrmMain&) {
        ran = true;
        return 0;
    };
    EXPECT_EQ(RunWorkbench(*qApp, startup.FOptions), 0);
    EXPECT_TRUE(ran);
    std::vector<std::string> texts;
    for (const auto& message : startup.FNotifier.FMessages)
        texts.push_back(message.FText);
    const auto names = [&](const std::string& Part) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& Text) { return Text.find(Part) != std::string::npos; });
    };
    EXPECT_TRUE(names("图集.xml")) << testing::PrintToString(texts);
    ASSERT_FALSE(texts.empty());
    const std::string& missing = texts.back();
    EXPECT_EQ(missing.rfind("以下系统文件不存在，相应的系统数据为空：", 0), 0u);
    for (const char* file : {"系统数据/RUMBOX2009.stb", "系统数据/钢筋数据/SteelSysData.stb", "系统数据/二次汇总",
                             "系统数据/钢筋数据/箍筋公式.xml"})
        EXPECT_NE(missing.find(file), std::string::npos) << file;
    EXPECT_EQ(missing.find("系统数据/图集/图集.xml"), std::string::npos);
}

TEST(Startup, ASecondInstanceStartsAndLeavesTheFirstsLock)
{
    test::TWithoutSuiteContext alone;
    TStartup startup;
    // The first instance holds the lock while the second runs and ends.
    TInstanceLock first(kRunningLockName, startup.FOptions.FLockFolder);
    startup.FOptions.FRunLoop = [](TfrmMain&) { return 0; };
    EXPECT_EQ(RunWorkbench(*qApp, startup.FOptions), 0);
    EXPECT_EQ(startup.FSteps.back(), "lock released");
    EXPECT_TRUE(TInstanceLock::IsHeldBySomeone(kRunningLockName, startup.FOptions.FLockFolder));
}

// Every way a user ends the workbench runs the whole shut-down and ends the
// process with 0, after the recognition commands have been made through the
// command cache as the board makes them: they are freed before the model's
// state their destructors still reach, and the running lock is released.
TEST(Startup, EachWayOfEndingTheWorkbenchEndsTheProcessWithZero)
{
    const std::pair<const char*, std::function<void(TfrmMain&)>> ways[] = {
        {"closing the window", [](TfrmMain& Main) { Main.close(); }},
        {"退出", [](TfrmMain& Main) { Main.FileCloseActnExecute(); }},
        {"SIGTERM", [](TfrmMain&) { ::raise(SIGTERM); }},
        {"SIGINT", [](TfrmMain&) { ::raise(SIGINT); }},
    };
    for (const auto& [way, end] : ways) {
        const auto run = [&end = end] {
            // The process ends without a context, as the program's does.
            test::TWithoutSuiteContext alone;
            int code = 0;
            {
                TStartup startup;
                int made = 0;
                startup.FOptions.FRunLoop = [&](TfrmMain& Main) {
                    const TCaCommandFactory& factory = GetCommandFactory();
                    for (int i = 0; i < factory.GetCount(); ++i)
                        if (const std::string name = factory.GetClass(i)->FName;
                            name.find("Distinguish") != std::string::npos && GetCommandList().GetCommand(name))
                            ++made;
                    QTimer::singleShot(0, &Main, [&] { end(Main); });
                    return QApplication::exec();
                };
                const int result = RunWorkbench(*qApp, startup.FOptions);
                const bool locked = TInstanceLock::IsHeldBySomeone(kRunningLockName, startup.FOptions.FLockFolder);
                code = made == 0 ? 2 : locked ? 3 : result;
            }
            // As the program's main returns: the application goes, then the statics.
            test::EndQtApplication();
            std::exit(code);
        };
        EXPECT_EXIT(run(), testing::ExitedWithCode(0), "") << way;
    }
}

TEST(Startup, AStepThatRaisesStillReleasesTheLock)
{
    test::TWithoutSuiteContext alone;
    TStartup startup;
    startup.FOptions.FRunLoop = [](TfrmMain&) -> int { throw std::runtime_error("窗体创建失败"); };
    EXPECT_THROW(RunWorkbench(*qApp, startup.FOptions), std::runtime_error);
    EXPECT_EQ(GetMainForm(), nullptr);
    EXPECT_EQ(AppContext(), nullptr);
    EXPECT_FALSE(TInstanceLock::IsHeldBySomeone(kRunningLockName, startup.FOptions.FLockFolder));
}

TEST(Startup, AnExceptionOfAnEventHandlerReachesTheMainWindow)
{
    test::TWithoutSuiteContext alone;
    TStartup startup;
    bool reported = false;
    startup.FOptions.FRunLoop = [&](TfrmMain& Main) {
        OnNextModal([&](QWidget* Modal) {
            reported = qobject_cast<TfrmExceptionDialog*>(Modal) != nullptr;
            Modal->close();
        });
        EXPECT_FALSE(ReportExceptions([]() -> bool { throw std::runtime_error("列表索引越界"); }));
        EXPECT_TRUE(ReportExceptions([] { return true; }));
        const std::string log = Main.GetExceptionLog().GetLogFileName().string();
        EXPECT_NE(log.find((startup.FDir.Path() / "Log").string()), std::string::npos);
        EXPECT_NE(TTempFolder::Read(Main.GetExceptionLog().GetLogFileName()).find("列表索引越界"), std::string::npos);
        return 0;
    };
    RunWorkbench(*qApp, startup.FOptions);
    EXPECT_TRUE(reported);
    // Without a main window the exception goes on.
    EXPECT_THROW(ReportExceptions([]() -> bool { throw std::runtime_error("x"); }), std::runtime_error);
}

namespace {

// An update service that has a newer version published.
class TNewerVersionService : public IUpdateService {
public:
    bool IsLoaded() const override { return true; }
    void SetConfigPath(const fs::path&) override {}
    int CompareServerVersion(std::string_view) override { return 1; }
    std::string GetServerVersion() override { return "V9.0"; }
    void StartUpdate() override {}
};

} // namespace

TEST(Startup, ANewerVersionShowsTheUpdateNoticeOverTheVisibleWindowBeforeTheLoop)
{
    test::TWithoutSuiteContext alone;
    TStartup startup;
    startup.FOptions.FUpdateService = [] { return std::make_unique<TNewerVersionService>(); };
    bool windowVisible = false;
    OnNextModal([&](QWidget* Modal) {
        ASSERT_NE(qobject_cast<TfrmUpgradeInf*>(Modal), nullptr);
        windowVisible = GetMainForm() && GetMainForm()->isVisible();
        Modal->close();
    });
    startup.FOptions.FRunLoop = [](TfrmMain&) { return 0; };
    EXPECT_EQ(RunWorkbench(*qApp, startup.FOptions), 0);
    EXPECT_TRUE(windowVisible);
    const auto at = [&](const char* Step) {
        return std::find(startup.FSteps.begin(), startup.FSteps.end(), Step) - startup.FSteps.begin();
    };
    EXPECT_LT(at("update 1"), at("shown"));
    EXPECT_EQ(at("update notice shown"), at("shown") + 1);
    EXPECT_EQ(at("loop ended"), at("update notice shown") + 1);
}
