/*
 * Picks a calculator class by the component's sub-class and passes it the bar list through the
 * girder calculator factory. The link is by class name, so the texts here must match the names
 * under which the calculators are registered.
 */
#include "BusiModel/SteelCalc/unCaRingBeamCompSteelOper.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "Platform/Core/kvldAsciiCase.h"


KVLD_DEFINE_CLASS(TCaRingBeamCompSteelOper, TCaBaseCompSteelOper, &kvld::NewOnHeap<TCaRingBeamCompSteelOper>, {})

std::string TCaRingBeamCompSteelOper::CalcClassOfSubClass(std::string_view SubClass)
{
    if (kvld::SameText(SubClass, "圈梁"))
        return "TCaRingBeamCompSteelCalc";
    if (kvld::SameText(SubClass, "压顶"))
        return "TCaWallCapCompSteelCalc";
    return {};
}

void TCaRingBeamCompSteelOper::CalcSteel()
{
    TCaBaseCompSteelData* data = GetSteelData();
    if (!data)
        return;
    // Stays empty when the data has no component, which leaves the second name in the list to do
    // the work.
    std::string name;
    if (auto* component = dynamic_cast<TCaComponent*>(data->GetComponent()))
        name = CalcClassOfSubClass(component->GetCompSubClass());
    TCaGirderSteelCalcFactory::Instance().RunFirstOf({name, "TCaBaseGirderSteelCalc"}, data->GetCompSteelList());
}
