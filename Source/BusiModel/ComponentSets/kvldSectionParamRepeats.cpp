/*
 * Matches the digitizer parameters of a set's section shape by code against the parameters of its
 * current template and deletes the matches from the section's list, leaving the template's list as
 * it is.
 */
#include "BusiModel/ComponentSets/kvldSectionParamRepeats.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Rules/kvldSlabThickness.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"

#include <string>

namespace kvld {

void DropSectionParamsTheKindHas(TCaComponentSet& Set)
{
    auto* section = dynamic_cast<TCaListParameterizeShape*>(Set.GetParameterizeShape());
    TCaCompDigShapeParamList* digs = section ? section->GetDigShapeParamList() : nullptr;
    TCaTemplateComponent* kind = Set.GetCurrentTemplate();
    TCaCompParamList* own = kind ? kind->GetParamList() : nullptr;
    if (!digs || !own)
        return;
    // Runs from the end because Delete(i) moves the later items down; counting upwards would skip
    // the item after each deleted one.
    for (int i = digs->Count() - 1; i >= 0; --i) {
        const std::string code = digs->Items(i)->GetCode();
        if (own->FindParamByCodeExact(code) || (code == kSlabThicknessAlias && own->FindParamByCodeExact(kSlabThickness)))
            digs->Delete(i);
    }
}

} // namespace kvld
