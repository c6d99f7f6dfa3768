#pragma once
// What the project component list decides without its widgets: the tree of
// the open project's components grouped by the project's hierarchy setting,
// the hierarchy presets of "系统数据\HiberarchyShow.xml", the filter (brick
// walls are never listed), the selection in step with the project and the
// board, the refresh of a hidden list deferred until it shows, and the
// commands that add, copy, paste, delete, move and find components.
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/Estimating/kvldEstimatingTreeView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TCaBaseComponent;
class TCaClipBoard;
class TCaComponent;
class TCaComponentList;
class TCaProject;
class TFilterCondList;

namespace kvld {

// The image of "图形信息" for a drawn kind (the low seven bits of the
// digitizer type): point 0, line 1, line segment 2, area and line-area 3,
// note 47; -1 for the others.
int DrawnKindImage(int DigitizerType);

class TEstimating : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TEstimating, TObject)

public:
    static constexpr const char* kCustomHiberarchy = "自定义层次展示";

    // The presets file; empty takes "系统数据\HiberarchyShow.xml" of the
    // user's program folder, which the user may write.
    explicit TEstimating(std::filesystem::path PresetsFile = {});
    ~TEstimating() override;

    // Whether the panel shows; without the hook it counts as shown.
    std::function<bool()> IsShowing;
    // The rows were rebuilt or moved: the grid reloads.
    std::function<void()> OnRowsChanged;
    // "反查图元": the board opens the sheet of the component's shape and shows it.
    std::function<void(TCaBaseComponent&)> LocateShape;
    // A selected row: the component's shapes on the current sheet selected,
    // the list staying in front.
    std::function<void(TCaBaseComponent&)> SelectShapes;
    // Asks for levels in "层次设置"; none when cancelled.
    std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>&)> ChooseLevels;
    // "构件属性" on a component just added: true after 确定.
    std::function<bool(TCaComponent&)> EditNewComponent;
    // "构件类型属性" on the current component row's component.
    std::function<void(TCaBaseComponent&)> ShowTypeEdit;

    void SetProject(TCaProject* Project);
    void ClearList();
    void RebuildList();
    // The form observer protocol: rebuild when shown, else only remember.
    void Refresh();
    bool IsRefreshPending() const { return FRefreshPending; }
    void ProjectChanged(TCaProject*) override { Refresh(); }
    bool IsStale() const override { return FRefreshPending; }

    TCaEstimatingTreeView& View() { return *FView; }
    TThunderDataProvider& Provider() { return FProvider; }
    TCaProject* GetProject() const { return FProject; }
    TCaComponentList* GetBoundList() const { return FBoundList; }
    TCaBaseComponent* GetCurrentComponent() const { return FCurrentComponent; }
    // Data row of the last selection; -1 when none.
    int GetCurrentRow() const { return FCurrentRow; }
    TCaBaseViewItem* Row(int DataRow) const { return FView->Row(DataRow); }
    int RowCount() const { return FView->GetRowCount(); }

    // The presets then "自定义层次展示", and the index of the project's
    // setting (-1 for none).
    const std::vector<std::string>& HiberarchyItems() const { return FItems; }
    int HiberarchyIndex() const { return FItemIndex; }
    // A preset sets the project's hierarchy; the last item asks for levels and
    // keeps a new choice as a preset. The first component row is selected.
    void ChooseHiberarchy(int Index);
    // The entries of the unattached hierarchy popup: preset Index of the file
    // (an empty setting past its end), or levels asked for without keeping
    // them as a preset; the combo box's choice is left alone.
    void ApplyPreset(int Index);
    void ChooseCustomLevels();
    // The row's texts as the grid shows them.
    std::string RowText(int DataRow, const std::string& Field) const;

    // Selecting a data row: a drawn component becomes the project's current
    // one and its shapes are shown; the others clear the project's current.
    void SelectRow(int DataRow);
    void ExpandAll();
    void CollapseAll();
    void ApplyFilter(const TFilterCondList* Conditions);
    const TFilterCondList& Filter() const { return *FFilter; }
    bool IsFilterActive() const { return FFilterActive; }

    // "删除": after "是否要删除构件？" the flagged component rows, or every
    // component under the current level row.
    void DeleteItems();
    // "上移" and "下移" within the component's tree group.
    void MoveUp();
    void MoveDown();
    void LocateCurrent();
    // "层次结构属性": the kind of the current component row shown, then rebuilt.
    void TypeEdit();

    // "新增构件": "新构件" after the current component row (in its owner), else
    // at the end of the project's list; "新增子构件": "新子构件" as the last
    // child of the current component row's component. A dialog closed
    // without 确定 takes the component out again. Each is one undo step,
    // "新增构件" or "新增子构件".
    void NewItem();
    void NewSubItem();
    // "复制构件": the top-most components of the flagged rows and the current
    // row's into the list's own clipboard; the flags are cleared. The
    // clipboard copies only components of a list, so sub-components are
    // copied beside it, by the list itself (the copied rows all have one
    // depth: either every one is a sub-component or none is).
    void CopyItems();
    // "粘贴构件": copies of the copied components, standing alone (no
    // drawn shape counts them), placed where "新增构件" places its component;
    // one undo step "粘贴构件".
    void PasteItems();
    const TCaClipBoard& ClipBoard() const { return *FClipBoard; }
    // The copied sub-components; empty after a copy of components of the list.
    const std::vector<std::unique_ptr<TCaComponent>>& CopiedSubComponents() const { return FSubCopies; }

    // The search of "查找": the stored text and options, then FindNext.
    struct TSearch {
        std::string Text;
        bool Upward = false;
        bool FromEnd = false;
        bool IncludeCollapsed = false;
        int LastFound = -1;
    };
    TSearch& Search() { return FSearch; }
    void StartSearch(const std::string& Text, bool Upward, bool FromEnd, bool IncludeCollapsed);
    void CancelSearch();
    void FindNext();

    // The stored layout: "系统数据\窗体控件数据\frmEstimating.xml" of the
    // user's program folder.
    static std::filesystem::path LayoutFile();

private:
    void FillHiberarchyItems();
    void BindView();
    void SetLevels(const std::vector<std::string>& Levels);
    std::vector<std::string> CurrentLevels() const;
    void SetLevelsText(const std::string& Text);
    bool FilterComponent(TCaBaseComponent& Component) const;
    void SelectComponentRow(const TCaBaseComponent& Component);
    void ExpandPathTo(TCaBaseComponent& Component);
    void Move(int Direction);
    // The components of the rows, a component left out when an enclosing
    // component row's component is among them already.
    static void AddTopMost(std::vector<TCaBaseComponent*>& Components, const TCaBaseViewItem& Row);
    // The component of the current row when it is a component row.
    TCaBaseComponent* CurrentComponentRow() const;
    // Where a new component goes: after After in its owner, else (no After)
    // at the end of the project's list.
    void PlaceNew(TCaComponent& Component, TCaBaseComponent* After);
    void TakeOut(TCaComponent& Component);
    // Copies of the sub-components, made outside the undo pages; the
    // clipboard is emptied so that a paste takes these.
    void CopySubComponents(const std::vector<TCaBaseComponent*>& Components);
    void ReleaseSubCopies();
    void NotifyRows();

    std::filesystem::path FPresetsFile;
    std::unique_ptr<TCaEstimatingTreeView> FView;
    TThunderDataProvider FProvider;
    std::unique_ptr<TFilterCondList> FFilter;
    std::unique_ptr<TCaClipBoard> FClipBoard;
    std::vector<std::unique_ptr<TCaComponent>> FSubCopies;
    TCaProject* FProject = nullptr;
    TCaComponentList* FBoundList = nullptr;
    TCaBaseComponent* FCurrentComponent = nullptr;
    int FCurrentRow = -1;
    bool FRefreshPending = false;
    bool FFilterActive = false;
    std::vector<std::string> FItems;
    int FItemIndex = -1;
    TSearch FSearch;
};

} // namespace kvld
