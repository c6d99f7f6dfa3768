#include "BusiModel/Steel/unCaBaseCompSteelOper.h"

#include "BusiModel/Steel/unCaBaseCompSteelData.h"

KVLD_DEFINE_CLASS(TCaBaseCompSteelOper, TObject, &kvld::NewOnHeap<TCaBaseCompSteelOper>, {})

void TCaBaseCompSteelOper::Execute()
{
    if (!FSteelData || FSteelData->IsCalculated())
        return;
    FSteelData->SetCalculated(true);
    CalcSteel();
}

TCaBaseCompSteelOperFactory& GetCompSteelOperFactory()
{
    static TCaBaseCompSteelOperFactory factory;
    return factory;
}
