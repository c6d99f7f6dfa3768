#include "BusiModel/SteelCalcKinds/kvldRaftBoardSteelClasses.h"

#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompBearingSteel.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompSteelOper.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompSteelParameterizeShape.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardSteelCond.h"

void RegisterRaftBoardSteelClasses()
{
    RegisterRaftBoardSteelShapeClasses();
    RegisterRaftBoardSteelCondClasses();
    RegisterRaftBoardBearingSteelClasses();
    RegisterRaftBoardCompSteelOperClasses();
}

void UnregisterRaftBoardSteelClasses()
{
    UnregisterRaftBoardCompSteelOperClasses();
    UnregisterRaftBoardBearingSteelClasses();
    UnregisterRaftBoardSteelCondClasses();
    UnregisterRaftBoardSteelShapeClasses();
}
