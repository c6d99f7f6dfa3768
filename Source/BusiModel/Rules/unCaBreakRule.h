#pragma once
// A rule of the break (截断) and fill-up (填补) table, keyed by the sub-class of the
// component that is cut, dug into or filled up. It is a calculation rule in
// all but its class (its first-level branches are calculation-rule branches,
// it reads and writes itself alike) and keeps its own pending first-level
// condition name while it is read.
#include "BusiModel/Rules/unCaResvLenRule.h"

class TCaBreakRule : public TCaResvLenRule {
    KVLD_CLASS(TCaBreakRule, TCaResvLenRule)

public:
    using TCaResvLenRule::TCaResvLenRule;
};
