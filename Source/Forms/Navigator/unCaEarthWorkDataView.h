#pragma once
// The name/value rows of the earthwork base data: the owner is the whole
// earthwork data list, and the view lists one of its two parameter tables.
#include "Library/DataView/unBaseDataView.h"

class TCaEarthWorkDataView : public TBaseDataView {
    KVLD_CLASS(TCaEarthWorkDataView, TBaseDataView)

public:
    // false: the earth volume table, true: the foundation working faces.
    bool BaseConstruct = false;

    // -1 (and no rows) when the owner is no earthwork data list.
    int DataBind() override;
};
