#pragma once
// The grid view of a wall thickness list: one row per thickness setting.
#include "Library/DataView/unBaseDataView.h"

class TCaWallThickSettingView : public TBaseDataView {
    KVLD_CLASS(TCaWallThickSettingView, TBaseDataView)

public:
    // Clears the rows; -1 without an owner object; otherwise takes, in order, every
    // entry of the owner's list that the filter accepts and that is a thickness
    // setting, and answers 0.
    int DataBind() override;
};
