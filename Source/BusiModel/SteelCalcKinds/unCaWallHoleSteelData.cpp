#include "BusiModel/SteelCalcKinds/unCaWallHoleSteelData.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"
#include "BusiModel/SteelCalcKinds/kvldRunSteelCalc.h"

#include <string>

KVLD_DEFINE_CLASS(TCaWallHoleSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaWallHoleSteelData>, {})
KVLD_DEFINE_CLASS(TCaWallHoleSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaWallHoleSteelOper>, {})

void TCaWallHoleSteelData::GenerateSteel(TObject* Component)
{
    auto* opening = dynamic_cast<TCaComponent*>(Component);
    TCaCompSteelParamList* params = opening ? kvld::ComponentSteelParams(*opening) : nullptr;
    if (!params)
        return;
    // Hoops need the beam's height, which must stand before them.
    std::string height;
    for (int i = 0; i < params->GetCount(); ++i) {
        TCaCompSteelParam* param = params->Items(i);
        const std::string code = param ? param->GetCode() : std::string();
        if (code == "加强暗梁高度(mm)")
            height = param->GetParamExpr();
        else if (code == "加强暗梁纵筋" || (code == "加强暗梁箍筋" && !height.empty()))
            kvld::CreateBarsFromNotation(*this, *opening, code, param->GetParamExpr());
    }
}

void TCaWallHoleSteelOper::CalcSteel()
{
    kvld::RunSteelCalc(TCaWallHoleSteelCalcFactory::Instance(), "TCaBaseWallHoleSteelCalc", GetSteelData());
}

void RegisterWallHoleSteelDataClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    registry.Register(TCaWallHoleSteelData::StaticClassInfo());
    registry.Register(TCaWallHoleSteelOper::StaticClassInfo());
    if (GetCompSteelDataFactory().FindClass("洞") != &TCaWallHoleSteelData::StaticClassInfo())
        GetCompSteelDataFactory().RegisterClass(TCaWallHoleSteelData::StaticClassInfo(), "洞");
    if (GetCompSteelOperFactory().FindClass("洞") != &TCaWallHoleSteelOper::StaticClassInfo())
        GetCompSteelOperFactory().RegisterClass(TCaWallHoleSteelOper::StaticClassInfo(), "洞");
}

void UnregisterWallHoleSteelDataClasses()
{
    if (GetCompSteelDataFactory().FindClass("洞") == &TCaWallHoleSteelData::StaticClassInfo())
        GetCompSteelDataFactory().UnregisterClass("洞");
    if (GetCompSteelOperFactory().FindClass("洞") == &TCaWallHoleSteelOper::StaticClassInfo())
        GetCompSteelOperFactory().UnregisterClass("洞");
}
