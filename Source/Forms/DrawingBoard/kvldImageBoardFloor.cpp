// The floor box of the drawing board and the three CAD check boxes of its tool
// panel. The box lists the floors the current sheet is mapped to (only those
// the sheet panels' floor filter admits) and "修改", which opens the sheet-floor
// dialog; the chosen floor becomes the sheet's current floor, on which the
// sheet's definitions are recalculated.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/kvldBoardPropertyViews.h"
#include "Forms/DrawingBoard/kvldMainBusy.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>

namespace kvld {

namespace {

constexpr std::string_view kAllFloors = "所有楼层";
constexpr std::string_view kModifyItem = "修改";
// The undo step of the calculation another floor chosen in the box causes.
constexpr std::string_view kChooseFloorStep = "选择楼层";

// The CAD backdrop drawn again in the graphic settings' colours.
void ApplyCadColours(TCaImageProxy& Proxy, const TGraphicSetting& Graphics)
{
    if (auto* cad = dynamic_cast<TCaCadImage*>(Proxy.GetImage())) {
        cad->SetBlackWhiteMode(Graphics.GetBlackWhiteMode());
        cad->SetWhiteBackground(Graphics.GetWhiteBackground());
        Proxy.InvalidateCache();
    }
}

// The view stays as it is when the sheet is shown again.
void StoreSheetView(TCaImageProxy& Proxy)
{
    if (TCaBluePrint* sheet = TImageBoard::CurrentSheet())
        Proxy.StoreViewState(sheet, Proxy.GetZoom(), Proxy.GetViewOffsetX(), Proxy.GetViewOffsetY());
}

} // namespace

int TImageBoard::TFloorBox::IndexOf(std::string_view Text) const
{
    const auto found =
        std::find_if(Items.begin(), Items.end(), [&](const TFloorBoxItem& Item) { return SameText(Item.Text, Text); });
    return found == Items.end() ? -1 : static_cast<int>(found - Items.begin());
}

std::string TImageBoard::TFloorBox::SelectedText() const
{
    return ItemIndex >= 0 && ItemIndex < static_cast<int>(Items.size()) ? Items[ItemIndex].Text : std::string();
}

void TImageBoard::ObjSnapClick(bool Checked)
{
    if (MainBusy(CadFloorHooks))
        return;
    TMainBusy busy(CadFloorHooks);
    TCaDrawSetting& setting = FMediator->GetDrawSetting();
    setting.AutoSnap.SnapCADObj = Checked;
    setting.SaveSettings();
    StoreSheetView(*FProxy);
    RefreshView();
    FHost.RefreshOverview(true);
}

void TImageBoard::BlackOrWhiteClick(bool Checked)
{
    if (MainBusy(CadFloorHooks))
        return;
    TMainBusy busy(CadFloorHooks);
    TGraphicSetting& graphics = FMediator->GetDrawSetting().GraphicsSetting;
    // Kept colours: the drawing's own on its own background.
    graphics.SetBlackWhiteMode(!Checked);
    graphics.SetWhiteBackground(!Checked);
    FMediator->GetDrawSetting().SaveSettings();
    StoreSheetView(*FProxy);
    ApplyCadColours(*FProxy, graphics);
    RefreshView();
    FHost.RefreshOverview(true);
}

void TImageBoard::HideBackdropClicked(bool Checked)
{
    if (MainBusy(CadFloorHooks))
        return;
    TMainBusy busy(CadFloorHooks);
    TCaDrawSetting& setting = FMediator->GetDrawSetting();
    setting.GraphicsSetting.LoadBluePrint = !Checked;
    setting.SaveSettings();
    StoreSheetView(*FProxy);
    ApplyCadColours(*FProxy, setting.GraphicsSetting);
    RefreshView();
    FHost.RefreshOverview(true);
}

void TImageBoard::FillFloorBox()
{
    TCaBluePrint* sheet = CurrentSheet();
    TCaBluePrintMapToFloor* map = sheet ? sheet->GetMapToFloor() : nullptr;
    if (!map)
        return;
    const std::vector<TCaBaseFloor*> floors = map->GetFloorList();
    FFloorBox = {};
    const std::string_view filter = TrimText(FloorFilterText);
    if (filter.empty() || SameText(filter, kAllFloors)) {
        for (TCaBaseFloor* floor : floors)
            if (floor && FFloorBox.IndexOf(floor->GetName()) < 0)
                FFloorBox.Items.push_back({floor->GetName(), floor});
        if (!FFloorBox.Items.empty())
            FFloorBox.Items.push_back({std::string(kModifyItem), nullptr});
    } else {
        AddFloorsInRange(FloorFilterText, floors);
    }
    const TCaBaseFloor* current = sheet->GetFloor();
    const std::string name = current ? current->GetName() : std::string();
    const int index = TrimText(name).empty() ? -1 : FFloorBox.IndexOf(name);
    FFloorBox.ItemIndex = index >= 0 ? index : FFloorBox.Items.empty() ? -1 : 0;
    ApplyFloorSelection();
    if (CadFloorHooks.FloorBoxChanged)
        CadFloorHooks.FloorBoxChanged();
}

void TImageBoard::AddFloorsInRange(std::string_view Filter, const std::vector<TCaBaseFloor*>& Floors)
{
    const std::string number = FloorNameToFloorNo(Filter);
    for (TCaBaseFloor* floor : Floors) {
        auto* storey = dynamic_cast<TCaFloor*>(floor);
        if (!storey || FFloorBox.IndexOf(storey->GetName()) >= 0)
            continue;
        if (number.empty() || FloorRangeContains(number, storey->GetFloorNo()))
            FFloorBox.Items.push_back({storey->GetName(), storey});
    }
}

void TImageBoard::ApplyFloorSelection()
{
    TCaBluePrint* sheet = CurrentSheet();
    if (!sheet)
        return;
    if (FFloorBox.ItemIndex < 0 || FFloorBox.ItemIndex >= static_cast<int>(FFloorBox.Items.size())) {
        if (!sheet->GetFloorIDPath().empty())
            sheet->SetFloorIDPath("");
        return;
    }
    const TFloorBoxItem& item = FFloorBox.Items[FFloorBox.ItemIndex];
    if (item.Floor) {
        // Showing a sheet chooses the floor it has: nothing changed, so its
        // definitions are neither told nor calculated (no page is written
        // between the steps). For another floor the calculation of the
        // definitions is a step of its own, like a recalculation, which
        // keeps the sheet's chosen floor too: undo gives back both.
        if (sheet->GetFloor() != item.Floor) {
            const TTransactionScope step(kChooseFloorStep, TTransactionScope::TUnchanged::Dropped);
            sheet->SetFloorIDPath(item.Floor->GetIDPath());
            for (TObject* object : sheet->GetCompSetList())
                if (auto* set = kvld::FastCast<TCaComponentSet>(object)) {
                    SendChangeNotify(set, 1, 0);
                    set->CalcIfNeeded();
                }
            sheet->RebuildSnapPoints();
        }
    } else if (item.Text == kModifyItem) {
        // The box goes back to the sheet's floor while the dialog changes the map.
        const TCaBaseFloor* current = sheet->GetFloor();
        const int index = current ? FFloorBox.IndexOf(current->GetName()) : -1;
        FFloorBox.ItemIndex = index >= 0 ? index : 0;
        if (CadFloorHooks.FloorBoxChanged)
            CadFloorHooks.FloorBoxChanged();
        if (CadFloorHooks.ShowSheetFloorDialog)
            CadFloorHooks.ShowSheetFloorDialog(*sheet);
    }
    RefreshView();
    ExecuteAction(kRefreshSecondSteelView);
    if (CadFloorHooks.FloorApplied)
        CadFloorHooks.FloorApplied(*sheet);
    // The plan shapes' mid points follow the outlines calculated for the
    // sheet's floor, and they are kept with the shapes: when a step before
    // changed those outlines, showing the sheet writes them anew, so even
    // this is a step (left out when they hold already), never a write
    // between the steps.
    const TTransactionScope step(kChooseFloorStep, TTransactionScope::TUnchanged::Dropped);
    sheet->RebuildSnapPoints();
}

void TImageBoard::FloorBoxChosen(int Index)
{
    FFloorBox.ItemIndex = Index >= 0 && Index < static_cast<int>(FFloorBox.Items.size()) ? Index : -1;
    ApplyFloorSelection();
}

void TImageBoard::RefreshFloorSettingsPanel()
{
    if (CadFloorHooks.RefreshFloorSettingsPanel)
        CadFloorHooks.RefreshFloorSettingsPanel();
}

} // namespace kvld
