#pragma once
// A decision rule of the secondary summaries: for a component sub-class (its
// code) it leads from the group's conditions to the pattern of the summary's
// name.
#include "BusiModel/Rules/unCaRule.h"

namespace kvld {
class TStream;
}

class TCaFartherSummaryRule : public TCaRule {
    KVLD_CLASS(TCaFartherSummaryRule, TCaRule)

public:
    using TCaRule::TCaRule;

    // The rule's part of its RULE element, from the attributes CODE, NAME and
    // LX to the end of its DECIDE child: the list writes "<RULE" before it and
    // "</RULE>" after it. The ">" that closes the start tag is written even
    // when the attributes could not be; failures inside DECIDE are swallowed.
    // A failure of the ">" itself raises.
    virtual int SaveToStream(kvld::TStream* Stream);
};
