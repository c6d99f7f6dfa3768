#include "BusiModel/SteelCalcKinds/unCaZCTSteelClasses.h"

#include "BusiModel/SteelCalcKinds/unCaZCTCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaZCTCompSteelData.h"
#include "BusiModel/SteelCalcKinds/unCaZCTHoopSteelAnalysis.h"

void RegisterZCTSteelClasses()
{
    RegisterZCTCompSteelClasses();
    RegisterZCTCompSteelDataClasses();
    RegisterZCTHoopSteelAnalysisClasses();
}
