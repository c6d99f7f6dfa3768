#include "BusiModel/Statistics/unCaFartherSummaryRule.h"

// Written and read as every model rule (the stream form of its RULE element).
KVLD_DEFINE_CLASS(TCaFartherSummaryRule, TCaRule, nullptr, {})
