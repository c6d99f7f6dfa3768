#pragma once
// The rows of the recognition options grid: one row per option group with a
// child row per option, shown through a filter by the group's tab.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Library/DataView/unBaseDataView.h"
#include "Platform/Core/kvldPageMemory.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCADSetting;

// One grid row: the option group or option behind it (not owned) and its
// child rows (owned). DisplayName, Value and Group are published.
class TCaCADSettingViewItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaCADSettingViewItem, TCaDefaultBaseItemList)

public:
    TCaCADSettingViewItem() = default;

    TCaBaseItem* GetSource() const { return FSource; }
    void SetSource(TCaBaseItem* Source) { FSource = Source; }
    std::string GetDisplayName() const { return FDisplayName.str(); }
    void SetDisplayName(std::string_view Value) { FDisplayName = Value; }
    std::string GetValue() const { return FValue.str(); }
    void SetValue(std::string_view Value) { FValue = Value; }
    std::string GetGroup() const { return FGroup.str(); }
    void SetGroup(std::string_view Value) { FGroup = Value; }

    // The source's state; expanded without a source.
    bool GetExpanded() const override;
    void Expand(bool Recursive) override;
    void Collapse(bool Recursive) override;

private:
    TCaBaseItem* FSource = nullptr;
    kvld::PageString FDisplayName;
    kvld::PageString FValue;
    kvld::PageString FGroup;
};

class TCaCADSettingView : public TBaseDataView {
    KVLD_CLASS(TCaCADSettingView, TBaseDataView)

public:
    TCaCADSettingView() = default;
    ~TCaCADSettingView() override;

    // Whether a row is shown; every row without a filter.
    std::function<bool(const TCaCADSettingViewItem&)> Filter;

    // A group row with a child per option; nothing for a group without options.
    void AddSetting(TCaCADSetting& Setting);
    // The groups of the owner object when it is an options list.
    void LoadSettings();
    void FillRows();
    // The row when the filter takes it, then its children when it is expanded
    // (whether or not it was taken).
    void AddVisibleRows(TCaCADSettingViewItem& Row);

    int DataBind() override;
    int GetViewText(std::string& Text) override
    {
        Text.clear();
        return 0;
    }

private:
    std::vector<std::unique_ptr<TCaCADSettingViewItem>> FGroups;
};
