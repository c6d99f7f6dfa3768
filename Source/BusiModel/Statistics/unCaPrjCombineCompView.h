#pragma once
// One project component as the component property dialog lists it: the
// component, its direct sub-components while it is expanded, and its
// combined-parameter groups.
#include "Library/DataView/unBaseDataView.h"

class TCaPrjCombineCompView : public TBaseDataView {
    KVLD_CLASS(TCaPrjCombineCompView, TBaseDataView)

public:
    // -1 without an owner; 0 otherwise, the rows unchanged for an owner that
    // is no project component.
    int DataBind() override;
};
