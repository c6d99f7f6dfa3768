#include "Forms/Common/kvldRuleChoices.h"

namespace kvld {

bool IsChosenRule(std::string_view Name) { return Name == kWallThicknessRule || Name == kConstructPillarRule; }

std::vector<std::string> RuleChoices(std::string_view Name)
{
    if (Name == kWallThicknessRule)
        return {"墙厚", "折算厚度"};
    if (Name == kConstructPillarRule)
        return {"柱截面高", "折算柱截面高"};
    return {};
}

} // namespace kvld
