#include "BusiModel/SteelCalcKinds/unCaZCTSteelClasses.h"

#include "BusiModel/SteelCalcKinds/unCaZCTCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaZCTCompSteelData.h"

void RegisterZCTSteelClasses()
{
    RegisterZCTCompSteelClasses();
    RegisterZCTCompSteelDataClasses();
}
