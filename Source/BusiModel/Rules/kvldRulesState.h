#pragma once
// The rules' part of the application context: the deduction calculator
// factory and the stack of element names that rule branches use while they are
// read.
#include <map>
#include <memory>
#include <string>

class TCaDeductionCalcFactory;
class TCaStringStack;

namespace kvld {

struct TRulesState {
    TRulesState();
    ~TRulesState();

    std::unique_ptr<TCaDeductionCalcFactory> FDeductionCalcFactory;
    std::unique_ptr<TCaStringStack> FReadStack;
    // Per rule class name: the condition name of the last first-level DECIDE read.
    std::map<std::string, std::string> FPendingCondNames;
};

// The part of the current context (added by StartModel).
TRulesState& RulesState();

} // namespace kvld
