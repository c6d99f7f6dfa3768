// The steel shapes edited on a definition's template reach its placed
// instances: a custom section keeps what was drawn into it.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

void TCaTemplateComponent::PushSteelShapesToInstances()
{
    auto* section = dynamic_cast<TCaListParameterizeShape*>(GetParameterizeShape());
    for (TObject* instance : GetInstances()) {
        auto* component = dynamic_cast<TCaBluePrintComponent*>(instance);
        TCaBaseParameterizeShape* shape = component ? component->GetParameterizeShape() : nullptr;
        if (!shape || shape->GetShapeType() == pstCustom)
            continue;
        component->GetSteelShapeManager().Assign(&FSteelShapeManager);
        auto* own = dynamic_cast<TCaListParameterizeShape*>(shape);
        if (section && own && own != section)
            own->GetExtendAreaList()->Assign(section->GetExtendAreaList());
        SendChangeNotify(component, cdDownward, 0);
        SendChangeNotify(component, cdUpward, 0);
    }
}

void TCaComponentSet::PushSteelShapesToInstances()
{
    for (int i = 0; i < GetTemplateCount(); ++i)
        if (TCaTemplateComponent* item = GetTemplate(i))
            item->PushSteelShapesToInstances();
    MarkModified();
}
