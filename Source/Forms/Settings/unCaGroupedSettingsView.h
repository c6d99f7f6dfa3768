#pragma once
// A settings view that lists its rows under one group row per group, in a
// fixed order of group names: a collapsed group shows its group row only, a
// group without rows nothing, and rows of a group outside the order never
// show. The group rows are kept with their expanded state while the view
// lives, so re-binding keeps what the user folded. Rows are not owned.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TCaGroupedSettingsView : public TBaseDataView {
    KVLD_CLASS(TCaGroupedSettingsView, TBaseDataView)

public:
    ~TCaGroupedSettingsView() override;

    // The rows and the group rows' members; the group rows stay.
    int ClearRows() override;
    // -1 without an owner; else 0 with the group rows and their members.
    int DataBind() override;

    // A group row of the view, nullptr for anything else.
    TCaDefaultBaseItemList* GroupItem(const TObject* Row) const;
    TCaDefaultBaseItemList* FindGroup(const std::string& Group) const;

protected:
    TCaGroupedSettingsView() = default;
    // The group of a row the filter took; nothing for rows of other classes.
    virtual std::optional<std::string> GroupOf(TObject* Row) const = 0;
    // The group names in the order their rows show.
    virtual const std::vector<std::string>& Order() const = 0;

private:
    std::vector<std::unique_ptr<TCaDefaultBaseItemList>> FGroups;
};
