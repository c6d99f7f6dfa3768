#pragma once
// The base of the nodes of the subtotal trees: an item whose children, owned,
// are reached through IList.
#include "BusiModel/Foundation/unCaBaseItemList.h"

class TCaSubTotalBaseViewItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaSubTotalBaseViewItem, TCaDefaultBaseItemList)

public:
    TCaSubTotalBaseViewItem() = default;
};
