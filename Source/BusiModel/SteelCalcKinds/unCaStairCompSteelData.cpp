#include "BusiModel/SteelCalcKinds/unCaStairCompSteelData.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"

#include <memory>
#include <string>

KVLD_DEFINE_CLASS(TCaStairCompSteelData, TCaBaseCompSteelData, kvld::NewModelObject<TCaStairCompSteelData>, {})

void TCaStairCompSteelData::GenerateSteel(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component || !component->IsTopComponent())
        return;
    const std::string category = component->GetCompCategory();
    const std::string subClass = component->GetCompSubClass();
    const std::unique_ptr<TCaBaseCompSteelFactory> factory =
        GetCompSteelFactoryFactory().CreateFactory(category, subClass);
    if (!factory)
        return;
    for (std::string_view kind : kSteelKinds)
        if (const kvld::TClassInfo* barClass = factory->FindClass(kind))
            CreateCompSteelsFromNotation(kvld::SteelAnalysisList(), component, category, *barClass,
                                         GetCompSteelList(), {}, kind, subClass);
}
