/*
 * Connects isolated footings to the general steel generation and calculation. The data class
 * generates its bars from the parameter codes, the operation class passes that data to the footing
 * calculation, and both are registered under the same footing word.
 */
#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteelData.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldGenerateSteel.h"
#include "BusiModel/SteelCalcKinds/kvldRunSteelCalc.h"

KVLD_DEFINE_CLASS(TCaDLJCCompSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaDLJCCompSteelData>, {})
KVLD_DEFINE_CLASS(TCaDLJCCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaDLJCCompSteelOper>, {})

void TCaDLJCCompSteelData::GenerateSteel(TObject* Component) { kvld::GenerateSteelByParamCodes(*this, Component); }

void TCaDLJCCompSteelOper::CalcSteel()
{
    // The calculation class is named by text, so the compiler won't notice if that class is
    // renamed.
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
