#pragma once
// The rules' part of the application context: the deduction calculator
// factory, the overlap checker factory and the stack of element names that rule
// branches use while they are read.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class TCaCompOverLapCheckerFactory;
class TCaDeductionCalcFactory;
class TCaDeductionRule;
class TCaHeightDeductionCalcFactory;
class TCaFillUpPointCalcFactory;
class TCaStringStack;

namespace kvld {

struct TRulesState {
    TRulesState();
    ~TRulesState();

    std::unique_ptr<TCaDeductionCalcFactory> FDeductionCalcFactory;
    // The one holder of the break, dig-hole and fill-up rule tables.
    std::unique_ptr<TCaDeductionRule> FDeductionRule;
    // Made on first use.
    std::unique_ptr<TCaCompOverLapCheckerFactory> FCompOverLapCheckerFactory;
    std::unique_ptr<TCaHeightDeductionCalcFactory> FHeightDeductionCalcFactory;
    std::unique_ptr<TCaFillUpPointCalcFactory> FFillUpPointCalcFactory;
    std::unique_ptr<TCaStringStack> FReadStack;
    // Evaluates the rule result lines (installed by the expression evaluator).
    std::function<int(std::string_view, double&, bool&)> FRuleLineEvaluator;
    // Per rule class name: the condition name of the last first-level DECIDE read.
    std::map<std::string, std::string> FPendingCondNames;
};

// The part of the current context (added by StartModel).
TRulesState& RulesState();

} // namespace kvld
