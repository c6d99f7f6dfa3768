#include "BusiModel/SteelCalcKinds/kvldGenerateSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"

#include <memory>
#include <string>

namespace kvld {

void GenerateSteelByParamCodes(TCaBaseCompSteelData& Data, TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    TCaCompSteelParamList* params = PillarSteelParams(Component);
    if (!component || !params)
        return;
    const std::string category = component->GetCompCategory();
    const std::string subClass = component->GetCompSubClass();
    const std::unique_ptr<TCaBaseCompSteelFactory> factory =
        GetCompSteelFactoryFactory().CreateFactory(category, subClass);
    if (!factory)
        return;
    for (int i = 0; i < params->GetCount(); ++i) {
        TCaCompSteelParam* param = params->Items(i);
        const std::string code = param ? param->GetCode() : std::string();
        if (const TClassInfo* barClass = factory->FindClass(code))
            CreateCompSteelsFromNotation(SteelAnalysisList(), component, category, *barClass, Data.GetCompSteelList(),
                                         param->GetParamExpr(), code, subClass);
    }
}

} // namespace kvld
