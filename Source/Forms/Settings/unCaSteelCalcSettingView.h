#pragma once
// The steel calculation settings under one group row per setting group, in
// the fixed order of the 26 group names; a collapsed group shows its group
// row only, a group without a setting of the page's kind nothing, and a
// setting of any other group (such as "全部") never shows. Group rows keep
// their expanded state across re-binding. The conditional-value rows of one
// setting have a plain view of their own. Rows are not owned.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Forms/Settings/unCaSettingsDataViews.h"
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <string>
#include <vector>

class TCaSteelCalcSettingView : public TBaseDataView {
    KVLD_CLASS(TCaSteelCalcSettingView, TBaseDataView)

public:
    TCaSteelCalcSettingView();
    ~TCaSteelCalcSettingView() override;

    // The 26 groups in the order they show; the last has no name.
    static const std::vector<std::string>& GroupOrder();

    int GetViewName(std::string& Text) override;
    int GetViewText(std::string& Text) override;
    int GetViewState() override { return 0; }
    int ClearRows() override;
    // -1 without an owner; else 0 with the group rows and their settings.
    int DataBind() override;

    // A group row of the view, nullptr for a setting or anything else.
    TCaDefaultBaseItemList* GroupItem(const TObject* Row) const;
    TCaDefaultBaseItemList* FindGroup(const std::string& Group) const;

private:
    void ClearGroups();
    void AddToGroup(TObject* Setting, const std::string& Group);
    void FillRows();

    std::vector<std::unique_ptr<TCaDefaultBaseItemList>> FGroups;
};

// The rows of one setting's conditional values, in list order.
class TCaEditCalExprView : public TCaSettingsDataView {
    KVLD_CLASS(TCaEditCalExprView, TCaSettingsDataView)

public:
    int GetViewState() override { return 1; }

protected:
    const kvld::TClassInfo& RowClass() const override;
};
