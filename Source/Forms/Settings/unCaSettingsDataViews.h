#pragma once
// The data views of the steel setting pages: each lists the rows of its class
// from the owner list, in list order, that its filter event accepts; the lap
// settings view groups its rows by steel grade group. Rows are not owned.
#include "BusiModel/Foundation/unCaBaseItemList.h"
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

// Rows under a row per group, in a fixed group order; a collapsed group shows
// its group row only, a group without rows nothing, and rows of any other
// group never show. The group rows are plain lists kept with their expanded
// state between binds.
class TCaGroupedSettingsView : public TBaseDataView {
    KVLD_CLASS(TCaGroupedSettingsView, TBaseDataView)

public:
    TCaGroupedSettingsView();
    ~TCaGroupedSettingsView() override;

    // The rows and the group items' rows; the group items stay with their state.
    int ClearRows() override;
    int DataBind() override;

    // A group row of the view (kept with its expanded state), nullptr otherwise.
    TCaDefaultBaseItemList* GroupItem(const TObject* Row) const;

protected:
    // The group of an item the view lists; false for items it never lists.
    virtual bool RowGroup(TObject* Item, std::string& Group) const = 0;
    virtual const std::vector<std::string>& GroupOrder() const = 0;

private:
    TCaDefaultBaseItemList* FindGroup(const std::string& Group) const;

    std::vector<std::unique_ptr<TCaDefaultBaseItemList>> FGroups;
};

// The lap rows under a group row per steel grade group.
class TCaConnectSettingView : public TCaGroupedSettingsView {
    KVLD_CLASS(TCaConnectSettingView, TCaGroupedSettingsView)

public:
    // The five groups in the order they show.
    static const std::vector<std::string>& GroupTexts();

    int GetViewName(std::string& Text) override;
    int GetViewText(std::string& Text) override;
    int GetViewState() override { return 1; }

protected:
    bool RowGroup(TObject* Item, std::string& Group) const override;
    const std::vector<std::string>& GroupOrder() const override { return GroupTexts(); }
};
