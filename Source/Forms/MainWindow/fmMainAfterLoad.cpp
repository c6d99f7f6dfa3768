// What follows every road that loaded or made a project: the project is
// brought up to the program's version, bound to the window's views and events,
// and the first sheet is shown; then the upgrades of older files and the
// registered data updaters run.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Commands/Generation/kvldBrickWallUpgrade.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/kvldProjectAdaptation.h"
#include "BusiModel/Project/kvldProjectLoadSteps.h"
#include "BusiModel/Project/kvldProjectState.h"
#include "BusiModel/Project/kvldSetParamSync.h"
#include "BusiModel/Project/kvldStandardVersionFile.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaOldPrjParamListUpdater.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectDataUpdate.h"
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Sheets/fmPages.h"
#include "Forms/Summaries/fmCalcExpr.h"
#include "Forms/Summaries/fmCompSubtotal.h"
#include "Forms/Sheets/fmPrjPages.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldVersion.h"

#include <QDockWidget>

#include <system_error>

namespace fs = std::filesystem;

void TfrmMain::AfterProjectLoaded()
{
    TCaDocument* document = GetDocument();
    if (!document || !document->GetProject())
        return;
    TCaProject& project = *document->GetProject();
    const std::string version = project.GetFileVersion();
    kvld::AdaptLoadedBusiTypes(project);
    if (kvld::CompareVersion(version, "1.00.0010") < 0)
        project.SortComponentSets();
    // The older summaries are rebuilt, the newer files' types refreshed.
    document->RunAfterOpenSteps();
    AttachProjectViews(project);
    NavigatorProjectLoaded();
    {
        const kvld::TUndoSuspendScope suspended;
        project.SetOperState(posLoadingOrCalculating);
        LoadDeductionRules(project);
        ConnectProjectEvents(project);
        LoadStandardLibraries();
        ProjectWorkDirReader().AddRecentProject(
            (kvld::PathWithSeparators(document->GetFolderPath()) / kMainFileName).string());
        SetNavigatorItemSelection(true);
        ClearSummaryFilters();
    }
    kvld::RelinkParasiticPoints(project);
    // What the project was read and prepared with is no change of it.
    project.SetDirty(false);
    project.SetOperState(posIdle);
    UpgradeOldParamLists();
    if (kvld::CompareVersion(version, "1.00.0012") < 0) {
        // The pillars and lintels are made anew through the board.
        if (TfrmImage* board = GetBoardForm())
            kvld::UpgradeBrickWalls(board->Board().GetMediator(), &board->Board().GetProxy(),
                                    kvld::SystemComponentStore());
        else
            kvld::UpgradeBrickWalls(*document, kvld::SystemComponentStore());
    }
    kvld::SyncLintelParams(project, version, kvld::SystemComponentStore());
    GetUpdateManager().Run(&project);
    NavigatorProjectAdapted();
    // The ribbon follows the open project at once, not at the next idle tick.
    ActionManager1Update();
}

void TfrmMain::ClearSummaryFilters()
{
    // A filter chosen in the project before must not hide rows of this one.
    TfrmCalcExpr* sheet = GetCalcExprForm();
    if (sheet && sheet->Logic().FilterActive())
        sheet->Logic().ApplyFilter(nullptr);
    if (TfrmCompSubtotal* subtotal = GetCompSubtotalForm(); subtotal && subtotal->Logic().FilterActive())
        subtotal->Logic().ApplyFilter(nullptr);
    if (sheet && sheet->isVisible())
        sheet->close();
}

void TfrmMain::LoadDeductionRules(TCaProject& Project)
{
    // The deduction tables were read with the project (a table that does not
    // read is named there, once); the reserved-length rules take their settings.
    for (TCaBaseItem* rules : {Project.GetResvLenRuleList(), Project.GetResvLenQDRuleList()})
        if (auto* list = dynamic_cast<TCaResvLenRuleListBase*>(rules))
            list->RefreshRuleSettings();
}

void TfrmMain::AttachProjectViews(TCaProject& Project)
{
    // The settings files were brought in and read with the project itself.
    ActivateBoardPane();
    RegisterProjectObservers();
    Project.SetDirty(false);
    Project.SetCalculated(true);
    {
        const kvld::TUndoSuspendScope suspended;
        for (TfrmPages* pages : {GetPagesForm(), static_cast<TfrmPages*>(GetPrjPagesForm())})
            if (pages) {
                pages->Logic().Prepare();
                pages->Logic().FillFloorCombo();
                pages->Logic().RebuildList(true);
                pages->ShowRows();
            }
    }
    if (QDockWidget* pane = GetPane("PagesDock"))
        pane->show();
    SelectFirstSheet();
    ApplyAutoBackupOptions();
    ApplyGoogleDrawOption();
    ApplyAutoCalcOption();
    OpenFarCompSummaryList(Project);
    OpenCompSubtotalProject(Project);
    OpenPrjQDDEProject(Project);
    OpenBoardDialogsProject(Project);
    EnableInSituLabelForm(true);
    OpenSteelSummaryForms(Project);
    ShowOpenProjectCaption(GetDocument());
    ResetFastAddForm();
    OpenEstimatingProject(Project);
    OpenBookmarkProject(Project);
    OpenBoardSteelInfo();
    // The definitions were bound before the first sheet became current: they
    // are listed again for that sheet's floor.
    BindComponentSetPanel();
}

void TfrmMain::LoadStandardLibraries()
{
    // The system library and the secondary summaries follow the open
    // project's bill standard year.
    kvld::LoadStandardVersionLibraries(kvld::ProgramDataFolder() / "系统数据");
}

void TfrmMain::UpgradeOldParamLists()
{
    TCaProject* project = GetProject();
    if (!project || !NeedsOldParamListUpdate(project->GetFileVersion()))
        return;
    TCaParameterizeShapeStore store(kvld::ProgramDataFolder() / "系统数据");
    store.LoadAll();
    TCaOldPrjParamListUpdater updater(&store);
    if (updater.SetProject(project))
        updater.Execute();
}
