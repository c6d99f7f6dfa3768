#pragma once
// The rule result pass of a drawn shape: after its deduction the records the
// calculators left in each floor instance's scratch pad become bill and quota
// lines.
#include "Platform/Core/TObject.h"

class TCaDeductItemScratchpadItem;

class TCaRuleResultCalc : public TObject {
    KVLD_CLASS(TCaRuleResultCalc, TObject)

public:
    // The pass for one drawn shape: for every floor instance of its sheet
    // component that has a floor, its records become lines; an instance whose
    // top is not above its bottom ends the pass (1 when an elevation is not
    // calculated yet). 0 otherwise.
    static int CalcShape(TObject* Shape);
    // Every record of the component's scratch pad becomes a line; the scratch
    // pad is empty afterwards.
    static void DrainScratchpad(TObject* Component);
    // The line of one record: formwork, scaffolding or position quantity by its
    // result type, in the bill list for the 2013 bills' bill quantities and for
    // "清单实体", else in the quota list. Nothing when the neighbour no longer
    // resolves or the line is "0".
    static void AddScratchpadLine(TObject* Component, const TCaDeductItemScratchpadItem& Entry);
};
