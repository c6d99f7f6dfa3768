#pragma once
// "门窗汇总表": every door and window of the project (its sub-components not
// visited) as one record grouped by sub-class, name, floor and location, with
// one leaf per door or window counting 1 (a hand-entered one its "数量"), in
// the unit "樘". Doors of one name share their expansion state.
#include "BusiModel/Reports/unCaSummaryTreeBaseView.h"

class TCaSummaryTreeViewWinDoorItem : public TCaSummaryBaseViewItem {
    KVLD_CLASS(TCaSummaryTreeViewWinDoorItem, TCaSummaryBaseViewItem)
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaSummaryTreeViewWinDoorItem() = default;

    std::string GetUnits() const override { return "樘"; }
    // With children their sum; else the number of its components, or the
    // "数量" of a hand-entered one; rounded to 6 decimals.
    std::string GetTotalQty() const override;
    // Empty with children; else the number, or the text of "数量".
    std::string GetCalcExpr() const override;

private:
    // The hand-entered component of a leaf's record; nullptr for any other.
    TCaBaseComponent* ManualComponent() const;
};

class TCaSummaryTreeViewWinDoor : public TCaSummaryTreeBaseView {
    KVLD_CLASS(TCaSummaryTreeViewWinDoor, TCaSummaryTreeBaseView)

public:
    TCaSummaryTreeViewWinDoor() = default;

    // The sub-classes that count as doors and windows (any case).
    static bool IsWinDoorSubClass(std::string_view SubClass);

protected:
    void AddComponent(TCaBaseComponent& Component) override;
    void InsertRecord(const TCaSimpleComponent& Record, const TLevelPairs& Pairs) override
    {
        InsertGrouped(Record, Pairs, false);
    }
    std::unique_ptr<TCaSummaryBaseViewItem> NewLevelNode() const override;
    std::unique_ptr<TCaSummaryBaseViewItem> NewLeafNode() const override { return NewLevelNode(); }
};
