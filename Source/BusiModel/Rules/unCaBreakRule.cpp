/*
 * Defines the run-time class record; the rule's behaviour comes from TCaResvLenRule.
 */
#include "BusiModel/Rules/unCaBreakRule.h"

KVLD_DEFINE_CLASS(TCaBreakRule, TCaResvLenRule, nullptr, {})
