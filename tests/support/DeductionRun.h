#pragma once
// Running the registered calculator of a scene shape, and its floor instance's
// deduction records as text.
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "Platform/Core/kvldNumText.h"
#include "support/DeductionScene.h"

#include <string>

namespace kvld::test {

// The calculator the factory gives for the shape's kind, run once; -99 when none.
inline int RunDeduction(TSceneShape& Shape)
{
    auto calc = GetDeductionCalcFactory().CreateCalc(Shape.FComponent.FCategory, Shape.FComponent.FSubClass,
                                                    Shape.FGraphicClassName);
    return calc ? calc->Execute(&Shape) : -99;
}

// "name(value1,value2,sign);" for every record of the scratch pad, in order.
inline std::string RecordsOf(TSceneComponent& Component)
{
    std::string text;
    TCaDeductItemScratchpad& pad = *Component.FScratchpad;
    for (int i = 0; i < pad.GetCount(); ++i) {
        const TCaDeductItemScratchpadItem& r = *pad.EntryAt(i);
        text += r.GetParamName() + "(" + FloatToStr(r.GetValue1()) + "," + FloatToStr(r.GetValue2()) + ","
                + std::to_string(r.GetSign()) + ");";
    }
    return text;
}

} // namespace kvld::test
