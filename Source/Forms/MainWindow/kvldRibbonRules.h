#pragma once
// The rules of the main window's ribbon without widgets: which actions the
// update hook enables and shows for the state of the program, the caption
// and bars of the contextual tab "编辑", and which component actions fit the
// current definition's category and sub-class.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// Navigator pages with an edit tab.
inline constexpr int kPageSheets = 1;
inline constexpr int kPageAxisNets = 3;
inline constexpr int kPageComponents = 4;

// What the update hook reads: flags and counts only, never the model.
struct TRibbonFacts {
    bool Project = false;
    // 0 without a project, 1 without a navigator, else the navigator's page.
    int Page = 0;
    // Of the project's current sheet: a CAD drawing, loaded in the view, an
    // axis net placed on it.
    bool Cad = false;
    bool Loaded = false;
    bool HasNet = false;
    // The project has axis nets.
    bool Nets = false;
    bool CanUndo = false;
    bool CanRedo = false;
    bool AuditTabShown = false;
    bool Maintenance = false;
    bool BoardExists = false;
    bool EccentricityEditable = false;
    // The sub-class of the drawing board's current definition.
    std::string BoardSubClass;
    // Whether the drawing board's own action of that name is visible.
    std::function<bool(std::string_view)> BoardActionVisible;
    // The Enabled of the axis-net form's action of that name; nullopt without
    // the form.
    std::function<std::optional<bool>(std::string_view)> AxisNetActionEnabled;
};

// What one rule sets of one action; a value left empty is not touched.
struct TActionRule {
    std::string_view Name;
    std::optional<bool> Enabled;
    std::optional<bool> Visible;
};

// Every rule of the update hook, in the order the hook applies them.
std::vector<TActionRule> ActionRules(const TRibbonFacts& Facts);

// The kinds of the contextual tab.
enum class TEditTabKind { Definition = 0, Sheets = 1, AxisNets = 2, Components = 3 };

struct TEditTabChoice {
    // False: the tab is hidden, captioned "编辑", and "开始" activated.
    bool Shown = false;
    std::string Caption = "编辑";
    TEditTabKind Kind = TEditTabKind::Components;
};

// The tab for the navigator page; Definition: category and sub-class of the
// project's current definition, when it has one.
struct TCurrentDefinition {
    std::string Category;
    std::string SubClass;
};
TEditTabChoice ChooseEditTab(bool Project, int Page, const std::optional<TCurrentDefinition>& Definition);
// Whether a new caption asks for the tab to be configured again.
bool EditTabCaptionChanged(std::string_view Old, std::string_view New);

// The bars the kind shows; every other bar of EditTabKindBars is hidden.
std::span<const std::string_view> EditTabBarsOf(TEditTabKind Kind);
// The bars that belong to a kind (the others are shown whatever the kind).
std::span<const std::string_view> EditTabKindBars();

// The category rules for a placement or operation action of ActionCategory;
// ActionName is the action's own name.
bool CategoryShowsAction(std::string_view Category, std::string_view SubClass, std::string_view ActionName,
                         std::string_view ActionCategory);
// The rules for single actions, after the category rules: nullopt leaves the
// action as the category rules set it.
std::optional<bool> SingleActionShown(std::string_view ActionName, std::string_view Category, std::string_view SubClass);
} // namespace kvld
