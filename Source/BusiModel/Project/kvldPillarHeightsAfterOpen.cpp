#include "BusiModel/Project/kvldPillarHeightsAfterOpen.h"

#include "BusiModel/BluePrint/kvldPlanShapeIndex.h"
#include "BusiModel/Components/kvldComponentListWalk.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/unCaProject.h"

namespace kvld {

void RestorePillarHeights(TCaProject& Project)
{
    TCaComponentList* components = Project.GetComponentList();
    if (!components)
        return;
    // The drawings stand still meanwhile: each sheet's shapes are indexed
    // once for all its pillars.
    const TPlanShapeIndexScope shapesIndexed;
    ForEachStillListed(*components, [](TObject* Entry) {
        auto* pillar = dynamic_cast<TCaComponent*>(Entry);
        // A pillar saved due for calculation works them out in its own run;
        // where the drawings answer otherwise now, that run still finds the
        // change and calls the pillar stale.
        if (!pillar || !pillar->IsPillarLike() || !pillar->GetIsCalculated())
            return;
        pillar->SetTopBeamHeight(pillar->CalcTopBeamHeight());
        pillar->SetPillarClearHeight(pillar->CalcPillarClearHeight());
    });
}

} // namespace kvld
