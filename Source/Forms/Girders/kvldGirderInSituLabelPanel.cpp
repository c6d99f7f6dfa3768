/*
 * Refreshes the labels at once while the dock shows, else remembers the request in FRefreshPending
 * until DockShown. The grid is reached only through the ShowBeamLabels callback, and nothing
 * happens while that is unset.
 */
#include "Forms/Girders/kvldGirderInSituLabelPanel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "Forms/Summaries/kvldSteelPrjQuantity.h"

KVLD_DEFINE_CLASS(kvld::TGirderInSituLabelPanel, TObject, nullptr, {})

namespace kvld {

void TGirderInSituLabelPanel::RefreshFromSelection()
{
    if (ShowBeamLabels)
        ShowBeamLabels(TSteelPrjQuantityPanel::GetSelectedComponent());
}

void TGirderInSituLabelPanel::ClearLabels()
{
    if (ShowBeamLabels)
        ShowBeamLabels(nullptr);
}

void TGirderInSituLabelPanel::ObserverUpdate()
{
    if (IsShown && IsShown()) {
        FRefreshPending = false;
        RefreshFromSelection();
    } else {
        FRefreshPending = true;
    }
}

void TGirderInSituLabelPanel::DockShown()
{
    // Goes through ObserverUpdate, so the request keeps waiting if IsShown still says no.
    if (FRefreshPending)
        ObserverUpdate();
}

} // namespace kvld
