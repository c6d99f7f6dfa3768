#include "BusiModel/Steel/kvldSteelRulesState.h"

#include "BusiModel/Steel/unCaBoardSteelInfoSetting.h"
#include "BusiModel/Steel/unCaHoopSteelLimbsDBReader.h"
#include "BusiModel/Steel/unCaNodeSettingsDBReader.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/Steel/unCaSteelCond.h"
#include "BusiModel/Steel/unCaSteelFormulaRule.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"
#include "BusiModel/Steel/unCaSteelPicNoRule.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

TSteelRulesState::TSteelRulesState() = default;
TSteelRulesState::~TSteelRulesState() = default;

TSteelRulesState& SteelRulesState() { return ContextCore().Part<TSteelRulesState>(); }

} // namespace kvld
