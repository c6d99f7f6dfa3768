#include "BusiModel/Steel/kvldUnitWeight.h"

#include "BusiModel/Steel/unCaRuleMediator.h"
#include "Platform/Core/kvldNumText.h"

#include <array>

namespace kvld {

double UnitWeightOf(std::string_view Diameter)
{
    const std::array<TVariant, 1> diameter{TVariant(Diameter)};
    TVariant answer;
    GetRuleMediator().Query({4, 0}, diameter, answer);
    if (answer.IsNumeric())
        return answer.AsDouble();
    double value = 0;
    return TryStrToFloat(answer.AsString(), value) ? value : 0;
}

} // namespace kvld
