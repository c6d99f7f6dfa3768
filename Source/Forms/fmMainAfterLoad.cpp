// What follows every road that loaded or made a project: the project is
// brought up to the program's version, bound to the window's views and events,
// and the first sheet is shown; then the upgrades of older files and the
// registered data updaters run.
#include "Forms/fmMain.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldProjectState.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaOldPrjParamListUpdater.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectDataUpdate.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Forms/fmPages.h"
#include "Forms/fmPrjPages.h"
#include "Forms/unCaWorkDirReader.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldVersion.h"

#include <QDockWidget>

namespace {

// The undo store records nothing while the scope lives; its former state comes back.
class TUndoSuspended {
public:
    TUndoSuspended() : FSuspended(TCaUndoRedoManager::GetInstance().Suspended())
    {
        TCaUndoRedoManager::GetInstance().SetSuspended(true);
    }
    ~TUndoSuspended() { TCaUndoRedoManager::GetInstance().SetSuspended(FSuspended); }
    TUndoSuspended(const TUndoSuspended&) = delete;
    TUndoSuspended& operator=(const TUndoSuspended&) = delete;

private:
    bool FSuspended;
};

} // namespace

void TfrmMain::AfterProjectLoaded()
{
    TCaDocument* document = GetDocument();
    if (!document || !document->GetProject())
        return;
    TCaProject& project = *document->GetProject();
    const std::string version = project.GetFileVersion();
    if (kvld::CompareVersion(version, "1.00.0010") < 0)
        project.SortComponentSets();
    // The older summaries are rebuilt, the newer files' types refreshed.
    document->RunAfterOpenSteps();
    AttachProjectViews(project);
    {
        const TUndoSuspended suspended;
        project.SetOperState(posLoadingOrCalculating);
        ConnectProjectEvents(project);
        ProjectWorkDirReader().AddRecentProject(
            (kvld::PathWithSeparators(document->GetFolderPath()) / kMainFileName).string());
    }
    // What the project was read and prepared with is no change of it.
    project.SetDirty(false);
    project.SetOperState(posIdle);
    UpgradeOldParamLists();
    GetUpdateManager().Run(&project);
}

void TfrmMain::AttachProjectViews(TCaProject& Project)
{
    // The settings files were brought in and read with the project itself.
    ActivateBoardPane();
    RegisterProjectObservers();
    Project.SetDirty(false);
    {
        const TUndoSuspended suspended;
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
