/*
 * Adds only class information; all rule behaviour is inherited from TCaResvLenRule.
 */
#include "BusiModel/Rules/unCaDigHoleRule.h"

KVLD_DEFINE_CLASS(TCaDigHoleRule, TCaResvLenRule, nullptr, {})
