/*
 * Turns a list of floors into ticked nodes and the ticks back into a condition: Init fills FCond
 * from the given condition, then the nodes from FCond, and GetFilterCond refills FCond from the
 * nodes.
 */
#include "Forms/Summaries/kvldFloorFilter.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/BaseItem/unListIntf.h"

namespace kvld {

TFloorFilter::TFloorFilter() : FCond(MakeObject<TFilterCond>()), FRoot(MakeObject<TTreeViewItem>())
{
    FCond->SetCondType(ctFloor);
    // The condition refers to the entries it is given and to the frame's nodes.
    FCond->SetOwnsObjects(false);
    FRoot->SetName(kRootName);
}

TFloorFilter::~TFloorFilter() = default;

void TFloorFilter::Init(const IList* Floors, const TFilterCond* Condition)
{
    if (!Floors)
        return;
    FCond->Clear();
    for (int i = 0; Condition && i < Condition->GetCount(); ++i)
        FCond->Add(Condition->GetItem(i));
    FRoot->Clear();
    for (int i = 0; i < Floors->GetCount(); ++i)
        if (auto* floor = dynamic_cast<TCaBaseItem*>(Floors->GetItem(i))) {
            auto node = MakeObject<TTreeViewItem>();
            node->SetOwner(FRoot.get());
            node->SetName(floor->GetName());
            // FCond must already hold the given condition here, as the tick comes from it.
            node->SetTicked(FCond->HasName(floor->GetName()));
            FRoot->Add(node.release());
        }
}

// The result refers to the nodes below FRoot, so it holds until the next Init or GetFilterCond
// rebuilds it.
TFilterCond& TFloorFilter::GetFilterCond()
{
    FCond->Clear();
    for (int i = 0; i < NodeCount(); ++i)
        if (TTreeViewItem* node = Node(i); node && node->GetTicked())
            FCond->Add(node);
    return *FCond;
}

} // namespace kvld
