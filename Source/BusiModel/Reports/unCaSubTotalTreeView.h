#pragma once
// The civil subtotal tree of one chosen quantity ("单个展示"): floors and
// component summaries nested in the order of the grouping levels, each node
// with the quantity QtyName summed over the components it covers, its units,
// the quantity of one floor and the calculation expression. The expanded
// state of floors and summaries is kept by ID (of "其它楼层" by name) for the
// life of the view.
#include "BusiModel/Expression/unCaCompRemarkExpr.h"
#include "BusiModel/Reports/kvldSubTotalTree.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class TCaExpandedItem;
class TCaExpandedItemList;

class TCaSubTotalViewItem : public kvld::TSubTotalNode {
    KVLD_CLASS(TCaSubTotalViewItem, kvld::TSubTotalNode)

public:
    TCaSubTotalViewItem() = default;

    std::string QtyName;

    std::string GetTotalQty() const;
    std::string GetQty() const;
    std::string GetUnits() const;
    std::string GetCalcExpr() const;
    // Whether the expression built last is consistent.
    bool GetCalcCorrect() const { return FRemark.IsCalcCorrect(); }

    void SetExpandedItem(TCaExpandedItem* Item) { FExpandedItem = Item; }
    // The stored flag; expanded without a stored item.
    bool GetExpanded() const override;
    void Expand(bool Recursive) override;
    void Collapse(bool Recursive) override;

private:
    // The summary holds no condition of that name (any case).
    bool LacksCondition() const;
    void SetStoredFlag(bool Expanded, bool Recursive);

    mutable TCaCompRemarkExpr FRemark;
    TCaExpandedItem* FExpandedItem = nullptr;
};

class TCaSubTotalTreeView : public kvld::TSubTotalTree {
    KVLD_CLASS(TCaSubTotalTreeView, kvld::TSubTotalTree)

public:
    TCaSubTotalTreeView();
    ~TCaSubTotalTreeView() override;

    // The quantity every node shows, set before binding.
    std::string QtyName;

    void ExpandAll(bool Deep) override;
    void CollapseAll(bool Deep) override;

protected:
    bool HasSettings() const override { return !QtyName.empty(); }
    kvld::TSubTotalNode* NewNode() const override;
    void NodeMade(kvld::TSubTotalNode& Node, TCaBaseItem* Source) override;

private:
    // FExpandedItems->FindOrAddByID through an index of its records: every
    // floor node looks up every summary's record, so a search along the list
    // for each would cost floors × summaries². The index answers the first
    // record of a key, as the search does, and is made again whenever the list
    // holds another number of records or the undo store has written pages back.
    TCaExpandedItem* ExpandedRecordOf(const std::string& ID);

    std::unique_ptr<TCaExpandedItemList> FExpandedItems;
    std::unordered_map<std::string, TCaExpandedItem*> FExpandedByID;
    int FIndexedCount = -1;
    std::uint64_t FIndexedRestore = 0;
};
