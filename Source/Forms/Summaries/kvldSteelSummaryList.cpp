/*
 * Keeps the list of steel summary lines of one project, with its selection, sorting and manual
 * order. The project's summary list feeds a view, which feeds the grid through a data provider; a
 * second view and provider serve the sub-list. Sorting and moving change the order in the summary
 * list and then load the view again. Since that renumbers rows, the selection is carried over by
 * the summary's pointer and not by its row number.
 */
#include "Forms/Summaries/kvldSteelSummaryList.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaSteelSummaryView.h"
#include "BusiModel/Statistics/unCaSteelSummary.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "Forms/Summaries/kvldSortTitle.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(kvld::TSteelSummaryListLogic, TObject, nullptr, {})

namespace kvld {

TSteelSummaryListLogic::TSteelSummaryListLogic()
    : FView(std::make_unique<TCaSteelSummaryView>()), FSubList(std::make_unique<TCaSteelSumSubListView>())
{
    // A line without bars is not listed.
    FView->OnFilterRow = [](TObject* Object, bool& Accept) {
        auto* summary = dynamic_cast<TCaSteelSummary*>(Object);
        Accept = summary && summary->GetSteelCount() > 0;
    };
    NumberSummaryRows(FSummaryProvider);
    FSummaryProvider.SetDataView(FView.get());
    FView->SetDataProvider(&FSummaryProvider);
    FSteelProvider.SetDataView(FSubList.get());
    FSubList->SetDataProvider(&FSteelProvider);
}

TSteelSummaryListLogic::~TSteelSummaryListLogic()
{
    // Views and providers point at each other, so both directions are cut before the members are
    // destroyed.
    FView->SetDataProvider(nullptr);
    FSummaryProvider.SetDataView(nullptr);
    FSubList->SetDataProvider(nullptr);
    FSteelProvider.SetDataView(nullptr);
}

// The selection is left untouched, so every caller selects a row afterwards.
void TSteelSummaryListLogic::Reload()
{
    FView->Load();
    FSummaryProvider.DataBind();
    if (OnRowsChanged)
        OnRowsChanged();
}

void TSteelSummaryListLogic::Rebind()
{
    FSummaryList = FProject ? FProject->GetSteelSummaryList() : nullptr;
    FView->SetOwnerObject(FSummaryList);
    FSubList->SetOwnerObject(nullptr);
    FSteelProvider.DataBind();
    Reload();
    // An empty list has no row 0, and SelectRow then stores -1 and nullptr.
    SelectRow(0);
}

void TSteelSummaryListLogic::SetProject(TCaProject* Project)
{
    // nullptr is ignored and the current project stays; ClearProject is the way to drop it.
    if (!Project)
        return;
    FProject = Project;
    Rebind();
}

void TSteelSummaryListLogic::ClearProject()
{
    FProject = nullptr;
    FSummaryList = nullptr;
    FSelectedSummary = nullptr;
    FSelectedRow = -1;
    FStale = false;
    FView->SetOwnerObject(nullptr);
    FView->ClearRows();
    FSummaryProvider.DataBind();
    FSubList->SetOwnerObject(nullptr);
    FSteelProvider.DataBind();
    if (OnRowsChanged)
        OnRowsChanged();
}

void TSteelSummaryListLogic::ProjectChanged(TCaProject* Project)
{
    // While hidden, the change is only marked; without an IsShowing callback the list counts as
    // showing.
    if (IsShowing && !IsShowing()) {
        FStale = true;
        return;
    }
    FStale = false;
    // A project already held is kept. Otherwise the CurrentProject callback is asked first, and
    // the argument is used only when that callback is unset.
    if (!FProject)
        FProject = CurrentProject ? CurrentProject() : Project;
    if (FProject)
        Rebind();
}

void TSteelSummaryListLogic::SelectRow(int DataRow)
{
    TCaSteelSummaryViewItem* row = FView->Row(DataRow);
    FSelectedRow = row ? DataRow : -1;
    FSelectedSummary = row ? row->Summary : nullptr;
}

bool TSteelSummaryListLogic::IsSortableField(std::string_view Field)
{
    return !SameText(Field, "Index") && !SameText(Field, "CheckList") && !SameText(Field, "CompSpec");
}

bool TSteelSummaryListLogic::SortByColumn(std::string_view Field, std::string& Title, int Kind)
{
    if (!FSummaryList || !IsSortableField(Field))
        return false;
    const bool descending = NextSortDirection(Title, Kind);
    // The displayed name is sorted by its SortName property; other columns sort by the property
    // named like the field.
    const std::string property = SameText(Field, "DisplayName") ? std::string("SortName") : std::string(Field);
    TCaSteelSummary* selected = FSelectedSummary;
    FView->SortBy({property}, {descending});
    // The sorted order goes back before Reload, which loads the rows again and would otherwise
    // lose it.
    FView->WriteBackOrder();
    Reload();
    SelectRow(FView->IndexOfSummary(selected));
    return true;
}

void TSteelSummaryListLogic::MoveSummary(int Direction)
{
    if (!FSummaryList || !FSelectedSummary)
        return;
    // Positions are those in the summary list, which can also hold lines without bars that the
    // view filters out. With Direction -1, position 2 moves to 1, while position 0 would give -1
    // and is refused.
    const int at = FSummaryList->IndexOf(FSelectedSummary);
    const int to = at + Direction;
    if (at < 0 || to < 0 || to >= FSummaryList->GetCount())
        return;
    FSummaryList->Move(at, to);
    TCaSteelSummary* selected = FSelectedSummary;
    Reload();
    SelectRow(FView->IndexOfSummary(selected));
}

TSteelSummaryListActions TSteelSummaryListLogic::UpdateActions() const
{
    TSteelSummaryListActions actions;
    const int rows = FView->GetRowCount();
    const bool open = FProject && rows > 0;
    actions.FSort = open;
    // With three rows, row 0 can only move down and row 2 only up; with no row selected (-1), only
    // sorting is open.
    actions.FMoveUp = open && FSelectedRow > 0;
    actions.FMoveDown = open && FSelectedRow >= 0 && FSelectedRow < rows - 1;
    return actions;
}

} // namespace kvld
