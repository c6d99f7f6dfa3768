/*
 * Evaluates a rule result line as plain arithmetic, with an expression object made for that one
 * call, and registers the routine that does it.
 */
#include "BusiModel/Expression/kvldRuleLineEvaluator.h"

#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Rules/unCaRuleItem.h"

#include <limits>

namespace kvld {

namespace {

// A line's expression names nothing: every name it uses is unknown.
class TNoNames final : public TObject, public ICaScript {
public:
    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view, double&, std::string&) override { return false; }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view) override { return nullptr; }
};

// The evaluator's answer for a division by zero.
constexpr int kDivisionByZero = -2;

// Value and UnknownField are written whatever the outcome, so the returned code decides whether
// Value counts.
int EvaluateRuleLine(std::string_view Text, double& Value, bool& UnknownField)
{
    auto expr = MakeObject<TCaExpr>();
    expr->SetExpr(Text);
    TNoNames host;
    const int code = expr->Calculate(&host, "");
    UnknownField = expr->GetHasErrField();
    Value = expr->GetValue().AsDouble();
    // A division by zero is a result here, not a failure: 1/0 gives infinity with code 0, and -1/0
    // gives plus infinity too.
    if (code == kDivisionByZero) {
        Value = std::numeric_limits<double>::infinity();
        return 0;
    }
    return code;
}

} // namespace

void InstallRuleLineEvaluator() { SetRuleLineEvaluator(EvaluateRuleLine); }

} // namespace kvld
