#pragma once
// The drawing board's actions as data: every action with its category,
// caption and hint, the layout of the board's popup menu, and the shown and
// checked states the board's updaters compute for actions and submenus.
#include "Platform/Ui/kvldActionList.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace kvld {

// Every action of the board, in the order the form creates them.
std::span<const TActionDef> BoardActionDefs();

// One line of the popup menu: an action (with the item's own caption where
// it differs from the action's), a separator, or the start and end of a
// submenu (named by its caption).
struct TPopupEntry {
    enum class TKind { Action, Separator, SubMenu, EndSubMenu };
    TKind Kind = TKind::Action;
    std::string_view Name;
    std::string_view Caption;
};
std::span<const TPopupEntry> BoardPopupLayout();

// The three submenus whose visibility the updaters set.
inline constexpr std::string_view kSlabHoleMenu = "增加板洞";
inline constexpr std::string_view kLayerMenu = "图层隐藏/显示";
inline constexpr std::string_view kEntityMenu = "图元隐藏/显示";

// What the updaters decided, by action name or submenu caption. Names not
// set keep what the form shows.
class TBoardActionStates {
public:
    struct TState {
        bool Visible = false;
        bool Checked = false;
        bool CheckedSet = false;
    };
    void SetVisible(std::string_view Name, bool Visible) { FStates[std::string(Name)].Visible = Visible; }
    void SetChecked(std::string_view Name, bool Checked)
    {
        TState& state = FStates[std::string(Name)];
        state.Checked = Checked;
        state.CheckedSet = true;
    }
    // False for a name not set.
    bool IsVisible(std::string_view Name) const;
    bool IsChecked(std::string_view Name) const;
    const std::map<std::string, TState, std::less<>>& States() const { return FStates; }

private:
    std::map<std::string, TState, std::less<>> FStates;
};

} // namespace kvld
