#pragma once
// The rows of the other-hoop settings grid: every item of the owner's list
// the filter takes.
#include "Library/DataView/unBaseDataView.h"

class TCaHoopSteelSettingView : public TBaseDataView {
    KVLD_CLASS(TCaHoopSteelSettingView, TBaseDataView)

public:
    // -1 (and no rows) without an owner object; 0 otherwise.
    int DataBind() override;
    int GetViewName(std::string& Text) override;
    int GetViewText(std::string& Text) override;
    int GetViewState() override { return -1; }
};
