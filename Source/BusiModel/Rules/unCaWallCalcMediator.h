#pragma once
// Writes a wall's net length ("墙净长"): first from the drawn centre line, then
// lowered after each break deduction by the length that the removed area
// stands for.
#include "Platform/Core/TObject.h"

class TCaWallCalcMediator : public TObject {
    KVLD_CLASS(TCaWallCalcMediator, TObject)

public:
    // For a placed wall line-area shape: the centre-line length in metres,
    // rounded to the first floor instance's "墙净长" precision (two decimals
    // without it), becomes the expression of "墙净长" in every floor instance
    // that has one (not calculated).
    static void WriteWallNetLength(TObject* Shape);
    // Lowers "墙净长" of the component by (AreaBefore - AreaAfter) / line width
    // / 1000 (mm² to m), rounded to its precision. The expression keeps one
    // subtraction, "length-removed", whose removed part grows with each cut; a
    // wall that would become negative gets "0". Nothing for equal areas, a
    // width within 8 of 0, or a missing view or parameter.
    static void DeductWallNetLength(TObject* Component, double AreaBefore, double AreaAfter);
};
