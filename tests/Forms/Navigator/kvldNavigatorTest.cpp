/*
 * Checks that a recalculation which throws still closes the progress display and keeps the record
 * of changed settings. Recorders replace the notifier and the progress for the length of the test,
 * a navigator is bound to a host whose calculation raises, and the recorded calls are read
 * afterwards. The recorders are local objects, so the previous ones have to be put back before the
 * function ends.
 */
#include "Forms/Navigator/kvldNavigator.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A host that does nothing but calculate, and raises while calculating.
struct TRaisingHost : kvld::INavigatorHost {
    bool PaneVisible(std::string_view) const override { return false; }
    void SetPaneVisible(std::string_view, bool) override {}
    bool IsDrawingBusy() const override { return false; }
    void FinishDrawing(bool) override {}
    void StopCommand() override {}
    void ClearPanel() override {}
    void HideTextFinder() override {}
    void ShowInWorkArea(kvld::TNavigatorForm) override {}
    void ShowInGroup(kvld::TNavigatorGroup, kvld::TNavigatorForm) override {}
    void HideForm(kvld::TNavigatorForm) override {}
    void SetAxisNetPanelVisible(bool) override {}
    void DockComponentPanels() override {}
    void UpdateEditRibbonTab() override {}
    void SetFileNameStatusVisible(bool) override {}
    void SetSettingItemsEnabled(bool) override {}
    void ShowSettingKind(int) override {}
    int SelectedItem(kvld::TNavigatorGroup) const override { return -1; }
    void SelectItem(kvld::TNavigatorGroup, int) override {}
    void RunAction(std::string_view) override {}
    void BindPages(TCaProject*) override {}
    // The test expects this exception to leave AskRecalculate, so the navigator may tidy up on the
    // way but not swallow it.
    void RecalculateAll(TCaProject&) override { throw std::runtime_error("计算失败"); }
    void OpenPagesGroup() override {}
};

} // namespace

TEST(NavigatorRecalculation, ARaisingCalculationStillHidesTheProgressAndGivesTheFormsTheirInputBack)
{
    // FAnswer keeps its default, and the expected exception depends on that answer being yes.
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previousNotifier = kvld::SetNotifier(&notifier);
    kvld::TRecordingProgress progress;
    kvld::IProgress* previousProgress = kvld::SetProgress(&progress);
    TCaProject& project = *kvld::AppContext()->NewDocument().GetProject();
    // Without a recorded change there is nothing to ask about, and the calculation would not be
    // reached.
    project.GetProjectSettingsMngrs()->ReportSettingChanged(2);

    TRaisingHost host;
    // Declared after the host it works through, so it is destroyed first.
    kvld::TNavigator navigator(host);
    navigator.BindProject();
    EXPECT_THROW(navigator.AskRecalculate(), std::runtime_error);
    // front() and back() need at least one recorded call.
    ASSERT_FALSE(progress.FCalls.empty());
    EXPECT_EQ(progress.FCalls.front().FCall, kvld::TRecordingProgress::TCall::ShowProgress);
    EXPECT_EQ(progress.FCalls.front().FText, kvld::kRecalculatingText);
    EXPECT_EQ(progress.FCalls.back().FCall, kvld::TRecordingProgress::TCall::HideProgressMessage);
    // For this call FMaximum is read as a flag, not as a maximum.
    EXPECT_EQ(progress.FCalls.back().FMaximum, 1) << "the other windows enabled again";
    // Not calculated: the record stays and the question comes again.
    EXPECT_NE(project.GetProjectSettingsMngrs()->GetChangedSettingKinds(), 0);

    // The document closes while the recorders are still installed; only then do the previous
    // progress and notifier return, in reverse order of their replacement.
    kvld::AppContext()->CloseDocument();
    kvld::SetProgress(previousProgress);
    kvld::SetNotifier(previousNotifier);
}
