#include "BusiModel/SteelCalcKinds/kvldNodeInterpretClasses.h"

#include "BusiModel/SteelCalc/unCaGirderNodeFomulateInterpret.h"
#include "BusiModel/SteelCalc/unCaLAGiderNodeFormulaInterpret.h"
#include "BusiModel/SteelCalcKinds/unCaJCLNodeFomulateInterpret.h"
#include "BusiModel/SteelCalcKinds/unCaPillarNodeFomulateInterpret.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardNodeFomulateInterpret.h"
#include "BusiModel/SteelCalcKinds/unCaWallNodeFormulaInterpret.h"
#include "BusiModel/SteelCalcKinds/unCaWallPillarNodeFomulateInterpret.h"

void RegisterNodeInterpretClasses()
{
    RegisterGirderNodeInterpretClasses();
    RegisterPillarNodeInterpretClasses();
    RegisterWallPillarNodeInterpretClasses();
    RegisterWallNodeInterpretClasses();
    RegisterJCLNodeInterpretClasses();
    RegisterRaftBoardNodeInterpretClasses();
    RegisterLAGiderNodeInterpretClasses();
}

void UnregisterNodeInterpretClasses()
{
    UnregisterGirderNodeInterpretClasses();
    UnregisterPillarNodeInterpretClasses();
    UnregisterWallPillarNodeInterpretClasses();
    UnregisterWallNodeInterpretClasses();
    UnregisterJCLNodeInterpretClasses();
    UnregisterRaftBoardNodeInterpretClasses();
    UnregisterLAGiderNodeInterpretClasses();
}
