#include "Forms/Merge/kvldMergeSourceLoader.h"

#include "BusiModel/Commands/Generation/kvldBrickWallUpgrade.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/kvldProjectLoadSteps.h"
#include "BusiModel/Project/kvldSetParamSync.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaOldPrjParamListUpdater.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectDataUpdate.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Forms/Project/kvldProjectFiles.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldVersion.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgressDisplay.h"

#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// The settings files read after the main file, each after its progress text.
struct TSettingsStep {
    const char* Text;
    TSettingsListKind Kind;
};

constexpr TSettingsStep kSettingsSteps[] = {
    {"正在读取工程设置", TSettingsListKind::CalcSetting},
    {"正在读取计算设置", TSettingsListKind::CalcSettingParam},
    {"正在读取钢筋计算设置", TSettingsListKind::SteelCalcSettingParam},
    {"正在读取钢筋节点设置", TSettingsListKind::NodeSetting},
    {"正在读取搭接设置", TSettingsListKind::ConnectSetting},
    {"正在读取钢筋比重设置", TSettingsListKind::SteelProportion},
};

// The progress display is hidden however the loading ends.
struct TProgressShown {
    explicit TProgressShown(std::string_view Text) { ShowProgress(Text, false, false); }
    ~TProgressShown() { HideProgress(false); }
    TProgressShown(const TProgressShown&) = delete;
    TProgressShown& operator=(const TProgressShown&) = delete;
};

void ReadMainFile(TCaDocument& Source, const fs::path& MainFile)
{
    Source.NewProject();
    // The open project keeps calculating with its own deduction and steel
    // tables; the source's are taken only when the user chooses its settings.
    Source.SetLoadsProgramTables(false);
    fs::path copy;
    Source.PrepareLoadCopy(MainFile, copy);
    std::error_code ec;
    const bool fromCopy = !copy.empty() && fs::exists(copy, ec);
    int result = 0;
    Source.LoadFromFile(fromCopy ? copy : MainFile, result);
    if (fromCopy)
        fs::remove(copy, ec);
    Source.RunAfterOpenSteps();
}

void ReadSettingsFiles(TCaProject& Project, const fs::path& Folder)
{
    TCaProjectSettingsMngrs* settings = Project.GetProjectSettingsMngrs();
    if (!settings)
        return;
    std::error_code ec;
    for (const TSettingsStep& step : kSettingsSteps) {
        StepProgressText(step.Text, 1);
        auto* list = dynamic_cast<ISettingsFile*>(settings->GetSettingsList(step.Kind));
        const TSettingsListPlace& place = SettingsListPlace(step.Kind);
        const fs::path file = Folder / place.FFolder / place.FFileName;
        // A project without the file keeps the settings its main file gave it.
        if (list && fs::is_regular_file(file, ec))
            list->LoadSettings(file);
    }
}

} // namespace

std::string TMergeSourceLoader::ReadFileVersion(const fs::path& MainFile)
{
    std::string version = ReadProjectHeader(MainFile);
    if (!version.empty())
        return version;
    // A compressed or enciphered main file tells its version once decoded; a
    // file without a readable version is damaged, not old.
    TCaDocument scratch;
    fs::path copy;
    scratch.PrepareLoadCopy(MainFile, copy);
    if (!copy.empty())
        version = ReadProjectHeader(copy);
    if (version.empty())
        throw EReadError("工程文件头无法读取: " + MainFile.string());
    return version;
}

void TMergeSourceLoader::Load(TCaDocument& Source, const fs::path& MainFile, std::string_view Version)
{
    const fs::path folder = MainFile.parent_path();
    if (NeedsParapetCheck(Version) && HasParapetOrApronSets(FirstDefinitionListFile(folder)))
        ShowInformation("因版本兼容问题，请重新绘制栏板和散水构件！");
    // What the loading and the upgrades ask of the current project is asked
    // of the source; the open project is current again afterwards.
    const TCurrentDocumentScope current(Source);
    {
        const TProgressShown shown("正在打开工程，请稍候....");
        ReadMainFile(Source, MainFile);
        PrepareCompSummaries(*Source.GetProject());
        ReadSettingsFiles(*Source.GetProject(), folder);
    }
    TCaProject& project = *Source.GetProject();
    if (NeedsOldParamListUpdate(Version)) {
        TCaOldPrjParamListUpdater updater;
        updater.SetProject(&project);
        updater.Execute();
    }
    // Its pillars and lintels are made anew as on opening, without a board.
    if (CompareVersion(Version, "1.00.0012") < 0)
        UpgradeBrickWalls(Source, SystemComponentStore());
    SyncLintelParams(project, Version, SystemComponentStore());
    TCaProjectDataUpdateMngr().Run(&project);
    project.SetDirty(false);
}

} // namespace kvld
