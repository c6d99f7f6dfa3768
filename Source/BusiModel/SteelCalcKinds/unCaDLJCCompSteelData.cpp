#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteelData.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelCalcKinds/kvldRunSteelCalc.h"

#include <memory>
#include <string>

KVLD_DEFINE_CLASS(TCaDLJCCompSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaDLJCCompSteelData>, {})
KVLD_DEFINE_CLASS(TCaDLJCCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaDLJCCompSteelOper>, {})

void TCaDLJCCompSteelData::GenerateSteel(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    TCaCompSteelParamList* params = kvld::PillarSteelParams(Component);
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
        if (const kvld::TClassInfo* barClass = factory->FindClass(code))
            CreateCompSteelsFromNotation(kvld::SteelAnalysisList(), component, category, *barClass, GetCompSteelList(),
                                         param->GetParamExpr(), code, subClass);
    }
}

void TCaDLJCCompSteelOper::CalcSteel()
{
    kvld::RunSteelCalc(TCaDLJCSteelCalcFactory::Instance(), "TCaBaseDLJCSteelCalc", GetSteelData());
}

void RegisterDLJCCompSteelDataClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    registry.Register(TCaDLJCCompSteelData::StaticClassInfo());
    registry.Register(TCaDLJCCompSteelOper::StaticClassInfo());
    GetCompSteelDataFactory().RegisterClass(TCaDLJCCompSteelData::StaticClassInfo(), "独立基础");
    GetCompSteelOperFactory().RegisterClass(TCaDLJCCompSteelOper::StaticClassInfo(), "独立基础");
}
