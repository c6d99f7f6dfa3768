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
    // calculated yet). Then, for every quantity of the instance, the brick
    // wall's section lines, or the opening, ring-beam, coping and dig lines of
    // every placed shape crossing it on a sheet with an axis net and the
    // instance's holes; the first builder failure ends the pass with its code.
    // 0 otherwise.
    static int CalcShape(TObject* Shape);
    // The collection passes of one floor instance of the shape's component.
    static int CollectLines(TObject* Shape, TObject* Instance);
    // Every record of the component's scratch pad becomes a line; the scratch
    // pad is empty afterwards.
    static void DrainScratchpad(TObject* Component);
    // The line of one record: formwork, scaffolding or position quantity by its
    // result type, in the bill list for the 2013 bills' bill quantities and for
    // "清单实体", else in the quota list. Nothing when the neighbour no longer
    // resolves or the line is "0".
    static void AddScratchpadLine(TObject* Component, const TCaDeductItemScratchpadItem& Entry);
};
