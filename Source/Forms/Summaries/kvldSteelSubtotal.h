#pragma once
// What the steel subtotal window ("钢筋小计") decides without its widgets:
// the grouping levels of its box (kept in the program's
// "系统数据\HiberarchySteelSubTotalShow.xml"), the tree of its upper grid by
// grade and diameter or by diameter band ("按直径范围展示"), the bars of the
// selected node in its lower grid, the filter, and when it rebuilds.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/Summaries/kvldCompSubtotal.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TCaBaseComponent;
class TCaSteelSubTotalSubListView;
class TCaSteelSubTotalTreeViewDefault;
class TCaSteelSubTotalViewItem;
class TFilterCondList;

namespace kvld {

class TSteelSubtotal : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TSteelSubtotal, TObject)

public:
    static constexpr const char* kFileName = "HiberarchySteelSubTotalShow.xml";
    static constexpr const char* kCustomGrouping = "自定义层次结构";

    // The grouping file lies in the program's data folder for the user unless
    // set.
    explicit TSteelSubtotal(std::filesystem::path GroupingFile = {});
    ~TSteelSubtotal() override;
    TSteelSubtotal(const TSteelSubtotal&) = delete;
    TSteelSubtotal& operator=(const TSteelSubtotal&) = delete;

    // Whether the window shows (its pane and the pane's site visible).
    std::function<bool()> IsShowing;
    // After every rebuild and refresh of the grids' rows.
    std::function<void()> OnRowsChanged;
    // The grouping dialog: available and required levels in, the chosen ones out.
    std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>& Available,
                                                          const std::vector<std::string>& Required)>
        ChooseLevels;
    // The drawing board's search for a component's shape; false when not found.
    std::function<bool(TCaBaseComponent* Component)> Locate;

    TCaProject* GetProject() const { return FProject; }
    void SetProject(TCaProject* Project);
    void ClearProject();

    // ICaProjectObserver: rebuilt at once while showing, else only marked stale.
    void ProjectChanged(TCaProject* Project) override;
    bool IsStale() const override { return FStale; }

    const TChoiceBox& Groupings() const { return FGroupings; }
    const std::vector<std::string>& Levels() const { return FLevels; }
    void ChooseGrouping(int Index);
    bool ShowsRange() const { return FShowRange; }
    // "按直径范围展示": one diameter node per summary line.
    void SetShowRange(bool Range);
    // The filter dialog's conditions, or nullptr to clear the filter.
    void ApplyFilter(const TFilterCondList* Conditions);
    const TFilterCondList& Filter() const { return *FFilter; }
    bool FilterActive() const { return FFilterActive; }
    void ExpandAll();
    void CollapseAll();

    TCaSteelSubTotalTreeViewDefault& CurrentView() const { return *FCurrent; }
    TThunderDataProvider& TreeProvider() { return FTreeProvider; }
    TThunderDataProvider& CompProvider() { return FCompProvider; }
    TCaSteelSubTotalSubListView& DetailView() const { return *FDetailView; }
    // The node of a data row of the upper grid; nullptr outside.
    TCaSteelSubTotalViewItem* NodeAt(int DataRow) const;
    // The data row of the upper grid whose bars are shown, and showing it.
    int CurrentRow() const { return FCurrentRow; }
    void SelectRow(int DataRow);
    TCaSteelSubTotalViewItem* SelectedNode() const { return FSelectedNode; }
    // The lower list's row asks the board for its component: "该构件找不到对应的图形！"
    // when it is not found.
    void LocateRow(int DataRow);
    // The component of a lower row; nullptr for none.
    TCaBaseComponent* RowComponent(int DataRow) const;

private:
    void LoadGroupingChoices();
    void SelectView();
    void Rebuild();
    void TreeFilter(TObject* Node, bool& Accept) const;
    void Changed();

    std::filesystem::path FGroupingFile;
    TCaProject* FProject = nullptr;
    TChoiceBox FGroupings;
    std::string FHierarchyText;
    std::vector<std::string> FLevels;
    std::unique_ptr<TFilterCondList> FFilter;
    bool FFilterActive = false;
    bool FShowRange = false;
    bool FStale = false;
    std::unique_ptr<TCaSteelSubTotalTreeViewDefault> FDefaultView;
    std::unique_ptr<TCaSteelSubTotalTreeViewDefault> FRangeView;
    TCaSteelSubTotalTreeViewDefault* FCurrent = nullptr;
    std::unique_ptr<TCaSteelSubTotalSubListView> FDetailView;
    TThunderDataProvider FTreeProvider;
    TThunderDataProvider FCompProvider;
    int FCurrentRow = 0;
    TCaSteelSubTotalViewItem* FSelectedNode = nullptr;
};

} // namespace kvld
