// What a sheet component's steel shapes generate their hoops from.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/kvldSectionSteel.h"

// The base is named explicitly because an unqualified call would recurse into this method.
bool TCaBluePrintComponent::IsSeismic() { return TCaBasePrjComp::IsSeismic(); }

bool TCaBluePrintComponent::IsRectangleSection() { return kvld::IsRectangleSection(GetParameterizeShape()); }

TObject* TCaBluePrintComponent::GetHoopParamList() { return kvld::SectionHoopParams(GetParameterizeShape()); }

bool TCaBluePrintComponent::GetHoopLimbTexts(std::vector<std::string>& Texts)
{
    // Two sources are combined here: the section comes from the parameterized shape, the long bars
    // from the steel shape manager.
    return kvld::SectionHoopLimbTexts(GetParameterizeShape(), FSteelShapeManager.GetLongBars(), Texts);
}

void TCaBluePrintComponent::RebuildSectionOutline() { kvld::RebuildSectionOutline(GetParameterizeShape()); }
