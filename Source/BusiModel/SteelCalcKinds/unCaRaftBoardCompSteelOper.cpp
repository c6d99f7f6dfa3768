#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompSteelOper.h"

#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"

#include <memory>
#include <string_view>

KVLD_DEFINE_CLASS(TCaRaftBoardCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaRaftBoardCompSteelOper>, {})

namespace {

constexpr std::string_view kRaftWords[] = {"筏板主筋", "筏板负筋", "跨筏板主筋"};

} // namespace

void TCaRaftBoardCompSteelOper::CalcSteel()
{
    TCaBaseCompSteelData* data = GetSteelData();
    if (!data)
        return;
    const std::unique_ptr<TCaBaseSteelCalc> calc =
        TCaRaftBoardSteelCalcFactory::Instance().CreateByName("TCaRaftBoardSteelCalc");
    if (!calc)
        return;
    calc->SetCompSteelList(data->GetCompSteelList());
    calc->Execute();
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
