#include "BusiModel/SteelCalcKinds/kvldRaftBoardSteelClasses.h"

#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompSteelParameterizeShape.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardSteelCond.h"

void RegisterRaftBoardSteelClasses()
{
    RegisterRaftBoardSteelShapeClasses();
    RegisterRaftBoardSteelCondClasses();
}

void UnregisterRaftBoardSteelClasses()
{
    UnregisterRaftBoardSteelCondClasses();
    UnregisterRaftBoardSteelShapeClasses();
}
