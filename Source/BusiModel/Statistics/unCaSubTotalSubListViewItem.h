#pragma once
// The rows of the component list under a subtotal tree: one per component (or
// child component) of the selected row, with its floor, location, sheets,
// quantity texts and direction. Filters ask a row for its floor name and name.
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <string>
#include <string_view>

class TCaBaseComponent;

// A row of one component (not owned; nil is ignored), with children reached
// through IList.
class TCaSubTotalSubListBaseViewItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaSubTotalSubListBaseViewItem, TCaDefaultBaseItemList)

public:
    TCaSubTotalSubListBaseViewItem() = default;

    TCaBaseComponent* GetComponent() const { return FComponent; }
    void SetComponent(TCaBaseComponent* Value);

private:
    TCaBaseComponent* FComponent = nullptr;
};

class TCaSubTotalSubListViewItem : public TCaSubTotalSubListBaseViewItem {
    KVLD_CLASS(TCaSubTotalSubListViewItem, TCaSubTotalSubListBaseViewItem)

public:
    TCaSubTotalSubListViewItem() = default;

    std::string Floor, FloorName, Loop, Location, BluePrintNameStr, Units, TotalQty, Qty, DisPlayTotalQty,
        DisPlayQty, Direction;
    std::string ComponentID, ResvLen, QtyName;

    // The floor name the filters compare.
    std::string GetFloorText() const { return FloorName; }
    void SetFloorText(std::string_view Value) { FloorName = Value; }

    // Takes the component's texts; Floor and FloorName are "其它楼层" for a
    // component without floor name, the quantity texts those of QtyName.
    void Fill(TCaBaseComponent& Component);
};
