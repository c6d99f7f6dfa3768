// The steel parameters that the steel lines drawn for a sheet component read.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

namespace {

// The bends at the bar's ends differ per floor: the floor's component keeps them.
bool IsFloorSteelParam(std::string_view Name) { return Name == "左弯折" || Name == "右弯折"; }

// The section's text, or while nobody chose it (here or in the definition)
// the project's default the definition gives for the code (where the labels
// are measured from).
bool SteelParamResult(TCaBasePrjComp* Component, TCaBluePrintComponent& Sheet, std::string_view Name,
                      std::string& Value)
{
    auto* shape = Component ? dynamic_cast<TCaListParameterizeShape*>(Component->GetOwnParameterizeShape()) : nullptr;
    TCaCompSteelParamList* list = shape ? shape->GetSteelParamList() : nullptr;
    TCaCompSteelParam* param = list ? list->FindParamByCode(Name) : nullptr;
    if (!param)
        return false;
    Value = param->GetParamResult();
    if (TCaComponentSet* definition = Sheet.GetComponentSetObj(); definition && kvld::KeepsDeclaredDefault(*param))
        Value = definition->GetBarSectionDefault(Name, Value, Sheet.GetFloor());
    return true;
}

} // namespace

bool TCaBluePrintComponent::GetSteelParamValue(std::string_view Name, std::string& Value)
{
    if (!IsFloorSteelParam(Name))
        return SteelParamResult(this, *this, Name, Value);
    TCaBaseFloor* floor = GetFloor();
    TCaComponent* instance = floor ? FindFloorComponentByNo(floor->GetFloorNo()) : nullptr;
    return SteelParamResult(instance ? instance : GetFirstFloorComponent(), *this, Name, Value);
}
