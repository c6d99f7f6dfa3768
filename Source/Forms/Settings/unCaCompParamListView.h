#pragma once
// The rows of a component's parameters as the expression editor and its
// pickers list them: the parameters of the group "项目", then "结果", then
// "数字化项", then every other group as "其他", each in list order. Of the
// digitizer parameters only those that the component's digitizer type uses
// are listed.
#include "Library/DataView/unBaseDataView.h"

class TCaCompParamListView : public TBaseDataView {
    KVLD_CLASS(TCaCompParamListView, TBaseDataView)

public:
    // -1 and no rows without an owner; no rows for an owner that is no list.
    int DataBind() override;
};
