#pragma once
#include "BusiModel/BluePrint/unCaBluePrintSameFloor.h"
#include "Library/DataView/unBaseDataView.h"

// The rows of the dialog that shows a same-floor list: its items, in order.
class TCaBluePrintSameFloorTreeView : public TBaseDataView {
    KVLD_CLASS(TCaBluePrintSameFloorTreeView, TBaseDataView)

public:
    // 0, or -1 with no rows when the owner object is no same-floor list or the
    // rows cannot be filled.
    int DataBind() override;
};
