#include "BusiModel/Rules/kvldRulesState.h"

#include "BusiModel/Rules/unCaCompOverLapCheckerFactory.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "Library/Xml/unCaStringStack.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

TRulesState::TRulesState()
    : FDeductionCalcFactory(std::make_unique<TCaDeductionCalcFactory>()),
      FReadStack(std::make_unique<TCaStringStack>())
{
}

TRulesState::~TRulesState() = default;

TRulesState& RulesState() { return ContextCore().Part<TRulesState>(); }

} // namespace kvld
