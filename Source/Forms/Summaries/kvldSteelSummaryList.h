#pragma once
// What the steel summary list window ("钢筋汇总") decides without its
// widgets: the rows of the project's steel summary lines that hold bars,
// sorting by a column (which reorders the project's list), moving a line up
// or down, and when it rebuilds.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/TObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TCaSteelSumSubListView;
class TCaSteelSummary;
class TCaSteelSummaryList;
class TCaSteelSummaryView;

namespace kvld {

struct TSteelSummaryListActions {
    bool FMoveUp = false;
    bool FMoveDown = false;
    // "升序", "降序" and "导出Excel".
    bool FSort = false;
};

class TSteelSummaryListLogic : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TSteelSummaryListLogic, TObject)

public:
    TSteelSummaryListLogic();
    ~TSteelSummaryListLogic() override;
    TSteelSummaryListLogic(const TSteelSummaryListLogic&) = delete;
    TSteelSummaryListLogic& operator=(const TSteelSummaryListLogic&) = delete;

    // Whether the window shows (its pane and the pane's site visible).
    std::function<bool()> IsShowing;
    // The project of the open document, for a change heard without one.
    std::function<TCaProject*()> CurrentProject;
    // After every rebuild of the rows.
    std::function<void()> OnRowsChanged;

    TCaProject* GetProject() const { return FProject; }
    // Ignored for nullptr; rebinds and selects the first row.
    void SetProject(TCaProject* Project);
    void ClearProject();

    // ICaProjectObserver: rebound at once while showing, else only marked stale.
    void ProjectChanged(TCaProject* Project) override;
    bool IsStale() const override { return FStale; }

    TCaSteelSummaryView& View() const { return *FView; }
    TCaSteelSumSubListView& SubListView() const { return *FSubList; }
    TThunderDataProvider& SummaryProvider() { return FSummaryProvider; }
    TThunderDataProvider& SteelProvider() { return FSteelProvider; }
    TCaSteelSummary* SelectedSummary() const { return FSelectedSummary; }
    int SelectedRow() const { return FSelectedRow; }
    void SelectRow(int DataRow);

    // Whether a field's column sorts ("Index", "CheckList", "CompSpec" do not).
    static bool IsSortableField(std::string_view Field);
    // A sort by the column of that field from a title whose mark tells the
    // last direction (Kind 1 ascending, 2 descending, 0 a title click); Title
    // becomes the new title. The sorted order is written back into the
    // project's list; the selected line stays selected. False when the
    // column does not sort.
    bool SortByColumn(std::string_view Field, std::string& Title, int Kind);
    // The selected line one place up (-1) or down (+1) in the project's list.
    void MoveSummary(int Direction);
    TSteelSummaryListActions UpdateActions() const;

private:
    void Rebind();
    void Reload();

    TCaProject* FProject = nullptr;
    TCaSteelSummaryList* FSummaryList = nullptr;
    std::unique_ptr<TCaSteelSummaryView> FView;
    std::unique_ptr<TCaSteelSumSubListView> FSubList;
    TThunderDataProvider FSummaryProvider;
    TThunderDataProvider FSteelProvider;
    TCaSteelSummary* FSelectedSummary = nullptr;
    int FSelectedRow = -1;
    bool FStale = false;
};

} // namespace kvld
