#include "BusiModel/SteelCalcKinds/kvldInfillSteelClasses.h"

#include "BusiModel/SteelCalcKinds/kvldWallHoleSteelClasses.h"
#include "BusiModel/SteelCalcKinds/unCaConstructPillarSteelAnalysis.h"

void RegisterInfillSteelClasses()
{
    RegisterWallHoleSteelClasses();
    RegisterConstructPillarSteelAnalysisClasses();
}

void UnregisterInfillSteelClasses()
{
    UnregisterConstructPillarSteelAnalysisClasses();
    UnregisterWallHoleSteelClasses();
}
