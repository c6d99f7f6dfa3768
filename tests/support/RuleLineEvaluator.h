#pragma once
// Installs the expression evaluator as the rule result lines' evaluator for the
// life of the scope, as start-up does, and again when the scope ends.
#include "BusiModel/Expression/kvldRuleLineEvaluator.h"
#include "BusiModel/Rules/unCaRuleItem.h"

namespace kvld::test {

class TRuleLineEvaluatorScope {
public:
    TRuleLineEvaluatorScope() { InstallRuleLineEvaluator(); }
    // Start-up state again, for a test that took the evaluator away.
    ~TRuleLineEvaluatorScope() { InstallRuleLineEvaluator(); }
    TRuleLineEvaluatorScope(const TRuleLineEvaluatorScope&) = delete;
    TRuleLineEvaluatorScope& operator=(const TRuleLineEvaluatorScope&) = delete;
};

} // namespace kvld::test
