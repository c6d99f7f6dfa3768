/*
 * Turns a project and the choices of grouping, result name, display mode and filter into two
 * linked views: a subtotal tree and the components of the selected tree node. An accepted choice
 * goes through Rebuild, which prepares the provider fields, binds the tree to the project's
 * summaries under FLevels and selects row FRow again, so that the component list follows the new
 * tree. Without FProject, Rebuild and the choice methods return early. A change that arrives while
 * the window is hidden only sets FStale. Views and providers point at each other, so a view is
 * unlinked before it is replaced or destroyed.
 */
#include "Forms/Summaries/kvldCalcExpr.h"

#include "Forms/Summaries/kvldGroupingChoices.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/kvldSubTotalTree.h"
#include "BusiModel/Reports/unCaCalcExprTreeView.h"
#include "BusiModel/Reports/unCaSubTotalSubListView.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Library/DataView/unCaSmartLayoutCalcExprShow.h"
#include "Library/DataView/unHiberarchySubTotalShow.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

KVLD_DEFINE_CLASS(kvld::TCalcExpr, TObject, nullptr, {})

namespace kvld {

namespace {

constexpr const char* kExpression = "表达式";

} // namespace

TCalcExpr::TCalcExpr(std::filesystem::path GroupingFile)
    : FGroupingFile(GroupingFile.empty() ? UserProgramFolder() / "系统数据" / THiberarchySubTotalShow::kFileName
                                         : std::move(GroupingFile)),
      FFilter(MakeObject<TFilterCondList>())
{
    // The component view has to exist before anything else runs, because ShowNodeComponents and
    // the destructor use FCompView without a null check.
    SetCompView(std::make_unique<TCaSubTotalSubListBaseView>());
    FillGroupingChoices();
    FillDisplayModes();
}

TCalcExpr::~TCalcExpr()
{
    // FCompView is declared after FCompProvider and so is destroyed first; cutting both directions
    // here keeps the provider from holding a pointer to a dead view.
    FCompView->SetDataProvider(nullptr);
    FCompProvider.SetDataView(nullptr);
}

std::filesystem::path TCalcExpr::DisplayColumnFile() const
{
    // A project that has no folder yet keeps no file.
    return FProject && !FProject->GetProjectDir().empty() ? TCaSmartLayoutCalcExprShow::FileIn(FProject->GetProjectDir())
                                                          : std::filesystem::path();
}

void TCalcExpr::FillGroupingChoices()
{
    FGroupings.Items = LoadGroupings(FGroupingFile);
    FGroupings.Items.emplace_back(kCustomGrouping);
    FGroupings.Selected = 0;
}

void TCalcExpr::FillDisplayModes()
{
    FLayouts.Items = {kDefaultLayout};
    FLayouts.Selected = 0;
    // The dynamic mode is offered only when the file names a first column. Select leaves index 0
    // in place when its item is absent, so a stored dynamic layout without columns falls back to
    // the default mode.
    if (const std::filesystem::path path = DisplayColumnFile(); !path.empty()) {
        TCaSmartLayoutCalcExprShow file;
        file.LoadFromFile(path);
        FDisplayColumns = file.GetDisplayColList();
        if (!file.GetColumn(0).empty())
            FLayouts.Items.emplace_back(kDynamicLayout);
        FLayouts.Items.emplace_back(kCustomLayout);
        if (SameText(file.GetLayout(0), kDynamicLayout))
            FLayouts.Select(kDynamicLayout);
    } else {
        FLayouts.Items.emplace_back(kCustomLayout);
    }
    FMode = FLayouts.Text();
}

void TCalcExpr::FillResultNames()
{
    if (!FProject)
        return;
    // The chosen name is read before the list is replaced, so the choice survives a refill by text
    // and not by index. If "定额模板" was chosen and the new names are "定额实体" and "清单实体", the first
    // Select fails and the second gives index 1; with neither name present, index 0 stays, and an
    // empty list gives -1.
    std::string remembered = FResultNames.Text();
    if (remembered.empty())
        remembered = "清单实体";
    FResultNames.Items =
        TCompSubtotal::ConditionNames(FProject->GetCompSummaryList(), FFilterActive ? FFilter.get() : nullptr);
    FResultNames.Selected = FResultNames.Items.empty() ? -1 : 0;
    if (!FResultNames.Select(remembered))
        FResultNames.Select("清单实体");
    FFrame.SetMode(FMode != kDefaultLayout);
    if (!FResultNames.Items.empty() && !FFrame.IsDynamic())
        FFrame.StandardView().QtyName = FResultNames.Text();
}

std::vector<std::string> TCalcExpr::KnownColumns() const
{
    // FDisplayColumns itself is not trimmed, so a column that drops out because a filter hides its
    // result name comes back once the name does. With the result name "清单实体", both "清单实体" and
    // "清单实体表达式" are kept, in the order of FDisplayColumns.
    std::vector<std::string> known;
    for (const std::string& column : FDisplayColumns)
        if (std::any_of(FResultNames.Items.begin(), FResultNames.Items.end(), [&](const std::string& Name) {
                return SameText(column, Name) || SameText(column, Name + kExpression);
            }))
            known.push_back(column);
    return known;
}

std::vector<std::string> TCalcExpr::ShownColumns() const
{
    return FMode == kDefaultLayout ? std::vector<std::string>(kDefaultColumns.begin(), kDefaultColumns.end())
                                   : KnownColumns();
}

void TCalcExpr::AddProviderFields(const std::vector<std::string>& Names)
{
    // The dynamic-column rows answer a result name with its quantity and the
    // name followed by "表达式" with its expression.
    for (const std::string& name : Names)
        for (TThunderDataProvider* provider : {&FFrame.Provider(), &FCompProvider})
            if (!provider->FindField(name)) {
                TThunderProvField* field = provider->AddField();
                field->SetFieldName(name);
                field->SetPropName(name);
            }
}

void TCalcExpr::SetCompView(std::unique_ptr<TCaSubTotalSubListBaseView> View)
{
    // The assignment below destroys the old view, so both links to it must be gone by then. The
    // new view gets its filter handler before it is bound and has no owner node until
    // ShowNodeComponents runs.
    if (FCompView) {
        FCompView->SetDataProvider(nullptr);
        FCompProvider.SetDataView(nullptr);
    }
    FCompView = std::move(View);
    FCompView->OnFilterRow = [this](TObject* Row, bool& Accept) { AcceptComponentRow(Row, Accept); };
    FCompProvider.SetDataView(FCompView.get());
    FCompView->SetDataProvider(&FCompProvider);
}

void TCalcExpr::AcceptComponentRow(TObject* Row, bool& Accept) const
{
    // The rows of both component lists are single-quantity rows underneath.
    if (FFilterActive)
        if (auto* row = dynamic_cast<TCaSubTotalSubListViewItem*>(Row))
            Accept = FFilter->MatchesViewItem(row);
}

void TCalcExpr::RowsChanged() const
{
    if (OnRowsChanged)
        OnRowsChanged();
}

bool TCalcExpr::SetProject(TCaProject* Project)
{
    FProject = Project;
    FStale = false;
    FillDisplayModes();
    // Rebuild selects FRow again, so it goes back to the first row before the new project's tree
    // is built.
    FRow = 0;
    FillResultNames();
    FGrouping = FGroupings.Text();
    // With the custom entry selected there are no levels to split, so the tree is not rebuilt
    // until a grouping is chosen.
    if (FGrouping != kCustomGrouping && FGroupings.Selected >= 0) {
        FLevels = SplitLevels(FGrouping);
        Rebuild();
    }
    RowsChanged();
    return true;
}

void TCalcExpr::ClearProject()
{
    FProject = nullptr;
    FStale = false;
    FFilter->Clear();
    FFilterActive = false;
    FFrame.SetFilter(nullptr);
    ClearRows();
}

void TCalcExpr::ClearRows()
{
    // FNode points into the tree, so it is dropped together with the tree's summaries and before
    // the component list is bound again.
    FFrame.Clear();
    FNode = nullptr;
    ShowNodeComponents();
    RowsChanged();
}

void TCalcExpr::SaveDisplayChoice()
{
    if (const std::filesystem::path path = DisplayColumnFile(); !path.empty())
        TCaSmartLayoutCalcExprShow().SaveChoice(path, FLayouts.Text(), FDisplayColumns);
}

void TCalcExpr::ProjectChanged(TCaProject* Project)
{
    // While the window is hidden no summaries are read; the change is only remembered in FStale.
    // An unset IsShowing counts as showing.
    if (IsShowing && !IsShowing()) {
        FStale = true;
        return;
    }
    if (!FProject)
        FProject = Project;
    FStale = false;
    FillResultNames();
    if (FGroupings.Selected >= 0 && FGroupings.Text() != kCustomGrouping) {
        FLevels = SplitLevels(FGroupings.Text());
        Rebuild();
    }
}

void TCalcExpr::Rebuild()
{
    if (!FProject)
        return;
    // The fields for the shown columns go in first, so both providers know them when the grids are
    // bound. SetMode(true) overrides the mode that FillResultNames may have set, and the component
    // view is replaced to match the dynamic tree. SelectRow comes after the binding because it
    // looks the node up in the new rows.
    AddProviderFields(ShownColumns());
    FFrame.SetMode(true);
    SetCompView(std::make_unique<TCaSubTotalSubListCustomView>());
    FFrame.BindWithLevels(FProject->GetCompSummaryList(), FLevels);
    SelectRow(FRow);
    RowsChanged();
}

TSubTotalNode* TCalcExpr::NodeAt(int DataRow) const
{
    return dynamic_cast<TSubTotalNode*>(FFrame.CurrentView().GetRowObject(DataRow));
}

void TCalcExpr::SelectRow(int DataRow)
{
    FRow = DataRow;
    FNode = NodeAt(DataRow);
    ShowNodeComponents();
}

void TCalcExpr::ShowNodeComponents()
{
    // Without a project the list gets no owner, whatever FNode holds.
    FCompView->SetOwnerObject(FProject ? FNode : nullptr);
    FCompProvider.DataBind();
}

void TCalcExpr::RefreshTree()
{
    FFrame.Provider().DataBind();
    SelectRow(0);
}

TCaBaseComponent* TCalcExpr::RowComponent(int DataRow) const
{
    auto* row = dynamic_cast<TCaSubTotalSubListBaseViewItem*>(FCompView->GetRowObject(DataRow));
    return row ? row->GetComponent() : nullptr;
}

void TCalcExpr::LocateRow(int DataRow)
{
    TCaBaseComponent* component = RowComponent(DataRow);
    if (!component || !Locate)
        return;
    // Shrinking waits until a component and a Locate handler are known to exist, so a row without
    // a component leaves the window as it is.
    if (Shrink)
        Shrink();
    if (!Locate(component))
        ShowInformation("该构件找不到对应的图形！");
}

void TCalcExpr::ChooseGrouping(int Index)
{
    if (!FProject || !FGroupings.SelectAt(Index))
        return;
    FLevels = ChooseGroupingLevels(FGroupings, FGrouping, ChooseLevels, FGroupingFile);
    Rebuild();
}

void TCalcExpr::ChooseResult(int Index)
{
    if (!FProject || !FResultNames.SelectAt(Index))
        return;
    if (!FFrame.IsDynamic())
        FFrame.StandardView().QtyName = FResultNames.Text();
    FLevels = SplitLevels(FGroupings.Text());
    Rebuild();
}

void TCalcExpr::ChooseLayout(int Index)
{
    if (!FProject || !FLayouts.SelectAt(Index))
        return;
    // False means the column dialog gave no result and the earlier layout was selected again; the
    // rows are still valid, so the window is only notified.
    if (ChooseLayoutColumns(FLayouts, FMode, ChooseColumns, FResultNames.Items, FDisplayColumns, kDefaultLayout))
        Rebuild();
    else
        RowsChanged();
}

void TCalcExpr::ApplyFilter(const TFilterCondList* Conditions)
{
    // A caller may pass back the list that Filter() returned; clearing it first would empty the
    // very conditions to be applied.
    if (Conditions != FFilter.get()) {
        FFilter->Clear();
        if (Conditions)
            FFilter->Assign(const_cast<TFilterCondList*>(Conditions));
    }
    // FillResultNames reads the flag, so it is set first. RefreshTree then moves the selection to
    // row 0, which is the row Rebuild selects in the new tree.
    FFilterActive = Conditions != nullptr;
    FFrame.SetFilter(FFilterActive ? FFilter.get() : nullptr);
    FillResultNames();
    RefreshTree();
    Rebuild();
}

void TCalcExpr::ExpandAll()
{
    if (!FProject)
        return;
    FFrame.ExpandAll();
    RowsChanged();
}

void TCalcExpr::CollapseAll()
{
    if (!FProject)
        return;
    FFrame.CollapseAll();
    RowsChanged();
}

} // namespace kvld
