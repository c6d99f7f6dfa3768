/*
 * Runs the calculator that fits a beam's floor position on the bars of its steel data. CalcSteel
 * is written once for both beam kinds: GetCalcKind supplies the part of the class name that
 * differs, and the factory creates the calculator from that name.
 */
#include "BusiModel/SteelCalc/unCaLGirderCompSteelOper.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/SteelCalc/unCaAGirderCompSteelOper.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaLGirderCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaLGirderCompSteelOper>, {})
KVLD_DEFINE_CLASS(TCaAGirderCompSteelOper, TCaLGirderCompSteelOper, &kvld::NewOnHeap<TCaAGirderCompSteelOper>, {})

std::string TCaLGirderCompSteelOper::CalcClassOfFloorPosition(std::string_view Position, std::string_view Kind)
{
    // "底层" with kind "LGirder" gives "TCaBottomLGirderSteelCalc".
    const auto name = [&](std::string_view Floor) { return "TCa" + std::string(Floor) + std::string(Kind) + "SteelCalc"; };
    if (Position == "底层")
        return name("Bottom");
    if (Position == "中间层")
        return name("Center");
    if (Position == "顶层")
        return name("Top");
    return {};
}

void TCaLGirderCompSteelOper::CalcSteel()
{
    TCaBaseCompSteelData* data = GetSteelData();
    if (!data)
        return;
    // Stays empty when the data's owner is not a component or its position is unknown, which
    // leaves the base calculator.
    std::string name;
    if (auto* component = dynamic_cast<TCaComponent*>(data->GetComponent()))
        name = CalcClassOfFloorPosition(component->GetCompFloorPosition(), GetCalcKind());
    const std::string base = "TCaBase" + std::string(GetCalcKind()) + "SteelCalc";
    // Order matters: the floor's calculator has to stand before the base one to be preferred.
    const std::unique_ptr<TCaBaseSteelCalc> calc = TCaLGirderSteelCalcFactory::Instance().CreateFirstOf({name, base});
    if (!calc)
        return;
    // The calculator needs its list before it is executed.
    calc->SetCompSteelList(data->GetCompSteelList());
    calc->Execute();
}
