#include "BusiModel/SteelCalc/unCaLGirderCompSteelOper.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaLGirderCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaLGirderCompSteelOper>, {})

std::string TCaLGirderCompSteelOper::CalcClassOfFloorPosition(std::string_view Position)
{
    if (Position == "底层")
        return "TCaBottomLGirderSteelCalc";
    if (Position == "中间层")
        return "TCaCenterLGirderSteelCalc";
    if (Position == "顶层")
        return "TCaTopLGirderSteelCalc";
    return {};
}

void TCaLGirderCompSteelOper::CalcSteel()
{
    TCaBaseCompSteelData* data = GetSteelData();
    if (!data)
        return;
    std::string name;
    if (auto* component = dynamic_cast<TCaComponent*>(data->GetComponent()))
        name = CalcClassOfFloorPosition(component->GetCompFloorPosition());
    const std::unique_ptr<TCaBaseSteelCalc> calc =
        TCaLGirderSteelCalcFactory::Instance().CreateFirstOf({name, "TCaBaseLGirderSteelCalc"});
    if (!calc)
        return;
    calc->SetCompSteelList(data->GetCompSteelList());
    calc->Execute();
}
