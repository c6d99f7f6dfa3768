/*
 * Hands a lintel's bar list to the first calculator registered among two class names, so their
 * order in the list decides; without steel data nothing is run.
 */
#include "BusiModel/SteelCalc/unCaGuoGirderCompSteelOper.h"

#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"

KVLD_DEFINE_CLASS(TCaGuoGirderCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaGuoGirderCompSteelOper>, {})

void TCaGuoGirderCompSteelOper::CalcSteel()
{
    if (TCaBaseCompSteelData* data = GetSteelData())
        TCaGirderSteelCalcFactory::Instance().RunFirstOf({"TCaGuoGirderCompSteelCalc", "TCaBaseGirderSteelCalc"},
                                                         data->GetCompSteelList());
}
