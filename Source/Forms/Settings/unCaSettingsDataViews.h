#pragma once
// The data views of the steel setting pages: each lists the rows of its class
// from the owner list, in list order, that its filter event accepts; the lap
// settings view groups its rows by steel grade group. Rows are not owned.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Forms/Settings/unCaGroupedSettingsView.h"
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <string>
#include <vector>

class TCaSettingsDataView : public TBaseDataView {
    KVLD_CLASS(TCaSettingsDataView, TBaseDataView)

public:
    int GetViewName(std::string& Text) override;
    int GetViewText(std::string& Text) override;
    int GetViewState() override { return -1; }
    // -1 without an owner; else 0 with the accepted rows of the row class.
    int DataBind() override;

protected:
    virtual const kvld::TClassInfo& RowClass() const = 0;
};

#define KVLD_SETTINGS_VIEW(Cls, Row)                                                             \
    class Cls : public TCaSettingsDataView {                                                     \
        KVLD_CLASS(Cls, TCaSettingsDataView)                                                     \
                                                                                                 \
    protected:                                                                                   \
        const kvld::TClassInfo& RowClass() const override;                                      \
    };
KVLD_SETTINGS_VIEW(TCaSteelProportionView, TCaSteelProportion)
KVLD_SETTINGS_VIEW(TCaBendHookSettingView, TCaBendHookSettingParam)
KVLD_SETTINGS_VIEW(TCaHoopSettingView, TCaHoopSettingParam)
#undef KVLD_SETTINGS_VIEW

// The lap rows under a group row per steel grade group, in the fixed group
// order of the five groups.
class TCaConnectSettingView : public TCaGroupedSettingsView {
    KVLD_CLASS(TCaConnectSettingView, TCaGroupedSettingsView)

public:
    // The five groups in the order they show.
    static const std::vector<std::string>& GroupTexts();

    int GetViewName(std::string& Text) override;
    int GetViewText(std::string& Text) override;
    int GetViewState() override { return 1; }

protected:
    std::optional<std::string> GroupOf(TObject* Row) const override;
    const std::vector<std::string>& Order() const override { return GroupTexts(); }
};
