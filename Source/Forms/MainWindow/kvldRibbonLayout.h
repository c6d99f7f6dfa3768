#pragma once
// The main window's ribbon as data: every action of the action list with
// its caption, category and tag, the tabs with their groups and buttons, the
// bars of the contextual tab "编辑", the quick-access tool bar and the
// application menu.
#include <span>
#include <string_view>

namespace kvld {

// The tag of a component action: placement ways of the current definition
// go to the group "构件布置", operations on placed components to "构件操作".
inline constexpr int kTagPlacement = 1;
inline constexpr int kTagOperation = 2;

struct TRibbonActionDef {
    std::string_view Name;
    std::string_view Caption;
    std::string_view Category;
    int Tag = 0;
    bool Visible = true;
};

struct TRibbonTabDef {
    std::string_view Name;
    std::string_view Caption;
    bool Visible = true;
};

struct TRibbonGroupDef {
    std::string_view Tab;
    std::string_view Name;
    std::string_view Caption;
    std::span<const std::string_view> Actions;
    bool Visible = true;
};

// The contextual tab's name and the start tab's.
inline constexpr std::string_view kEditTab = "dxrbntbEdit";
inline constexpr std::string_view kStartTab = "开始";
inline constexpr std::string_view kAuditTab = "审核";
// The contextual groups that the component actions fill by their tag.
inline constexpr std::string_view kPlacementBar = "dxbrCompDispose";
inline constexpr std::string_view kOperationBar = "dxbrCompOper";

// In the order of the action list.
std::span<const TRibbonActionDef> RibbonActions();
// nullptr for a name the list does not hold.
const TRibbonActionDef* FindRibbonAction(std::string_view Name);
std::span<const TRibbonTabDef> RibbonTabs();
// In the order of their tabs, each tab's groups in their order.
std::span<const TRibbonGroupDef> RibbonGroups();
std::span<const std::string_view> QuickAccessActions();
// An empty name is a separator.
std::span<const std::string_view> ApplicationMenuActions();

} // namespace kvld
