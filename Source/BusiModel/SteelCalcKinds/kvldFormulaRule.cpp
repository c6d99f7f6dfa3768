#include "BusiModel/SteelCalcKinds/kvldFormulaRule.h"

#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaRuleMediator.h"

#include <array>

namespace kvld {

std::string FormulaRuleOf(TCaBaseCompSteel& Steel, std::string_view Group, std::string_view Qualifier)
{
    const std::array<TVariant, 3> arguments{TVariant(static_cast<TObject*>(&Steel)), TVariant(std::string(Group)),
                                            TVariant(std::string(Qualifier))};
    TVariant answer;
    GetRuleMediator().Query({9, 0}, arguments, answer);
    return answer.AsString();
}

std::string PictureRuleOf(TCaBaseCompSteel& Steel)
{
    const std::array<TVariant, 1> arguments{TVariant(static_cast<TObject*>(&Steel))};
    TVariant answer;
    GetRuleMediator().Query({10, 0}, arguments, answer);
    return answer.AsString();
}

} // namespace kvld
