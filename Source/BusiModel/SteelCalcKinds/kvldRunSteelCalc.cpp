#include "BusiModel/SteelCalcKinds/kvldRunSteelCalc.h"

#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"

namespace kvld {

void RunSteelCalc(const TCaBaseSteelCalcFactory& Factory, std::string_view Name, TCaBaseCompSteelData* Data)
{
    if (!Data)
        return;
    std::unique_ptr<TCaBaseSteelCalc> calc = Factory.CreateByName(Name);
    if (!calc)
        return;
    calc->SetCompSteelList(Data->GetCompSteelList());
    calc->Execute();
}

} // namespace kvld
