#pragma once
// The steel calculation settings under one group row per setting group, in
// the fixed order of the 26 group names (the last has no name); a setting of
// any other group (such as "全部", where a new setting starts) never shows.
// The conditional-value rows of one setting have a plain view of their own.
#include "Forms/Settings/unCaGroupedSettingsView.h"
#include "Forms/Settings/unCaSettingsDataViews.h"

class TCaSteelCalcSettingView : public TCaGroupedSettingsView {
    KVLD_CLASS(TCaSteelCalcSettingView, TCaGroupedSettingsView)

public:
    static const std::vector<std::string>& GroupOrder();

    int GetViewName(std::string& Text) override;
    int GetViewText(std::string& Text) override;
    int GetViewState() override { return 0; }

protected:
    std::optional<std::string> GroupOf(TObject* Row) const override;
    const std::vector<std::string>& Order() const override { return GroupOrder(); }
};

// The rows of one setting's conditional values, in list order.
class TCaEditCalExprView : public TCaSettingsDataView {
    KVLD_CLASS(TCaEditCalExprView, TCaSettingsDataView)

public:
    int GetViewState() override { return 1; }

protected:
    const kvld::TClassInfo& RowClass() const override;
};
