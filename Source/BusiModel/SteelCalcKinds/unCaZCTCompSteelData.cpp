/*
 * Generates a pile cap's bars and runs its calculation by handing the steel data to shared
 * helpers. What is settled here is which calculator factory and class name the operation uses, and
 * the component word under which both classes are found.
 */
#include "BusiModel/SteelCalcKinds/unCaZCTCompSteelData.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldGenerateSteel.h"
#include "BusiModel/SteelCalcKinds/kvldRunSteelCalc.h"

KVLD_DEFINE_CLASS(TCaZCTCompSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaZCTCompSteelData>, {})
KVLD_DEFINE_CLASS(TCaZCTCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaZCTCompSteelOper>, {})

void TCaZCTCompSteelData::GenerateSteel(TObject* Component) { kvld::GenerateSteelByParamCodes(*this, Component); }

void TCaZCTCompSteelOper::CalcSteel()
{
    kvld::RunSteelCalc(TCaZCTSteelCalcFactory::Instance(), "TCaBaseZCTSteelCalc", GetSteelData());
}

void RegisterZCTCompSteelDataClasses()
{
    // Each class is registered twice, once in the class registry and once under the cap's word in
    // the factory for its role.
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    registry.Register(TCaZCTCompSteelData::StaticClassInfo());
    registry.Register(TCaZCTCompSteelOper::StaticClassInfo());
    GetCompSteelDataFactory().RegisterClass(TCaZCTCompSteelData::StaticClassInfo(), "桩承台");
    GetCompSteelOperFactory().RegisterClass(TCaZCTCompSteelOper::StaticClassInfo(), "桩承台");
}
