#include "BusiModel/SteelCalcKinds/kvldWallHoleSteelClasses.h"

#include "BusiModel/SteelCalcKinds/unCaBaseWallHoleSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaWallHoleCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaWallHoleSteelAnalysis.h"

void RegisterWallHoleSteelClasses()
{
    RegisterWallHoleCompSteelClasses();
    RegisterWallHoleSteelAnalysisClasses();
    RegisterWallHoleSteelCalcClasses();
}

void UnregisterWallHoleSteelClasses()
{
    UnregisterWallHoleSteelCalcClasses();
    UnregisterWallHoleSteelAnalysisClasses();
    UnregisterWallHoleCompSteelClasses();
}
