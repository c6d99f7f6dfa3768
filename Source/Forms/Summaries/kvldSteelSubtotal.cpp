/*
 * Builds a tree of steel subtotals from the project's steel summary list and, for the tree node
 * selected, the list of its bars. Grouping, diameter-range, filter and project changes all end in
 * Rebuild, which picks one of two tree views, gives it the levels and the summary list, and
 * selects the current row again. Each view is linked both ways with its data provider. The detail
 * rows and the selected node point into the tree, so they are let go before the tree is replaced.
 */
#include "Forms/Summaries/kvldSteelSubtotal.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaSteelSubTotalSubListView.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Reports/unCaSteelSubTotalTreeView.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Forms/Summaries/kvldGroupingChoices.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

KVLD_DEFINE_CLASS(kvld::TSteelSubtotal, TObject, nullptr, {})

namespace kvld {

namespace {

const std::vector<std::string> kAvailableLevels{"楼层", "构件类型", "构件名称", "钢筋直径"};
const std::vector<std::string> kRequiredLevels{"钢筋直径"};

// Counts the view items from the row up through its owners, less two and not below 0: a chain of
// one or two items gives 0, a chain of three gives 1. A null row gives 0 as well.
int NodeLayer(TObject* Row)
{
    int layer = -1;
    for (auto* node = dynamic_cast<TCaSteelSubTotalViewItem*>(Row); node;
         node = dynamic_cast<TCaSteelSubTotalViewItem*>(node->GetOwner()))
        ++layer;
    return std::max(layer - 1, 0);
}

} // namespace

TSteelSubtotal::TSteelSubtotal(std::filesystem::path GroupingFile)
    : FGroupingFile(GroupingFile.empty() ? UserProgramFolder() / "系统数据" / kFileName : std::move(GroupingFile)),
      FFilter(MakeObject<TFilterCondList>()),
      FDetailView(std::make_unique<TCaSteelSubTotalSubListView>())
{
    // FCurrent is read at each call, so the handler stays right when SelectView switches views.
    FTreeProvider.OnGetProviderRowDataObjLayer = [this](TThunderDataProvider*, int ARow, int& Layer) {
        Layer = NodeLayer(FCurrent ? FCurrent->GetRowObject(ARow) : nullptr);
    };
    NumberSummaryRows(FCompProvider, "ConvLocate");
    // A bar row shows when it has a length and a formula and counts bars;
    // the filter's conditions take every bar row.
    FDetailView->OnFilterRow = [](TObject* Row, bool& Accept) {
        const auto* row = dynamic_cast<TCaSteelSubTotalSubListViewItem*>(Row);
        Accept = row && !row->Length.empty() && !row->LengthExpr.empty() && row->SteelCount != "0";
    };
    FCompProvider.SetDataView(FDetailView.get());
    FDetailView->SetDataProvider(&FCompProvider);
    SelectView();
    LoadGroupingChoices();
}

TSteelSubtotal::~TSteelSubtotal()
{
    // The providers are declared after the views and so are destroyed first; the links are cut
    // both ways while both sides still exist. FCurrent is set from the constructor on.
    FCurrent->SetDataProvider(nullptr);
    FTreeProvider.SetDataView(nullptr);
    FDetailView->SetDataProvider(nullptr);
    FCompProvider.SetDataView(nullptr);
}

void TSteelSubtotal::LoadGroupingChoices()
{
    FGroupings.Items = LoadGroupings(FGroupingFile);
    // The custom entry comes last. When the file yields no groupings it is also the selected one,
    // and SetProject then builds no tree.
    FGroupings.Items.emplace_back(kCustomGrouping);
    FGroupings.Selected = 0;
}

// Each view is made on first use and kept, so switching back only relinks it. On the constructor's
// call FCurrent is still null and there is nothing to unlink.
void TSteelSubtotal::SelectView()
{
    std::unique_ptr<TCaSteelSubTotalTreeViewDefault>& wanted = FShowRange ? FRangeView : FDefaultView;
    if (!wanted) {
        wanted = FShowRange ? std::make_unique<TCaSteelSubTotalTreeViewDiameterRange>()
                            : std::make_unique<TCaSteelSubTotalTreeViewDefault>();
        wanted->OnFilterRow = [this](TObject* Node, bool& Accept) { TreeFilter(Node, Accept); };
    }
    if (wanted.get() == FCurrent)
        return;
    if (FCurrent) {
        FCurrent->SetDataProvider(nullptr);
        // The other view's nodes are not shown again before a rebuild.
        FCurrent->SetOwnerObject(nullptr);
    }
    FTreeProvider.SetDataView(nullptr);
    FCurrent = wanted.get();
    FTreeProvider.SetDataView(FCurrent);
    FCurrent->SetDataProvider(&FTreeProvider);
}

void TSteelSubtotal::TreeFilter(TObject* Node, bool& Accept) const
{
    const auto* node = dynamic_cast<TCaSteelSubTotalViewItem*>(Node);
    // Without an active filter, Accept keeps the value the caller gave it.
    if (!FFilterActive || !node)
        return;
    const std::string code = node->GetCode();
    // Floor nodes are matched as ctFloor and nodes of level kSteelLevelName as ctCompSet; nodes of
    // other levels pass ctnone.
    const TCondType kind = code == kSteelLevelFloor ? ctFloor : code == kSteelLevelName ? ctCompSet : ctnone;
    Accept = FFilter->MatchesText(node->GetName(), kind);
}

void TSteelSubtotal::Changed()
{
    if (OnRowsChanged)
        OnRowsChanged();
}

void TSteelSubtotal::Rebuild()
{
    if (!FProject)
        return;
    SelectView();
    // The detail rows point into the tree about to be freed.
    FDetailView->SetOwnerObject(nullptr);
    FDetailView->ClearRows();
    FSelectedNode = nullptr;
    FCurrent->SetLevels(FLevels);
    FCurrent->SetOwnerObject(FProject->GetSteelSummaryList());
    FTreeProvider.DataBind();
    // The row number is kept over a rebuild, not the node: after regrouping, row 3 may be another
    // node, and in a shorter tree it has none, which leaves the detail list without an owner.
    SelectRow(FCurrentRow);
    Changed();
}

TCaSteelSubTotalViewItem* TSteelSubtotal::NodeAt(int DataRow) const
{
    return FCurrent ? dynamic_cast<TCaSteelSubTotalViewItem*>(FCurrent->GetRowObject(DataRow)) : nullptr;
}

void TSteelSubtotal::SelectRow(int DataRow)
{
    FCurrentRow = DataRow;
    FSelectedNode = FProject ? NodeAt(DataRow) : nullptr;
    FDetailView->SetOwnerObject(FSelectedNode);
    FCompProvider.DataBind();
}

TCaBaseComponent* TSteelSubtotal::RowComponent(int DataRow) const
{
    auto* row = dynamic_cast<TCaSteelSubTotalSubListViewItem*>(FDetailView->GetRowObject(DataRow));
    return row ? row->GetComponent() : nullptr;
}

// A row without a component, or an unset Locate callback, ends silently; the message appears only
// when the search itself fails.
void TSteelSubtotal::LocateRow(int DataRow)
{
    TCaBaseComponent* component = RowComponent(DataRow);
    if (!component || !Locate)
        return;
    if (!Locate(component))
        ShowInformation("该构件找不到对应的图形！");
}

void TSteelSubtotal::SetProject(TCaProject* Project)
{
    FProject = Project;
    FCurrentRow = 0;
    FHierarchyText = FGroupings.Text();
    // With the custom entry selected there are no levels to split, so the project is stored but
    // nothing is rebuilt.
    if (FHierarchyText == kCustomGrouping || FGroupings.Selected < 0)
        return;
    FLevels = SplitLevels(FHierarchyText);
    Rebuild();
}

void TSteelSubtotal::ClearProject()
{
    FProject = nullptr;
    FStale = false;
    FSelectedNode = nullptr;
    // The detail list lets go of its node before the tree loses its summary list.
    FDetailView->SetOwnerObject(nullptr);
    FCompProvider.DataBind();
    FCurrent->SetOwnerObject(nullptr);
    FTreeProvider.DataBind();
    Changed();
}

void TSteelSubtotal::ProjectChanged(TCaProject* Project)
{
    // An unset IsShowing counts as showing. While hidden, only the stale mark is set, and the
    // rebuild waits for a later call.
    if (IsShowing && !IsShowing()) {
        FStale = true;
        return;
    }
    // A project already held is kept; the argument serves only when there is none.
    if (!FProject)
        FProject = Project;
    FStale = false;
    if (!FGroupings.Items.empty() && FGroupings.Text() != kCustomGrouping && FGroupings.Selected >= 0) {
        FLevels = SplitLevels(FGroupings.Text());
        Rebuild();
    }
}

void TSteelSubtotal::ChooseGrouping(int Index)
{
    if (!FProject || !FGroupings.SelectAt(Index))
        return;
    if (FGroupings.Text() != kCustomGrouping) {
        FHierarchyText = FGroupings.Text();
        FLevels = SplitLevels(FHierarchyText);
        Rebuild();
        return;
    }
    const auto chosen = ChooseLevels ? ChooseLevels(kAvailableLevels, kRequiredLevels) : std::nullopt;
    // A cancelled dialog, or none attached, goes back to the grouping last used. FHierarchyText
    // still holds it because it is overwritten only once levels are chosen.
    if (!chosen) {
        FGroupings.Select(FHierarchyText);
        FLevels = SplitLevels(FHierarchyText);
        Rebuild();
        return;
    }
    FHierarchyText = JoinLevels(*chosen);
    // The joined text must be among the items before Select can find it.
    AddGrouping(FGroupings.Items, FHierarchyText, FGroupingFile);
    FGroupings.Select(FHierarchyText);
    FLevels = *chosen;
    Rebuild();
}

void TSteelSubtotal::SetShowRange(bool Range)
{
    // Only the flag changes here; SelectView swaps the tree inside Rebuild. Without a project the
    // choice waits for the next rebuild.
    FShowRange = Range;
    if (FProject)
        Rebuild();
}

void TSteelSubtotal::ApplyFilter(const TFilterCondList* Conditions)
{
    FFilter->Clear();
    // nullptr switches the filter off and leaves its list empty; otherwise the conditions are
    // copied, so the dialog's list need not outlive the call.
    FFilterActive = Conditions != nullptr;
    if (Conditions)
        FFilter->Assign(const_cast<TFilterCondList*>(Conditions));
    Rebuild();
}

void TSteelSubtotal::ExpandAll()
{
    if (!FProject)
        return;
    // The levels and the summary list stay the same, so binding the provider again is enough and
    // no rebuild is made.
    FCurrent->ExpandAll(true);
    FTreeProvider.DataBind();
    Changed();
}

void TSteelSubtotal::CollapseAll()
{
    if (!FProject)
        return;
    FCurrent->CollapseAll(true);
    FTreeProvider.DataBind();
    Changed();
}

} // namespace kvld
