#pragma once
// Installs the expression evaluator as the rule result lines' evaluator for the
// life of the scope, as start-up does: the line's host answers no name.
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Rules/unCaRuleItem.h"

#include <limits>

namespace kvld::test {

class TRuleLineEvaluatorScope {
public:
    TRuleLineEvaluatorScope()
    {
        SetRuleLineEvaluator([](std::string_view Text, double& Value, bool& UnknownField) {
            auto expr = MakeObject<TCaExpr>();
            expr->SetExpr(Text);
            TNoNames host;
            const int code = expr->Calculate(&host, "");
            UnknownField = expr->GetHasErrField();
            Value = expr->GetValue().AsDouble();
            // The evaluator's division by zero.
            if (code == -2) {
                Value = std::numeric_limits<double>::infinity();
                return 0;
            }
            return code;
        });
    }
    ~TRuleLineEvaluatorScope() { SetRuleLineEvaluator(nullptr); }
    TRuleLineEvaluatorScope(const TRuleLineEvaluatorScope&) = delete;
    TRuleLineEvaluatorScope& operator=(const TRuleLineEvaluatorScope&) = delete;

private:
    class TNoNames : public TObject, public ICaScript {
    public:
        TObject* GetSelfObject() override { return this; }
        bool GetVarValue(std::string_view, double&, std::string&) override { return false; }
        bool GetRuleText(std::string_view, std::string&) override { return false; }
        ICaScript* GetNamespaceObject(std::string_view) override { return nullptr; }
    };
};

} // namespace kvld::test
