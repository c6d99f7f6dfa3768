#pragma once
// Views that flatten a tree of items into rows, depth first, descending only
// into expanded items; each item's children come in list order, then its creator
// object. The expanded flags are read on every bind: the views keep no tree state.
#include "Library/DataView/unBaseDataView.h"

// The owner itself is the first row; the items below a rejected item are still
// looked at, whether it is expanded or not.
class TCompDataView : public TBaseDataView {
    KVLD_CLASS(TCompDataView, TBaseDataView)

public:
    int DataBind() override;
};

// The owner's children are the top rows (the owner is no row); filtered by
// OnFilterItem, not OnFilterRow.
class TCaPlCompDataView : public TBaseDataView {
    KVLD_CLASS(TCaPlCompDataView, TBaseDataView)

public:
    TFilterRowEvent OnFilterItem;
    // List the creator object of the owner and of each expanded item.
    bool ListCreators = false;
    // Look for rows below an item the filter rejected (expanded or not).
    bool DescendRejected = false;

    int DataBind() override;
};
