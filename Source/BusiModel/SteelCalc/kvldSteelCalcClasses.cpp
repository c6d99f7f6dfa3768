#include "BusiModel/SteelCalc/kvldSteelCalcClasses.h"

#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"

void RegisterSteelCalcClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    registry.Register(TCaBaseSteelCalc::StaticClassInfo());
    registry.Register(TCaBaseNodeFomulateInterpret::StaticClassInfo());
}
