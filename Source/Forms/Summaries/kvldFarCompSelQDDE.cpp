/*
 * Keeps several views in step with one selection in a tree: a group of components, or one member
 * of a group. FCurFarSummary and FCurSummary hold that selection, and when both are set the member
 * decides what the views show. Activate, SelectTreeRow and ExpandTree settle the selection first,
 * then BindStats refills the views and calls OnRowsChanged. ClearRows empties the lists but keeps
 * ID paths, from which ProjectChanged can pick the selection up again.
 */
#include "Forms/Summaries/kvldFarCompSelQDDE.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFarCompQtyStatView.h"
#include "BusiModel/Statistics/unCaFarCompSummaryDetailView.h"
#include "BusiModel/Statistics/unCaFarCompSummaryView.h"
#include "BusiModel/Statistics/unCaFarSummaryConds.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Forms/Summaries/kvldQDDEAssign.h"
#include "Library/DataView/unPlainDataView.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

namespace kvld {

KVLD_DEFINE_CLASS(TFarCompSelQDDE, TObject, nullptr, {})

TFarCompSelQDDE::TFarCompSelQDDE()
    : FTreeView(std::make_unique<TCaFarCompSummaryView>()), FStatView(std::make_unique<TCaFarCompQtyStatView>()),
      FComponentView(std::make_unique<TCaFarCompSummaryDetailView>()),
      FParamCondView(std::make_unique<TPlainDataView>()), FSumCondView(std::make_unique<TPlainDataView>()), FAssign(std::make_unique<TQDDEAssign>(*this))
{
    // Members without components never appear; a group left empty neither.
    FTreeView->OnFilterRow = [](TObject* Object, bool& Accept) {
        // Rows that are not a TCaCompSummary keep the Accept value they came with.
        if (auto* summary = dynamic_cast<TCaCompSummary*>(Object))
            Accept = summary->CountRelatedComps() > 0;
    };
    // Components that are made of sub-components are listed by their parts.
    FComponentView->OnFilterRow = [](TObject* Object, bool& Accept) {
        auto* row = dynamic_cast<TCaFarCompSummaryDetailViewItem*>(Object);
        if (row && row->GetComponent() && row->GetComponent()->GetChildCount() > 0)
            Accept = false;
    };
}

TFarCompSelQDDE::~TFarCompSelQDDE() = default;

// Without a project the call changes nothing. BindTree must run before BindStats, because it may
// replace the requested summaries with the first row's. The kept paths are dropped, since the new
// selection supersedes them.
void TFarCompSelQDDE::Activate(TCaFartherCompSummary* FarSummary, TCaCompSummary* Summary, TCaProject* Project)
{
    if (!Project)
        return;
    const std::string libName = Project->GetDELibName();
    FQuotaLibName = libName.empty() ? std::string(kDefaultQuotaLibName) : libName;
    FCurFarSummary = FarSummary;
    FCurSummary = Summary;
    FCurProject = Project;
    FKeptFarSummaryPath.clear();
    FKeptSummaryPath.clear();
    FAssign->Activate();
    BindTree();
    BindStats();
}

void TFarCompSelQDDE::BindTree()
{
    FTreeView->SetOwnerObject(FCurProject ? FCurProject->GetFarCompSummaryList() : nullptr);
    FTreeView->BuildTree();
    FTreeView->DataBind();
    TObject* wanted = FCurSummary ? static_cast<TObject*>(FCurSummary) : FCurFarSummary;
    const int found = wanted ? FTreeView->IndexOfSummary(wanted) : -1;
    if (found >= 0) {
        // FTreeRow counts from 1, with 0 for no row, while the view counts from 0: a summary found
        // at index 4 gives row 5.
        FTreeRow = found + 1;
        return;
    }
    // Nothing was requested, or it is not in the tree, so the first row becomes the selection; an
    // empty tree leaves both pointers null and the row at 0.
    TCaFarCompSummaryItem* first = FTreeView->RowItem(0);
    FTreeRow = first ? 1 : 0;
    FCurSummary = nullptr;
    FCurFarSummary = first ? dynamic_cast<TCaFartherCompSummary*>(first->GetItem()) : nullptr;
}

void TFarCompSelQDDE::BindStats()
{
    // With neither summary set, the owners handed to the views below are null; EmptyLists relies
    // on this to clear them.
    TCaCompQtyStatList* stats = nullptr;
    if (FCurSummary)
        stats = FCurSummary->GetCompQtyStatList();
    else if (FCurFarSummary)
        stats = &FCurFarSummary->GetQtyStatList();
    FStatView->SetSummary(FCurSummary ? static_cast<TObject*>(FCurSummary) : FCurFarSummary);
    // Placeholders for a new quota under each bill and, when the project
    // prices by bills, for a new bill.
    FStatView->NewQuotaRows = true;
    FStatView->NewBillRow = FCurProject && FCurProject->GetCostPattern() == "清单";
    FStatView->SetOwnerObject(stats);
    FStatView->BuildItems();
    FStatView->DataBind();
    FComponentView->SetOwnerObject(FCurSummary ? static_cast<TObject*>(FCurSummary) : FCurFarSummary);
    FComponentView->DataBind();
    TObject* paramConds = nullptr;
    TObject* sumConds = nullptr;
    if (FCurSummary) {
        paramConds = &FCurSummary->GetInputParamCondList();
        sumConds = &FCurSummary->GetCompSumCondList();
    } else if (FCurFarSummary) {
        paramConds = &FCurFarSummary->GetFarInputParamConds();
        sumConds = &FCurFarSummary->GetSumConds();
    }
    FParamCondView->SetOwnerObject(paramConds);
    FParamCondView->DataBind();
    FSumCondView->SetOwnerObject(sumConds);
    FSumCondView->DataBind();
    FAssign->FillGuideItems();
    // Called last, so that a listener finds the views already bound to the new selection.
    if (OnRowsChanged)
        OnRowsChanged();
}

void TFarCompSelQDDE::ResetWindow()
{
    FCurProject = nullptr;
    FKeptFarSummaryPath.clear();
    FKeptSummaryPath.clear();
    EmptyLists();
}

void TFarCompSelQDDE::ClearRows()
{
    // The paths have to be read before EmptyLists nulls both pointers. FCurProject stays set,
    // because ProjectChanged uses the paths only when the project is still the same.
    FKeptFarSummaryPath = FCurFarSummary ? FCurFarSummary->GetIDPath() : std::string();
    FKeptSummaryPath = FCurSummary ? FCurSummary->GetIDPath() : std::string();
    EmptyLists();
}

void TFarCompSelQDDE::EmptyLists()
{
    FCurSummary = nullptr;
    FCurFarSummary = nullptr;
    FTreeRow = 0;
    FTreeView->SetOwnerObject(nullptr);
    FTreeView->BuildTree();
    FTreeView->DataBind();
    BindStats();
}

// Row counts from 1; row 0, or a row without an item, clears both pointers. A member row also sets
// its group, which CheckSummaryReady tests.
void TFarCompSelQDDE::SelectTreeRow(int Row)
{
    FTreeRow = Row;
    TCaFarCompSummaryItem* item = Row >= 1 ? FTreeView->RowItem(Row - 1) : nullptr;
    TObject* summary = item ? item->GetItem() : nullptr;
    if (auto* member = dynamic_cast<TCaCompSummary*>(summary)) {
        FCurSummary = member;
        FCurFarSummary = member->GetFarCompSummary();
    } else {
        FCurSummary = nullptr;
        FCurFarSummary = dynamic_cast<TCaFartherCompSummary*>(summary);
    }
    BindStats();
}

void TFarCompSelQDDE::ExpandTree(bool Expanded)
{
    if (!FCurProject)
        return;
    if (Expanded)
        FTreeView->ExpandAll(true);
    else
        FTreeView->CollapseAll(true);
    // Bound before the row count is read below. If collapsing leaves 5 rows while row 12 was
    // current, row 5 is selected; with no rows left, row 0 clears the selection.
    FTreeView->DataBind();
    // The current row stays where it was and binds whatever stands there now.
    SelectTreeRow(std::min(FTreeRow, FTreeView->GetRowCount()));
}

bool TFarCompSelQDDE::CheckSummaryReady() const
{
    if (!FCurFarSummary) {
        ShowInformation("请选择构件！");
        return false;
    }
    if (!FCurFarSummary->HasSumConds()) {
        ShowInformation("该构件没有计算结果，无法套取清单/定额！");
        return false;
    }
    return true;
}

void TFarCompSelQDDE::ProjectChanged(TCaProject*)
{
    // While hidden, or when IsShowing is unset, the change is just noted in FStale, and the kept
    // paths survive for a later call.
    if (!IsShowing || !IsShowing()) {
        FStale = true;
        return;
    }
    FStale = false;
    TCaProject* project = CurrentProject ? CurrentProject() : FCurProject;
    TCaFartherCompSummary* farSummary = FCurFarSummary;
    TCaCompSummary* summary = FCurSummary;
    // Summaries kept by path across a recalculation, when they still exist.
    if (project && project == FCurProject && !farSummary && !summary) {
        // A path that no longer resolves, or leads to another type, gives null; if both end up
        // null, BindTree falls back to the first row.
        if (!FKeptFarSummaryPath.empty())
            farSummary = dynamic_cast<TCaFartherCompSummary*>(project->FindByIDPath(FKeptFarSummaryPath));
        if (!FKeptSummaryPath.empty())
            summary = dynamic_cast<TCaCompSummary*>(project->FindByIDPath(FKeptSummaryPath));
    }
    Activate(farSummary, summary, project);
}

} // namespace kvld
