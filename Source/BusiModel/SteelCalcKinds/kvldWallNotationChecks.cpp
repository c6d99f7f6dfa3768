#include "BusiModel/SteelCalcKinds/kvldWallNotationChecks.h"

#include "Platform/Core/kvldNumText.h"

namespace kvld {

bool IntegerWithin(std::string_view Text, std::int32_t Low, std::int32_t High, bool& IsInteger)
{
    std::int32_t value = 0;
    IsInteger = TryStrToInt(Text, value);
    return IsInteger && value >= Low && value <= High;
}

} // namespace kvld
