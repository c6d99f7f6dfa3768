/*
 * Registers the summary tree classes and supplies the bill tree's two overrides: AddComponent
 * turns a component into records, and NewLevelNode makes the nodes they are grouped under.
 */
#include "BusiModel/Reports/unCaSummaryTreeViewLQ.h"

#include "BusiModel/Components/unCaBaseComponent.h"

KVLD_DEFINE_CLASS(TCaSummaryTreeViewLQ, TCaSummaryTreeBaseView, kvld::NewOnHeap<TCaSummaryTreeViewLQ>, {})
KVLD_DEFINE_CLASS(TCaSummaryTreeViewFloor, TCaSummaryTreeBaseView, kvld::NewOnHeap<TCaSummaryTreeViewFloor>, {})
KVLD_DEFINE_CLASS(TCaSummaryTreeViewLocate, TCaSummaryTreeBaseView, kvld::NewOnHeap<TCaSummaryTreeViewLocate>, {})
KVLD_DEFINE_CLASS(TCaSummaryTreeViewListingItem, TCaSummaryBaseViewItem, nullptr, {})
KVLD_DEFINE_CLASS(TCaSummaryTreeViewListing, TCaSummaryTreeBaseView, kvld::NewOnHeap<TCaSummaryTreeViewListing>, {})
KVLD_DEFINE_CLASS(TCaSummaryTreeViewQuota, TCaSummaryTreeBaseView, kvld::NewOnHeap<TCaSummaryTreeViewQuota>, {})

void TCaSummaryTreeViewListing::AddComponent(TCaBaseComponent& Component)
{
    // The component's own records are made before its sub-components are visited, so a parent's
    // records precede those of its children.
    MakeRecords(Component, StatisticsOf(Component), true);
    AddSubComponents(Component);
}

std::unique_ptr<TCaSummaryBaseViewItem> TCaSummaryTreeViewListing::NewLevelNode() const
{
    return kvld::MakeObject<TCaSummaryTreeViewListingItem>();
}
