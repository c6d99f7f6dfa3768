#include "App/kvldStartup.h"

#include "App/kvldProductInfo.h"
#include "App/kvldSystemData.h"
#include "BusiModel/Foundation/unCaDllHolder.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "Forms/fmMain.h"
#include "Forms/fmSplash.h"
#include "Forms/kvldMainWindowRules.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldInstanceLock.h"
#include "Platform/Core/kvldProgramVersion.h"
#include "Platform/Ui/kvldQtNotifier.h"

#include <QApplication>

#include <memory>

namespace kvld {

int UpdateNoticeStatus(const std::filesystem::path& ProgramFolder)
{
    const TCaDllHolder_News news(ProgramFolder);
    if (!news.IsLoaded())
        return -1;
    return news.CompareServerVersion(ProgramVersionText()) > 0 ? 1 : 0;
}

int RunWorkbench(QApplication& Application, const TStartupOptions& Options)
{
    const auto step = [&](const std::string& Name) {
        if (Options.FOnStep)
            Options.FOnStep(Name);
    };
    Application.setApplicationName(kApplicationTitle);
    Application.setApplicationDisplayName(kApplicationTitle);
    // Held until the message loop has ended, released on every way out.
    TInstanceLock running(kRunningLockName, Options.FLockFolder);
    step("lock");
    ReplaceStandardMessageTexts();

    auto splash = std::make_unique<TfrmSplash>(TfrmSplash::TTexts{kSplashVersion, kSplashVersionTag, kProductName,
                                                                  kProductYears, kMakerWebsite, kMakerContactPage});
    splash->show();
    splash->ShowProgressText("正在加载主窗体...");
    step("splash");

    TQtNotifier boxes;
    std::unique_ptr<TAppContext> context = StartSystemData(Options.FProgramDataFolder, step);
    // Shut-down frees the window before the system data it shows.
    struct TStop {
        std::unique_ptr<TAppContext>& FContext;
        ~TStop() { StopSystemData(FContext); }
    } stop{context};
    if (!Options.FLibraryRootFolder.empty())
        SetLibraryRootFolder(Options.FLibraryRootFolder);
    context->SetNotifier(Options.FNotifier ? Options.FNotifier : &boxes);
    step("system data");

    auto main = std::make_unique<TfrmMain>(nullptr, Options.FLogFolder);
    main->SetCommandLine(Options.FArguments);
    main->InstallProjectRoads();
    step("main form");
    main->SetupMainWindow(Options.FWorkDirReader);
    step("set-up");

    splash->ShowProgressText("正在检测软件版本更新信息...");
    // The update notice itself is shown only for a newer published version.
    const int updateStatus = UpdateNoticeStatus(ProgramFolder());
    step("update " + std::to_string(updateStatus));
    splash.reset();

    main->show();
    step("shown");
    const int result = Options.FRunLoop ? Options.FRunLoop(*main) : Application.exec();
    step("loop ended");
    main.reset();
    running.Release();
    step("lock released");
    return result;
}

} // namespace kvld
