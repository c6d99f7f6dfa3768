#pragma once
// The data views of the quantity calculation settings page: the base
// parameters and the wall-foundation switches list the rows of their class in
// list order; the earthwork view groups the calculation parameters under a row
// per group, in the fixed group order. Rows are not owned.
#include "Forms/Settings/unCaGroupedSettingsView.h"
#include "Forms/Settings/unCaSettingsDataViews.h"

#include <optional>
#include <string>
#include <vector>

// Lists of one row class that name themselves by their class.
class TCaCalcSettingRowsView : public TCaSettingsDataView {
    KVLD_CLASS(TCaCalcSettingRowsView, TCaSettingsDataView)

public:
    int GetViewName(std::string& Text) override;
    int GetViewState() override { return 0; }
};

class TCaBaseParamSettingView : public TCaCalcSettingRowsView {
    KVLD_CLASS(TCaBaseParamSettingView, TCaCalcSettingRowsView)

protected:
    const kvld::TClassInfo& RowClass() const override;
};

class TCaTabWallSettingView : public TCaCalcSettingRowsView {
    KVLD_CLASS(TCaTabWallSettingView, TCaCalcSettingRowsView)

protected:
    const kvld::TClassInfo& RowClass() const override;
};

class TCaCalcSettingView : public TCaGroupedSettingsView {
    KVLD_CLASS(TCaCalcSettingView, TCaGroupedSettingsView)

public:
    // "公共设置项", "清单", "定额" and the empty name, in the order they show;
    // parameters of any other group never show.
    static const std::vector<std::string>& GroupNames();

    int GetViewName(std::string& Text) override;
    int GetViewText(std::string& Text) override;
    int GetViewState() override { return 0; }

protected:
    std::optional<std::string> GroupOf(TObject* Row) const override;
    const std::vector<std::string>& Order() const override { return GroupNames(); }
};
