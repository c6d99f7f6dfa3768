// What a sheet component's steel shapes generate their hoops from.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Steel/unCaCompHoopSteelParamList.h"

namespace {

// The section when it is a parameterized shape of the catalogue, not one the
// user drew point by point.
TCaListParameterizeShape* CatalogueShapeOf(TCaBasePrjComp& Component)
{
    TCaBaseParameterizeShape* shape = Component.GetParameterizeShape();
    if (dynamic_cast<TCaCustomParameterizeShape*>(shape))
        return nullptr;
    return dynamic_cast<TCaListParameterizeShape*>(shape);
}

} // namespace

bool TCaBluePrintComponent::IsSeismic() { return TCaBasePrjComp::IsSeismic(); }

bool TCaBluePrintComponent::IsRectangleSection()
{
    return dynamic_cast<TCaRectangleParameterizeShape*>(GetParameterizeShape()) != nullptr;
}

TObject* TCaBluePrintComponent::GetHoopParamList()
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(GetParameterizeShape());
    return shape ? shape->GetHoopSteelParamList() : nullptr;
}

bool TCaBluePrintComponent::GetHoopLimbTexts(std::vector<std::string>& Texts)
{
    TCaListParameterizeShape* shape = CatalogueShapeOf(*this);
    if (!shape)
        return false;
    Texts.clear();
    shape->DeriveLongSteelTexts(&FSteelShapeManager.GetLongBars(), Texts);
    return true;
}

void TCaBluePrintComponent::RebuildSectionOutline()
{
    if (TCaListParameterizeShape* shape = CatalogueShapeOf(*this))
        shape->BuildOutlinePoints();
}
