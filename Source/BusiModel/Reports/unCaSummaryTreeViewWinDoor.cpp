/*
 * Collects doors and windows as summary records and works out the quantity shown on each tree row.
 * AddComponent keeps the components that pass IsWinDoorSubClass, one record each, and the tree
 * groups them under nodes from NewLevelNode. A row with children adds up their totals, while a
 * leaf counts its components or reads the count of a hand-entered one.
 */
#include "BusiModel/Reports/unCaSummaryTreeViewWinDoor.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <typeinfo>

KVLD_DEFINE_CLASS(TCaSummaryTreeViewWinDoorItem, TCaSummaryBaseViewItem, nullptr, {})
KVLD_DEFINE_CLASS(TCaSummaryTreeViewWinDoor, TCaSummaryTreeBaseView, kvld::NewOnHeap<TCaSummaryTreeViewWinDoor>, {})

namespace {

constexpr std::string_view kCountParam = "数量";

} // namespace

// ---- TCaSummaryTreeViewWinDoorItem ------------------------------------------

TCaBaseComponent* TCaSummaryTreeViewWinDoorItem::ManualComponent() const
{
    // A node without a record gives nullptr, as does a hand-entered component without a parameter
    // list, so callers can read that list from a non-null result.
    TCaBaseComponent* component = GetRecord() ? GetRecord()->FComponent : nullptr;
    // Only the hand-entered class itself states its count.
    return component && typeid(*component) == typeid(TCaManualInputComp) && component->GetParamList() ? component
                                                                                                       : nullptr;
}

std::string TCaSummaryTreeViewWinDoorItem::GetTotalQty() const
{
    double total = 0;
    // Children come first, so an entered count is read at the leaf and reaches higher rows by
    // summing: leaves of 1, 1 and an entered 3 give 5.
    if (GetCount() > 0)
        total = ChildrenTotal();
    else if (TCaBaseComponent* manual = ManualComponent())
        total = manual->GetParamList()->GetParamFloatByCode(kCountParam);
    else
        total = static_cast<double>(GetComponents().size());
    return kvld::FloatToStr(RoundToDigit(total, -6));
}

std::string TCaSummaryTreeViewWinDoorItem::GetCalcExpr() const
{
    if (GetCount() > 0)
        return {};
    if (TCaBaseComponent* manual = ManualComponent())
        return manual->GetParamList()->GetParamResultByCode(kCountParam);
    return kvld::FloatToStr(static_cast<double>(GetComponents().size()));
}

// ---- TCaSummaryTreeViewWinDoor ----------------------------------------------

bool TCaSummaryTreeViewWinDoor::IsWinDoorSubClass(std::string_view SubClass)
{
    // Whole names are compared, so a sub-class that merely contains one of these does not count.
    for (std::string_view kind : {"窗", "连窗门", "飘窗", "门", "圆形门", "圆形窗"})
        if (kvld::SameText(SubClass, kind))
            return true;
    return false;
}

void TCaSummaryTreeViewWinDoor::AddComponent(TCaBaseComponent& Component)
{
    if (!IsWinDoorSubClass(Component.GetCompSubClass()))
        return;
    auto record = std::make_unique<TCaSimpleComponent>();
    record->FKey = Component.GetName();
    record->FCompCode = Component.GetCode();
    record->FCompName = Component.GetName();
    record->FFloorName = Component.GetFloorName();
    record->FLocation = Component.GetLocation();
    // A plain pointer that ManualComponent later reads through, so the component must outlive the
    // record.
    record->FComponent = &Component;
    AppendRecord(std::move(record));
}

std::unique_ptr<TCaSummaryBaseViewItem> TCaSummaryTreeViewWinDoor::NewLevelNode() const
{
    return kvld::MakeObject<TCaSummaryTreeViewWinDoorItem>();
}
