#pragma once
// What the project navigator decides, without its widgets: the working mode
// that is open (its page kind), the side panes each mode shows and the three
// quantity panes remembered while the components mode is left, which list and
// file every settings page is bound to, and the recalculation prompt when a
// working mode is entered after the settings changed. The host (the main
// window with the navigator's form) carries the steps out.
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaProject;

namespace kvld {

// The six working modes; their numbers are the page kinds the main window reads.
enum class TNavigatorGroup : std::uint8_t { Pages = 1, Settings, AxisNets, Components, SingleInput, Results };

// The forms the modes place into the work area or into their own group.
enum class TNavigatorForm {
    Board,
    PrjSurvey,
    EarthWorkData,
    CalSetting,
    AxisNetDefinition,
    InputCompEditor,
    Pages,
    AxisNetPages,
    ComponentSet,
    InputComp,
};

inline constexpr std::string_view kPagesPane = "PagesDock";
inline constexpr std::string_view kQuantityPane = "PrjQuantityDock";
inline constexpr std::string_view kSteelQuantityPane = "SteelPrjQuantityDock";
inline constexpr std::string_view kInSituLabelPane = "GirderInSituLabelDock";
inline constexpr std::string_view kRecalculateQuestion = "工程设置已修改，是否重新计算工程？";
inline constexpr std::string_view kRecalculatingText = "正在计算工程，请稍候....";

// The items of "工程设置" and the actions behind the items of "工程结果".
enum class TSettingItem { PrjSurvey = 0, EarthWork = 1, CalcSettings = 2, SteelSettings = 3 };
const std::vector<std::string>& SettingItemCaptions();
const std::vector<std::string_view>& ResultActions();

// One settings page's binding: the page's caption, the lists it is handed
// (nullptr: none) and the file it saves them to (empty: none).
struct TSettingPageBinding {
    std::string_view FPage;
    TObject* FList = nullptr;
    TObject* FSecondList = nullptr;
    std::filesystem::path FFile;
};
// The pages in the order they are bound, over the project's settings and the
// document's folder Folder.
std::vector<TSettingPageBinding> SettingPageBindings(TCaProject& Project, const std::filesystem::path& Folder);

class INavigatorHost {
public:
    virtual bool PaneVisible(std::string_view Pane) const = 0;
    virtual void SetPaneVisible(std::string_view Pane, bool Visible) = 0;
    // True while the board runs a command or a draw mode other than 0.
    virtual bool IsDrawingBusy() const = 0;
    virtual void FinishDrawing(bool Notify) = 0;
    // The board's "actStop".
    virtual void StopCommand() = 0;
    // The sketch map and pop-up editor of the parameter panel hidden.
    virtual void ClearPanel() = 0;
    virtual void HideTextFinder() = 0;
    virtual void ShowInWorkArea(TNavigatorForm Form) = 0;
    virtual void ShowInGroup(TNavigatorGroup Group, TNavigatorForm Form) = 0;
    virtual void HideForm(TNavigatorForm Form) = 0;
    // The axis-net definition's right panel.
    virtual void SetAxisNetPanelVisible(bool Visible) = 0;
    // "工程构件": the project drawing list and the parameter panel docked in
    // the main window's panels, the list on the current drawing.
    virtual void DockComponentPanels() = 0;
    virtual void UpdateEditRibbonTab() = 0;
    virtual void SetFileNameStatusVisible(bool Visible) = 0;
    virtual void SetSettingItemsEnabled(bool Enabled) = 0;
    // The settings container shows the tabs of one kind.
    virtual void ShowSettingKind(int Kind) = 0;
    // The selected item of a group (-1: none); selecting one.
    virtual int SelectedItem(TNavigatorGroup Group) const = 0;
    virtual void SelectItem(TNavigatorGroup Group, int Item) = 0;
    virtual void RunAction(std::string_view Action) = 0;
    // The settings pages bound to the project, or emptied for nullptr.
    virtual void BindPages(TCaProject* Project) = 0;
    // The whole project calculated again.
    virtual void RecalculateAll(TCaProject& Project) = 0;
    virtual void OpenPagesGroup() = 0;

protected:
    ~INavigatorHost() = default;
};

class TNavigator : public TObject {
    KVLD_CLASS(TNavigator, TObject)

public:
    explicit TNavigator(INavigatorHost& Host);

    std::uint8_t GetPageKind() const { return FPageKind; }
    TCaProject* GetProject() const { return FProject; }

    // The project of the program's document; nothing else happens without one.
    void BindProject();
    // Idempotent: no project, pages emptied, settings items off, panes
    // forgotten, page kind 1 and "图纸管理" open.
    void UnbindProject();
    // After a merge: the pages bound again.
    void RefreshSettingPages();

    // Before a group opens (not "单构件输入"): leaving "工程构件" (the group
    // Open) records the quantity panes.
    void GroupCanOpen(TNavigatorGroup Open);
    // The open handlers; each does nothing without a project.
    void GroupOpened(TNavigatorGroup Group);
    void AxisNetsClosed();
    // A click on an item of "工程设置".
    void SettingItemClicked(int Item);

    // Asks to recalculate after a settings change (see kRecalculateQuestion);
    // the progress form, the input of the forms and the undo history are put
    // right on every way out.
    void AskRecalculate();

    struct TRememberedPanes {
        bool FQuantity = false;
        bool FSteelQuantity = false;
        bool FInSituLabel = false;
    };
    const TRememberedPanes& GetRememberedPanes() const { return FPanes; }

private:
    void FinishDrawing();
    void HideQuantityPanes();
    void OpenSelectedSettingItem();
    void RunSelectedResultItem();

    INavigatorHost& FHost;
    TCaProject* FProject = nullptr;
    std::uint8_t FPageKind = 1;
    TRememberedPanes FPanes;
};

} // namespace kvld
