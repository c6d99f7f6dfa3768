#pragma once
// What the quantity calculation sheet ("工程量计算书") decides without its
// widgets: the grouping, result and display-mode choices, the result columns
// of both grids, the tree frame's mode and summaries, the component list of
// the chosen node, the filter, and when it rebuilds. The tree is always shown
// by the dynamic-column tree; "默认展示" differs from "动态列展示" only by its
// six fixed result columns.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/Summaries/kvldCalcExprFrame.h"
#include "Forms/Summaries/kvldCompSubtotal.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/TObject.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TCaBaseComponent;
class TCaSubTotalSubListBaseView;
class TFilterCondList;

namespace kvld {

class TSubTotalNode;

class TCalcExpr : public TObject, public ICaProjectObserver {
    KVLD_CLASS(kvld::TCalcExpr, TObject)

public:
    static constexpr const char* kDefaultLayout = "默认展示";
    static constexpr const char* kDynamicLayout = "动态列展示";
    static constexpr const char* kCustomLayout = "自定义展示";
    static constexpr const char* kCustomGrouping = "自定义层次结构";
    static constexpr std::array<const char*, 6> kDefaultColumns = {
        "清单实体", "定额实体", "定额模板", "定额超高模板", "定额单排脚手架", "定额双排脚手架"};

    // The grouping file lies in the program's data folder for the user unless
    // set; it is the civil subtotal window's.
    explicit TCalcExpr(std::filesystem::path GroupingFile = {});
    ~TCalcExpr() override;
    TCalcExpr(const TCalcExpr&) = delete;
    TCalcExpr& operator=(const TCalcExpr&) = delete;

    // Whether the window shows.
    std::function<bool()> IsShowing;
    // After every rebuild and refresh of the grids' rows.
    std::function<void()> OnRowsChanged;
    TChooseLevels ChooseLevels;
    TChooseColumns ChooseColumns;
    // The drawing board's search for a component's shape; false when not found.
    std::function<bool(TCaBaseComponent* Component)> Locate;
    // The window makes itself small before the board shows the component.
    std::function<void()> Shrink;

    TCaProject* GetProject() const { return FProject; }
    // Always true.
    bool SetProject(TCaProject* Project);
    void ClearProject();
    // Both grids let go of their rows (a recalculation frees the summaries);
    // the project stays.
    void ClearRows();
    // The display mode and columns go to the project's display-column file.
    void SaveDisplayChoice();

    void ProjectChanged(TCaProject* Project) override;
    bool IsStale() const override { return FStale; }

    const TChoiceBox& Groupings() const { return FGroupings; }
    const TChoiceBox& ResultNames() const { return FResultNames; }
    const TChoiceBox& Layouts() const { return FLayouts; }
    const std::vector<std::string>& DisplayColumns() const { return FDisplayColumns; }
    const std::vector<std::string>& Levels() const { return FLevels; }
    std::string DisplayMode() const { return FMode; }
    // The chosen columns the result names allow (ASCII case ignored).
    std::vector<std::string> KnownColumns() const;
    // The result columns both grids show: the six defaults in "默认展示", else
    // the known chosen ones.
    std::vector<std::string> ShownColumns() const;

    void ChooseGrouping(int Index);
    void ChooseResult(int Index);
    void ChooseLayout(int Index);
    // The filter dialog's conditions, or nullptr to clear the filter.
    void ApplyFilter(const TFilterCondList* Conditions);
    const TFilterCondList& Filter() const { return *FFilter; }
    bool FilterActive() const { return FFilterActive; }
    void ExpandAll();
    void CollapseAll();

    TCalcExprFrame& Frame() { return FFrame; }
    TThunderDataProvider& CompProvider() { return FCompProvider; }
    TCaSubTotalSubListBaseView& CompView() const { return *FCompView; }
    TSubTotalNode* NodeAt(int DataRow) const;
    TSubTotalNode* CurrentNode() const { return FNode; }
    int CurrentRow() const { return FRow; }
    // The tree's row selection: its node's components are listed.
    void SelectRow(int DataRow);
    // The component of a row of the component list (none for other rows).
    TCaBaseComponent* RowComponent(int DataRow) const;
    // The component list's locate button: "该构件找不到对应的图形！" when the
    // board does not find the row's component.
    void LocateRow(int DataRow);

private:
    std::filesystem::path DisplayColumnFile() const;
    void FillGroupingChoices();
    void FillDisplayModes();
    void FillResultNames();
    void AddProviderFields(const std::vector<std::string>& Names);
    void Rebuild();
    void RefreshTree();
    void ShowNodeComponents();
    void SetCompView(std::unique_ptr<TCaSubTotalSubListBaseView> View);
    void AcceptComponentRow(TObject* Row, bool& Accept) const;
    void RowsChanged() const;

    std::filesystem::path FGroupingFile;
    TCaProject* FProject = nullptr;
    TChoiceBox FGroupings;
    TChoiceBox FResultNames;
    TChoiceBox FLayouts;
    std::string FGrouping;
    std::string FMode = kDefaultLayout;
    std::vector<std::string> FLevels;
    std::vector<std::string> FDisplayColumns;
    std::unique_ptr<TFilterCondList> FFilter;
    bool FFilterActive = false;
    bool FStale = false;
    TCalcExprFrame FFrame;
    TThunderDataProvider FCompProvider;
    std::unique_ptr<TCaSubTotalSubListBaseView> FCompView;
    int FRow = 0;
    TSubTotalNode* FNode = nullptr;
};

} // namespace kvld
