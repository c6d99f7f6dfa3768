#pragma once
// The rules' part of the application context: the deduction calculator
// factory and the stack of element names that rule branches use while they are
// read.
#include <memory>

class TCaDeductionCalcFactory;
class TCaStringStack;

namespace kvld {

struct TRulesState {
    TRulesState();
    ~TRulesState();

    std::unique_ptr<TCaDeductionCalcFactory> FDeductionCalcFactory;
    std::unique_ptr<TCaStringStack> FReadStack;
};

// The part of the current context (added by StartModel).
TRulesState& RulesState();

} // namespace kvld
