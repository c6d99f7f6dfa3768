#pragma once
// What the civil subtotal window ("构件小计") decides without its widgets: the
// grouping, quantity and layout choices of its three boxes, the two trees of
// its upper grid (one quantity, or one column per summary condition) and the
// component list of its lower grid, the filter, and when it rebuilds. The
// window shows the boxes' items and passes the user's choices on.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TBaseDataView;
class TCaBaseComponent;
class TCaCompSummaryList;
class TCaSubTotalBaseView;
class TCaSubTotalSubListBaseView;
class TCaSubTotalTreeCustomView;
class TCaSubTotalTreeView;
class TFilterCondList;

namespace kvld {

class TSubTotalNode;

// A box's fixed items and the one selected (-1 for none).
struct TChoiceBox {
    std::vector<std::string> Items;
    int Selected = -1;

    std::string Text() const;
    int IndexOf(std::string_view Item) const;
    bool Select(std::string_view Item);
    // False, with the selection kept, for an index outside the items.
    bool SelectAt(int Index);
};

// The grouping dialog of the civil windows: available and required levels in,
// the chosen ones out.
using TChooseLevels = std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>& Available,
                                                                           const std::vector<std::string>& Required)>;

// The levels after the grouping box's choice (already selected): a fixed
// choice becomes Current; "自定义层次结构" asks Choose for levels of
// "构件名称" and "楼层", adds a new grouping to the box and the file and
// selects it, or on cancel selects Current again.
std::vector<std::string> ChooseGroupingLevels(TChoiceBox& Groupings, std::string& Current, const TChooseLevels& Choose,
                                              const std::filesystem::path& File);

// The display-column dialog of the civil windows: result names and the
// current columns in, the chosen columns out.
using TChooseColumns = std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>& Names,
                                                                            const std::vector<std::string>& Current)>;

// The layout after the layout box's choice (already selected): a fixed choice
// becomes Current; "自定义展示" asks Choose for Columns among Names and, when
// chosen, offers Fixed, "动态列展示" and "自定义展示" with the dynamic layout
// selected as Current. Answers false when the dialog was cancelled: Current is
// selected again and nothing needs rebuilding.
bool ChooseLayoutColumns(TChoiceBox& Layouts, std::string& Current, const TChooseColumns& Choose,
                         const std::vector<std::string>& Names, std::vector<std::string>& Columns,
                         std::string_view Fixed);

class TCompSubtotal : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TCompSubtotal, TObject)

public:
    static constexpr const char* kCustomGrouping = "自定义层次结构";
    static constexpr const char* kCustomLayout = "自定义展示";

    // The grouping file lies in the program's data folder for the user unless
    // set.
    explicit TCompSubtotal(std::filesystem::path GroupingFile = {});
    ~TCompSubtotal() override;
    TCompSubtotal(const TCompSubtotal&) = delete;
    TCompSubtotal& operator=(const TCompSubtotal&) = delete;

    // Whether the panel shows (its pane and the pane's site visible).
    std::function<bool()> IsShowing;
    // After every rebuild and refresh of the grids' rows.
    std::function<void()> OnRowsChanged;
    // The grouping dialog.
    TChooseLevels ChooseLevels;
    // The display-column dialog: quantity names and current columns in.
    TChooseColumns ChooseColumns;

    // The drawing board's search for a component's shape; false when not found.
    std::function<bool(TCaBaseComponent* Component)> Locate;

    TCaProject* GetProject() const { return FProject; }
    void OpenProject(TCaProject* Project);
    // The embedded copy of "查看工程量": one layout, "单个展示", and no
    // display-column file read or written.
    void SetEmbedded(bool Embedded) { FEmbedded = Embedded; }
    bool IsEmbedded() const { return FEmbedded; }
    // The summaries the tree shows instead of the project's, then the project
    // opens; nullptr goes back to the project's list.
    void SetSummaryList(TCaCompSummaryList* Summaries, TCaProject* Project);
    void CloseProject();
    // Both grids let go of their rows (a recalculation frees the summaries
    // they show); the project and the chosen row stay for the next rebuild.
    void ClearRows();
    // Before the project closes: the layout and the dynamic columns go to the
    // project's display-column file.
    void SaveDisplayColumns();

    // ICaProjectObserver: rebuilt at once while showing, else only marked stale.
    void ProjectChanged(TCaProject* Project) override;
    bool IsStale() const override { return FStale; }

    const TChoiceBox& Groupings() const { return FGroupings; }
    const TChoiceBox& QuantityNames() const { return FQuantityNames; }
    const TChoiceBox& Layouts() const { return FLayouts; }
    const std::vector<std::string>& DynamicColumns() const { return FDynamicColumns; }
    const std::vector<std::string>& Levels() const { return FLevels; }
    bool ShowsQuantityBox() const { return FLayouts.Text() != kDynamicLayout; }
    bool IsDynamic() const { return FLayouts.Text() != kSingleLayout; }
    std::string QtyName() const;

    void ChooseGrouping(int Index);
    void ChooseQuantity(int Index);
    void ChooseLayout(int Index);
    // The filter dialog's conditions, or nullptr to clear the filter.
    void ApplyFilter(const TFilterCondList* Conditions);
    const TFilterCondList& Filter() const { return *FFilter; }
    bool FilterActive() const { return FFilterActive; }
    void ExpandAll();
    void CollapseAll();

    // The current tree, its provider and the lower list's.
    TCaSubTotalBaseView& CurrentView() const;
    TThunderDataProvider& TreeProvider() { return FTreeProvider; }
    TThunderDataProvider& CompProvider() { return FCompProvider; }
    TCaSubTotalSubListBaseView& SubListView() const { return *FSubList; }
    // The node of a data row of the upper grid; nullptr outside.
    TSubTotalNode* NodeAt(int DataRow) const;
    // The condition names of the summaries, each once (ASCII case ignored), in
    // order, of every summary without related components or with one that
    // passes the filter.
    static std::vector<std::string> ConditionNames(TCaCompSummaryList* Summaries, const TFilterCondList* Filter);
    // A tree node passes the filter by its name (a floor, a component name or
    // else) and holds a component that passes; a row that is no node keeps
    // Otherwise.
    static bool NodePassesFilter(TObject* Row, const TFilterCondList& Filter, bool Otherwise);
    // The depth of a row below the top (0 for a top-level row).
    static int RowLayer(TObject* Row);
    // The lower list shows the node's components.
    void ShowComponents(TSubTotalNode* Node);
    TSubTotalNode* SelectedNode() const { return FSelectedNode; }
    // The lower list's row asks the board for its component: "该构件找不到对应的图形！"
    // when it is not found.
    void LocateRow(int DataRow);
    // The component of a lower row; nullptr for none.
    TCaBaseComponent* RowComponent(int DataRow) const;
    // The data row of the upper grid whose components are shown.
    int SelectedRow() const { return FSelectedRow; }
    void SetSelectedRow(int DataRow) { FSelectedRow = DataRow; }

    static constexpr const char* kSingleLayout = "单个展示";
    static constexpr const char* kDynamicLayout = "动态列展示";

private:
    std::filesystem::path DisplayColumnFile() const;
    void LoadGroupingChoices();
    void LoadLayoutChoices();
    TCaCompSummaryList* Summaries() const;
    void FillQuantityNames();
    void SetLevelsFrom(const std::string& Grouping);
    void SelectView();
    void Rebuild();
    void KeepKnownColumns();
    void RowFilter(TObject* Row, bool& Accept) const;
    void ChangeExpansion(bool Expand);

    std::filesystem::path FGroupingFile;
    TCaProject* FProject = nullptr;
    TChoiceBox FGroupings;
    TChoiceBox FQuantityNames;
    TChoiceBox FLayouts;
    TCaCompSummaryList* FSummaryList = nullptr;
    bool FEmbedded = false;
    std::string FCurrentGrouping;
    std::string FCurrentLayout;
    std::vector<std::string> FLevels;
    std::vector<std::string> FDynamicColumns;
    std::unique_ptr<TFilterCondList> FFilter;
    bool FFilterActive = false;
    bool FStale = false;
    std::unique_ptr<TCaSubTotalTreeView> FTree;
    std::unique_ptr<TCaSubTotalTreeCustomView> FCustomTree;
    TCaSubTotalBaseView* FCurrent = nullptr;
    std::unique_ptr<TCaSubTotalSubListBaseView> FSubList;
    TThunderDataProvider FTreeProvider;
    TThunderDataProvider FCompProvider;
    int FSelectedRow = 0;
    TSubTotalNode* FSelectedNode = nullptr;
};

} // namespace kvld
