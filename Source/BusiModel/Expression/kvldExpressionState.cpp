/*
 * Creates the shared evaluators and the remark expression of an application context, which code
 * reaches through ExpressionState().
 */
#include "BusiModel/Expression/kvldExpressionState.h"

#include "BusiModel/Expression/kvldRoundingFunctions.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Expression/unCaCompRemarkExpr.h"
#include "BusiModel/Expression/unCalcObj.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

TExpressionState::TExpressionState()
    : FSharedCalcObj(std::make_unique<TCaCalcObj>()),
      FNameValueCalcObj(std::make_unique<TCaCalcObj>()),
      FSharedNumericCalcObj(std::make_unique<TCalcObj>()),
      FCompRemarkExpr(std::make_unique<TCaCompRemarkExprInstance>())
{
    // Only this evaluator gets the rounding functions here; the name-value and numeric ones stay
    // as constructed.
    AssignRoundingFunctions(*FSharedCalcObj);
}

// Defined where the types held by unique_ptr are complete; the header only declares them.
TExpressionState::~TExpressionState() = default;

TExpressionState& ExpressionState() { return ContextCore().Part<TExpressionState>(); }

} // namespace kvld
