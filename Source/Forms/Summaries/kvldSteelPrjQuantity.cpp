/*
 * Hands the component whose steel is to be shown to the ShowComponent callback; showing the
 * selection and hearing a project change both read the selection afresh, and clearing sends
 * nullptr.
 */
#include "Forms/Summaries/kvldSteelPrjQuantity.h"

#include "BusiModel/Components/unCaComponent.h"
#include "Forms/Summaries/kvldPrjQuantity.h"

KVLD_DEFINE_CLASS(kvld::TSteelPrjQuantityPanel, TObject, nullptr, {})

namespace kvld {

TCaComponent* TSteelPrjQuantityPanel::GetSelectedComponent()
{
    const std::vector<TObject*> selected = TPrjQuantityPanel::SelectedInstances();
    // Two selected instances, or a single one of another class, give nullptr.
    return selected.size() == 1 ? dynamic_cast<TCaComponent*>(selected.front()) : nullptr;
}

void TSteelPrjQuantityPanel::ShowSelection()
{
    if (ShowComponent)
        ShowComponent(GetSelectedComponent());
}

void TSteelPrjQuantityPanel::Clear()
{
    if (ShowComponent)
        ShowComponent(nullptr);
}

void TSteelPrjQuantityPanel::ProjectChanged(TCaProject*)
{
    FChanged = true;
    ShowSelection();
}

} // namespace kvld
