/*
 * Saves the state of the edited component's top component first, then of each floor component its
 * drawn component reports, so it has to run before the edit is written.
 */
#include "Forms/Properties/kvldEstPropertiesUndo.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/kvldComponentStateUndo.h"
#include "BusiModel/Components/unCaComponent.h"

namespace kvld {

void KeepPropertiesEditForUndo(TCaComponent& Component)
{
    auto* top = dynamic_cast<TCaComponent*>(Component.IsTopComponent() ? &Component : Component.GetTopComponent());
    // Without a usable top component the edited one stands in for it.
    if (!top)
        top = &Component;
    KeepStateForUndo(*top);
    if (auto* sheet = dynamic_cast<ICaBluePrintComponent*>(top->GetBluePrintComponentObj()))
        for (int i = 0; i < sheet->GetFloorComponentCount(); ++i)
            if (TCaComponent* floor = sheet->GetFloorComponent(i))
                KeepStateForUndo(*floor);
}

} // namespace kvld
