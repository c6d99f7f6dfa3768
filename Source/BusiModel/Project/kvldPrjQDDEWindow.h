#pragma once
// What the project bill and quota window ("工程清单/定额") does without its
// widgets: the tree of the project's bill and quota items with its filter, the
// current row and selected item, the enabling of the commands, moving,
// deleting, expanding and renumbering, the specialty filter, the component
// summaries of the selected item and the remembered grid layout. Grid rows are
// counted as the grid does: row 1 is the first data row below the title row.
#include "Library/DataView/unCompDataView.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCompSummary;
class TCaProject;
class TPrjQDDEShowSummaryView;
class TCaStatItem;

namespace kvld {

// The component summaries of the secondary summaries whose statistics feed the
// item, each once; with a specialty only those of secondary summaries of it.
std::vector<TCaCompSummary*> CompSummariesOfItem(TCaStatItem& Item, std::string_view Specialty = {});

// One row per component summary of a list the owner keeps (not owned).
class TCompSummaryRowsView : public TBaseDataView {
public:
    explicit TCompSummaryRowsView(const std::vector<TCaCompSummary*>& Summaries) : FSummaries(Summaries) {}
    int DataBind() override;

private:
    const std::vector<TCaCompSummary*>& FSummaries;
};

// The enabled (and visible) state of the window's commands.
struct TPrjQDDEActions {
    bool FDelete = true;
    bool FExpandAll = false;
    bool FCollapseAll = false;
    bool FMoveUp = false;
    bool FMoveDown = false;
    bool FSortAndReGen = false;
    bool FExportSJQD = false;
    bool FExportQXQD = false;
    bool FExportExcel = false;
};

class TPrjQDDEWindow {
public:
    TPrjQDDEWindow();
    ~TPrjQDDEWindow();
    TPrjQDDEWindow(const TPrjQDDEWindow&) = delete;
    TPrjQDDEWindow& operator=(const TPrjQDDEWindow&) = delete;

    TCaPlCompDataView& TreeView() { return *FTreeView; }
    TCaProject* GetProject() const { return FProject; }
    // Stores the project and rebuilds the tree.
    void SetProject(TCaProject* Project);
    // Empties the tree and the component summaries; the current row becomes 1.
    void ClearAll();
    // The same, keeping the current row: before a recalculation frees what the
    // rows show, the next rebuild selects the same row again.
    void ClearRows();

    // The specialties the filter offers: "工程数据", then each distinct
    // specialty of the project's components in their order.
    std::vector<std::string> Specialties() const;
    // Index 0 clears the filter, another sets it to the entry's text; the tree is
    // rebuilt and a current row beyond the last becomes 1.
    void SetSpecialty(int Index, std::string_view Text);
    const std::string& GetSpecFilter() const { return FSpecFilter; }

    // The tree filter: bill items only under the cost pattern "清单" and with a
    // quantity, with a specialty filter only with a statistic of it; quota
    // items with no filter or a statistic of its specialty.
    bool FilterItem(TObject* Object) const;
    // The tree again from the project's item list; the current row keeps its
    // number and its item becomes the selected item.
    void RebuildTree();
    int RowCount() { return FTreeView->GetRowCount(); }
    TObject* RowObject(int GridRow) { return FTreeView->GetRowObject(GridRow - 1); }
    int GetCurrentRow() const { return FCurrentRow; }
    TCaStatItem* GetSelected() const { return FSelected; }
    // The row becomes the current row, its item the selected item, and that
    // item's component summaries are collected.
    void SelectRow(int GridRow);

    TPrjQDDEActions UpdateActions();
    // A bill item moves past the nearest bill item before (after) it in the
    // project's list, a quota item by one place among its bill item's quotas;
    // the current row follows the item. False when nothing moved.
    bool MoveUp();
    bool MoveDown();
    // After the user agreed to "是否要删除清单/定额项？": a quota item leaves its
    // bill item, a bill item the project's list, freed with its quotas.
    bool DeleteSelected();
    void ExpandAll(bool Expanded);
    // Sorts and renumbers the bill items and clears the undo history: the
    // renumbering cannot be undone.
    void SortAndReGenListingSubCode();

    // The provider's texts of the "Index" and "Qty" fields; false for others.
    bool ProviderText(int DataRow, std::string_view Field, std::string& Text);
    // Bill items are layer 0, other rows layer 1.
    static int RowLayer(TObject* Object);
    // "Name" is edited as the item's plain name, not the displayed one with
    // its characters; false for other fields.
    bool ProviderEditText(int DataRow, std::string_view Field, std::string& Text);
    // Only the code cell of a bill item opens for editing (its button).
    bool CanEditCell(int GridRow, std::string_view Field);
    // After an edit through the grid: the project is modified.
    void AfterEdit();
    // The choices of the "Units" cell: the codes of the program option "单位列表".
    static std::vector<std::string> UnitChoices();

    // The component summaries that feed the selected item, each once; with a
    // specialty filter only those of secondary summaries of that specialty.
    const std::vector<TCaCompSummary*>& CompSummaries() const { return FCompSummaries; }
    const std::string& GetSelectedCode() const { return FSelectedCode; }
    const std::string& GetSelectedDispCode() const { return FSelectedDispCode; }
    void CollectCompSummaries(TCaStatItem* Item);
    // The two detail pages: the item's quantity by floor and summary
    // ("清单/定额明细") and the summaries themselves ("构件汇总明细").
    TPrjQDDEShowSummaryView& SubtotalView() { return *FSubtotalView; }
    TBaseDataView& SummaryView() { return *FSummaryView; }
    // Both pages over the collected summaries and the selected item's codes.
    void ShowCompSummaries();
    // The summary a click on the locate cell of that row shows: the row's
    // summary, or in the subtotal page the summary of the row's item.
    TCaCompSummary* LocateTarget(bool Subtotal, int DataRow);
    // The row's summary shows a total with "错误" (drawn in red).
    bool TotalQtyInError(int DataRow);

    // The layout file: "系统数据\窗体控件数据\" + form name + ".xml" below Folder.
    static std::filesystem::path LayoutFile(const std::filesystem::path& Folder, std::string_view FormName);
    // Writes the grid's layout text in Base64 as <root><工程清单定额><thgPrjQDDE>;
    // false when the file cannot be written.
    static bool SaveLayout(const std::filesystem::path& File, std::string_view LayoutText);
    // The layout text back; empty when the file is missing or unreadable.
    static std::string LoadLayout(const std::filesystem::path& File);

private:
    void SelectCurrent();
    bool MoveListing(int Step);
    bool MoveQuota(int Step);

    std::unique_ptr<TCaPlCompDataView> FTreeView;
    std::unique_ptr<TPrjQDDEShowSummaryView> FSubtotalView;
    std::unique_ptr<TBaseDataView> FSummaryView;
    TCaProject* FProject = nullptr;
    int FCurrentRow = 1;
    TCaStatItem* FSelected = nullptr;
    std::string FSpecFilter;
    std::vector<TCaCompSummary*> FCompSummaries;
    std::string FSelectedCode;
    std::string FSelectedDispCode;
};

} // namespace kvld
