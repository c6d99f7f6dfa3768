// A placed instance as the parameter synchroniser sees it: a parameter of its
// own section shape is matched by code in the same kind of list of its
// definition's shape.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompHoopSteelParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

namespace {

TCaListParameterizeShape* DefinitionShapeOf(TCaBluePrintComponent& Component)
{
    TCaComponentSet* definition = Component.GetComponentSetObj();
    return definition ? dynamic_cast<TCaListParameterizeShape*>(definition->GetParameterizeShape()) : nullptr;
}

} // namespace

TCaCompParam* TCaBluePrintComponent::FindDefinitionParam(TCaCompParam* Param, bool ForWrite)
{
    auto* own = dynamic_cast<TCaListParameterizeShape*>(GetOwnParameterizeShape());
    TObject* list = Param ? Param->GetOwner() : nullptr;
    if (!own || !list)
        return nullptr;
    TCaListParameterizeShape* theirs = DefinitionShapeOf(*this);
    if (!theirs || theirs == own)
        return nullptr;
    const std::string& code = Param->GetCode();
    if (list == own->GetSteelParamList())
        return theirs->GetSteelParamList()->FindParamByCode(code);
    if (list == own->GetHoopSteelParamList())
        return theirs->GetHoopSteelParamList()->FindParamByCode(code);
    // Plan-shape values are read from the definition, never written there.
    if (list == own->GetDigShapeParamList() && !ForWrite)
        return theirs->GetDigShapeParamList()->FindParamByCode(code);
    return nullptr;
}

TCaParameterizeShapeParam* TCaBluePrintComponent::FindDefinitionShapeParam(TCaParameterizeShapeParam* Param)
{
    auto* own = dynamic_cast<TCaListParameterizeShape*>(GetOwnParameterizeShape());
    if (!own || !Param || Param->GetOwnerList() != own->GetShapeParamList())
        return nullptr;
    TCaListParameterizeShape* theirs = DefinitionShapeOf(*this);
    return theirs && theirs != own ? theirs->GetShapeParamList()->FindParamByCode(Param->GetCode()) : nullptr;
}
