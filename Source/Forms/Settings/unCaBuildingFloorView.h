#pragma once
// The storeys of a storey list as grid rows, highest first, so that the
// foundation storey ends at the bottom as in a section through the building.
#include "Library/DataView/unBaseDataView.h"

class TCaBuildingFloorView : public TBaseDataView {
    KVLD_CLASS(TCaBuildingFloorView, TBaseDataView)

public:
    int GetViewName(std::string& Text) override;
    // The owner's items from the last to the first, through the filter when
    // one is set; -1 (and no rows) when the owner is no list or listing raised.
    int DataBind() override;
    int GetViewText(std::string& Text) override;
};
