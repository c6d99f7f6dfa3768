#pragma once
// Running the registered calculator of a scene shape, and its floor instance's
// deduction records as text.
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "Platform/Core/kvldNumText.h"
#include "support/DeductionScene.h"

#include <gtest/gtest.h>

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

// A scene with the program's break rules, which each test fills as it needs;
// the rules and automatic calculation are reset for the next test.
struct BreakRuleTest : ::testing::Test {
    TDeductionScene FScene;
    TCaBreakRuleList& FRules = GetDeductionRule().GetBreakRuleList();

    ~BreakRuleTest() override
    {
        FRules.Clear();
        SetAutoCalcEnabled(false);
    }
};

} // namespace kvld::test
