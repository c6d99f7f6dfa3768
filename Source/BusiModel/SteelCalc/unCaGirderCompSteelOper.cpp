/*
 * Chooses a beam calculator by floor position and runs it on the bar list of the steel data.
 * CalcClassOfFloorPosition gives the preferred class name, and CalcSteel asks the factory for it
 * with the base calculator as second choice.
 */
#include "BusiModel/SteelCalc/unCaGirderCompSteelOper.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaGirderCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaGirderCompSteelOper>, {})

std::string TCaGirderCompSteelOper::CalcClassOfFloorPosition(std::string_view Position)
{
    if (Position == "底层")
        return "TCaBottomGirderSteelCalc";
    if (Position == "中间层")
        return "TCaCenterGirderSteelCalc";
    if (Position == "顶层")
        return "TCaTopGirderSteelCalc";
    return {};
}

void TCaGirderCompSteelOper::CalcSteel()
{
    TCaBaseCompSteelData* data = GetSteelData();
    if (!data)
        return;
    std::string name;
    // Without a TCaComponent the name stays empty and the choice falls to the base calculator.
    if (auto* component = dynamic_cast<TCaComponent*>(data->GetComponent())) {
        if (component->GetCompSubClass() == "独立梁")
            return;
        name = CalcClassOfFloorPosition(component->GetCompFloorPosition());
    }
    const std::unique_ptr<TCaBaseSteelCalc> calc =
        TCaGirderSteelCalcFactory::Instance().CreateFirstOf({name, "TCaBaseGirderSteelCalc"});
    if (!calc)
        return;
    // The list must be set before Execute; the calculator itself lives only for this call.
    calc->SetCompSteelList(data->GetCompSteelList());
    calc->Execute();
}
