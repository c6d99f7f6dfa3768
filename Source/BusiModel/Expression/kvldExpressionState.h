#pragma once
// The expressions' part of the application context: the shared evaluators and
// the component remark expression.
#include <memory>

class TCaCalcObj;
class TCaCompRemarkExprInstance;
class TCalcObj;

namespace kvld {

struct TExpressionState {
    TExpressionState();
    ~TExpressionState();

    std::unique_ptr<TCaCalcObj> FSharedCalcObj;
    // The name-value evaluator; its scope separator stays ".".
    std::unique_ptr<TCaCalcObj> FNameValueCalcObj;
    std::unique_ptr<TCalcObj> FSharedNumericCalcObj;
    std::unique_ptr<TCaCompRemarkExprInstance> FCompRemarkExpr;
};

// The part of the current context (added by StartModel).
TExpressionState& ExpressionState();

} // namespace kvld
