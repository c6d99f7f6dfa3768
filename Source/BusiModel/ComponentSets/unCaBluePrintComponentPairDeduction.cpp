// Whether one plan shape cuts another, asked of the deduction calculator
// registered for the component's kind and the shape's graphic.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Rules/unCaBaseDeductionCalc.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

bool TCaBluePrintComponent::CalcDeductionWith(TObject* Shape, TObject* Other)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Shape);
    TCaShapeGraphic* graphic = shape ? shape->GetShapeGraphic() : nullptr;
    if (!graphic || !Other)
        return false;
    auto calc = GetDeductionCalcFactory().CreateCalc(GetCompCategory(), GetCompSubClass(), graphic->ClassName());
    return calc && calc->QueryCanDeduct(Shape, Other);
}
