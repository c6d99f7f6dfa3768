#include "BusiModel/Rules/unCaRuleList.h"

KVLD_DEFINE_CLASS(TCaRuleList, TRuleList, nullptr, {})
