#include "BusiModel/SteelCalcKinds/unCaTTJCompSteelData.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaTTJCompSteel.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldGenerateSteel.h"
#include "BusiModel/SteelCalcKinds/kvldRunSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaBaseTTJSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaTTJDistSteelCond.h"
#include "BusiModel/SteelCalcKinds/unCaTTJSteelAnalysis.h"

KVLD_DEFINE_CLASS(TCaTTJCompSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaTTJCompSteelData>, {})
KVLD_DEFINE_CLASS(TCaTTJCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaTTJCompSteelOper>, {})

void TCaTTJCompSteelData::GenerateSteel(TObject* Component) { kvld::GenerateSteelByParamCodes(*this, Component); }

void TCaTTJCompSteelOper::CalcSteel()
{
    kvld::RunSteelCalc(TCaZCTSteelCalcFactory::Instance(), "TCaBaseTTJSteelCalc", GetSteelData());
}

void RegisterTTJSteelCalcClasses()
{
    RegisterTTJSteelClasses();
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    for (const kvld::TClassInfo* info :
         {&TCaTTJCompStressSteel::StaticClassInfo(), &TCaTTJCompBottomStressSteel::StaticClassInfo(),
          &TCaTTJCompTopStressSteel::StaticClassInfo(), &TCaTTJCompDistributeSteel::StaticClassInfo(),
          &TCaTTJCompSteelData::StaticClassInfo(), &TCaTTJCompSteelOper::StaticClassInfo(),
          &TCaBaseTTJSteelCalc::StaticClassInfo()})
        registry.Register(*info);
    GetCompSteelDataFactory().RegisterClass(TCaTTJCompSteelData::StaticClassInfo(), "砼条基");
    GetCompSteelOperFactory().RegisterClass(TCaTTJCompSteelOper::StaticClassInfo(), "砼条基");
    TCaZCTSteelCalcFactory::Instance().RegisterClass(TCaBaseTTJSteelCalc::StaticClassInfo());
    RegisterTTJSteelAnalysisClasses();
    RegisterTTJDistSteelCond();
}
