#include "BusiModel/SteelCalcKinds/kvldHookTexts.h"

#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <array>

namespace kvld {

std::string HookPictureNumber(std::string_view Kind, std::string_view AngleSetting)
{
    std::string picture = "undefined";
    double degrees = 0;
    if (TryStrToFloat(ReplaceAllText(AngleSetting, "°", ""), degrees))
        TCaHoopSteelMediator::GetHoopPicNum(Kind, degrees, picture);
    return picture;
}

std::string HookedPicture(const std::string& Picture)
{
    if (Picture.empty())
        return Picture;
    if (Picture == "0004")
        return "0102";
    if (Picture.size() < 2 || Picture[1] < '0' || Picture[1] > '9')
        return Picture;
    return Picture.substr(0, 1) + std::to_string(Picture[1] - '0' + 2) + Picture.substr(2);
}

} // namespace kvld
