#pragma once
// The rows of the overlap check list: the findings (TCaOverlapItem) of the
// overlap list it is given, in order; nothing without one.
#include "Library/DataView/unBaseDataView.h"

class TCaOverlapCheckView : public TBaseDataView {
    KVLD_CLASS(TCaOverlapCheckView, TBaseDataView)

public:
    TCaOverlapCheckView() = default;

    // -1 without an overlap list, else 0.
    int DataBind() override;
    int GetViewName(std::string& Text) override;
};
