/*
 * Decides what each working mode of the navigator shows and carries it out solely through calls on
 * the host and the project. BindProject and UnbindProject set FProject, which gates GroupOpened,
 * RefreshSettingPages and AskRecalculate. On a change of mode, GroupCanOpen has to run before
 * GroupOpened: it records which quantity panes are visible while the components group is still
 * open, and the other modes then hide them. Changed settings stay recorded in the project until
 * AskRecalculate has recalculated successfully.
 */
#include "Forms/Navigator/kvldNavigator.h"

#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgressDisplay.h"

namespace kvld {

KVLD_DEFINE_CLASS(TNavigator, TObject, nullptr, {})

namespace fs = std::filesystem;

// A clicked item's index is cast straight to TSettingItem, so the captions must stay in that
// enum's order.
const std::vector<std::string>& SettingItemCaptions()
{
    static const std::vector<std::string> captions{"工程概况", "土方数据", "计算设置", "钢筋设置"};
    return captions;
}

// The order is that of the items in the results group, whose index picks the action to run.
const std::vector<std::string_view>& ResultActions()
{
    static const std::vector<std::string_view> actions{"actSubTotal", "actFrmSumCompList", "actSteelSubTotal",
                                                       "actFrmSumSteelList", "actFrmPrjQDDE"};
    return actions;
}

std::vector<TSettingPageBinding> SettingPageBindings(TCaProject& Project, const fs::path& Folder)
{
    const fs::path steel = Folder / "钢筋计算规则";
    // The graphic and the steel calculation settings both use a file named 计算设置.xml; only the
    // folder tells them apart.
    const fs::path calc = Folder / "计算设置";
    TCaProjectSettingsMngrs* settings = Project.GetProjectSettingsMngrs();
    // Without a settings manager each such entry carries a null list but remains in the table, so
    // its page is still bound, replacing whatever it held before.
    const auto list = [settings](TSettingsListKind Kind) -> TObject* {
        return settings ? settings->GetSettingsList(Kind) : nullptr;
    };
    using K = TSettingsListKind;
    return {
        {"工程概况", nullptr, nullptr, {}},
        {"比重设置", list(K::SteelProportion), nullptr, steel / "钢筋比重.xml"},
        {"弯钩设置", list(K::BendHookSetting), nullptr, steel / "弯钩设置.xml"},
        {"图形计算设置", list(K::CalcSetting), list(K::CalcSettingParam), calc / "计算设置.xml"},
        {"土方数据", list(K::EarthWorkBaseData), nullptr, {}},
        {"工程精度", Project.GetPrecisionList(), nullptr, {}},
        {"工程清单规则", &Project, nullptr, {}},
        {"工程定额规则", &Project, nullptr, {}},
        {"钢筋计算设置", &Project, nullptr, steel / "计算设置.xml"},
        {"节点设置", list(K::NodeSetting), nullptr, steel / "节点设置.xml"},
        {"搭接设置", list(K::ConnectSetting), nullptr, steel / "搭接设置.xml"},
        {"箍筋公式", list(K::SteelHoopFormula), nullptr, {}},
        {"箍筋设置", list(K::HoopSetting), nullptr, steel / "箍筋设置.xml"},
    };
}

TNavigator::TNavigator(INavigatorHost& Host) : FHost(Host) {}

void TNavigator::BindProject()
{
    const TAppContext* context = AppContext();
    const TCaDocument* document = context ? context->GetDocument() : nullptr;
    FProject = document ? document->GetProject() : nullptr;
    if (!FProject)
        return;
    FHost.BindPages(FProject);
    FHost.SetSettingItemsEnabled(true);
}

void TNavigator::UnbindProject()
{
    // Cleared before the host is called, so a GroupOpened set off by OpenPagesGroup below returns
    // at once. That is why the board and page kind 1 are set here directly.
    FProject = nullptr;
    FHost.BindPages(nullptr);
    // Without settings to show the work area goes back to the board.
    FHost.SetSettingItemsEnabled(false);
    FHost.ShowInWorkArea(TNavigatorForm::Board);
    // The pane states belong to the project just closed and must not be restored for the next one.
    FPanes = {};
    FPageKind = 1;
    FHost.OpenPagesGroup();
}

void TNavigator::RefreshSettingPages()
{
    if (FProject)
        FHost.BindPages(FProject);
}

void TNavigator::GroupCanOpen(TNavigatorGroup Open)
{
    // Open is the group being left. Visibility is worth recording only there, because every other
    // mode hides the three panes on opening.
    if (Open != TNavigatorGroup::Components)
        return;
    FPanes = {FHost.PaneVisible(kQuantityPane), FHost.PaneVisible(kSteelQuantityPane),
              FHost.PaneVisible(kInSituLabelPane)};
}

void TNavigator::FinishDrawing() { FHost.FinishDrawing(FHost.IsDrawingBusy()); }

void TNavigator::HideQuantityPanes()
{
    for (std::string_view pane : {kInSituLabelPane, kSteelQuantityPane, kQuantityPane})
        FHost.SetPaneVisible(pane, false);
}

void TNavigator::GroupOpened(TNavigatorGroup Group)
{
    if (!FProject)
        return;
    using G = TNavigatorGroup;
    switch (Group) {
    case G::Pages:
        FinishDrawing();
        FHost.ClearPanel();
        FHost.SetPaneVisible(kPagesPane, false);
        FHost.ShowInGroup(G::Pages, TNavigatorForm::Pages);
        FHost.ShowInWorkArea(TNavigatorForm::Board);
        FPageKind = 1;
        HideQuantityPanes();
        FHost.UpdateEditRibbonTab();
        FHost.SetFileNameStatusVisible(false);
        break;
    case G::Settings:
        FPageKind = 2;
        FinishDrawing();
        FHost.HideTextFinder();
        FHost.ClearPanel();
        FHost.SetPaneVisible(kPagesPane, false);
        OpenSelectedSettingItem();
        FHost.UpdateEditRibbonTab();
        FHost.SetFileNameStatusVisible(false);
        HideQuantityPanes();
        break;
    case G::AxisNets:
        FinishDrawing();
        FHost.HideTextFinder();
        FHost.ClearPanel();
        FHost.SetPaneVisible(kPagesPane, false);
        FHost.ShowInGroup(G::AxisNets, TNavigatorForm::AxisNetPages);
        // Hidden again by AxisNetsClosed when the group closes, not by the mode opened next.
        FHost.SetAxisNetPanelVisible(true);
        FHost.ShowInWorkArea(TNavigatorForm::AxisNetDefinition);
        FPageKind = 3;
        HideQuantityPanes();
        FHost.UpdateEditRibbonTab();
        FHost.SetFileNameStatusVisible(false);
        break;
    case G::Components:
        FHost.ShowInGroup(G::Components, TNavigatorForm::ComponentSet);
        FHost.HideForm(TNavigatorForm::Pages);
        FHost.DockComponentPanels();
        FHost.SetPaneVisible(kPagesPane, true);
        // Brings back the panes as they were on leaving this mode: if only the steel pane was
        // visible then, only that one of the three is shown now.
        FHost.SetPaneVisible(kQuantityPane, FPanes.FQuantity);
        FHost.SetPaneVisible(kSteelQuantityPane, FPanes.FSteelQuantity);
        FHost.SetPaneVisible(kInSituLabelPane, FPanes.FInSituLabel);
        FPageKind = 4;
        FHost.ShowInWorkArea(TNavigatorForm::Board);
        FHost.UpdateEditRibbonTab();
        FHost.SetFileNameStatusVisible(true);
        AskRecalculate();
        break;
    case G::SingleInput:
        AskRecalculate();
        FinishDrawing();
        FHost.HideTextFinder();
        FHost.ClearPanel();
        FHost.SetPaneVisible(kPagesPane, false);
        FHost.ShowInGroup(G::SingleInput, TNavigatorForm::InputComp);
        FPageKind = 5;
        FHost.ShowInWorkArea(TNavigatorForm::InputCompEditor);
        FHost.UpdateEditRibbonTab();
        FHost.SetFileNameStatusVisible(false);
        HideQuantityPanes();
        break;
    case G::Results:
        FHost.StopCommand();
        FHost.ClearPanel();
        FHost.HideTextFinder();
        // Asked before the selected action runs further down, so that the results are produced
        // from recalculated quantities if the user agrees.
        AskRecalculate();
        FHost.SetPaneVisible(kPagesPane, false);
        FHost.SetFileNameStatusVisible(false);
        FPageKind = 6;
        FHost.UpdateEditRibbonTab();
        RunSelectedResultItem();
        HideQuantityPanes();
        break;
    }
}

void TNavigator::AxisNetsClosed() { FHost.SetAxisNetPanelVisible(false); }

void TNavigator::OpenSelectedSettingItem()
{
    const int selected = FHost.SelectedItem(TNavigatorGroup::Settings);
    // A negative index means that nothing is selected, and the first item is taken. The click
    // handler is then called directly, so the form appears even if the selection did not change.
    const int item = selected < 0 ? 0 : selected;
    FHost.SelectItem(TNavigatorGroup::Settings, item);
    SettingItemClicked(item);
}

void TNavigator::SettingItemClicked(int Item)
{
    // An index outside the enum matches no case and leaves the work area as it is.
    switch (static_cast<TSettingItem>(Item)) {
    case TSettingItem::PrjSurvey: FHost.ShowInWorkArea(TNavigatorForm::PrjSurvey); break;
    case TSettingItem::EarthWork: FHost.ShowInWorkArea(TNavigatorForm::EarthWorkData); break;
    case TSettingItem::CalcSettings:
    case TSettingItem::SteelSettings:
        FHost.ShowSettingKind(Item == static_cast<int>(TSettingItem::CalcSettings) ? 1 : 2);
        FHost.ShowInWorkArea(TNavigatorForm::CalSetting);
        break;
    }
}

void TNavigator::RunSelectedResultItem()
{
    const int selected = FHost.SelectedItem(TNavigatorGroup::Results);
    const int count = static_cast<int>(ResultActions().size());
    // Anything outside the action list falls back to the first action: with five actions, -1 and 5
    // both give 0, which keeps the unchecked indexing below within range.
    const int item = selected < 0 || selected >= count ? 0 : selected;
    if (selected < 0)
        FHost.SelectItem(TNavigatorGroup::Results, item);
    FHost.RunAction(ResultActions()[static_cast<std::size_t>(item)]);
}

void TNavigator::AskRecalculate()
{
    TCaProjectSettingsMngrs* settings = FProject ? FProject->GetProjectSettingsMngrs() : nullptr;
    if (!settings || settings->GetChangedSettingKinds() == 0)
        return;
    // Returning here, like declining the question below, keeps the record of changed settings, so
    // the user is asked on a later occasion.
    if (FProject->GetOperState() == posLoadingOrCalculating)
        return;
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, kRecalculateQuestion, "询问"))
        return;
    // A calculation that raises still hides the progress form, gives the
    // forms their input back and leaves no undo step over the old state.
    struct TRecalculation {
        // Both halves are tied to one local object, so the destructor also runs on an exception.
        // On the normal path it runs at the end of the function, after the observers were
        // notified, and the undo history is dropped then too.
        TRecalculation()
        {
            ::ShowProgress(kRecalculatingText, false, true);
            ::StepProgress(1);
        }
        ~TRecalculation()
        {
            ::HideProgress(true);
            TCaUndoRedoManager::GetInstance().ClearHistory();
        }
        TRecalculation(const TRecalculation&) = delete;
        TRecalculation& operator=(const TRecalculation&) = delete;
    } const recalculation;
    // Parameters that take their defaults from the settings follow them.
    if (TCaComponentSetList* sets = FProject->GetComponentSetList())
        sets->RefreshSettingDrivenParams();
    FHost.RecalculateAll(*FProject);
    // What changed is calculated now; a calculation that raised leaves the
    // record, so that the question comes again.
    settings->ClearChangedKinds();
    // Comes after the record is cleared, so an observer that leads back to AskRecalculate finds no
    // changed kinds and does not start a second round.
    FProject->NotifyObservers(this);
}

} // namespace kvld
