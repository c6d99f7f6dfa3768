/*
 * Binds two views to one project: the upper tree of summaries, and below it the components of
 * whichever summary is current. A change of rows usually runs one way: the tree is rebuilt and
 * bound, a row is picked, SelectRow turns it into FCurSummary, and ShowComponents binds the lower
 * view and tells the widget through OnRowsChanged. The filter lives in FFilterConds and
 * FFilterActive, which both row events read; the component summaries hold match counts of their
 * own, so the conditions have to be applied to them before the tree is rebuilt.
 */
#include "Forms/Summaries/kvldFarCompSummaryList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFarCompSummaryDetailView.h"
#include "BusiModel/Statistics/unCaFarCompSummaryView.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Forms/Summaries/kvldSortTitle.h"
#include "Library/DataView/unCaSmartLayoutSummaryShow.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <array>

namespace kvld {

namespace {

bool HasName(const std::vector<std::string>& Names, std::string_view Name)
{
    return std::any_of(Names.begin(), Names.end(), [&](const std::string& N) { return SameText(N, Name); });
}

} // namespace

KVLD_DEFINE_CLASS(TFarCompSummaryList, TObject, nullptr, {})

TFarCompSummaryList::TFarCompSummaryList()
    : FSummaryView(std::make_unique<TCaFarCompSummaryView>()),
      FDetailView(std::make_unique<TCaFarCompSummaryDetailView>()),
      FFilterConds(kvld::MakeObject<TFilterCondList>())
{
    // Both events capture this: the views are owned here and the class cannot be copied, so the
    // pointer stays right as long as they can fire.
    FSummaryView->OnFilterRow = [this](TObject* Object, bool& Accept) { AcceptSummary(Object, Accept); };
    FDetailView->OnFilterRow = [this](TObject* Object, bool& Accept) { AcceptDetailRow(Object, Accept); };
}

TFarCompSummaryList::~TFarCompSummaryList() = default;

void TFarCompSummaryList::SetProject(TCaProject* Project)
{
    if (!Project)
        return;
    FProject = Project;
    FFilterConds->Clear();
    FFilterActive = false;
    FSelectedRow = 1;
    RefreshList();
}

void TFarCompSummaryList::ClearProject()
{
    FProject = nullptr;
    FCurSummary = nullptr;
    FSelectedRow = -1;
    FSummaryView->SetOwnerObject(nullptr);
    FDetailView->SetOwnerObject(nullptr);
    FSummaryView->BuildTree();
    FSummaryView->DataBind();
    FDetailView->DataBind();
    RowsChanged();
}

void TFarCompSummaryList::ClearRows()
{
    // FSelectedRow is left alone here, so a later RefreshList can return to it. The summary
    // pointer is dropped first and the widget told last, so a callback that reads GetCurSummary
    // gets nil and not a summary that a recalculation is about to free.
    FCurSummary = nullptr;
    FSummaryView->SetOwnerObject(nullptr);
    FSummaryView->BuildTree();
    FSummaryView->DataBind();
    FDetailView->SetOwnerObject(nullptr);
    FDetailView->DataBind();
    RowsChanged();
}

void TFarCompSummaryList::RefreshList()
{
    const int remembered = FSelectedRow;
    FSummaryView->SetOwnerObject(FProject ? FProject->GetFarCompSummaryList() : nullptr);
    FSummaryView->BuildTree();
    FSummaryView->DataBind();
    const int rows = FSummaryView->GetRowCount();
    // With 3 rows, a remembered 2 stays 2 and a remembered 5 or -1 becomes 1; with no rows the
    // result is -1, which SelectRow takes as no summary.
    SelectRow(remembered >= 1 && remembered <= rows ? remembered : (rows > 0 ? 1 : -1));
}

void TFarCompSummaryList::Rebuild()
{
    FSummaryView->BuildTree();
    FSummaryView->DataBind();
    SelectRow(FSummaryView->GetRowCount() > 0 ? 1 : -1);
}

void TFarCompSummaryList::SelectRow(int Row)
{
    FSelectedRow = Row;
    // Rows count from 1 and the view's items from 0, so row 3 reads item 2; row 0 or -1 leaves no
    // current summary and an empty lower list.
    TCaFarCompSummaryItem* item = Row >= 1 ? FSummaryView->RowItem(Row - 1) : nullptr;
    FCurSummary = item ? item->GetItem() : nullptr;
    ShowComponents();
}

void TFarCompSummaryList::ShowComponents()
{
    FDetailView->SetOwnerObject(FCurSummary);
    FDetailView->DataBind();
    RowsChanged();
}

void TFarCompSummaryList::RowsChanged() const
{
    if (OnRowsChanged)
        OnRowsChanged();
}

int TFarCompSummaryList::RowOfSummary(const TObject* Summary) const
{
    return Summary ? FSummaryView->IndexOfSummary(Summary) + 1 : 0;
}

void TFarCompSummaryList::LocateSummary(TObject* Summary, const std::function<bool()>& AskClearFilter)
{
    LocateSummaryOnce(Summary, AskClearFilter, true);
}

void TFarCompSummaryList::LocateSummaryOnce(TObject* Summary, const std::function<bool()>& AskClearFilter, bool MayAsk)
{
    if (!Summary)
        return;
    auto* member = dynamic_cast<TCaCompSummary*>(Summary);
    if (member) {
        // A member has a row only while its group is open, so the tree is expanded and rebuilt
        // before the row is looked up; a group is looked up in the tree as it stands.
        FSummaryView->ExpandAll(true);
        FSummaryView->BuildTree();
        FSummaryView->DataBind();
    }
    const int row = RowOfSummary(Summary);
    FCurSummary = Summary;
    if (member) {
        member->ApplyFilter(FFilterConds.get());
        // Only a filter that is on can be what hides the summary; asked once,
        // so a summary that no clearing brings back ends the search.
        if (member->CountFilterComps() == 0 && FFilterActive) {
            if (MayAsk && AskClearFilter && AskClearFilter()) {
                // ClearFilter rebuilds the list and ends on row 1, so the row found above no
                // longer holds and the search starts over, this time with MayAsk false.
                ClearFilter();
                LocateSummaryOnce(Summary, AskClearFilter, false);
                return;
            }
            ShowComponents();
            return;
        }
    }
    // An unlisted summary has row 0: its components are shown all the same, and the selected row
    // stays where it was.
    if (row > 0)
        FSelectedRow = row;
    ShowComponents();
}

std::filesystem::path TFarCompSummaryList::ProjectLayoutFile() const
{
    if (!FProject || FProject->GetProjectDir().empty())
        return {};
    return FProject->GetProjectDir() / "窗体控件数据" / "frmFarCompSummaryList.xml";
}

std::filesystem::path TFarCompSummaryList::ProgramLayoutFile()
{
    return UserProgramFolder() / "系统数据" / "窗体控件数据" / "frmFarCompSummaryList.xml";
}

std::filesystem::path TFarCompSummaryList::ProgramLayoutFileToRead()
{
    std::error_code error;
    const std::filesystem::path user = ProgramLayoutFile();
    return std::filesystem::exists(user, error)
               ? user
               : ProgramDataFolder() / "系统数据" / "窗体控件数据" / "frmFarCompSummaryList.xml";
}

void TFarCompSummaryList::SetNodeMode(int Mode)
{
    // Clamping before the cast keeps the mode in 0 to 2: 5 becomes 2, and -1 becomes 0 rather than
    // wrapping to 255.
    FSummaryView->SetNodeMode(static_cast<std::uint8_t>(std::clamp(Mode, 0, 2)));
    Rebuild();
}

int TFarCompSummaryList::GetNodeMode() const { return FSummaryView->GetNodeMode(); }

void TFarCompSummaryList::ExpandAll(bool Expanded)
{
    if (!FProject)
        return;
    if (Expanded)
        FSummaryView->ExpandAll(true);
    else
        FSummaryView->CollapseAll(true);
    Rebuild();
}

bool TFarCompSummaryList::CanMove(int Direction) const
{
    if (!FProject || GetNodeMode() == 2)
        return false;
    TCaFarCompSummaryItem* item = FSelectedRow >= 1 ? FSummaryView->RowItem(FSelectedRow - 1) : nullptr;
    if (!item)
        return false;
    int index = -1;
    int count = 0;
    // An item owned by another item is a member and is counted within its group; any other is
    // searched for among the top items. The positions are those of the view's tree, and
    // MoveSummary looks them up again in the model, whose lists it changes.
    if (auto* parent = dynamic_cast<TCaFarCompSummaryItem*>(item->GetOwner())) {
        index = parent->IndexOf(item);
        count = parent->GetCount();
    } else {
        for (int i = 0; i < FSummaryView->TopCount(); ++i)
            if (FSummaryView->TopItem(i) == item)
                index = i;
        count = FSummaryView->TopCount();
    }
    // An item not found has index -1 and cannot move. With 3 siblings, index 0 fails for -1 (gives
    // -1) and index 2 fails for +1 (gives 3).
    return index >= 0 && index + Direction >= 0 && index + Direction < count;
}

void TFarCompSummaryList::MoveSummary(int Direction)
{
    TCaFarCompSummaryItem* item = FSelectedRow >= 1 ? FSummaryView->RowItem(FSelectedRow - 1) : nullptr;
    if (!FProject || !item || !CanMove(Direction))
        return;
    TObject* summary = item->GetItem();
    bool moved = false;
    if (auto* farSummary = dynamic_cast<TCaFartherCompSummary*>(summary)) {
        TCaFartherCompSummaryList& list = *FProject->GetFarCompSummaryList();
        const int at = list.IndexOf(farSummary);
        if (at >= 0 && at + Direction >= 0 && at + Direction < list.GetCount()) {
            list.Move(at, at + Direction);
            moved = true;
        }
    } else if (auto* member = dynamic_cast<TCaCompSummary*>(summary)) {
        auto* parent = dynamic_cast<TCaFarCompSummaryItem*>(item->GetOwner());
        auto* group = parent ? dynamic_cast<TCaFartherCompSummary*>(parent->GetItem()) : nullptr;
        // Only a member shown under a group has a list to move in; the range is tested against the
        // group's own count, since the tree can show fewer rows than the group holds.
        const int at = group ? IndexOfMember(*group, member) : -1;
        if (at >= 0 && at + Direction >= 0 && at + Direction < group->CountCompSummaries()) {
            MoveMember(*group, at, at + Direction);
            moved = true;
        }
    }
    if (moved) {
        FSummaryView->BuildTree();
        FSummaryView->DataBind();
    }
    const int row = RowOfSummary(summary);
    SelectRow(row > 0 ? row : FSelectedRow);
}

bool TFarCompSummaryList::IsSortableField(std::string_view Field)
{
    return !SameText(Field, "Index") && !SameText(Field, "CheckList") && !SameText(Field, "CompSpec");
}

bool TFarCompSummaryList::SortByColumn(std::string_view Field, std::string& Title, int Kind)
{
    // Refused before NextSortDirection runs, so Title keeps its mark when the column does not sort
    // or no list is bound.
    if (!FSummaryView->GetOwnerObject() || !IsSortableField(Field))
        return false;
    const bool descending = NextSortDirection(Title, Kind);
    TObject* current = FCurSummary;
    FSummaryView->SortRows({std::string(Field)}, {descending});
    // Stored in the model before the rebuild: BuildTree reads the model again, and an order held
    // only by the rows would be lost.
    FSummaryView->StoreOrder();
    FSummaryView->BuildTree();
    FSummaryView->DataBind();
    const int row = RowOfSummary(current);
    SelectRow(row > 0 ? row : (FSummaryView->GetRowCount() > 0 ? 1 : -1));
    return true;
}

TFarCompSummaryListActions TFarCompSummaryList::UpdateActions() const
{
    TFarCompSummaryListActions actions;
    const bool project = FProject != nullptr;
    const bool rows = FSummaryView->GetRowCount() > 0;
    // Counts the groups of the bound list, not the rows shown, so filtering stays enabled when the
    // current filter leaves no row, while sorting, export and moving go off.
    auto* list = dynamic_cast<TCaFartherCompSummaryList*>(FSummaryView->GetOwnerObject());
    const bool groups = list && list->GetCount() > 0;
    actions.FExpand = actions.FAssign = actions.FFilter = project && groups;
    actions.FCollapse = project && groups && GetNodeMode() == 0;
    actions.FSort = actions.FExport = project && rows;
    actions.FMoveUp = project && rows && CanMove(-1);
    actions.FMoveDown = project && rows && CanMove(1);
    return actions;
}

void TFarCompSummaryList::ApplyFilter(const TFilterCondList& Conds)
{
    if (!FProject)
        return;
    FFilterConds->Assign(const_cast<TFilterCondList*>(&Conds));
    // Has to come before the rebuilds: AcceptSummary decides by the counts this leaves in the
    // component summaries. RefreshList then binds and keeps the row, and Rebuild moves the
    // selection to row 1.
    FProject->GetCompSummaryList()->ApplyFilter(FFilterConds.get());
    FFilterActive = true;
    CollectConditionNames();
    RefreshList();
    Rebuild();
}

void TFarCompSummaryList::ClearFilter()
{
    FFilterActive = false;
    FFilterConds->Clear();
    CollectConditionNames();
    if (FProject)
        FProject->GetCompSummaryList()->ApplyFilter(FFilterConds.get());
    RefreshList();
    Rebuild();
}

void TFarCompSummaryList::AcceptSummary(TObject* Object, bool& Accept) const
{
    auto* summary = dynamic_cast<TCaCompSummary*>(Object);
    if (!summary)
        return;
    // A component summary without related components is hidden with or without a filter. Groups
    // fail the cast above and keep the Accept they came with.
    if (summary->CountRelatedComps() == 0)
        Accept = false;
    else if (FFilterActive)
        Accept = summary->CountFilterComps() > 0;
}

void TFarCompSummaryList::AcceptDetailRow(TObject* Object, bool& Accept) const
{
    auto* row = dynamic_cast<TCaFarCompSummaryDetailViewItem*>(Object);
    TCaBaseComponent* component = row ? row->GetComponent() : nullptr;
    if (!component)
        return;
    if (component->GetChildCount() > 0)
        Accept = false;
    else if (FFilterActive)
        Accept = FFilterConds->Matches(component);
}

void TFarCompSummaryList::CollectConditionNames()
{
    FConditionNames.clear();
    if (!FProject)
        return;
    TCaCompSummaryList& summaries = *FProject->GetCompSummaryList();
    for (int i = 0; i < summaries.GetCount(); ++i) {
        TCaCompSummary* summary = summaries.EntryAt(i);
        // Taken at once when there is nothing to test: no related components, or no conditions.
        // Otherwise the first matching component settles it, and a summary with no match gives no
        // names.
        bool taken = summary->CountRelatedComps() == 0 || FFilterConds->GetCount() == 0;
        for (int c = 0; !taken && c < summary->CountRelatedComps(); ++c)
            taken = FFilterConds->Matches(summary->GetRelatedComp(c));
        if (!taken)
            continue;
        TCaCompSumCondList& conds = summary->GetCompSumCondList();
        for (int c = 0; c < conds.GetCount(); ++c)
            if (const TCaBaseItem* cond = BaseItemOf(conds.GetItem(c)); cond && !HasName(FConditionNames, cond->GetName()))
                FConditionNames.push_back(cond->GetName());
    }
}

std::vector<std::string> TFarCompSummaryList::ShownDisplayColumns(bool RefreshNames)
{
    if (RefreshNames)
        CollectConditionNames();
    std::vector<std::string> shown;
    std::copy_if(FDisplayColumns.begin(), FDisplayColumns.end(), std::back_inserter(shown),
                 [&](const std::string& Column) { return HasName(FConditionNames, Column); });
    return shown;
}

std::vector<std::string> TFarCompSummaryList::FillDisplayModes(int& Selected)
{
    std::vector<std::string> modes{std::string(kSingleDisplay)};
    Selected = 0;
    if (FProject) {
        TCaSmartLayoutSummaryShow file;
        file.LoadFromFile(TCaSmartLayoutSummaryShow::FileIn(FProject->GetProjectDir()));
        FDisplayColumns = file.GetDisplayColList();
        if (!FDisplayColumns.empty()) {
            modes.emplace_back(kDynamicDisplay);
            // Index 1 is right only because the dynamic mode was just added behind the single one.
            // A saved dynamic mode without columns is not offered, so 0 stays selected.
            if (SameText(file.GetLayout(0), kDynamicDisplay))
                Selected = 1;
        }
    }
    modes.emplace_back(kCustomDisplay);
    FDisplayMode = modes[static_cast<std::size_t>(Selected)];
    return modes;
}

void TFarCompSummaryList::SaveDisplayChoice(std::string_view Mode) const
{
    if (!FProject)
        return;
    TCaSmartLayoutSummaryShow file;
    file.SaveChoice(TCaSmartLayoutSummaryShow::FileIn(FProject->GetProjectDir()), Mode, FDisplayColumns);
}

void TFarCompSummaryList::ProjectChanged(TCaProject*)
{
    // While hidden only the flag is set, and this method rebuilds nothing until it runs again with
    // the window showing; no other method here clears the flag.
    if (!IsShowing || !IsShowing()) {
        FStale = true;
        return;
    }
    FStale = false;
    if (!FProject && CurrentProject)
        FProject = CurrentProject();
    RefreshList();
    // The summaries need the filter applied again for their counts; the second rebuild then lists
    // by these and selects row 1.
    if (FFilterActive && FProject) {
        FProject->GetCompSummaryList()->ApplyFilter(FFilterConds.get());
        Rebuild();
    }
}

} // namespace kvld
