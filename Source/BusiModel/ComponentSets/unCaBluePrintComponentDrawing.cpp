// What the graphics of a sheet component's plan shapes ask of it: colour,
// host width, opening length and label text.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaShapeBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

kvld::TColor TCaBluePrintComponent::GetDigitizerColor()
{
    if (TCaComponentSet* definition = GetComponentSetObj())
        return static_cast<kvld::TColor>(definition->GetColor());
    return TCaBasePrjComp::GetDigitizerColor();
}

double TCaBluePrintComponent::GetHostLineWidth()
{
    auto* drawn = dynamic_cast<TCaDigitizerShape*>(GetAddedDigitizerShape());
    TCaDigitizerShape* host = drawn ? drawn->GetHostShape() : nullptr;
    auto* component = GetBluePrintCompIntf(host);
    return component ? component->GetLineWidth() : 0;
}

ICaShapeParamSection* TCaBluePrintComponent::GetParamSection()
{
    return dynamic_cast<ICaShapeParamSection*>(GetParameterizeShape());
}

// The opening's length along its wall. The rectangular door and window
// sections name that size "b" and give it as their "宽"; without an "a" the
// opening would have no length and be drawn as a bare point.
double TCaBluePrintComponent::GetOpeningLength()
{
    TCaBaseParameterizeShape* section = GetParameterizeShape();
    const double a = kvld::GetShapeSizeValue(section, "a");
    return a != 0 ? a : kvld::GetShapeSizeValue(section, "宽");
}

std::string TCaBluePrintComponent::GetDigitalDisplayText()
{
    const std::string hint = GetHintText();
    return HasDigitalResult() ? hint : hint + "\r\n";
}

ICaSectionShapeList* TCaBluePrintComponent::GetSectionShapeListIntf() { return Sections(); }
ICaSectionShapeList* TCaBluePrintComponent::FindSectionShapeListIntf() { return FSectionShapes.get(); }
