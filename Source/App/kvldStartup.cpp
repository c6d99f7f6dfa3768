#include "App/kvldStartup.h"

#include "App/kvldProductInfo.h"
#include "App/kvldQtTranslations.h"
#include "App/kvldQuitSignals.h"
#include "App/kvldSystemData.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Steel/unCaHoopSteelLimbsDBReader.h"
#include "BusiModel/Steel/unCaNodeSettingsDBReader.h"
#include "Forms/Placement/fmAutoGenBoardBearingSteel.h"
#include "Forms/Placement/fmAutoGenConstructPillar.h"
#include "Forms/Placement/fmLintelDispositionSettings.h"
#include "Forms/MainWindow/fmMain.h"
#include "Forms/MainWindow/fmSplash.h"
#include "Forms/MainWindow/fmUpgradeInf.h"
#include "Forms/MainWindow/kvldMainWindowRules.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldInstanceLock.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgramVersion.h"
#include "Platform/Ui/kvldQtNotifier.h"
// Walls on a circle, ring girders and copings on walls.
#include "Forms/Common/fmInputBox.h"
#include "Forms/Placement/fmSetRingGirderParam.h"
// Picture sets
#include "BusiModel/FoundationShapes/unCaPictureSet.h"
// Automatic ring beams and copings under openings.
#include "Forms/Placement/fmAdaptiveLayoutRingBeam.h"
#include "Forms/Placement/fmCopingDispositionSetting.h"
// Girder labels: the in-place label input window.
#include "Forms/Girders/fmGirderLabelInput.h"
#include "Forms/BoardDialogs/fmCADTextTrans.h"
#include "Forms/BoardDialogs/fmCADSelectionMode.h"
// Pillar conversion
#include "Forms/Placement/fmAutoAdap.h"
#include "Forms/BoardDialogs/fmPillarDistanceInputBox.h"
#include "Forms/Placement/fmWallPillarDistConfirmForm.h"
// Wall recognition
#include "Forms/BoardDialogs/fmWallDistConfirmForm.h"

#include "Forms/CadTables/kvldCadTablesStartup.h"

#include <QApplication>
#include <QScreen>

#include <memory>

namespace kvld {

int RunWorkbench(QApplication& Application, const TStartupOptions& Options)
{
    const auto step = [&](const std::string& Name) {
        if (Options.FOnStep)
            Options.FOnStep(Name);
    };
    Application.setApplicationName(kApplicationTitle);
    // Held until the message loop has ended, released on every way out.
    TInstanceLock running(kRunningLockName, Options.FLockFolder);
    step("lock");
    ReplaceStandardMessageTexts();
    InstallQtTranslations(Application);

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
    // The node variants are read from the library root's system data when it has them.
    GetNodeSettingsDBReader().OpenDatabase();
    TCaHoopSteelLimbsDBReader::GetInstance().Open();
    // What the stores said while they were read waited for the user's notifier.
    auto* early = dynamic_cast<TRecordingNotifier*>(&context->Notifier());
    INotifier& notifier = Options.FNotifier ? *Options.FNotifier : boxes;
    context->SetNotifier(&notifier);
    if (early && early != &notifier) {
        for (const TRecordingNotifier::TEntry& entry : early->FMessages)
            notifier.ShowMessage(entry.FKind, entry.FText, entry.FCaption);
        early->FMessages.clear();
    }
    if (const std::string missing = MissingSystemFilesText(MissingSystemFiles(ProgramDataFolder(), LibraryRootFolder())); !missing.empty())
        notifier.ShowMessage(TMessageKind::Warning, missing, "警告！");
    step("system data");

    auto main = std::make_unique<TfrmMain>(nullptr, Options.FLogFolder);
    main->SetCommandLine(Options.FArguments);
    main->InstallProjectRoads();
    // Automatic generation on walls
    kvld::InstallAutoGenConstructPillarDialog();
    kvld::InstallAutoGenBoardBearingSteelDialog();
    kvld::InstallLintelDispositionDialog();
    // Walls on a circle, ring girders and copings on walls
    kvld::InstallWallRadiusDialog();
    kvld::InstallWallGenerationDialogs();
    // Picture sets: the system catalogue
    kvld::LoadPictureSetStore(ProgramDataFolder());
    // Automatic ring beams and copings under openings
    kvld::InstallAdaptiveRingBeamDialog();
    kvld::InstallCopingDispositionDialog();
    // Girder labels typed in place
    kvld::InstallGirderLabelInputView();
    // The grade-code translation of CAD texts
    kvld::InstallCADTextTransView();
    // The selection modes of the CAD edits
    kvld::InstallCADSelectionModeView();
    // Pillar conversion
    kvld::InstallWallPillarDistConfirmDialog();
    kvld::InstallAutoAdapDialog();
    kvld::InstallPillarDistanceDialog();
    // Wall recognition
    kvld::InstallWallDistConfirmForm();
    // CAD tables: the caption words and the shared replace dialog
    kvld::StartCadTables();
    step("main form");
    main->SetupMainWindow(Options.FWorkDirReader);
    step("set-up");

    splash->ShowProgressText("正在检测软件版本更新信息...");
    // Created without owner; shown only for a newer published version, once
    // the main window is visible.
    auto notice = std::make_unique<TfrmUpgradeInf>(nullptr, Options.FUpdateService ? Options.FUpdateService() : nullptr);
    step("update " + std::to_string(notice->Status()));
    splash.reset();

    // The window takes the screen's free area, beside the desktop's panels:
    // laid out at the size of its ribbon and panes it could reach past the
    // screen's edge and hide its status bar.
    if (const QScreen* screen = main->screen()) {
        const QRect free = screen->availableGeometry();
        // Restored from maximized, it keeps to that area too.
        main->setGeometry(free);
    }
    main->showMaximized();
    step("shown");
    if (notice->Status() > 0) {
        notice->exec();
        step("update notice shown");
    }
    notice.reset();
    // SIGTERM and SIGINT end the loop, and shut-down runs as after the window closed.
    const TQuitSignals quitSignals;
    const int result = Options.FRunLoop ? Options.FRunLoop(*main) : Application.exec();
    step("loop ended");
    main.reset();
    running.Release();
    step("lock released");
    return result;
}

} // namespace kvld
