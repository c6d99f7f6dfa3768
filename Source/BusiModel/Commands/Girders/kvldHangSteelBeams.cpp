#include "BusiModel/Commands/Girders/kvldHangSteelBeams.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentSteelIntf.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Steel/unCaSteel.h"

namespace kvld {

std::vector<TCaDigitizerShape*> GetFrameBeamShapes(TCaBluePrint& Sheet)
{
    std::vector<TCaDigitizerShape*> beams;
    TCaShapeList* shapes = Sheet.GetShapeList();
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        if (!shape || shape->GetCompCategory() != "梁")
            continue;
        const std::string subClass = shape->GetCompSubClass();
        if (subClass == "框架梁" || subClass == "屋面框架梁")
            beams.push_back(shape);
    }
    return beams;
}

void ForEachFloorLableList(TObject* BluePrintComponent,
                           const std::function<void(TCaComponent&, TCaGirderLableList&)>& Visit)
{
    auto* component = dynamic_cast<ICaBluePrintComponent*>(BluePrintComponent);
    if (!component)
        return;
    for (int i = 0; i < component->GetFloorComponentCount(); ++i)
        if (TCaComponent* floor = component->GetFloorComponent(i))
            if (TCaGirderLableList* lables = floor->GetGirderLableList())
                Visit(*floor, *lables);
}

void MarkSteelNotCalculated(TCaComponent& Component)
{
    if (ICaComponentSteel* steel = Component.GetCaSteel())
        if (auto* container = dynamic_cast<TCaSteel*>(steel->GetSteelItem()))
            container->SetIsCalculated(false);
}

} // namespace kvld
