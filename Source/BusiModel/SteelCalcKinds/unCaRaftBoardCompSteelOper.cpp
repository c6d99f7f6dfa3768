#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompSteelOper.h"

#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldRunSteelCalc.h"

#include <string_view>

KVLD_DEFINE_CLASS(TCaRaftBoardCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaRaftBoardCompSteelOper>, {})

namespace {

constexpr std::string_view kRaftWords[] = {"筏板主筋", "筏板负筋", "跨筏板主筋"};

} // namespace

void TCaRaftBoardCompSteelOper::CalcSteel()
{
    kvld::RunSteelCalc(TCaRaftBoardSteelCalcFactory::Instance(), "TCaRaftBoardSteelCalc", GetSteelData());
}

void RegisterRaftBoardCompSteelOperClasses()
{
    kvld::TClassRegistry::Instance().Register(TCaRaftBoardCompSteelOper::StaticClassInfo());
    TCaBaseCompSteelOperFactory& operations = GetCompSteelOperFactory();
    for (const std::string_view word : kRaftWords)
        if (operations.FindClass(word) != &TCaRaftBoardCompSteelOper::StaticClassInfo())
            operations.RegisterClass(TCaRaftBoardCompSteelOper::StaticClassInfo(), word);
}

void UnregisterRaftBoardCompSteelOperClasses()
{
    TCaBaseCompSteelOperFactory& operations = GetCompSteelOperFactory();
    for (const std::string_view word : kRaftWords)
        if (operations.FindClass(word) == &TCaRaftBoardCompSteelOper::StaticClassInfo())
            operations.UnregisterClass(word);
}
