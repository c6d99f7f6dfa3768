#pragma once
// The civil summary list: the project's secondary summaries as top rows and,
// under each, the component summaries it groups, every row with the quantities
// of its summary conditions as one joined text and, for grids that ask, one
// column per condition. It lists both levels, only the top rows or only the
// child rows, sorts by any column and writes the order back into the model,
// which is all it changes.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Statistics/unCaCompSumBaseView.h"
#include "BusiModel/Statistics/unCaFarCompCaclResultItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCompSummary;
class TCaExpandedItem;
class TCaExpandedItemList;
class TCaFartherCompSummary;

namespace kvld {
// The index of the member among the secondary summary's component summaries;
// -1 when it is none.
int IndexOfMember(TCaFartherCompSummary& Summary, const TCaCompSummary* Member);
// The member at CurIndex moves to NewIndex; indexes outside the members
// change nothing. The live members are written again in the new order after
// any path that no longer names a component summary.
void MoveMember(TCaFartherCompSummary& Summary, int CurIndex, int NewIndex);
} // namespace kvld

class TCaFarCompSummaryItem : public TCompSummaryBaseViewItem, public kvld::TEntryList<TCaFarCompSummaryItem> {
    KVLD_CLASS(TCaFarCompSummaryItem, TCompSummaryBaseViewItem)

public:
    TCaFarCompSummaryItem();
    ~TCaFarCompSummaryItem() override;
    // The row's summary, and the child rows by index.
    using TCompSummaryBaseViewItem::GetItem;
    using kvld::TEntryList<TCaFarCompSummaryItem>::GetItem;

    // A top row over a secondary summary, a child row over a component summary.
    void SetSummary(TCaFartherCompSummary* Summary);
    void SetSummary(TCaCompSummary* Summary);
    TCaFarCompSummaryItem* Child(int Index) const { return EntryAt(Index); }
    const TCaFarCompCaclResultList& GetResults() const { return FResults; }

    std::string GetDisplayName();
    bool GetCheckList();
    std::string GetCompSpec();
    // "name:TotalQtyUnits" per condition, the last condition first, joined by
    // " / "; read once and kept for the life of the item.
    std::string GetFilterQty();
    std::string GetIndex() const { return FIndex; }
    void SetIndex(std::string_view Value) { FIndex = Value; }

    // The published properties first; any other name is a condition column:
    // its TotalQty followed by its units, or an empty text and the lookup's
    // failure when the row has no such condition.
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;
    // The condition's TotalQty as a number; 0 when the row has no such
    // condition or its quantity is no number ("错误" counts 0, as in sums).
    double GetCondValue(std::string_view CondName);

    void SetExpandItem(TCaExpandedItem* Item) { FExpandItem = Item; }
    // The expansion record's state; true without one.
    bool GetExpanded() const override;
    void Expand(bool Recursive) override;
    void Collapse(bool Recursive) override;

private:
    TCaFarCompCaclResultList FResults;
    TCaExpandedItem* FExpandItem = nullptr;
    std::string FIndex;
    std::string FFilterQty;
    bool FFilterQtyRead = false;
};

class TCaFarCompSummaryView : public TCaCompSumBaseView {
    KVLD_CLASS(TCaFarCompSummaryView, TCaCompSumBaseView)

public:
    TCaFarCompSummaryView();
    ~TCaFarCompSummaryView() override;

    // The project's secondary-summary list; any other owner gives an empty
    // tree. The rows are cleared in every case, and nil forgets the
    // expansion states.
    void SetOwnerObject(TObject* Object) override;
    // The rows and the expansion states.
    int ClearRows() override;
    // Rebuilds the top items from the owner; "other" groups come last.
    void BuildTree() override;
    // Rows from the top items by the node mode; -1 when building them failed.
    int DataBind() override;
    // Sorts the top items and each one's children by the fields in order, each
    // with its direction (a field without a flag sorts ascending). The sort is
    // stable and never fails: values that cannot be read compare as 0 or as
    // an empty text.
    virtual void SortRows(const std::vector<std::string>& FieldNames, const std::vector<bool>& Descending);
    // Writes the current order of the top items and their children into the model.
    void StoreOrder();
    void ExpandAll(bool Recursive);
    void CollapseAll(bool Recursive);
    // The row whose item holds that summary; -1 when none.
    int IndexOfSummary(const TObject* Summary) const;

    // 0 all rows, 1 top rows only, 2 child rows only.
    std::uint8_t GetNodeMode() const { return FNodeMode; }
    void SetNodeMode(std::uint8_t Value) { FNodeMode = Value; }
    int TopCount() const { return static_cast<int>(FTopItems.size()); }
    TCaFarCompSummaryItem* TopItem(int Index) const;
    TCaFarCompSummaryItem* RowItem(int Row) const;

private:
    void AddFartherItem(TCaFartherCompSummary* Summary);
    void AddCompSummaryItem(TCaFarCompSummaryItem& Parent, TCaCompSummary* Summary);
    TCaExpandedItem* ExpandRecord(std::string_view ID);

    std::vector<std::unique_ptr<TCaFarCompSummaryItem>> FTopItems;
    std::unique_ptr<TCaExpandedItemList> FExpandedItems;
    std::uint8_t FNodeMode = 0;
};
