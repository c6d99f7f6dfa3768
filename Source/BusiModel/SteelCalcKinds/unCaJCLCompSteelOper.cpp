#include "BusiModel/SteelCalcKinds/unCaJCLCompSteelOper.h"

#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/unCaBaseJCLSteelCalc.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaJCLCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaJCLCompSteelOper>, {})

void TCaJCLCompSteelOper::CalcSteel()
{
    TCaBaseCompSteelData* data = GetSteelData();
    if (!data)
        return;
    const std::unique_ptr<TCaBaseSteelCalc> calc =
        TCaJCLSteelCalcFactory::Instance().CreateByName("TCaBaseJCLSteelCalc");
    if (!calc)
        return;
    calc->SetCompSteelList(data->GetCompSteelList());
    calc->Execute();
}

void RegisterJCLSteelCalcClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    registry.Register(TCaJCLCompSteelOper::StaticClassInfo());
    registry.Register(TCaBaseJCLSteelCalc::StaticClassInfo());
    // A name already registered is not inserted again.
    TCaJCLSteelCalcFactory::Instance().RegisterClass(TCaBaseJCLSteelCalc::StaticClassInfo());
    // A second registration would hide the first until removed.
    TCaBaseCompSteelOperFactory& operations = GetCompSteelOperFactory();
    if (operations.FindClass("基础工程") != &TCaJCLCompSteelOper::StaticClassInfo())
        operations.RegisterClass(TCaJCLCompSteelOper::StaticClassInfo(), "基础工程");
}
