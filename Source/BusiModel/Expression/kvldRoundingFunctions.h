#pragma once
// The whole-number, angle and choice functions of the shared evaluator
// ("_INT", "_ABS", "_DTOR", "_ARCTAN", "_RTOD", "_ROUNDTO", "_TRUNC", "_CEIL"
// and "_IIF"), which rule and steel formulas write.
class TCaCalcObj;

namespace kvld {

// Sets the evaluator's function hooks to these functions; every other name
// stays with the built-ins.
void AssignRoundingFunctions(TCaCalcObj& CalcObj);

} // namespace kvld
