#pragma once
// The data view of the node settings page: the node rows of the owner list
// that its filter event accepts, in list order. Rows are not owned.
#include "Forms/Settings/unCaSettingsDataViews.h"

class TCaNodeSettingView : public TCaSettingsDataView {
    KVLD_CLASS(TCaNodeSettingView, TCaSettingsDataView)

protected:
    const kvld::TClassInfo& RowClass() const override;
};
