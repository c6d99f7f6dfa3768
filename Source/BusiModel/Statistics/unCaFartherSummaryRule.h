#pragma once
// A decision rule of the secondary summaries: for a component sub-class (its
// code) it leads from the group's conditions to the pattern of the summary's
// name.
#include "BusiModel/Rules/unCaRule.h"

class TCaFartherSummaryRule : public TCaRule {
    KVLD_CLASS(TCaFartherSummaryRule, TCaRule)

public:
    using TCaRule::TCaRule;
};
