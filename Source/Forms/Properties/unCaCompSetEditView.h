#pragma once
// The rows of the left grid of "构件类属性": the edited template's view item,
// then its direct children, a view item per sub-template and each
// combined-parameter group. The rows belong to the root view item.
#include "Library/DataView/unBaseDataView.h"

class TCaCompSetEditView : public TBaseDataView {
    KVLD_CLASS(TCaCompSetEditView, TBaseDataView)

public:
    // -1 without an owner (rows kept), 0 otherwise; an owner that is no view
    // item keeps the rows too.
    int DataBind() override;
};
