#include "BusiModel/SteelCalcKinds/kvldWallDistSteelAnalysis.h"

namespace kvld {

TWallDistSteelAnalysis::TWallDistSteelAnalysis(std::string_view SteelKind, std::string_view Pattern,
                                               std::string_view FormatMessage, TWallGroupCheck GroupCheck)
    : TCaBaseSteelAnalysis("墙", "砼墙", SteelKind, Pattern), FFormatMessage(FormatMessage), FGroupCheck(GroupCheck)
{
}

bool TWallDistSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    return TCaBaseSteelAnalysis::Validate(Text, Message) && CheckWallItems(Text, FGroupCheck, Message);
}

bool TWallDistSteelAnalysis::Check(std::string& Notation, std::string& Message)
{
    if (!TCaBaseSteelAnalysis::Check(Notation, Message))
        return false;
    Notation = NormalWallNotation(Notation);
    return true;
}

} // namespace kvld
