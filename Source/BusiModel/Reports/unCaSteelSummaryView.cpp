/*
 * Shows the entries of an owner IList of steel summaries as rows that can be sorted and whose
 * order can be written back to that list. Load builds the rows in FItems, which owns them, and
 * DataBind publishes plain pointers to them in FRows, so the usual order is SetOwnerObject, Load,
 * DataBind. SortBy reorders FItems and binds again, and WriteBackOrder then carries the order of
 * FItems into the owner list. A row keeps only a pointer to its summary and reads name, weight and
 * sort key from it on demand.
 */
#include "BusiModel/Reports/unCaSteelSummaryView.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaSteelSummary.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"
#include "Platform/Core/kvldStableSort.h"

#include <array>
#include <utility>

namespace {

using TItem = TCaSteelSummaryViewItem;

const kvld::TPropInfo kItemProps[] = {
    kvld::Prop<&TItem::GetDisplayName>("DisplayName"),
    kvld::Prop<&TItem::GetTotalWeight>("TotalWeight"),
    kvld::Prop<&TItem::GetSortName>("SortName"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSteelSumBaseView, TBaseDataView, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelSummaryBaseViewItem, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelSummaryViewItem, TCaSteelSummaryBaseViewItem, nullptr, kItemProps)
KVLD_DEFINE_CLASS(TCaSteelSummaryView, TCaSteelSumBaseView, kvld::NewOnHeap<TCaSteelSummaryView>, {})
KVLD_DEFINE_CLASS(TCaSteelSumSubListView, TCaCompSumSubListBaseView, kvld::NewOnHeap<TCaSteelSumSubListView>, {})

int TCaSteelSumBaseView::GetViewName(std::string& Text)
{
    Text.clear();
    return 0;
}

// ---- TCaSteelSummaryViewItem ------------------------------------------------------

std::string TItem::GetDisplayName() const { return Summary ? Summary->GetDisplayName() : std::string(); }

double TItem::GetTotalWeight() const
{
    if (!Summary)
        return 0;
    double weight = 0;
    return kvld::TryStrToFloat(Summary->GetWeightIn("t", &kvld::GetUnitExchanger()), weight) ? weight : 0;
}

std::string TItem::GetSortName() const
{
    if (!Summary)
        return {};
    static constexpr std::array<std::pair<std::string_view, const char*>, 4> kGroups{{
        {"HPB235(A) HPB300(A)", "A"},
        {"HRB335(B) HRBF335(BF)", "B"},
        {"HRB400(C) HRBF400(CF) RRB400(D)", "C"},
        {"HRB500(E) HRBF500(EF)", "D"},
    }};
    // Without the empty check below, an empty grade would be found at position 0 of the first
    // group and sort as "A". For grade "HPB300(A)" and a diameter text containing "以内" the key
    // becomes "A01".
    const std::string grade = Summary->GetSteelLevel();
    std::string key;
    for (const auto& [group, letter] : kGroups)
        // The line names one grade of the group ("HPB300(A)"), or the group.
        if (!grade.empty() && (group.find(grade) != std::string_view::npos || grade.find(group) != std::string::npos)) {
            key = letter;
            break;
        }
    // A grade outside the four groups leaves the key without a letter, so it is just "01" or "02",
    // or empty when the diameter names neither band.
    const std::string diameter = Summary->GetDiameter();
    if (diameter.find("以内") != std::string::npos)
        key += "01";
    else if (diameter.find("以外") != std::string::npos)
        key += "02";
    return key;
}

// ---- TCaSteelSummaryView ------------------------------------------------------------

TCaSteelSummaryView::TCaSteelSummaryView() = default;

// Clearing here empties FRows while FItems still holds the rows; the base destructor runs only
// after FItems is gone.
TCaSteelSummaryView::~TCaSteelSummaryView() { ClearRows(); }

int TCaSteelSummaryView::ClearRows()
{
    // The pointers in FRows go before the rows they point to.
    TBaseDataView::ClearRows();
    FItems.clear();
    return 0;
}

void TCaSteelSummaryView::SetOwnerObject(TObject* Object)
{
    // Only the bound pointers are dropped. FItems stays as it was until Load runs for the new
    // owner.
    TBaseDataView::ClearRows();
    TBaseDataView::SetOwnerObject(Object);
}

void TCaSteelSummaryView::Load()
{
    ClearRows();
    auto* list = dynamic_cast<IList*>(GetOwnerObject());
    for (int i = 0; list && i < list->GetCount(); ++i) {
        auto* summary = dynamic_cast<TCaSteelSummary*>(list->GetItem(i));
        // Skipped entries make a row's index differ from its index in the owner list;
        // IndexOfSummary answers in row indexes.
        if (!summary || !Accepts(summary))
            continue;
        auto row = kvld::MakeObject<TItem>();
        row->Summary = summary;
        FItems.push_back(std::move(row));
    }
}

int TCaSteelSummaryView::DataBind()
{
    // The base version is named on purpose: this class's own ClearRows would also destroy the rows
    // about to be bound.
    TBaseDataView::ClearRows();
    for (const auto& item : FItems)
        FRows.push_back(item.get());
    return 0;
}

TItem* TCaSteelSummaryView::Row(int Index) const
{
    return Index >= 0 && Index < static_cast<int>(FItems.size()) ? FItems[Index].get() : nullptr;
}

int TCaSteelSummaryView::IndexOfSummary(const TCaSteelSummary* Summary) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->Summary == Summary)
            return static_cast<int>(i);
    return -1;
}

void TCaSteelSummaryView::SortBy(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending)
{
    const kvld::TPropOrder order{PropNames, Descending};
    const kvld::TPropReader read = [](TObject& Row, std::string_view Name, kvld::TVariant& Value) {
        // A name that is not published is compared by weight instead of failing, so the reader can
        // report success for each name.
        if (!kvld::ReadPublishedProp(Row, Name, Value))
            Value = static_cast<TItem&>(Row).GetTotalWeight();
        return true;
    };
    kvld::StableSortCompare(FItems.begin(), FItems.end(), [&](const auto& A, const auto& B) {
        return order.Compare(*A, *B, read);
    });
    // FRows still has the order from before the sort and must be filled again.
    DataBind();
}

void TCaSteelSummaryView::WriteBackOrder()
{
    auto* list = dynamic_cast<IList*>(GetOwnerObject());
    if (!list)
        return;
    // Rows are placed from index 0 upwards and each position is looked up afresh, because an
    // earlier Move may have shifted the entry. A summary no longer in the list gives a negative
    // index and is passed over.
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (const int at = list->IndexOf(FItems[i]->Summary); at >= 0 && at != static_cast<int>(i))
            list->Move(at, static_cast<int>(i));
}

// ---- TCaSteelSumSubListView -------------------------------------------------------------

int TCaSteelSumSubListView::DataBind()
{
    TBaseDataView::ClearRows();
    return 0;
}
