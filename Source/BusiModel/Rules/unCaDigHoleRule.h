#pragma once
// A rule of the dig-hole (挖洞) table, keyed by the sub-class of the
// component that is cut, dug into or filled up. It is a calculation rule in
// all but its class (its first-level branches are calculation-rule branches,
// it reads and writes itself alike) and keeps its own pending first-level
// condition name while it is read.
#include "BusiModel/Rules/unCaResvLenRule.h"

class TCaDigHoleRule : public TCaResvLenRule {
    KVLD_CLASS(TCaDigHoleRule, TCaResvLenRule)

public:
    using TCaResvLenRule::TCaResvLenRule;
};
