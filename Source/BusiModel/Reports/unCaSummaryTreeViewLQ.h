#pragma once
// The summary trees of the reports by bill and quota, bill, quota, floor and
// location. They differ from the base by the levels their reports pass and,
// for the bill and the quota trees, by how records become nodes: a node at
// every level, the last included, then one leaf per record below it.
#include "BusiModel/Reports/unCaSummaryTreeBaseView.h"

// "清单定额项目汇总表": the base as it is.
class TCaSummaryTreeViewLQ : public TCaSummaryTreeBaseView {
    KVLD_CLASS(TCaSummaryTreeViewLQ, TCaSummaryTreeBaseView)

public:
    TCaSummaryTreeViewLQ() = default;
};

// "楼层汇总表", with the floor outermost.
class TCaSummaryTreeViewFloor : public TCaSummaryTreeBaseView {
    KVLD_CLASS(TCaSummaryTreeViewFloor, TCaSummaryTreeBaseView)

public:
    TCaSummaryTreeViewFloor() = default;
};

// "位置汇总表", with the location outermost.
class TCaSummaryTreeViewLocate : public TCaSummaryTreeBaseView {
    KVLD_CLASS(TCaSummaryTreeViewLocate, TCaSummaryTreeBaseView)

public:
    TCaSummaryTreeViewLocate() = default;
};

// The nodes the bill tree makes at its levels.
class TCaSummaryTreeViewListingItem : public TCaSummaryBaseViewItem {
    KVLD_CLASS(TCaSummaryTreeViewListingItem, TCaSummaryBaseViewItem)
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaSummaryTreeViewListingItem() = default;
};

// "清单项目汇总表": one record per component and bill, quota items ignored;
// sub-components give records of their own.
class TCaSummaryTreeViewListing : public TCaSummaryTreeBaseView {
    KVLD_CLASS(TCaSummaryTreeViewListing, TCaSummaryTreeBaseView)

public:
    TCaSummaryTreeViewListing() = default;

protected:
    void AddComponent(TCaBaseComponent& Component) override;
    void InsertRecord(const TCaSimpleComponent& Record, const TLevelPairs& Pairs) override
    {
        InsertGrouped(Record, Pairs, true);
    }
    std::unique_ptr<TCaSummaryBaseViewItem> NewLevelNode() const override;
};

// "定额项目汇总表": the records of the base (a bill without quotas gives one
// with an empty quota code, which here is grouped too).
class TCaSummaryTreeViewQuota : public TCaSummaryTreeBaseView {
    KVLD_CLASS(TCaSummaryTreeViewQuota, TCaSummaryTreeBaseView)

public:
    TCaSummaryTreeViewQuota() = default;

protected:
    void InsertRecord(const TCaSimpleComponent& Record, const TLevelPairs& Pairs) override
    {
        InsertGrouped(Record, Pairs, true);
    }
};
