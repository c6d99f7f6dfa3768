/*
 * Drives the floor settings frame through loading, applying and closing. Apply validates, sorts
 * and checks the frame's input, then ApplyChanges writes it to the project and Recalculate
 * computes, informs the observers and saves. The frame's modified flag steers the rest: whether
 * there is anything to apply, whether closing needs a question and whether the window may close
 * after applying.
 */
#include "Forms/Settings/kvldPrjBluePrintSetting.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"
#include "Platform/Ui/kvldMessageFormPlan.h"

namespace kvld {

KVLD_DEFINE_CLASS(TPrjBluePrintSetting, TObject, nullptr, {})

bool TPrjBluePrintSetting::Prepare(TCaProject* Project, const std::string& DrawingFolder)
{
    FModalResult = mrNone;
    if (!Project)
        return false;
    FProject = Project;
    FFrame.LoadProject(Project, DrawingFolder);
    return true;
}

bool TPrjBluePrintSetting::ProjectClosed()
{
    FProject = nullptr;
    const bool showing = FVisible;
    FVisible = false;
    return showing;
}

void TPrjBluePrintSetting::SetCurrentSheet(TCaBluePrint* Sheet)
{
    // While the frame itself is loading a sheet, the panel's report of that sheet must not be fed
    // back to it as a new selection.
    if (!IsLoadImageFromBPSettingForm())
        FFrame.SelectSheet(Sheet);
}

void TPrjBluePrintSetting::RefreshView()
{
    // Any number of changes while hidden collapse into one pending flag. SetVisible does not
    // refresh by itself, so the flag stays until RefreshView runs with the window visible.
    if (!FVisible) {
        FRefreshPending = true;
        return;
    }
    FFrame.Refresh();
    FRefreshPending = false;
}

void TPrjBluePrintSetting::RefreshAxisNetPages()
{
    if (OnRefreshAxisNetPages)
        OnRefreshAxisNetPages();
}

void TPrjBluePrintSetting::ApplyChanges(TCaProject& Project)
{
    if (FHost)
        FHost->EnableForms(false);
    Progress().ShowProgressMessage("正在设置楼层，请稍候....", 0, 5);
    // Declared before the restore guard and so destroyed after it: the axis-net refresh in the
    // guard's destructor still runs inside this scope.
    TCaNonUndoableScope scope;
    // However the apply ends, the progress goes and the forms take input.
    struct TRestore {
        TPrjBluePrintSetting& FOwner;
        ~TRestore()
        {
            Progress().HideProgressMessage(true);
            FOwner.RefreshAxisNetPages();
            if (FOwner.FHost)
                FOwner.FHost->EnableForms(true);
        }
    } const restore{*this};
    bool applied = false;
    try {
        applied = FFrame.ApplyToProject(Project);
    } catch (...) {
        // What the frame wrote before it failed is calculated and kept.
        Recalculate(Project);
        // Rethrowing skips ProjectSaved and the success message, even if the project was saved
        // just now.
        throw;
    }
    // A refused apply wrote nothing: there is nothing to calculate or save.
    if (!applied || !Recalculate(Project))
        return;
    FFrame.ProjectSaved();
    ShowInformation("相应信息已作用到工程！");
}

bool TPrjBluePrintSetting::Recalculate(TCaProject& Project)
{
    Progress().StepProgress(1);
    if (FHost)
        FHost->FillFloorBox();
    const int count = Project.GetBluePrintComponentList()->GetCount() + Project.GetComponentList()->GetCount();
    // The progress total is a tenth of the components: 250 of them give 25 steps.
    Progress().ShowProgressMessage("正在计算工程，请稍候....", 0, count / 10);
    Progress().StepProgress(1);
    Project.RecalculateAll();
    // Observers are told after the calculation, so that they read the new results, and before the
    // document is saved.
    Project.NotifyObservers(nullptr);
    const bool saved = Project.SaveDocument();
    FModalResult = mrOk;
    return saved;
}

void TPrjBluePrintSetting::Apply()
{
    if (!FFrame.Validate() || !FProject)
        return;
    if (!FFrame.HaveModify()) {
        ShowInformation("您此次未做任何修改！");
        return;
    }
    FFrame.SortFloorList();
    // Runs on the normal and on the throwing way out, so the board and the axis-net pages are
    // brought up to date in both cases.
    const auto after = [this] {
        if (FHost)
            if (TCaBluePrint* current = FProject->GetBluePrintList()->GetCurrentBluePrint())
                FHost->ShowBluePrint(current);
        RefreshAxisNetPages();
        FFrame.SetHaveModify(false);
    };
    try {
        if (FFrame.CheckBeforeApply())
            ApplyChanges(*FProject);
    } catch (...) {
        after();
        throw;
    }
    after();
}

bool TPrjBluePrintSetting::ApplyAndQuit()
{
    // Apply validates too but returns nothing; checking here is what keeps the window open on
    // refused input.
    if (!FFrame.Validate())
        return false;
    Apply();
    return !FFrame.HaveModify();
}

bool TPrjBluePrintSetting::CloseQuery()
{
    // Ends the cell being edited first, so that its value counts in HaveModify.
    FFrame.EndGridEditing();
    if (!FFrame.HaveModify())
        return true;
    // Without an installed Ask the answer is mrCancel, and a window with changes stays open.
    const int answer = Ask ? Ask("当前设置尚未保存，是否保存对楼层设置的修改？") : mrCancel;
    if (answer == mrYes)
        return ApplyAndQuit();
    if (answer == mrNo) {
        FFrame.DiscardPendingDeletions();
        return true;
    }
    return false;
}

bool TPrjBluePrintSetting::Cancel()
{
    // Set before the question, since answering yes applies the changes and Recalculate then turns
    // the result into mrOk.
    FModalResult = mrCancel;
    return CloseQuery();
}

} // namespace kvld
