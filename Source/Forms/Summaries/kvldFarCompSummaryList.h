#pragma once
// What the civil summary list window ("汇总构件", shown by "土建汇总") does
// without its widgets: the summary list above with its node display, sorting
// and reordering, the components of the selected summary below, the filter,
// the display mode and its columns, and the stale flag of a hidden window.
// Rows are counted as the grids count them: row 1 is the first data row.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaFarCompSummaryDetailView;
class TCaFarCompSummaryView;
class TCaProject;
class TFilterCondList;

namespace kvld {

inline constexpr std::string_view kSingleDisplay = "单个展示";
inline constexpr std::string_view kDynamicDisplay = "动态列展示";
inline constexpr std::string_view kCustomDisplay = "定制动态列";

// The enabled state of the window's commands.
struct TFarCompSummaryListActions {
    bool FExpand = false;
    bool FCollapse = false;
    bool FAssign = false;
    bool FFilter = false;
    bool FSort = false;
    bool FExport = false;
    bool FMoveUp = false;
    bool FMoveDown = false;
};

class TFarCompSummaryList : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TFarCompSummaryList, TObject)

public:
    TFarCompSummaryList();
    ~TFarCompSummaryList() override;
    TFarCompSummaryList(const TFarCompSummaryList&) = delete;
    TFarCompSummaryList& operator=(const TFarCompSummaryList&) = delete;

    TCaFarCompSummaryView& SummaryView() const { return *FSummaryView; }
    TCaFarCompSummaryDetailView& DetailView() const { return *FDetailView; }
    TCaProject* GetProject() const { return FProject; }

    // Ignored for nil: the project, an empty filter, then the list.
    void SetProject(TCaProject* Project);
    // Forgets the project and the current summary; both views empty.
    void ClearProject();
    // Both views empty and no current summary, the project and the selected
    // row kept: a recalculation frees summaries, so the grids show none of
    // them until RefreshList (or ProjectChanged) fills them again.
    void ClearRows();
    // The summary list rebuilt from the project; the selected row is kept
    // when it still exists, else row 1 (or none without rows).
    void RefreshList();
    // The tree rebuilt and row 1 selected.
    void Rebuild();
    // The row becomes the selected one and its summary the current summary;
    // the lower list shows its components.
    void SelectRow(int Row);
    int GetSelectedRow() const { return FSelectedRow; }
    // The summary of the selected row: a secondary or a component summary.
    TObject* GetCurSummary() const { return FCurSummary; }
    // The summary list row of that summary, from 1; 0 when it is not listed.
    int RowOfSummary(const TObject* Summary) const;

    // The summary's row made current and selected, the groups expanded first;
    // its components show below. A component summary that the active filter
    // hides asks AskClearFilter; on yes the filter is cleared and the summary
    // located once more.
    void LocateSummary(TObject* Summary, const std::function<bool()>& AskClearFilter);

    // The grid layout files "frmFarCompSummaryList.xml": the project's in its
    // "窗体控件数据" (empty without a project folder), and the program's in
    // "系统数据\窗体控件数据", written to the user's copy and read from it
    // before the shipped one.
    static constexpr std::string_view kLayoutVersion = "1.00.0007";
    static constexpr std::string_view kLayoutElement = "构件汇总";
    std::filesystem::path ProjectLayoutFile() const;
    static std::filesystem::path ProgramLayoutFile();
    static std::filesystem::path ProgramLayoutFileToRead();

    // "全部", "父节点", "子节点": node mode 0, 1, 2; the tree is rebuilt.
    void SetNodeMode(int Mode);
    int GetNodeMode() const;
    void ExpandAll(bool Expanded);
    // The selected row's summary moves one place up (-1) or down (+1) among
    // the groups or within its group; the moved row stays selected.
    bool CanMove(int Direction) const;
    void MoveSummary(int Direction);
    // A sort by the column of that field from a title whose mark ("▲", "▼")
    // tells the last direction: Kind 1 ascending, 2 descending, 0 a title
    // click (descending first, then the other way). Title becomes the new
    // title; false when the column does not sort. The order is stored in the
    // model and the summary that was current stays selected.
    bool SortByColumn(std::string_view Field, std::string& Title, int Kind);
    static bool IsSortableField(std::string_view Field);

    TFarCompSummaryListActions UpdateActions() const;

    // The filter of the component summaries.
    TFilterCondList& FilterConds() const { return *FFilterConds; }
    bool GetFilterActive() const { return FFilterActive; }
    // The conditions become the filter, applied to every component summary.
    void ApplyFilter(const TFilterCondList& Conds);
    void ClearFilter();
    // Filter events of the two views.
    void AcceptSummary(TObject* Object, bool& Accept) const;
    void AcceptDetailRow(TObject* Object, bool& Accept) const;

    // The summary condition names of the project's component summaries, once
    // each (ASCII case ignored), in first-seen order, over the filter.
    void CollectConditionNames();
    const std::vector<std::string>& GetConditionNames() const { return FConditionNames; }
    // The chosen display columns, and those of them that are current condition
    // names (the others stay chosen but are not shown).
    const std::vector<std::string>& GetDisplayColumns() const { return FDisplayColumns; }
    void SetDisplayColumns(std::vector<std::string> Columns) { FDisplayColumns = std::move(Columns); }
    std::vector<std::string> ShownDisplayColumns(bool RefreshNames);
    const std::string& GetDisplayMode() const { return FDisplayMode; }
    void SetDisplayMode(std::string_view Mode) { FDisplayMode = Mode; }
    // The modes the display combo offers and the one selected: with a project
    // the display columns are read from its "SmartLayoutSummaryShow.xml"
    // (written when missing), "动态列展示" is offered when there are columns
    // and selected when the file's mode is it; without a project only
    // "单个展示" and "定制动态列". The mode becomes the selected one.
    std::vector<std::string> FillDisplayModes(int& Selected);
    // With a project, the mode and the display columns into its file.
    void SaveDisplayChoice(std::string_view Mode) const;

    // ICaProjectObserver: rebuilds at once while the window shows, otherwise
    // only notes that it is stale.
    void ProjectChanged(TCaProject* Project) override;
    bool IsStale() const override { return FStale; }
    // Whether the window shows (its pane and the pane's site visible);
    // installed by the widget, without it the window counts as hidden.
    std::function<bool()> IsShowing;
    // After every change of the rows: the widget refreshes its grids.
    std::function<void()> OnRowsChanged;
    // The project that ProjectChanged takes when the window has none.
    std::function<TCaProject*()> CurrentProject;

private:
    void ShowComponents();
    void RowsChanged() const;
    void LocateSummaryOnce(TObject* Summary, const std::function<bool()>& AskClearFilter, bool MayAsk);

    std::unique_ptr<TCaFarCompSummaryView> FSummaryView;
    std::unique_ptr<TCaFarCompSummaryDetailView> FDetailView;
    std::unique_ptr<TFilterCondList> FFilterConds;
    TCaProject* FProject = nullptr;
    TObject* FCurSummary = nullptr;
    int FSelectedRow = -1;
    bool FFilterActive = false;
    bool FStale = false;
    std::string FDisplayMode{kSingleDisplay};
    std::vector<std::string> FConditionNames;
    std::vector<std::string> FDisplayColumns;
};

} // namespace kvld
