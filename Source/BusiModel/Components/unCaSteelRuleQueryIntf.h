#pragma once
// The project's steel-rule questions, asked by model items that lie below the
// steel rules (girder labels defaulting their texts from the settings).
#include "Platform/Core/kvldVariant.h"

#include <string>
#include <vector>

// Kind: family in the low byte, sub-query in the high byte; false when there
// is no answer.
class ICaSteelRuleQuery {
public:
    virtual bool QuerySteelRule(int Kind, const std::vector<std::string>& Arguments, kvld::TVariant& Answer) = 0;

protected:
    ~ICaSteelRuleQuery() = default;
};
