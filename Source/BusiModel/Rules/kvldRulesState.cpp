/*
 * Builds the rules' share of the application context and gives access to it. The calculator
 * factory, deduction rule and read stack exist from construction on, while the remaining factories
 * start out null.
 */
#include "BusiModel/Rules/kvldRulesState.h"

#include "BusiModel/Rules/unCaCompOverLapCheckerFactory.h"
#include "BusiModel/Rules/unCaBaseFillUpPointCalc.h"
#include "BusiModel/Rules/unCaBreakDeductionCalc.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Rules/unCaDigDeductionCalc.h"
#include "BusiModel/Rules/unCaFurtherBreakDeductionCalc.h"
#include "BusiModel/Rules/unCaWallBreakDeductionCalc.h"
#include "BusiModel/Rules/unCaHeightDeductionCalcFactory.h"
#include "Library/Xml/unCaStringStack.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

TRulesState::TRulesState()
    : FDeductionCalcFactory(std::make_unique<TCaDeductionCalcFactory>()),
      FDeductionRule(std::make_unique<TCaDeductionRule>()), FReadStack(std::make_unique<TCaStringStack>())
{
    // The registrations fill the factory made in the initializer list, so it must exist before the
    // body runs.
    RegisterBreakDeductionCalc(*FDeductionCalcFactory);
    RegisterDigDeductionCalcs(*FDeductionCalcFactory);
    RegisterWallBreakDeductionCalcs(*FDeductionCalcFactory);
    RegisterFurtherBreakDeductionCalcs(*FDeductionCalcFactory);
}

// Defined here because the unique_ptr members need the complete types, which the header only
// forward-declares.
TRulesState::~TRulesState() = default;

TRulesState& RulesState() { return ContextCore().Part<TRulesState>(); }

} // namespace kvld

TCaDeductionRule& GetDeductionRule() { return *kvld::RulesState().FDeductionRule; }
