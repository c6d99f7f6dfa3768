/*
 * Gathers the separate pile-cap registrations behind one call, so that start-up code need not know
 * the single units.
 */
#include "BusiModel/SteelCalcKinds/unCaZCTSteelClasses.h"

#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalcKinds/unCaBaseZCTSteelCalc.h"
#include "BusiModel/SteelCalcKinds/unCaZCTCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaZCTCompSteelData.h"
#include "BusiModel/SteelCalcKinds/unCaZCTHoopSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaZCTSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaZCTUpDownSteelAnalysis.h"

void RegisterZCTSteelClasses()
{
    RegisterZCTCompSteelClasses();
    RegisterZCTCompSteelDataClasses();
    RegisterZCTSteelCalcClasses();
    RegisterZCTSteelAnalysisClasses();
    RegisterZCTHoopSteelAnalysisClasses();
    RegisterZCTUpDownSteelAnalysisClasses();
    // The refill comes after the analyser registrations, so that the list is built with the
    // pile-cap analysers already in the factory.
    kvld::RefillSteelAnalysisList();
}
