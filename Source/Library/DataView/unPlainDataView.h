#pragma once
// The view of a list object: one row per item of the owner's list, optionally
// followed by the owner's creator object.
#include "Library/DataView/unBaseDataView.h"

class TPlainDataView : public TBaseDataView {
    KVLD_CLASS(TPlainDataView, TBaseDataView)

public:
    // Also list the owner's creator object after its items.
    bool ListCreator = false;

    // -1 (and no rows) when the owner is missing or no list, or listing raised.
    int DataBind() override;
};

// The view of a single-record panel: the owner object is the only row.
class TThdFormDataView : public TBaseDataView {
    KVLD_CLASS(TThdFormDataView, TBaseDataView)

public:
    int DataBind() override;
};
